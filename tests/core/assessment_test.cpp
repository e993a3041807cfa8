// The record of one run: numbers held as text, the top quadrant code and the summary
// snapshot that is taken once and never recomputed.

#include "core/assessment.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {
namespace {

using Q = Quadrant;
using enum Rating;

// ---------------------------------------------------------------------------
// Numbers as text

TEST(NumberText, IsThePlainDecimalDigits) {
  struct Case {
    int value;
    std::string_view text;
  };
  for (const Case c : {Case{0, "0"}, Case{7, "7"}, Case{10, "10"}, Case{30, "30"}, Case{41, "41"}, Case{50, "50"}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(numberText(c.value), c.text);
    EXPECT_EQ(textNumber(numberText(c.value)), c.value);
  }
}

// Literal texts beyond the scores a run reaches. The Windows build runs this table too (make
// windows-check): a standard library there that grouped digits, or a conversion through a type
// narrower there (long is 32 bits on Windows), fails here instead of showing a wrong summary.
TEST(NumberText, WritesEveryIntWithoutGroupingAndReadsItBack) {
  struct Case {
    int value;
    std::string_view text;
    int readBack; // textNumber reads no sign
  };
  for (const Case c : {Case{100, "100", 100}, Case{1000, "1000", 1000}, Case{1234567, "1234567", 1234567},
                       Case{INT_MAX, "2147483647", INT_MAX}, Case{-1, "-1", 0}, Case{INT_MIN, "-2147483648", 0}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(numberText(c.value), c.text);
    EXPECT_EQ(textNumber(numberText(c.value)), c.readBack);
  }
}

TEST(TextNumber, ReadsTheLeadingDigits) {
  struct Case {
    std::string_view text;
    int value;
  };
  for (const Case c :
       {Case{"", 0}, Case{"0", 0}, Case{"7", 7}, Case{"41", 41}, Case{"007", 7}, Case{"30abc", 30}, Case{"12 5", 12},
        Case{"3.9", 3}, Case{"abc", 0}, Case{" 5", 0}, Case{"-3", 0}, Case{"+3", 0},
        Case{"99999999999999999999", INT_MAX}, Case{"2147483646", 2147483646}, Case{"2147483648", INT_MAX},
        // Arabic-Indic digits are not read: only 0-9 count, whether char is signed or not.
        Case{"٤١", 0}, Case{"4١", 4}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(textNumber(c.text), c.value);
  }
}

// ---------------------------------------------------------------------------
// topQuadrantCode

struct CodeCase {
  std::array<int, 4> totals;
  int highest;
  std::string_view code;
};

// Names each case by its totals and code in the test list, instead of its raw bytes.
void PrintTo(const CodeCase &c, std::ostream *os) {
  *os << c.totals[0] << '_' << c.totals[1] << '_' << c.totals[2] << '_' << c.totals[3] << "_is_" << c.code;
}

class TopCodeOf : public ::testing::TestWithParam<CodeCase> {};

TEST_P(TopCodeOf, NamesEveryQuadrantThatReachesTheHighestTotal) {
  const CodeCase &c = GetParam();
  const TopCode top = topQuadrantCode(c.totals);
  EXPECT_EQ(top.highest, c.highest);
  EXPECT_EQ(top.code, c.code);
}

INSTANTIATE_TEST_SUITE_P(Totals, TopCodeOf,
                         ::testing::Values(CodeCase{{12, 20, 9, 20}, 20, "BD"}, CodeCase{{30, 30, 30, 2}, 30, "ABC"},
                                           CodeCase{{5, 5, 5, 5}, 5, "ABCD"}, CodeCase{{0, 0, 0, 0}, 0, "ABCD"},
                                           CodeCase{{41, 1, 1, 1}, 41, "A"}, CodeCase{{1, 41, 1, 1}, 41, "B"},
                                           CodeCase{{1, 1, 41, 1}, 41, "C"}, CodeCase{{1, 1, 1, 41}, 41, "D"},
                                           // A later, larger total drops the letters gathered before it.
                                           CodeCase{{7, 7, 8, 0}, 8, "C"}, CodeCase{{50, 49, 50, 0}, 50, "AC"},
                                           // A zero total is in the code only when all four are zero.
                                           CodeCase{{0, 0, 0, 1}, 1, "D"}, CodeCase{{0, 3, 0, 3}, 3, "BD"}));

// ---------------------------------------------------------------------------
// The record and its snapshot

void rate(StatementTest &test, std::initializer_list<Rating> rows) {
  int row = 0;
  for (const Rating r : rows) clickBox(test, row++, r);
}

void rateAll(StatementTest &test, Rating r) {
  for (int row = 0; row < StatementTest::kRows; ++row) clickBox(test, row, r);
}

void pick(ChoiceSheet &sheet, Quadrant group, int count) {
  for (int i = 0; i < count; ++i) {
    sheet.setItem(group, i, true);
    ASSERT_EQ(toggleItem(sheet, group, i), ToggleResult::Accepted);
  }
}

using Cells = std::array<std::string, 3>;

TEST(AssessmentRecord, HoldsTheTwoSheetsOfTheCatalogues) {
  const AssessmentRecord record;
  const std::array<int, 4> subjects{12, 13, 9, 12};
  const std::array<int, 4> jobs{14, 15, 12, 13};
  for (const Q q : kQuadrants) {
    SCOPED_TRACE(quadrantLetter(q));
    EXPECT_EQ(record.subjects.groupSize(q), subjects[quadrantIndex(q)]);
    EXPECT_EQ(record.jobs.groupSize(q), jobs[quadrantIndex(q)]);
    EXPECT_EQ(record.tests[quadrantIndex(q)].quadrant(), q);
  }
  EXPECT_FALSE(record.snapshot.has_value());
}

TEST(SummarySnapshot, FourEqualTotalsGiveABCD) {
  AssessmentRecord record;
  for (auto &test : record.tests) rateAll(test, Zero);
  const std::array<int, 4> subjectCounts{3, 2, 3, 2};
  const std::array<int, 4> jobCounts{2, 3, 2, 3};
  for (const Q q : kQuadrants) {
    pick(record.subjects, q, subjectCounts[quadrantIndex(q)]);
    pick(record.jobs, q, jobCounts[quadrantIndex(q)]);
  }

  const SummarySnapshot &s = takeSummarySnapshot(record);
  EXPECT_EQ(s.cells[0], (Cells{"0", "3", "2"}));
  EXPECT_EQ(s.cells[1], (Cells{"0", "2", "3"}));
  EXPECT_EQ(s.cells[2], (Cells{"0", "3", "2"}));
  EXPECT_EQ(s.cells[3], (Cells{"0", "2", "3"}));
  EXPECT_EQ(s.totals, (std::array<int, 4>{5, 5, 5, 5}));
  EXPECT_EQ(s.totalTexts, (std::array<std::string, 4>{"5", "5", "5", "5"}));
  EXPECT_EQ(s.highest, 5);
  EXPECT_EQ(s.code, "ABCD");
}

/// A run that reaches the summary with code B; test D's subject group and the whole job
/// sheet were never clicked.
class SummaryOfARun : public ::testing::Test {
protected:
  void SetUp() override {
    rateAll(test(Q::A), One); // 10
    rateAll(test(Q::B), Three); // 30
    rateAll(test(Q::C), Zero); // 0
    rate(test(Q::D), {Three, Three, Three, Zero, Zero, Zero, Zero, Zero, Zero, Zero}); // 9
    pick(record.subjects, Q::A, 4);
    pick(record.subjects, Q::B, 3);
    pick(record.subjects, Q::C, 3);
  }
  StatementTest &test(Quadrant q) { return record.tests[quadrantIndex(q)]; }

  AssessmentRecord record;
};

TEST_F(SummaryOfARun, AnAbsentScoreShowsEmptyAndCountsZero) {
  EXPECT_EQ(secondTestScore(record, Q::D), std::nullopt);
  EXPECT_EQ(thirdTestScore(record, Q::A), std::nullopt);

  const SummarySnapshot &s = takeSummarySnapshot(record);
  EXPECT_EQ(s.cells[0], (Cells{"10", "4", ""}));
  EXPECT_EQ(s.cells[1], (Cells{"30", "3", ""}));
  EXPECT_EQ(s.cells[2], (Cells{"0", "3", ""}));
  EXPECT_EQ(s.cells[3], (Cells{"9", "", ""}));
  EXPECT_EQ(s.totals, (std::array<int, 4>{14, 33, 3, 9}));
  EXPECT_EQ(s.totalTexts, (std::array<std::string, 4>{"14", "33", "3", "9"}));
  EXPECT_EQ(s.highest, 33);
  EXPECT_EQ(s.code, "B");
}

TEST_F(SummaryOfARun, IsTakenOnceAndKeptWhenAnswersChangeLater) {
  const SummarySnapshot first = takeSummarySnapshot(record);
  ASSERT_EQ(first.code, "B");

  // Back to the earlier screens: test B lowered, D raised, picks moved, a job sheet filled.
  rateAll(test(Q::B), Zero);
  rateAll(test(Q::D), Three);
  record.subjects.setItem(Q::D, 0, true);
  ASSERT_EQ(toggleItem(record.subjects, Q::D, 0), ToggleResult::Refused);
  record.subjects.setItem(Q::A, 0, false);
  ASSERT_EQ(toggleItem(record.subjects, Q::A, 0), ToggleResult::Accepted);
  pick(record.jobs, Q::D, 5);
  AssessmentRecord fresh = record;
  fresh.snapshot.reset();
  ASSERT_EQ(takeSummarySnapshot(fresh).code, "D") << "a fresh summary would differ";

  const SummarySnapshot &again = takeSummarySnapshot(record);
  EXPECT_EQ(&again, &*record.snapshot);
  EXPECT_EQ(again.cells, first.cells);
  EXPECT_EQ(again.totals, first.totals);
  EXPECT_EQ(again.totalTexts, first.totalTexts);
  EXPECT_EQ(again.highest, first.highest);
  EXPECT_EQ(again.code, "B");
}

TEST_F(SummaryOfARun, ARefusedPickTurnsAnAbsentCellIntoZero) {
  // Ten subjects are on; a refused pick in never-clicked group D sets its counter to "0".
  record.subjects.setItem(Q::D, 2, true);
  ASSERT_EQ(toggleItem(record.subjects, Q::D, 2), ToggleResult::Refused);

  const SummarySnapshot &s = takeSummarySnapshot(record);
  EXPECT_EQ(s.cells[3], (Cells{"9", "0", ""}));
  EXPECT_EQ(s.totals[3], 9);
}

// ---------------------------------------------------------------------------
// Wishes

TEST(Wishes, AreKeptAsTypedAndRemovedByPosition) {
  AssessmentRecord record;
  for (const char *w : {"طبيب", "", "طبيب", " مهندس "}) appendWish(record, w);
  EXPECT_EQ(record.wishes, (std::vector<std::string>{"طبيب", "", "طبيب", " مهندس "}));

  removeWish(record, 2);
  EXPECT_EQ(record.wishes, (std::vector<std::string>{"طبيب", "", " مهندس "}));
  removeWish(record, 0);
  removeWish(record, 0);
  EXPECT_EQ(record.wishes, (std::vector<std::string>{" مهندس "}));
}

} // namespace
} // namespace zelmora
