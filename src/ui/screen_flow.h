#pragma once
// The screen flow: which screen is shown, every move between screens, and the end of the program.

#include "core/result.h"
#include "ui/screen.h"

#include <QMargins>
#include <QObject>
#include <QRect>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

class QWidget;

namespace zelmora {
struct AssessmentRecord;
}

namespace zelmora::ui {

class ScreenWindow;

/// What the student asked a screen for.
enum class Intent { Forward, Back, Result, End };

/// One move of the wizard: from a screen, on an intent (for Result, of a three-letter code), to
/// the next screen, or to the end of the program when `to` is empty.
struct Move {
  Screen from;
  Intent intent;
  std::optional<ThreeQuadrantScreen> code;
  std::optional<Screen> to;
  /// The back question is asked first, and No stays on the screen.
  bool asksBack = false;
};

/// Every move of the wizard, one row each; a request that matches no row is ignored.
std::span<const Move> transitionTable();

/// Owns the run's record and the screens; the one place that moves from one screen to another.
class ScreenFlow final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ScreenFlow)
public:
  ScreenFlow();
  ~ScreenFlow() override;

  /// Shows the credits screen, the first of every run. `onceShowing`, where given, runs once its
  /// window is on the screen and before its controls are built: the rest of the program's set-up
  /// (ProgramStart::finish), which the window need not wait for.
  void start(std::function<void()> onceShowing = {});

  /// Follows the table's row for `intent` on screen `from`; nothing happens unless `from` is the
  /// screen shown (a late request from a screen already left must not move the student).
  void request(Screen from, Intent intent, std::optional<ThreeQuadrantScreen> code = std::nullopt);

  /// Shows `to` in place of whatever is shown, as if the student had arrived there: for tests and
  /// the screenshot tool, which begin a scene on a given screen.
  void jumpTo(Screen to);
  /// Ends the program at once: an open message box is closed, every window hidden, and
  /// `ended` is emitted (the program leaves its event loop on it).
  void endProgram();

  /// The zoom the student chose for the run (1 to 2); each screen is drawn at it, or at the
  /// largest zoom below it at which its window fits the work area.
  double zoom() const { return m_zoom; }
  /// One zoom step up (+1), down (-1), or back to 100 % (0), as Ctrl+Plus, Ctrl+Minus and
  /// Ctrl+0 do on every screen.
  void stepZoom(int direction);
  /// Asks for `zoom` for the rest of the run; the screen shown caps it at what fits.
  void setZoom(double zoom);
  /// The desktop's free area to fit windows in, in place of the screen's own: for tests that
  /// stand in for a taskbar.
  void setWorkArea(const QRect &area);

  bool hasEnded() const { return m_ended; }
  /// The screen shown now, or nullptr before the start and after the end.
  ScreenWindow *current() const;
  /// The screen if it has been built, else nullptr.
  ScreenWindow *screen(Screen which) const;

  AssessmentRecord &record() { return *m_record; }

signals:
  void screenShown(zelmora::ui::Screen screen);
  void ended();

private:
  /// Hides `from`, then shows `to`, building it at its first showing. Does nothing unless `from`
  /// is the screen shown.
  void switchScreen(Screen from, Screen to);
  /// Asks the back question over `parent`; true on Yes.
  bool confirmGoBack(QWidget *parent);
  ScreenWindow &build(Screen which);
  std::unique_ptr<ScreenWindow> make(Screen which);
  void show(Screen to);
  QRect workArea(const ScreenWindow &window) const;
  /// Draws `window` at the run's zoom, or smaller where it would not fit, and keeps its frame in
  /// the work area: centred at its first showing, later grown or shrunk about its own centre.
  void fit(ScreenWindow &window, bool firstShowing);
  /// Fits every screen built so far again: after a change of zoom or of the work area.
  void fitAll();
  /// Takes the window manager's frame around `window`, where it shows.
  void learnFrame(const ScreenWindow &window);

  // Declared before the screens, so destroyed after them: each screen keeps a reference to the
  // part of the record it works on.
  // Held apart, so that what includes the flow does not include the record's rules.
  std::unique_ptr<AssessmentRecord> m_record;
  std::array<std::unique_ptr<ScreenWindow>, 16> m_screens;
  std::optional<Screen> m_current;
  bool m_ended = false;
  std::function<void()> m_onceShowing;
  double m_zoom = 1;
  std::optional<QRect> m_workArea;
  /// The window system's frame around a screen: a usual title bar and border until a shown window
  /// tells the real one.
  QMargins m_frame{4, 30, 4, 4};
};

} // namespace zelmora::ui
