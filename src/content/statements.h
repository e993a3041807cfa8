#pragma once
// The fixed texts of the four statement tests and of the rating legend.

#include <array>
#include <string_view>

namespace zelmora::content {

/// Title and the ten statements of one statement test, row 1 first.
struct StatementTestText {
  char letter; // 'A' to 'D'
  std::string_view title; // shown in the title band
  std::array<std::string_view, 10> statements; // row 1 .. row 10, blanks kept
};

/// Tests A, B, C, D in that order.
extern const std::array<StatementTestText, 4> kStatementTests;

// Captions and tool tips of the three rating boxes.
inline constexpr std::string_view kBoxCaption0 = "0";
inline constexpr std::string_view kBoxCaption1 = "1";
inline constexpr std::string_view kBoxCaption3 = "3";
extern const std::string_view kBoxToolTip0;
extern const std::string_view kBoxToolTip1;
extern const std::string_view kBoxToolTip3;

/// The legend lines for 3, 1 and 0 (top to bottom), also shown on the instructions screen.
extern const std::array<std::string_view, 3> kLegendLines;
/// The digits of the legend boxes, in the order of the lines.
inline constexpr std::array<std::string_view, 3> kLegendDigits{"3", "1", "0"};

extern const std::string_view kTotalCaption; // the total label before the first click
extern const std::string_view kNextTestButton; // statement tests and sheets
extern const std::string_view kPreviousTestButton; // statement tests B to D (arrows after the words)

} // namespace zelmora::content
