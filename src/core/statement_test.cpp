#include "core/statement_test.h"

#include <cassert>

namespace zelmora {

namespace {
[[maybe_unused]] bool validRow(int row) { return row >= 0 && row < StatementTest::kRows; }
} // namespace

bool StatementTest::isTicked(int row, Rating box) const {
  assert(validRow(row));
  return m_answers[static_cast<std::size_t>(row)] == box;
}

std::optional<Rating> StatementTest::answer(int row) const {
  assert(validRow(row));
  return m_answers[static_cast<std::size_t>(row)];
}

bool StatementTest::isMarked(int row) const {
  assert(validRow(row));
  return m_marked[static_cast<std::size_t>(row)];
}

void clickBox(StatementTest &test, int row, Rating box) {
  assert(validRow(row));
  auto &answer = test.m_answers[static_cast<std::size_t>(row)];
  // Holding one optional rating per row keeps "at most one box ticked" true by construction:
  // ticking a box replaces the row's other box, clicking the ticked box withdraws the answer.
  answer = (answer == box) ? std::nullopt : std::optional<Rating>(box);
  test.m_everClicked = true;
  int total = 0;
  for (const auto &a : test.m_answers)
    if (a) total += ratingValue(*a);
  test.m_total = total;
}

void clickBox(StatementTest &test, int row, Rating box, RunTime at) {
  clickBox(test, row, box);
  if (!test.m_firstTick && test.answer(row)) test.m_firstTick = at;
}

int statementTotal(const StatementTest &test) { return test.total(); }

bool checkComplete(StatementTest &test) {
  int answered = 0;
  for (int row = 0; row < StatementTest::kRows; ++row) {
    const auto i = static_cast<std::size_t>(row);
    if (test.m_answers[i])
      ++answered;
    else
      test.m_marked[i] = true;
  }
  return answered == StatementTest::kRows;
}

bool checkComplete(StatementTest &test, RunTime at) {
  const bool complete = checkComplete(test);
  // Coming back to a test later to look it over is not answering it again.
  if (complete && test.m_firstTick && !test.m_passed) test.m_passed = at;
  return complete;
}

std::optional<RunTime> StatementTest::answeringTime() const {
  if (!m_firstTick || !m_passed) return std::nullopt;
  return *m_passed - *m_firstTick;
}

} // namespace zelmora
