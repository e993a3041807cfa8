#pragma once
// The record of one run, the summary snapshot and the top quadrant code.

#include "core/choice_sheet.h"
#include "core/quadrant.h"
#include "core/statement_test.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zelmora {

/// One to four distinct capital letters in A-B-C-D order: "C", "BD", "ABCD"; never empty.
using QuadrantCode = std::string;

/// How a statement test was answered, as it stood when the summary was taken.
struct TestAnswering {
  /// The rating all ten rows share, when they all have the same one.
  std::optional<Rating> sharedRating;
  /// From its first tick to the next button that passed, when timed.
  std::optional<RunTime> time;
};

/// The summary table, taken once and never recomputed.
struct SummarySnapshot {
  /// Score cell texts by quadrant and test: [q][0] first test, [q][1] second, [q][2] third.
  std::array<std::array<std::string, 3>, 4> cells;
  std::array<int, 4> totals{};
  std::array<std::string, 4> totalTexts;
  int highest = 0;
  QuadrantCode code;
  /// By quadrant: what the printed sheet's notes to the counsellor are drawn from.
  std::array<TestAnswering, 4> answering{};
};

/// The highest of four totals and the letters of the quadrants that reach it.
struct TopCode {
  int highest = 0;
  QuadrantCode code;
};

/// Every answer of one run.
struct AssessmentRecord {
  AssessmentRecord();

  std::array<StatementTest, 4> tests;
  ChoiceSheet subjects;
  ChoiceSheet jobs;
  std::vector<std::string> wishes;
  std::optional<SummarySnapshot> snapshot;
};

int firstTestScore(const AssessmentRecord &record, Quadrant q);
std::optional<int> secondTestScore(const AssessmentRecord &record, Quadrant q);
std::optional<int> thirdTestScore(const AssessmentRecord &record, Quadrant q);

/// A single pass over the totals in A-B-C-D order; ties keep every letter.
TopCode topQuadrantCode(const std::array<int, 4> &totals);

/// Takes the snapshot from the record's current scores, once: later calls return the first one.
const SummarySnapshot &takeSummarySnapshot(AssessmentRecord &record);

/// Wishes are kept exactly as typed: empty and repeated texts included.
void appendWish(std::vector<std::string> &wishes, std::string wish);
void removeWish(std::vector<std::string> &wishes, std::size_t position);
void appendWish(AssessmentRecord &record, std::string wish);
void removeWish(AssessmentRecord &record, std::size_t position);

} // namespace zelmora
