// Routing the top code to what the result button shows, the wishes line and the hint colours.

#include "core/quadrant.h"
#include "core/result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace zelmora {

// Tests that routeForCode sends each of the fifteen quadrant codes to a fixed-length list with
// trailing fillers, to one of four three-quadrant screens, or to no list, matching only the exact
// text. resultListOfCode is checked to hand back that same list storage, and distinctEntries to
// trim and deduplicate it in first-seen order. wishesLine is checked for its separator, and the
// hint colours for both the palette lookup and the single program-wide generator with its fixed
// seed. In this printer, the unary plus promotes each channel, so a byte-sized channel prints as a
// number rather than as a character.
void PrintTo(const Rgb &c, std::ostream *os) { *os << "Rgb(" << +c.r << ", " << +c.g << ", " << +c.b << ')'; }

namespace {

using Kind = ResultRoute::Kind;

// ---------------------------------------------------------------------------
// routeForCode over all fifteen codes a run can reach

struct RouteCase {
  std::string_view code;
  Kind kind;
  // ShowList: the list's length, where its fillers begin (its length when it has none) and
  // its last entry, which tells every list from the others.
  std::size_t size = 0;
  std::size_t entries = 0;
  std::string_view lastEntry{};
  // OpenScreen: the screen.
  ThreeQuadrantScreen screen = ThreeQuadrantScreen::Abc;
};

// Builds a ShowList case; the screen field keeps its default because only OpenScreen cases read
// it.
RouteCase list(std::string_view code, std::size_t size, std::size_t entries, std::string_view last) {
  return {code, Kind::ShowList, size, entries, last};
}
// The list fields stay zero and empty here, since an OpenScreen case never reads them.
RouteCase screen(std::string_view code, ThreeQuadrantScreen s) { return {code, Kind::OpenScreen, 0, 0, {}, s}; }
// Only the kind is checked for NoList, so every other field keeps its default.
RouteCase none(std::string_view code) { return {code, Kind::NoList}; }

// Names each case by its code in the test list, instead of its raw bytes.
void PrintTo(const RouteCase &c, std::ostream *os) { *os << c.code; }

class RouteOf : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteOf, LeadsWhereTheCodeSays) {
  const RouteCase &c = GetParam();
  const ResultRoute route = routeForCode(c.code);
  // ASSERT rather than EXPECT, so a wrong kind stops the test before the switch indexes a list
  // that may be empty.
  ASSERT_EQ(route.kind, c.kind);
  switch (c.kind) {
  case Kind::ShowList:
    ASSERT_EQ(route.list.size(), c.size);
    // Every position up to the size must hold text, and it is a filler exactly from index
    // `entries` on: for "C", positions 0 to 19 are entries and 20 to 25 are fillers.
    for (std::size_t i = 0; i < c.size; ++i) {
      SCOPED_TRACE(i);
      ASSERT_TRUE(route.list[i].has_value());
      EXPECT_EQ(*route.list[i] == content::kFiller, i >= c.entries);
    }
    // Reads index entries - 1, so every ShowList case needs at least one real entry; the smallest
    // here has nine.
    EXPECT_EQ(route.list[c.entries - 1], c.lastEntry);
    break;
  case Kind::OpenScreen:
    EXPECT_EQ(route.screen, c.screen);
    // Round trip: the screen's own code must give back the code that routed to it.
    EXPECT_EQ(threeQuadrantCode(route.screen), c.code);
    break;
  case Kind::NoList: break;
  }
}

using S = ThreeQuadrantScreen;
// Each test is named by its code, such as "ABC"; codes are plain letters and make valid test
// names.
INSTANTIATE_TEST_SUITE_P(EveryCode, RouteOf,
                         ::testing::Values(list("A", 25, 25, " هندسة معمارية "), list("B", 27, 27, " تفصيل وخياطة "),
                                           list("C", 26, 20, " مرشد طلابي "), list("D", 26, 18, " رائد نشاط "),
                                           list("AB", 26, 16, " لغة   أجنبية "), list("AD", 26, 14, " علوم سياسية "),
                                           list("BC", 26, 11, " تقنية إدارية "), list("BD", 26, 9, " هندسة كهربائية "),
                                           list("CD", 26, 9, " رائد نشاط (معلم) "), screen("ABC", S::Abc),
                                           screen("ABD", S::Abd), screen("ACD", S::Acd), screen("BCD", S::Bcd),
                                           none("AC"), none("ABCD")),
                         [](const auto &testCase) { return std::string(testCase.param.code); });

TEST(RouteForCode, CoversEveryCodeARunCanReach) {
  // Every non-empty set of quadrants in A-B-C-D order: fifteen codes, thirteen routed.
  int routed = 0;
  // Each mask from 1 to 15 is a non-empty subset, and the letters are read in kQuadrants order, so
  // every code comes out in letter order. That makes fifteen codes; without AC and ABCD, thirteen
  // are routed.
  for (unsigned mask = 1; mask < 16; ++mask) {
    std::string code;
    for (const Quadrant q : kQuadrants)
      if (mask & (1u << quadrantIndex(q))) code += quadrantLetter(q);
    SCOPED_TRACE(code);
    const bool unrouted = code == "AC" || code == "ABCD";
    EXPECT_EQ(routeForCode(code).kind == Kind::NoList, unrouted);
    routed += unrouted ? 0 : 1;
  }
  EXPECT_EQ(routed, 13);
}

TEST(RouteForCode, MatchesTheWholeTextExactly) {
  // Lower case, padded, newline-ended, reordered, five-letter and unknown-letter texts all give
  // NoList, and so does the empty text.
  for (const std::string_view code : {"", "a", "ab", "abc", "AB ", " A", "A\n", "BA", "CBA", "ABCDE", "E"}) {
    SCOPED_TRACE(std::string("\"") + std::string(code) + "\"");
    EXPECT_EQ(routeForCode(code).kind, Kind::NoList);
  }
}

// ---------------------------------------------------------------------------
// The four three-quadrant lists: 72 positions, some of them empty.

TEST(ThreeQuadrantList, EachScreenHasItsOwnList) {
  struct Case {
    ThreeQuadrantScreen screen;
    std::string_view first;
    std::optional<std::string_view> at40, at70;
  };
  // The nullopt cases show that positions in a list can be empty, while the list keeps its full
  // length.
  for (const Case &c : {Case{S::Abc, " قسم المحاسبة ", " محضر مختبرات ", " رائد نشاط "},
                        Case{S::Abd, " قسم المحاسبة ", " محضر مختبرات ", std::nullopt},
                        Case{S::Acd, " قسم المحاسبة ", std::nullopt, std::nullopt},
                        Case{S::Bcd, " محاسبة ", std::nullopt, std::nullopt}}) {
    SCOPED_TRACE(threeQuadrantCode(c.screen));
    const RecommendationList list = threeQuadrantList(c.screen);
    ASSERT_EQ(list.size(), 72u);
    EXPECT_EQ(list[0], c.first);
    EXPECT_EQ(list[40], c.at40);
    EXPECT_EQ(list[70], c.at70);
  }
}

// ---------------------------------------------------------------------------
// The list of a code's result, and its entries as a reader needs them

TEST(ResultListOfCode, IsTheListTheResultShows) {
  for (const std::string_view code : {"A", "B", "C", "D", "AB", "AD", "BC", "BD", "CD"}) {
    SCOPED_TRACE(std::string(code));
    const auto list = resultListOfCode(code);
    ASSERT_TRUE(list);
    // Comparing data() pointers checks that this is the very list the route holds, not just a list
    // with equal contents.
    EXPECT_EQ(list->data(), routeForCode(code).list.data());
  }
  const std::pair<std::string_view, S> threes[] = {{"ABC", S::Abc}, {"ABD", S::Abd}, {"ACD", S::Acd}, {"BCD", S::Bcd}};
  for (const auto &[code, screen] : threes) {
    SCOPED_TRACE(std::string(code));
    const auto list = resultListOfCode(code);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->data(), threeQuadrantList(screen).data());
  }
  for (const std::string_view code : {"AC", "ABCD", ""}) EXPECT_FALSE(resultListOfCode(code)) << code;
}

TEST(DistinctEntries, TrimsAndKeepsTheFirstOfEachInPositionOrder) {
  using content::ListPosition;
  // " X " trims to X; the blank, empty and absent positions are skipped; "X", " X" and "Y  Z"
  // repeat earlier entries; the inner double space of " Y  Z " stays; " W " gives W.
  const ListPosition positions[] = {" X ", "  ", std::nullopt, "X", " Y  Z ", "", " X", "Y  Z", " W "};
  const std::vector<std::string_view> expected{"X", "Y  Z", "W"};
  EXPECT_EQ(distinctEntries(positions), expected);
  EXPECT_TRUE(distinctEntries({}).empty());
}

TEST(DistinctEntries, OfEveryListHoldEachOfItsEntriesOnce) {
  for (const std::string_view code : {"A", "B", "C", "D", "AB", "AD", "BC", "BD", "CD", "ABC", "ABD", "ACD", "BCD"}) {
    SCOPED_TRACE(std::string(code));
    const RecommendationList list = *resultListOfCode(code);
    const std::vector<std::string_view> entries = distinctEntries(list);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(std::set<std::string_view>(entries.begin(), entries.end()).size(), entries.size());
    // next counts the entries seen so far. A position may point back to an earlier entry, or to
    // the next one, which it then introduces. Ending at entries.size() shows that nothing extra
    // was returned.
    std::size_t next = 0; // entries come in the order of their first position
    for (const auto &position : list) {
      // Blank and absent positions are skipped, as distinctEntries skips them.
      if (!position || position->find_first_not_of(' ') == std::string_view::npos) continue;
      const std::string_view entry = *position;
      const std::size_t from = entry.find_first_not_of(' ');
      // For " X ", from is 1 and the last non-space is at 1, so the length is 1.
      const std::string_view trimmed = entry.substr(from, entry.find_last_not_of(' ') - from + 1);
      const auto at = std::find(entries.begin(), entries.end(), trimmed);
      ASSERT_NE(at, entries.end()) << trimmed;
      const auto index = static_cast<std::size_t>(at - entries.begin());
      EXPECT_LE(index, next) << trimmed;
      if (index == next) ++next;
    }
    EXPECT_EQ(next, entries.size());
  }
}

// ---------------------------------------------------------------------------
// wishesLine

TEST(WishesLine, PutsTheSeparatorBeforeEveryWishAsTyped) {
  struct Case {
    std::vector<std::string> wishes;
    std::string_view line;
  };
  // The " - " goes before every wish. Empty wishes and duplicates are kept, and inner and outer
  // spaces stay as typed: {"X", "", "Y"} gives " - X" + " - " + " - Y".
  const Case cases[] = {
      {{}, ""},      {{"X"}, " - X"},          {{"X", "", "Y"}, " - X -  - Y"},
      {{""}, " - "}, {{"X", "X"}, " - X - X"}, {{"  طبيب ", "مهندس"}, " -   طبيب  - مهندس"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.wishes));
    EXPECT_EQ(wishesLine(c.wishes), c.line);
  }
}

// ---------------------------------------------------------------------------
// Hint colours

TEST(HintColour, ADrawPicksEntryFifteenTimesItsValue) {
  // A draw of 0 gives entry 0, and the largest double below 1 gives entry 14, so no draw in [0, 1)
  // reaches entry 15.
  EXPECT_EQ(hintColourForDraw(0.0), (Rgb{0, 0, 0}));
  EXPECT_EQ(hintColourForDraw(std::nextafter(1.0, 0.0)), (Rgb{255, 255, 0}));
  // The midpoint of [k/15, (k+1)/15) keeps clear of the rounding at either edge: for k = 7 it is
  // 0.5, and 15 × 0.5 = 7.5 picks entry 7.
  for (std::size_t k = 0; k < 15; ++k) {
    SCOPED_TRACE(k);
    const double lower = static_cast<double>(k) / 15.0;
    const double upper = static_cast<double>(k + 1) / 15.0;
    EXPECT_EQ(hintColourForDraw((lower + upper) / 2), kHintPalette[k]);
  }
}

TEST(HintColour, ThePaletteRunsFromBlackToYellowAndEndsOnWhite) {
  EXPECT_EQ(kHintPalette[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(kHintPalette[7], (Rgb{192, 192, 192}));
  EXPECT_EQ(kHintPalette[14], (Rgb{255, 255, 0}));
  // White sits at index 15, past every draw, so it is never picked by hintColourForDraw.
  EXPECT_EQ(kHintPalette[15], (Rgb{255, 255, 255}));
}

TEST(HintRandom, DrawsStayInTheUnitIntervalAndReachEveryColourButWhite) {
  HintRandom random;
  std::set<std::tuple<int, int, int>> seen;
  // In 20000 draws every value stays in [0, 1), and the fifteen palette entries other than white
  // all appear.
  for (int i = 0; i < 20000; ++i) {
    const double r = random.draw();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    const Rgb c = hintColourForDraw(r);
    ASSERT_NE(c, kHintPalette[15]) << "draw " << i;
    seen.emplace(c.r, c.g, c.b);
  }
  EXPECT_EQ(seen.size(), 15u);
}

// Worked out once from the fixed seed: every run shows these colours first, so a changed seed,
// engine or draw formula fails here.
TEST(HintRandom, AFreshGeneratorDrawsTheFixedSequence) {
  // The palette indices of the first twelve draws from a fresh generator.
  constexpr std::array<std::size_t, 12> kFirstColours{13, 1, 9, 10, 7, 12, 9, 3, 11, 6, 4, 1};
  // Draws are whole multiples of 2^-53, so they compare exactly.
  struct ExactDraw {
    std::size_t at;
    double value;
  };
  constexpr std::array<ExactDraw, 5> kExactDraws{{{0, 0.88290837630828323},
                                                  {1, 0.132765691325332},
                                                  {4, 0.52591343644858246},
                                                  {7, 0.20541061995738297},
                                                  {11, 0.095892816368911449}}};
  HintRandom random;
  // All twelve draws are taken first, so the exact checks below index the same sequence.
  std::array<double, kFirstColours.size()> draws{};
  for (double &r : draws) r = random.draw();
  for (std::size_t i = 0; i < draws.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(hintColourForDraw(draws[i]), kHintPalette[kFirstColours[i]]);
  }
  for (const ExactDraw &d : kExactDraws) {
    SCOPED_TRACE(d.at);
    EXPECT_EQ(draws[d.at], d.value);
  }
}

TEST(HintRandom, TheProgramHasOneGeneratorThatEveryPickAdvances) {
  // programRandom returns the same object on every call.
  EXPECT_EQ(&programRandom(), &programRandom());
  // The copy starts from the program generator's current state, and each step below advances both
  // once, so their picks stay equal only if each pickHintColour() call draws from that one shared
  // generator.
  HintRandom shadow = programRandom(); // same state, drawn in step alongside
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(pickHintColour(), pickHintColour(shadow));
  }
}

} // namespace
} // namespace zelmora
