#pragma once
// The subject and job catalogues of the two choice sheets.

#include <array>
#include <span>
#include <string_view>

namespace zelmora::content {

/// One choice sheet's heading and its four groups of captions, indexed A, B, C, D.
struct SheetCatalogue {
  std::string_view heading;
  std::array<std::span<const std::string_view>, 4> groups; // [0] = A ... [3] = D
};

extern const SheetCatalogue kSubjectCatalogue; // 12, 13, 9, 12 items
extern const SheetCatalogue kJobCatalogue; // 14, 15, 12, 13 items

extern const std::string_view kSheetTotalCaption; // caption over the TOTAL counter
extern const std::string_view kSheetPreviousButton; // " <<<<الاختبار السابق", also on later screens

} // namespace zelmora::content
