// The notes the printed sheet gives a counsellor, and the order it explains the quadrants in:
// each note appears exactly when its rule holds, at the edges of the margin and of the pace.

#include "core/result_notes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zelmora {

bool operator==(const AlikeRatings &a, const AlikeRatings &b) { return a.test == b.test && a.rating == b.rating; }
bool operator==(const HurriedTest &a, const HurriedTest &b) { return a.test == b.test && a.time == b.time; }
void PrintTo(const AlikeRatings &a, std::ostream *os) {
  *os << quadrantLetter(a.test) << " all " << ratingValue(a.rating);
}
void PrintTo(const HurriedTest &h, std::ostream *os) {
  *os << quadrantLetter(h.test) << " in " << h.time.count() << " ms";
}
void PrintTo(Quadrant q, std::ostream *os) { *os << quadrantLetter(q); }

namespace {

using Q = Quadrant;
using enum Rating;
using std::chrono::milliseconds;
using std::chrono::seconds;

// A minute a test: thoughtful answers, and ratings that differ from row to row.
constexpr TestAnswering kThoughtful{std::nullopt, seconds(60)};

struct NotesCase {
  const char *name;
  std::array<int, 4> totals;
  std::array<TestAnswering, 4> answering{kThoughtful, kThoughtful, kThoughtful, kThoughtful};
  std::vector<AlikeRatings> alike{};
  std::vector<HurriedTest> hurried{};
  std::vector<Quadrant> closeSeconds{};
  bool flat = false;
};

void PrintTo(const NotesCase &c, std::ostream *os) { *os << c.name; }

TestAnswering alike(Rating r) { return {r, seconds(60)}; }
TestAnswering timed(RunTime t) { return {std::nullopt, t}; }

const NotesCase kNotesCases[] = {
    {"ordinary B, no note", {16, 42, 8, 5}},
    {"test A all 3", {42, 16, 8, 5}, {alike(Three), kThoughtful, kThoughtful, kThoughtful}, {{Q::A, Three}}},
    {"tests B and D all 0",
     {30, 6, 20, 4},
     {kThoughtful, alike(Zero), kThoughtful, alike(Zero)},
     {{Q::B, Zero}, {Q::D, Zero}}},
    {"test C all 1", {30, 6, 20, 4}, {kThoughtful, kThoughtful, alike(One), kThoughtful}, {{Q::C, One}}},
    {"test A in 5 s",
     {16, 42, 8, 5},
     {timed(seconds(5)), kThoughtful, kThoughtful, kThoughtful},
     {},
     {{Q::A, seconds(5)}}},
    // Faster than 2 s a statement on average: ten statements in less than 20 s.
    {"test B just under 20 s",
     {16, 42, 8, 5},
     {kThoughtful, timed(milliseconds(19999)), kThoughtful, kThoughtful},
     {},
     {{Q::B, milliseconds(19999)}}},
    {"test B in exactly 20 s", {16, 42, 8, 5}, {kThoughtful, timed(seconds(20)), kThoughtful, kThoughtful}},
    {"tests never timed", {16, 42, 8, 5}, {TestAnswering{}, TestAnswering{}, TestAnswering{}, TestAnswering{}}},
    {"A one point behind B", {41, 42, 8, 5}, {}, {}, {}, {Q::A}},
    {"A at the margin", {39, 42, 8, 5}, {}, {}, {}, {Q::A}},
    {"A one past the margin", {38, 42, 8, 5}, {}, {}, {}, {}},
    {"C close behind the tie AB", {30, 30, 28, 4}, {}, {}, {}, {Q::C}},
    {"B and C close behind A", {30, 29, 27, 10}, {}, {}, {}, {Q::B, Q::C}},
    {"all four within the margin", {20, 22, 21, 23}, {}, {}, {}, {}, true},
    {"all four equal: ABCD", {5, 5, 5, 5}, {}, {}, {}, {}, true},
    {"ABC with D at the margin", {17, 17, 17, 14}, {}, {}, {}, {}, true},
    {"ABC with D past it", {17, 17, 17, 13}, {}, {}, {}, {}, false},
    {"every note at once",
     {20, 21, 22, 22},
     {alike(Three), timed(seconds(9)), kThoughtful, kThoughtful},
     {{Q::A, Three}},
     {{Q::B, seconds(9)}},
     {},
     true},
};

class Notes : public ::testing::TestWithParam<NotesCase> {};

TEST_P(Notes, AppearExactlyWhenTheirRuleHolds) {
  const NotesCase &c = GetParam();
  SummarySnapshot snapshot;
  snapshot.totals = c.totals;
  snapshot.answering = c.answering;
  const TopCode top = topQuadrantCode(c.totals);
  snapshot.highest = top.highest;
  snapshot.code = top.code;
  const CounsellorNotes notes = counsellorNotes(snapshot);
  EXPECT_EQ(notes.alike, c.alike);
  EXPECT_EQ(notes.hurried, c.hurried);
  EXPECT_EQ(notes.closeSeconds, c.closeSeconds);
  EXPECT_EQ(notes.flat, c.flat);
  EXPECT_EQ(notes.empty(), c.alike.empty() && c.hurried.empty() && c.closeSeconds.empty() && !c.flat);
}

INSTANTIATE_TEST_SUITE_P(CounsellorNotes, Notes, ::testing::ValuesIn(kNotesCases), [](const auto &testCase) {
  std::string name = testCase.param.name;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

TEST(QuadrantsByTotal, TopCodeFirstThenDownwardsTiesInLetterOrder) {
  struct Case {
    std::array<int, 4> totals;
    std::array<Quadrant, 4> order;
  };
  for (const Case &c : {Case{{16, 42, 8, 5}, {Q::B, Q::A, Q::C, Q::D}}, Case{{25, 6, 25, 3}, {Q::A, Q::C, Q::B, Q::D}},
                        Case{{3, 6, 30, 30}, {Q::C, Q::D, Q::B, Q::A}}, Case{{5, 5, 5, 5}, {Q::A, Q::B, Q::C, Q::D}},
                        Case{{7, 17, 17, 17}, {Q::B, Q::C, Q::D, Q::A}}}) {
    SCOPED_TRACE(testing::PrintToString(c.totals));
    EXPECT_EQ(quadrantsByTotal(c.totals), c.order);
  }
}

// ---------------------------------------------------------------------------
// What the summary keeps of how each test was answered

/// Rates every row of `test` with `rating`, a second apart from `start`.
void answerAll(StatementTest &test, Rating rating, RunTime start) {
  for (int row = 0; row < StatementTest::kRows; ++row) clickBox(test, row, rating, start + seconds(row));
}

TEST(AnsweringTime, RunsFromTheFirstTickToTheFirstNextThatPasses) {
  StatementTest test(Q::A);
  EXPECT_FALSE(checkComplete(test, seconds(1))); // a refused next before any tick times nothing
  clickBox(test, 0, Three, seconds(10));
  clickBox(test, 0, Three, seconds(11)); // withdrawn: the first tick still stands
  EXPECT_FALSE(checkComplete(test, seconds(12)));
  EXPECT_EQ(test.answeringTime(), std::nullopt);
  answerAll(test, One, seconds(13));
  EXPECT_TRUE(checkComplete(test, seconds(25)));
  EXPECT_EQ(test.answeringTime(), seconds(15));
  // Back on the test later: a change and another next leave the time as it was.
  clickBox(test, 4, Zero, seconds(400));
  EXPECT_TRUE(checkComplete(test, seconds(401)));
  EXPECT_EQ(test.answeringTime(), seconds(15));
}

TEST(AnsweringTime, UntimedClicksAndChecksTimeNothing) {
  StatementTest test(Q::B);
  answerAll(test, One, seconds(0));
  EXPECT_TRUE(checkComplete(test)); // the plain check: no end
  EXPECT_EQ(test.answeringTime(), std::nullopt);

  StatementTest untimedStart(Q::C);
  for (int row = 0; row < StatementTest::kRows; ++row) clickBox(untimedStart, row, One);
  EXPECT_TRUE(checkComplete(untimedStart, seconds(30))); // no first tick: no time
  EXPECT_EQ(untimedStart.answeringTime(), std::nullopt);
}

TEST(SummarySnapshot, KeepsEachTestsSharedRatingAndTimeAsTheyStoodThen) {
  AssessmentRecord record;
  answerAll(record.tests[0], Three, seconds(0)); // A: all 3, in 5 s
  EXPECT_TRUE(checkComplete(record.tests[0], seconds(5)));
  answerAll(record.tests[1], Zero, seconds(100)); // B: all 0 but its last row, in 60 s
  clickBox(record.tests[1], 9, One, seconds(150));
  EXPECT_TRUE(checkComplete(record.tests[1], seconds(160)));
  for (int row = 0; row < 9; ++row) clickBox(record.tests[2], row, One); // C: nine rows, untimed
  answerAll(record.tests[3], Zero, seconds(200)); // D: all 0, never passed
  const SummarySnapshot snapshot = takeSummarySnapshot(record);

  EXPECT_EQ(snapshot.answering[0].sharedRating, Three);
  EXPECT_EQ(snapshot.answering[0].time, seconds(5));
  EXPECT_EQ(snapshot.answering[1].sharedRating, std::nullopt);
  EXPECT_EQ(snapshot.answering[1].time, seconds(60));
  EXPECT_EQ(snapshot.answering[2].sharedRating, std::nullopt); // a row unanswered is no rating
  EXPECT_EQ(snapshot.answering[2].time, std::nullopt);
  EXPECT_EQ(snapshot.answering[3].sharedRating, Zero);
  EXPECT_EQ(snapshot.answering[3].time, std::nullopt);

  // Taken once: a change afterwards does not reach it.
  clickBox(record.tests[0], 0, One, seconds(900));
  EXPECT_EQ(takeSummarySnapshot(record).answering[0].sharedRating, Three);
}

} // namespace
} // namespace zelmora
