// Zelmora: a wizard that helps a secondary-school student choose a university specialisation.

#include "ui/application.h"
#include "ui/engine_speaker.h"
#include "ui/read_aloud.h"
#include "ui/screen_flow.h"
#include "ui/state_report.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

/// Whether the program was started on Linux or a BSD with no display to open its window on and
/// no platform chosen, where Qt would abort with a message about its platform plugin.
bool withoutDisplay(int argc, char *argv[]) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
      qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    return false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return false;
  return true;
#else
  Q_UNUSED(argc);
  Q_UNUSED(argv);
  return false;
#endif
}

} // namespace

int main(int argc, char *argv[]) {
  if (withoutDisplay(argc, argv)) {
    std::fprintf(stderr,
                 "%s: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); start it "
                 "in a desktop session, or with a virtual one: xvfb-run -a %s\n",
                 argv[0], argv[0]);
    return 1;
  }
  zelmora::ui::ProgramStart start(argc, argv);
  // Declared before the flow, so destroyed after it: nothing is loaded before the mode first speaks.
  zelmora::ui::EngineSpeaker speaker;
  zelmora::ui::ScreenFlow flow;
  zelmora::ui::ReadAloud readAloud(flow, speaker);
  QObject::connect(&flow, &zelmora::ui::ScreenFlow::ended, &start.application(), [] { QCoreApplication::exit(0); });
  // The outside keyboard test reads back what its keys did (tests/outside/real_keys.py).
  if (qEnvironmentVariable("ZELMORA_TEST_REPORT") == QLatin1String("1")) zelmora::ui::reportStateForTests(flow);
  // The first window shows before the rest of the set-up, which it does not need to be on the screen.
  flow.start([&start] { start.finish(); });
  return QApplication::exec();
}
