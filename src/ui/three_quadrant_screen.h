#pragma once
// The three-quadrant result screens Form11 to Form14.

#include "core/assessment.h"
#include "core/result.h"
#include "ui/screen_window.h"

#include <array>
#include <string>
#include <vector>

class QTimer;

namespace zelmora::ui {

class Cell;
class ResultCell;
class WishesBox;

/// The result screen of a three-letter code.
class ThreeQuadrantResultScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ThreeQuadrantResultScreen)
public:
  ThreeQuadrantResultScreen(Screen which, ThreeQuadrantScreen code, const SummarySnapshot &snapshot,
                            const std::vector<std::string> &wishes);

  static constexpr int kCells = 72;

  /// The print button: the result as shown, on the print preview.
  void printResult();

private slots:
  void timerTick();

private:
  ThreeQuadrantScreen m_code;
  const SummarySnapshot &m_snapshot;
  std::vector<std::string> m_wishesShown; // as at the first showing
  QTimer *m_hintTimer = nullptr;
  Cell *m_hint = nullptr;
  WishesBox *m_wishes = nullptr;
  std::array<ResultCell *, kCells> m_cells{};
};

} // namespace zelmora::ui
