#pragma once
// The summary and result screen Form7.

#include "ui/screen_window.h"

#include <array>

class QPushButton;
class QTimer;

namespace zelmora::ui {

class Cell;
class ResultCell;
class WishesBox;

/// The summary and result screen: the snapshot's table and top code, and the result of the code.
class SummaryScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(SummaryScreen)
public:
  explicit SummaryScreen(ScreenFlow &flow);

  static constexpr int kGridCells = 30;

  /// The result button: reveal the hint, route the code, rebuild the wishes line.
  void showResult();

private slots:
  void timer1Tick();

private:
  void buildTable();
  void buildResultArea();

  QTimer *m_timer1 = nullptr;
  Cell *m_hint = nullptr;
  Cell *m_noListNotice = nullptr;
  WishesBox *m_wishes = nullptr;
  std::array<ResultCell *, kGridCells> m_grid{};
};

} // namespace zelmora::ui
