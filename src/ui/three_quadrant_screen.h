#pragma once
// The three-quadrant result screens Form11 to Form14.

#include "core/assessment.h"
#include "core/result.h"
#include "ui/result_screen.h"

#include <array>
#include <string>
#include <vector>

namespace zelmora::ui {

class Cell;
class ResultCell;
class WishesBox;

/// The result screen of a three-letter code.
class ThreeQuadrantResultScreen final : public ResultScreen {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ThreeQuadrantResultScreen)
public:
  ThreeQuadrantResultScreen(Screen which, ThreeQuadrantScreen code, SummarySnapshot snapshot,
                            std::vector<std::string> wishes);

  static constexpr int kCells = 72;

  /// The snapshot, the list of this screen's code and the wishes as shown.
  ResultSheet printedSheet() const override;

private:
  ThreeQuadrantScreen m_code;
  std::vector<std::string> m_wishesShown; // as at the first showing
  WishesBox *m_wishes = nullptr;
  std::array<ResultCell *, kCells> m_cells{};
};

} // namespace zelmora::ui
