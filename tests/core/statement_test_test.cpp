// The rules of one statement test: a click toggles its box and replaces the row's other
// answer, the total follows the boxes, and the completeness check marks what is missing.

#include "core/statement_test.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zelmora {

// Readable failure messages for answers.
void PrintTo(Rating r, std::ostream *os) { *os << "Rating(" << ratingValue(r) << ')'; }

namespace {

// On a fresh test each row ends answered r; a row already ticked with r would be withdrawn
// instead.
void answerAll(StatementTest &test, Rating r) {
  for (int row = 0; row < StatementTest::kRows; ++row) clickBox(test, row, r);
}

// The rows checkComplete has marked, in top-to-bottom order.
std::vector<int> markedRows(const StatementTest &test) {
  std::vector<int> rows;
  for (int row = 0; row < StatementTest::kRows; ++row)
    if (test.isMarked(row)) rows.push_back(row);
  return rows;
}

// ---------------------------------------------------------------------------
// clickBox on one row

struct ClickCase {
  const char *name;
  std::vector<Rating> clicks; // on the same row, in order
  // nullopt when the last click withdrew the answer.
  std::optional<Rating> answer;
  // Only kRow is ever answered, so this equals the value of its box, or 0.
  int total;
};

// Names each case by its name in the test list, instead of its raw bytes.
void PrintTo(const ClickCase &c, std::ostream *os) { *os << c.name; }

class RowClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(RowClicks, EndsWithOneBoxAtMostAndTheTotalOfThatBox) {
  const ClickCase &c = GetParam();
  constexpr int kRow = 3; // the fourth row from the top
  StatementTest test(Quadrant::A);
  // {One, Three} ends on Three with total 3; {Three, Three} withdraws, leaving no answer and total
  // 0.
  for (const Rating r : c.clicks) clickBox(test, kRow, r);

  EXPECT_EQ(test.answer(kRow), c.answer);
  // Each box is ticked exactly when it is the answer, so at most one box in the row is ticked.
  for (const Rating box : kRatings) {
    SCOPED_TRACE(::testing::PrintToString(box));
    EXPECT_EQ(test.isTicked(kRow, box), c.answer == box);
  }
  EXPECT_EQ(test.total(), c.total);
  // The stored total and the total recomputed from the boxes must agree.
  EXPECT_EQ(statementTotal(test), c.total);
  // A click touches its own row only.
  for (int row = 0; row < StatementTest::kRows; ++row) {
    if (row != kRow) {
      EXPECT_FALSE(test.answer(row).has_value()) << "row " << row;
    }
  }
}

using enum Rating;
// Each test is named by its case name, which is written as a valid identifier.
INSTANTIATE_TEST_SUITE_P(StatementTest, RowClicks,
                         ::testing::Values(ClickCase{"TickZero", {Zero}, Zero, 0}, ClickCase{"TickOne", {One}, One, 1},
                                           ClickCase{"TickThree", {Three}, Three, 3},
                                           ClickCase{"OneThenThreeReplaces", {One, Three}, Three, 3},
                                           ClickCase{"ThreeThenZeroReplaces", {Three, Zero}, Zero, 0},
                                           ClickCase{"ZeroThenOneReplaces", {Zero, One}, One, 1},
                                           ClickCase{"ThreeTwiceWithdraws", {Three, Three}, std::nullopt, 0},
                                           ClickCase{"ZeroTwiceWithdraws", {Zero, Zero}, std::nullopt, 0},
                                           ClickCase{"WithdrawThenTickAgain", {One, One, Three}, Three, 3},
                                           ClickCase{"OneThreeOneEndsOnOne", {One, Three, One}, One, 1}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

TEST(StatementTotal, WithdrawingAThreeLowersTheTotalByThree) {
  StatementTest test(Quadrant::B);
  // Ten Ones give 10; Three on row 0 replaces a One, 9 + 3 = 12; clicking Three again withdraws
  // it, leaving 9.
  answerAll(test, One);
  clickBox(test, 0, Three);
  ASSERT_EQ(test.total(), 12);
  clickBox(test, 0, Three);
  EXPECT_EQ(test.total(), 9);
  EXPECT_FALSE(test.answer(0).has_value());
}

TEST(StatementTotal, FollowsTheBoxesOverAllTenRows) {
  struct Case {
    Rating all;
    int total;
  };
  for (const Case c : {Case{Zero, 0}, Case{One, 10}, Case{Three, 30}}) {
    SCOPED_TRACE(::testing::PrintToString(c.all));
    StatementTest test(Quadrant::C);
    answerAll(test, c.all);
    EXPECT_EQ(statementTotal(test), c.total);
  }
  StatementTest mixed(Quadrant::D);
  // Three Threes make 9, four Ones make 4 and three Zeros make 0: 13.
  const Rating rows[] = {Three, One, Zero, Three, One, One, Zero, Three, Zero, One};
  for (int row = 0; row < StatementTest::kRows; ++row) clickBox(mixed, row, rows[row]);
  EXPECT_EQ(statementTotal(mixed), 13);
}

TEST(StatementTotal, EverClickedTurnsOnAtTheFirstClickAndStaysOn) {
  StatementTest test(Quadrant::A);
  EXPECT_FALSE(test.everClicked());
  EXPECT_EQ(test.total(), 0);

  // A "0" tick leaves the total at 0 but the label must now show "0", not its caption.
  clickBox(test, 5, Zero);
  EXPECT_TRUE(test.everClicked());
  // Withdrawing the only answer does not bring the caption back.
  clickBox(test, 5, Zero);
  EXPECT_TRUE(test.everClicked());
  EXPECT_EQ(test.total(), 0);
}

// ---------------------------------------------------------------------------
// checkComplete

TEST(CheckComplete, AFreshTestMarksAllTenRowsAndRefuses) {
  StatementTest test(Quadrant::A);
  EXPECT_FALSE(checkComplete(test));
  EXPECT_EQ(markedRows(test), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Running the check does not count as a click.
  EXPECT_FALSE(test.everClicked()) << "the check is no click";
}

TEST(CheckComplete, PassesAtTenAnswersAndMarksNothing) {
  for (const Rating r : kRatings) {
    SCOPED_TRACE(::testing::PrintToString(r));
    StatementTest test(Quadrant::B);
    answerAll(test, r);
    EXPECT_TRUE(checkComplete(test));
    EXPECT_TRUE(markedRows(test).empty());
  }
}

TEST(CheckComplete, MarksAreCumulativeAndNeverRemoved) {
  StatementTest test(Quadrant::C);
  answerAll(test, One);
  // Rows 1 and 6 had One, so clicking One withdraws them: 10 − 2 = 8.
  clickBox(test, 1, One); // rows 2 and 7 from the top withdrawn
  clickBox(test, 6, One);
  ASSERT_EQ(test.total(), 8);

  EXPECT_FALSE(checkComplete(test));
  EXPECT_EQ(markedRows(test), (std::vector<int>{1, 6}));

  // Three on row 1 brings the total to 11; row 6 stays missing, so the check still fails.
  clickBox(test, 1, Three);
  EXPECT_FALSE(checkComplete(test));
  EXPECT_EQ(markedRows(test), (std::vector<int>{1, 6})) << "row 2 keeps its mark once answered";

  // Zero on row 6 completes the test without changing the total, which stays at 11.
  clickBox(test, 6, Zero);
  EXPECT_TRUE(checkComplete(test));
  EXPECT_EQ(markedRows(test), (std::vector<int>{1, 6})) << "a passing check restores nothing";
  EXPECT_TRUE(checkComplete(test));
  EXPECT_EQ(test.total(), 11);
}

TEST(CheckComplete, AWithdrawnAnswerCountsAsUnansweredAgain) {
  StatementTest test(Quadrant::D);
  answerAll(test, Three);
  // A second Three on row 9 withdraws it, so only row 9 is missing.
  clickBox(test, 9, Three);
  EXPECT_FALSE(checkComplete(test));
  EXPECT_EQ(markedRows(test), (std::vector<int>{9}));
}

#ifndef NDEBUG
// Runs only in builds without NDEBUG, where an out-of-range row must abort; the empty pattern
// accepts any message.
TEST(StatementTestDeathTest, ARowOutsideTheTenIsCaught) {
  StatementTest test(Quadrant::A);
  EXPECT_DEATH(clickBox(test, StatementTest::kRows, One), "");
  EXPECT_DEATH(clickBox(test, -1, One), "");
  EXPECT_DEATH((void)test.answer(StatementTest::kRows), "");
}
#endif

} // namespace
} // namespace zelmora
