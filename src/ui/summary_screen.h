#pragma once
// The summary and result screen Form7.

#include "core/assessment.h"
#include "ui/result_screen.h"

#include <array>
#include <string>
#include <vector>

namespace zelmora::ui {

class Cell;
class CellGroup;
class ResultCell;
class WishesBox;

/// The summary and result screen: the snapshot's table and top code, and the result of the code.
class SummaryScreen final : public ResultScreen {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(SummaryScreen)
public:
  SummaryScreen(SummarySnapshot snapshot, const std::vector<std::string> &wishes);

  static constexpr int kGridCells = 30;

  /// The keyboard starts on the result button until a result shows, and on the result after.
  void shownByFlow() override;

  /// The snapshot, the list of its code (none for a code with no list) and the wishes as shown
  /// at the last press of the result button.
  ResultSheet printedSheet() const override;

private:
  /// The result button: reveal the hint, route the code, rebuild the wishes line.
  void showResult();
  /// Builds the score table; gives back its cells in reading order.
  std::vector<Cell *> buildTable();
  void buildResultArea(const std::vector<Cell *> &tableCells);
  /// Has a screen reader say the result (the code and its first entries, or its notice), then
  /// the hint line that shows with it.
  void announceResult(const ResultRoute &route);

  /// The record's wishes as they are now. The flow owns the record and destroys it after every
  /// screen, so the reference outlives this screen.
  const std::vector<std::string> &m_wishes;
  Cell *m_noListNotice = nullptr;
  WishesBox *m_wishesBox = nullptr;
  QWidget *m_resultButton = nullptr;
  bool m_resultShown = false;
  std::vector<std::string> m_wishesShown; // as at the last press of the result button
  std::array<ResultCell *, kGridCells> m_grid{};
  CellGroup *m_gridKeys = nullptr;
};

} // namespace zelmora::ui
