#pragma once
// Answer sets whose printed sheets show each note of the result on its own, and two codes
// without one: for the sheet's tests and its pictures.

#include "answers.h"

#include <array>
#include <chrono>

namespace zelmora::test {

struct SheetRow {
  const char *name; // also the end of its picture's name
  AllAnswers answers;
  AnsweringTimes times;
};

// A minute a test: thoughtful answers.
inline constexpr std::chrono::seconds kMinute{60};
inline constexpr AnsweringTimes kThoughtful{kMinute, kMinute, kMinute, kMinute};

// Totals 16, 39, 8, 6 and every test's ratings mixed: code B with nothing to note.
inline constexpr AllAnswers kPlainB{{{12, 2, 2}, {27, 6, 6}, {6, 1, 1}, {4, 1, 1}}};

inline const std::array kSheetRows{
    SheetRow{"B", kPlainB, kThoughtful},
    // Test A: ten times "3"; totals 34, 39, 8, 6.
    SheetRow{"B-alike", {{{30, 2, 2}, {27, 6, 6}, {6, 1, 1}, {4, 1, 1}}}, kThoughtful},
    SheetRow{"B-hurried", kPlainB, {kMinute, kMinute, std::chrono::seconds(5), kMinute}},
    // Totals 36, 37, 7, 5: A one point behind.
    SheetRow{"B-close", {{{28, 4, 4}, {27, 5, 5}, {6, 1, 0}, {4, 0, 1}}}, kThoughtful},
    // Totals 16, 17, 18, 19: all four within the margin.
    SheetRow{"D-flat", {{{11, 3, 2}, {12, 2, 3}, {13, 3, 2}, {14, 2, 3}}}, kThoughtful},
    // Totals 30, 6, 30, 3.
    SheetRow{"AC", {{{20, 5, 5}, {6, 0, 0}, {20, 5, 5}, {3, 0, 0}}}, kThoughtful},
    // Totals 16, 16, 16, 1.
    SheetRow{"ABC", {{{10, 4, 2}, {10, 3, 3}, {8, 3, 5}, {1, 0, 0}}}, kThoughtful},
};

} // namespace zelmora::test
