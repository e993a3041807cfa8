// How the program runs in the session it is started in, as a student starts it: which window
// system Qt took, where the first screens and a message box stand, and whether the keyboard
// reaches each new screen without a click. scripts/wayland-check runs it in a headless Wayland
// compositor, through XWayland and natively.
//   zelmora_session_check             prints a line per screen and for the box
// Exits 1 when a screen misses the keyboard, or a window or box leaves the screen's free area.

#include "ui/application.h"
#include "ui/screen_flow.h"
#include "ui/screen_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

using zelmora::ui::Screen;

/// Lets the compositor map, place and activate what was shown.
void settle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

QString rect(const QRect &r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

int main(int argc, char *argv[]) {
  zelmora::ui::chooseWindowSystem();
  QApplication app(argc, argv);
  zelmora::ui::setUpApplication(app);
  QScreen *screen = QGuiApplication::primaryScreen();
  std::printf("window system %s, screen %s, free area %s\n", qPrintable(QGuiApplication::platformName()),
              qPrintable(rect(screen->geometry())), qPrintable(rect(screen->availableGeometry())));
  int faults = 0;
  zelmora::ui::ScreenFlow flow;
  flow.start();
  // The instructions, then test A as the start button leads to it, then the wishes.
  for (const Screen next : {Screen::Form15, Screen::Form1, Screen::Form8}) {
    if (flow.current() != flow.screen(next)) flow.jumpTo(next);
    settle(1500);
    QWidget *window = flow.current();
    QWidget *focus = QApplication::focusWidget();
    const bool reached = window->isActiveWindow() && focus && focus->window() == window;
    const bool inside = screen->availableGeometry().contains(window->frameGeometry());
    std::printf("%s: frame %s, %s, keyboard at %s%s\n", qPrintable(window->objectName()),
                qPrintable(rect(window->frameGeometry())), inside ? "inside the free area" : "OUTSIDE the free area",
                focus ? qPrintable(focus->objectName()) : "nothing", reached ? "" : " (NOT REACHED)");
    faults += (reached ? 0 : 1) + (inside ? 0 : 1);
  }
  // A refusal over test A: where does the box stand?
  flow.jumpTo(Screen::Form1);
  settle(800);
  QWidget *test = flow.current();
  QTimer::singleShot(1500, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) {
      std::printf("refusal: no box\n");
      ++faults;
      return;
    }
    const bool over = test->frameGeometry().contains(box->frameGeometry().center());
    const bool inside = screen->availableGeometry().contains(box->frameGeometry());
    std::printf("refusal box: frame %s, %s its screen, %s\n", qPrintable(rect(box->frameGeometry())),
                over ? "over" : "NOT OVER", inside ? "inside the free area" : "OUTSIDE the free area");
    faults += (over ? 0 : 1) + (inside ? 0 : 1);
    box->button(QMessageBox::Ok)->click();
  });
  if (auto *next = test->findChild<QAbstractButton *>(QStringLiteral("Command2"))) next->click();
  return faults == 0 ? 0 : 1;
}
