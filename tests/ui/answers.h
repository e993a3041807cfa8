#pragma once
// Answers that bring a run to a chosen top code, given through the core operations as the
// screens give them: for the screen tests and the scenes.

#include "core/assessment.h"
#include "core/choice_sheet.h"
#include "core/statement_test.h"

#include <array>
#include <optional>

namespace zelmora::test {

/// One quadrant's answers: its statement total and how many of its subjects and jobs are picked
/// (0: its group is never clicked, so its counter stays empty).
struct Answers {
  int first = 0;
  int subjects = 0;
  int jobs = 0;
};
using AllAnswers = std::array<Answers, 4>;

/// How long each statement test took, from its first tick to its next button; untimed where none.
using AnsweringTimes = std::array<std::optional<RunTime>, 4>;

/// Answers the four tests and both sheets; false when the answers cannot be given as they stand
/// (a total ten rows cannot make, a refused pick, a sheet left short of ten picks).
[[nodiscard]] inline bool answer(AssessmentRecord &record, const AllAnswers &answers,
                                 const AnsweringTimes &times = {}) {
  bool given = true;
  for (std::size_t q = 0; q < 4; ++q) {
    const int threes = answers[q].first / 3, ones = answers[q].first % 3;
    given = given && threes + ones <= StatementTest::kRows;
    for (int row = 0; row < StatementTest::kRows; ++row)
      clickBox(record.tests[q], row,
               row < threes          ? Rating::Three
               : row < threes + ones ? Rating::One
                                     : Rating::Zero,
               RunTime{0});
    if (times[q]) given = given && checkComplete(record.tests[q], *times[q]);
    for (auto [sheet, count] : {std::pair{&record.subjects, answers[q].subjects}, {&record.jobs, answers[q].jobs}})
      for (int i = 0; i < count; ++i) {
        sheet->setItem(kQuadrants[q], i, true);
        given = given && toggleItem(*sheet, kQuadrants[q], i) == ToggleResult::Accepted;
      }
  }
  return given && canProceed(record.subjects) && canProceed(record.jobs);
}

// Totals 42, 16, 8, 5.
inline constexpr AllAnswers kCodeA{{{30, 6, 6}, {12, 2, 2}, {6, 1, 1}, {3, 1, 1}}};
inline constexpr AllAnswers kCodeB{{{12, 2, 2}, {30, 6, 6}, {6, 1, 1}, {3, 1, 1}}};
// Totals 3, 6, 30, 30; A and B never clicked on either sheet.
inline constexpr AllAnswers kCodeCD{{{3, 0, 0}, {6, 0, 0}, {20, 5, 5}, {20, 5, 5}}};
// A tie that no list or screen is made for.
inline constexpr AllAnswers kCodeAC{{{20, 5, 5}, {6, 0, 0}, {20, 5, 5}, {3, 0, 0}}};
// Three totals of 16, the fourth quadrant never answered: the four three-quadrant codes.
inline constexpr AllAnswers kCodeABC{{{10, 4, 2}, {10, 3, 3}, {8, 3, 5}, {0, 0, 0}}};
inline constexpr AllAnswers kCodeABD{{{10, 4, 2}, {10, 3, 3}, {0, 0, 0}, {8, 3, 5}}};
inline constexpr AllAnswers kCodeACD{{{10, 4, 2}, {0, 0, 0}, {10, 3, 3}, {8, 3, 5}}};
inline constexpr AllAnswers kCodeBCD{{{0, 0, 0}, {10, 4, 2}, {10, 3, 3}, {8, 3, 5}}};

} // namespace zelmora::test
