#pragma once
// The screen flow: which screen is shown, every move between screens, and the end of the program.

#include "core/assessment.h"
#include "core/result.h"
#include "ui/screen.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>
#include <span>

class QWidget;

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

  /// Shows the credits screen, the first of every run.
  void start();

  /// Follows the table's row for `intent` on screen `from`; nothing happens unless `from` is the
  /// screen shown (a late request from a screen already left must not move the student).
  void request(Screen from, Intent intent, std::optional<ThreeQuadrantScreen> code = std::nullopt);

  /// Hides `from`, then shows `to`, building it at its first showing. Does nothing unless `from`
  /// is the screen shown.
  void switchScreen(Screen from, Screen to);
  /// Shows `to` in place of whatever is shown, as if the student had arrived there: for tests and
  /// the screenshot tool, which begin a scene on a given screen.
  void jumpTo(Screen to);
  /// Asks the back question over `parent`; true on Yes.
  bool confirmGoBack(QWidget *parent);
  /// Ends the program at once: an open message box is closed, every window hidden, and
  /// `ended` is emitted (the program leaves its event loop on it).
  void endProgram();

  bool hasEnded() const { return m_ended; }
  /// The screen shown now, or nullptr before the start and after the end.
  ScreenWindow *current() const;
  /// The screen if it has been built, else nullptr.
  ScreenWindow *screen(Screen which) const;

  AssessmentRecord &record() { return m_record; }

signals:
  void screenShown(zelmora::ui::Screen screen);
  void ended();

private:
  ScreenWindow &build(Screen which);
  std::unique_ptr<ScreenWindow> make(Screen which);
  void show(Screen to);

  AssessmentRecord m_record;
  std::array<std::unique_ptr<ScreenWindow>, 16> m_screens;
  std::optional<Screen> m_current;
  bool m_ended = false;
};

} // namespace zelmora::ui
