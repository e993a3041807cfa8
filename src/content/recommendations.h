#pragma once
// The recommendation lists: nine for codes of one or two letters, four for codes of three.

#include <optional>
#include <span>
#include <string_view>

namespace zelmora::content {

/// One grid position: an entry (" name "), the filler "  ", or nothing (the cell is not written).
using ListPosition = std::optional<std::string_view>;

/// The positions of one list; position i goes into grid cell i.
using RecommendationList = std::span<const ListPosition>;

inline constexpr std::string_view kFiller = "  ";

// Lists of the summary screen's own grid.
extern const RecommendationList kListA, kListB, kListC, kListD;
extern const RecommendationList kListAB, kListAD, kListBC, kListBD, kListCD;
// Lists of the three-quadrant result screens, 72 positions each.
extern const RecommendationList kListABC, kListABD, kListACD, kListBCD;

} // namespace zelmora::content
