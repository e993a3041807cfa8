#pragma once
// The screen flow: which screen is shown, every move between screens, and the end of the program.

#include "core/assessment.h"

#include <QObject>

#include <array>
#include <memory>

class QWidget;

namespace zelmora::ui {

/// The sixteen screens, by their form names.
enum class Screen {
  Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8,
  Form9, Form10, Form11, Form12, Form13, Form14, Form15, Form16
};

QString screenName(Screen screen);

class ScreenWindow;

/// Owns the run's record and the screens; the one place that moves from one screen to another.
class ScreenFlow final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ScreenFlow)
public:
  ScreenFlow();
  ~ScreenFlow() override;

  /// Shows the credits screen, the first of every run.
  void start();

  /// Hides `from`, then shows `to`, building it at its first showing. Does nothing unless `from`
  /// is the screen shown: a late request from a screen already left must not move the student.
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
  void show(Screen to);

  AssessmentRecord m_record;
  std::array<std::unique_ptr<ScreenWindow>, 16> m_screens;
  std::optional<Screen> m_current;
  bool m_ended = false;
};

} // namespace zelmora::ui
