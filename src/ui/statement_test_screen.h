#pragma once
// The four statement test screens, Form1 to Form4.

#include "core/statement_test.h"
#include "ui/screen_window.h"

#include <array>

namespace zelmora::ui {

class Cell;
class FaceButton;

/// One statement test (A on Form1 .. D on Form4): ten rows of three rating boxes, the running
/// total, the legend, and the moves to the next and (B to D) the previous test.
class StatementTestScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(StatementTestScreen)
public:
  StatementTestScreen(Screen which, Quadrant quadrant, StatementTest &test);

  void shownByFlow() override;

protected:
  /// The keys on a rating box: 3, 1 or 0 ticks that box of the box's row; Down and Up move to
  /// the same rating of the next or previous row.
  bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
  void nextClicked();
  void backClicked();

private:
  void boxClicked(int row, Rating box);
  /// Ticks the `rating` box of `row` as a click would, unless it is ticked already, and puts the
  /// focus on the next unanswered row.
  void digitPressed(int row, Rating rating);
  /// Shows the boxes, the marks and the total as the test holds them.
  void showTest();
  void showRow(int row);
  void showTotal();

  Quadrant m_quadrant;
  StatementTest &m_test;
  std::array<std::array<FaceButton *, 3>, StatementTest::kRows> m_boxes{}; // by row, then "0", "1", "3"
  Cell *m_total = nullptr;
  FaceButton *m_next = nullptr;
};

} // namespace zelmora::ui
