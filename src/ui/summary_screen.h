#pragma once
// The summary and result screen Form7.

#include "core/assessment.h"
#include "ui/screen_window.h"

#include <array>
#include <string>
#include <vector>

class QPushButton;
class QTimer;

namespace zelmora::ui {

class Cell;
class CellGroup;
class ResultCell;
class WishesBox;

/// The summary and result screen: the snapshot's table and top code, and the result of the code.
class SummaryScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(SummaryScreen)
public:
  SummaryScreen(const SummarySnapshot &snapshot, const std::vector<std::string> &wishes);

  static constexpr int kGridCells = 30;

  /// The result button: reveal the hint, route the code, rebuild the wishes line.
  void showResult();
  /// The print button: the result as shown, on the print preview.
  void printResult();

private slots:
  void timerTick();

private:
  /// Builds the score table; gives back its cells in reading order.
  std::vector<Cell *> buildTable();
  void buildResultArea(const std::vector<Cell *> &tableCells);
  /// Has a screen reader say the result: the code and its first entries, or its notice.
  void announceResult(const ResultRoute &route);

  const SummarySnapshot &m_snapshot;
  const std::vector<std::string> &m_wishes;
  QTimer *m_hintTimer = nullptr;
  Cell *m_hint = nullptr;
  Cell *m_noListNotice = nullptr;
  WishesBox *m_wishesBox = nullptr;
  QPushButton *m_print = nullptr;
  std::vector<std::string> m_wishesShown; // as at the last press of the result button
  std::array<ResultCell *, kGridCells> m_grid{};
  CellGroup *m_gridKeys = nullptr;
};

} // namespace zelmora::ui
