// How the program runs in the session it is started in, as a student starts it: which window
// system Qt took; for every screen, whether the keyboard reaches it without a click, and where it
// stands zoomed as far as the zoom keys take it there; and, over each screen at that zoom, where
// every kind of message box stands. scripts/wayland-check runs it in a headless Wayland
// compositor with a top bar, through XWayland and natively.
//   zelmora_session_check [--top-bar N]   prints a line per screen and per box
// With --top-bar, the top N pixels of the screen are not free, whatever the window system says:
// a session that ignores the desktop's panels is seen to put windows under its top bar.
// Exits 1 when a screen misses the keyboard, a window or box leaves the screen's free area, or a
// box does not stand over its screen.

#include "content/screen_texts.h"
#include "ui/application.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/screen_flow.h"
#include "ui/screen_window.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

using zelmora::ui::Screen;

/// Lets the compositor map, place, resize and activate what was shown.
void settle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

QString rect(const QRect &r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

/// A wish long enough that the delete question names only its beginning: the tallest box.
const QString kLongWish = QStringLiteral("مهندس برمجيات في شركة طيران ").repeated(10);

class SessionCheck final {
public:
  SessionCheck(QScreen &screen, int topBar) : m_screen(screen), m_topBar(topBar) {}

  int faults() const { return m_faults; }

  /// Shows `which`, then zooms it a step at a time until a step changes nothing.
  void visit(zelmora::ui::ScreenFlow &flow, Screen which) {
    if (flow.current() != flow.screen(which)) flow.jumpTo(which);
    zelmora::ui::ScreenWindow *window = flow.current();
    // The credits and the farewell move on by themselves: held here so they can be zoomed.
    if (auto *timer = window->findChild<QTimer *>(QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly)) timer->stop();
    settle(1200);
    QWidget *focus = QApplication::focusWidget();
    // A screen without a control to type into has the keyboard when its window is active.
    const auto children = window->findChildren<QWidget *>();
    const bool takesKeys = std::any_of(children.begin(), children.end(), [](const QWidget *w) {
      return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    });
    const bool reached = window->isActiveWindow() && (focus ? focus->window() == window : !takesKeys);
    m_faults += reached ? 0 : 1;
    flow.stepZoom(0);
    settle(300);
    int steps = 0;
    for (double before = window->zoom(); steps < int(zelmora::ui::kZoomSteps.size()); ++steps) {
      flow.stepZoom(1);
      settle(400);
      if (window->zoom() == before) break;
      before = window->zoom();
    }
    const bool inside = free().contains(window->frameGeometry());
    m_faults += inside ? 0 : 1;
    std::printf("%s: keyboard at %s%s; zoomed %d step(s) to %.2f, frame %s, %s\n", qPrintable(window->objectName()),
                focus ? qPrintable(focus->objectName()) : "the window", reached ? "" : " (NOT REACHED)", steps,
                window->zoom(), qPrintable(rect(window->frameGeometry())), verdict(inside));
    // Every kind of box the program has, over every screen: the tallest of each, with a long wish.
    for (const zelmora::ui::MessageKind &kind : zelmora::ui::messageKinds()) checkBox(*window, kind);
  }

private:
  QRect free() const {
    QRect area = m_screen.availableGeometry();
    area.setTop(std::max(area.top(), m_screen.geometry().top() + m_topBar));
    return area;
  }
  static const char *verdict(bool inside) { return inside ? "inside the free area" : "OUTSIDE the free area"; }

  /// Opens a box of `kind` over `window`, and sees where it stands once the compositor has placed it.
  void checkBox(QWidget &window, const zelmora::ui::MessageKind &kind) {
    QTimer::singleShot(500, [&] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box) {
        std::printf("  %s: NO BOX\n", kind.name);
        ++m_faults;
        // Whatever did open must not keep the check waiting.
        for (QWidget *w : QApplication::topLevelWidgets())
          if (auto *open = qobject_cast<QMessageBox *>(w); open && open->isVisible()) open->done(0);
        return;
      }
      const QRect frame = box->frameGeometry();
      const bool over = window.frameGeometry().contains(frame.center());
      const bool inside = free().contains(frame);
      m_faults += (over ? 0 : 1) + (inside ? 0 : 1);
      std::printf("  %s box: frame %s, %s its screen, %s\n", kind.name, qPrintable(rect(frame)),
                  over ? "over" : "NOT OVER", verdict(inside));
      box->done(0);
    });
    zelmora::ui::showMessage(&window, kind.message, kLongWish);
  }

  QScreen &m_screen;
  int m_topBar;
  int m_faults = 0;
};

} // namespace

int main(int argc, char *argv[]) {
  zelmora::ui::ProgramStart start(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  const qsizetype barAt = args.indexOf(QStringLiteral("--top-bar"));
  const int topBar = barAt > 0 && barAt + 1 < args.size() ? args[barAt + 1].toInt() : 0;
  QScreen *screen = QGuiApplication::primaryScreen();
  std::printf("window system %s, screen %s, free area %s (as the window system says), top bar %d px\n",
              qPrintable(QGuiApplication::platformName()), qPrintable(rect(screen->geometry())),
              qPrintable(rect(screen->availableGeometry())), topBar);
  SessionCheck check(*screen, topBar);
  zelmora::ui::ScreenFlow flow;
  flow.start([&start] { start.finish(); });
  // The credits first, as every run opens on them, then every other screen.
  check.visit(flow, Screen::Form10);
  for (int s = 0; s < 16; ++s)
    if (static_cast<Screen>(s) != Screen::Form10) check.visit(flow, static_cast<Screen>(s));
  std::printf("%s\n", check.faults() == 0 ? "all inside the free area" : "FAULTS above");
  return check.faults() == 0 ? 0 : 1;
}
