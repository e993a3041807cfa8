/*
 * Builds the record of one run and turns it into the summary snapshot. takeSummarySnapshot reads
 * the four statement tests and both choice sheets through the per-test score functions, sums them
 * per quadrant and picks the top code. It stores the result in the record, so scores changed after
 * the first call never reach the summary. The wish functions edit the record's list in place.
 */
#include "core/assessment.h"

#include "content/catalogues.h"

#include <cassert>

namespace zelmora {

namespace {
// Each sheet group gets as many items as its catalogue group has entries; ChoiceSheet asserts that
// every size is above zero.
std::array<int, 4> groupSizes(const content::SheetCatalogue &catalogue) {
  std::array<int, 4> sizes{};
  for (std::size_t g = 0; g < 4; ++g) sizes[g] = static_cast<int>(catalogue.groups[g].size());
  return sizes;
}

std::string scoreText(std::optional<int> score) { return score ? numberText(*score) : std::string(); }

// Starts from row 0's answer and drops it at the first row that differs, an unanswered row
// included; once dropped it cannot come back, so only ten equally ticked rows keep a shared
// rating.
TestAnswering answeringOf(const StatementTest &test) {
  TestAnswering answering{test.answer(0), test.answeringTime()};
  for (int row = 1; row < StatementTest::kRows; ++row)
    if (test.answer(row) != answering.sharedRating) answering.sharedRating.reset();
  return answering;
}
} // namespace

AssessmentRecord::AssessmentRecord()
    : tests{StatementTest(Quadrant::A), StatementTest(Quadrant::B), StatementTest(Quadrant::C),
            StatementTest(Quadrant::D)},
      subjects(groupSizes(content::kSubjectCatalogue)), jobs(groupSizes(content::kJobCatalogue)) {}

int firstTestScore(const AssessmentRecord &record, Quadrant q) {
  return statementTotal(record.tests[quadrantIndex(q)]);
}

std::optional<int> secondTestScore(const AssessmentRecord &record, Quadrant q) { return record.subjects.groupScore(q); }

std::optional<int> thirdTestScore(const AssessmentRecord &record, Quadrant q) { return record.jobs.groupScore(q); }

// With four zero totals every letter ties at the starting 0, giving "ABCD"; totals 12, 20, 20, 5
// give highest 20 and code "BC".
TopCode topQuadrantCode(const std::array<int, 4> &totals) {
  TopCode top;
  for (const Quadrant q : kQuadrants) {
    const int t = totals[quadrantIndex(q)];
    if (t >= top.highest) {
      if (t > top.highest) top.code.clear();
      top.highest = t;
      top.code += quadrantLetter(q);
    }
  }
  return top;
}

const SummarySnapshot &takeSummarySnapshot(AssessmentRecord &record) {
  if (record.snapshot) return *record.snapshot;
  SummarySnapshot s;
  for (const Quadrant q : kQuadrants) {
    const std::size_t i = quadrantIndex(q);
    s.cells[i] = {numberText(firstTestScore(record, q)), scoreText(secondTestScore(record, q)),
                  scoreText(thirdTestScore(record, q))};
    // An empty sheet counter adds 0 here while its cell stays empty: a group never recounted shows
    // nothing and adds nothing.
    s.totals[i] = textNumber(s.cells[i][0]) + textNumber(s.cells[i][1]) + textNumber(s.cells[i][2]);
    s.totalTexts[i] = numberText(s.totals[i]);
    s.answering[i] = answeringOf(record.tests[i]);
  }
  TopCode top = topQuadrantCode(s.totals);
  s.highest = top.highest;
  s.code = std::move(top.code);
  record.snapshot = std::move(s);
  return *record.snapshot;
}

void appendWish(std::vector<std::string> &wishes, std::string wish) { wishes.push_back(std::move(wish)); }

void removeWish(std::vector<std::string> &wishes, std::size_t position) {
  assert(position < wishes.size());
  if (position < wishes.size()) wishes.erase(wishes.begin() + static_cast<std::ptrdiff_t>(position));
}

void appendWish(AssessmentRecord &record, std::string wish) { appendWish(record.wishes, std::move(wish)); }

void removeWish(AssessmentRecord &record, std::size_t position) { removeWish(record.wishes, position); }

} // namespace zelmora
