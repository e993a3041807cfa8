// Starts Zelmora through the same start (ProgramStart) as its main and quits right after the first paint of the credits
// screen. With --all-screens it instead builds all sixteen screens, one after the other, and
// prints the peak resident memory; with --idle SECONDS it opens a three-quadrant result screen,
// lets its hint timer tick and prints the processor time used meanwhile.

#include "first_paint.h"

#include "ui/application.h"
#include "ui/engine_speaker.h"
#include "ui/read_aloud.h"
#include "ui/screen_flow.h"
#include "ui/screen_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long peakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
#ifdef __APPLE__
  return u.ru_maxrss / 1024; // bytes there, KiB on Linux and the BSDs
#else
  return u.ru_maxrss;
#endif
}

} // namespace

int main(int argc, char *argv[]) {
  using zelmora::ui::Screen;
  zelmora::ui::ProgramStart start(argc, argv);
  QApplication &app = start.application();
  // What main builds, in its order.
  zelmora::ui::EngineSpeaker speaker;
  zelmora::ui::ScreenFlow flow;
  zelmora::ui::ReadAloud readAloud(flow, speaker);
  QObject::connect(&flow, &zelmora::ui::ScreenFlow::ended, &app, [] { QCoreApplication::exit(0); });

  if (argc > 1 && std::strcmp(argv[1], "--all-screens") == 0) {
    flow.start([&start] { start.finish(); });
    // Every screen in the order of a run, then the other three result screens.
    const Screen order[] = {Screen::Form15, Screen::Form1,  Screen::Form2,  Screen::Form3, Screen::Form4,
                            Screen::Form5,  Screen::Form6,  Screen::Form8,  Screen::Form7, Screen::Form11,
                            Screen::Form12, Screen::Form13, Screen::Form14, Screen::Form9, Screen::Form16};
    for (const Screen to : order) {
      flow.jumpTo(to);
      QApplication::processEvents();
    }
    std::printf("peak_kib %ld\n", peakKiB());
    return 0;
  }

  if (argc > 2 && std::strcmp(argv[1], "--idle") == 0) {
    const int seconds = std::atoi(argv[2]);
    // The credits give way to the instructions by themselves; the result screen is reached from
    // there, so that no timer of an earlier screen is still to come while the probe measures.
    QEventLoop creditsOver;
    QObject::connect(&flow, &zelmora::ui::ScreenFlow::screenShown, &creditsOver, [&](Screen shown) {
      if (shown == Screen::Form15) creditsOver.quit();
    });
    flow.start([&start] { start.finish(); });
    creditsOver.exec();
    flow.jumpTo(Screen::Form14);
    QApplication::processEvents();
    // Counts the hint's ticks, to show that what was measured is the result screen ticking.
    auto *hintTimer = flow.screen(Screen::Form14)->findChild<QTimer *>(QStringLiteral("Timer1"));
    int ticks = 0;
    if (hintTimer) QObject::connect(hintTimer, &QTimer::timeout, &app, [&ticks] { ++ticks; });
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &app, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    const double used = cpuSeconds() - before;
    if (flow.current() != flow.screen(Screen::Form14) || ticks == 0) {
      std::fprintf(stderr, "the result screen was not the one ticking (%d ticks)\n", ticks);
      return 1;
    }
    std::printf("idle_cpu_seconds %.4f wall_seconds %.3f hint_ticks %d\n", used,
                static_cast<double>(wall.elapsed()) / 1000.0, ticks);
    return 0;
  }

  zelmora::bench::QuitOnFirstPaint quit(QStringLiteral("Form10"));
  app.installEventFilter(&quit);
  flow.start([&start] { start.finish(); });
  return QApplication::exec();
}
