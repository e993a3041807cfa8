// The fixed texts are data typed once; these checks catch the slips that are easy to
// make and hard to see on screen: a lost or doubled blank, a list one entry short, an
// entry moved to the wrong cell, a hamza "corrected" into its near-twin.

#include "content/catalogues.h"
#include "content/help_texts.h"
#include "content/recommendations.h"
#include "content/screen_texts.h"
#include "content/spoken.h"
#include "content/statements.h"
#include "every_screen_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora::content {
namespace {

/// Characters as the student sees them: UTF-8 code points, not bytes.
std::size_t codePoints(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::size_t leadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? text.size() : first;
}

std::size_t trailingBlanks(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? text.size() : text.size() - 1 - last;
}

/// A doubled blank between words; leading and trailing runs do not count.
bool hasInnerDoubledBlank(std::string_view text) {
  text.remove_prefix(leadingBlanks(text));
  text.remove_suffix(trailingBlanks(text));
  return text.find("  ") != std::string_view::npos;
}

std::size_t countOf(std::string_view text, char c) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

bool isEntry(const ListPosition &position) { return position.has_value() && *position != kFiller; }

// ---------------------------------------------------------------------------
// Lists of one- and two-letter codes

struct ShortListShape {
  const char *code;
  const RecommendationList *list;
  std::size_t size; // positions 0 .. size - 1
  std::size_t entries; // the rest, up to the last position, is filler
};

void PrintTo(const ShortListShape &shape, std::ostream *os) { *os << shape.code; }

const ShortListShape kShortListShapes[] = {
    {"A", &kListA, 25, 25},   {"B", &kListB, 27, 27},   {"C", &kListC, 26, 20},
    {"D", &kListD, 26, 18},   {"AB", &kListAB, 26, 16}, {"AD", &kListAD, 26, 14},
    {"BC", &kListBC, 26, 11}, {"BD", &kListBD, 26, 9},  {"CD", &kListCD, 26, 9},
};

class ShortListTest : public ::testing::TestWithParam<ShortListShape> {};

TEST_P(ShortListTest, EntriesComeFirstThenTheFillerToTheLastPosition) {
  const auto &shape = GetParam();
  const RecommendationList list = *shape.list;
  ASSERT_EQ(list.size(), shape.size);
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE("position " + std::to_string(i));
    ASSERT_TRUE(list[i].has_value()) << "only three-letter lists leave a cell unwritten";
    if (i < shape.entries) {
      EXPECT_NE(*list[i], kFiller);
    } else {
      EXPECT_EQ(*list[i], kFiller);
    }
  }
}

TEST_P(ShortListTest, HoldsNoEntryTwice) {
  std::set<std::string_view> seen;
  for (const auto &position : *GetParam().list)
    if (isEntry(position)) {
      EXPECT_TRUE(seen.insert(*position).second) << "repeated:" << *position;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ShortListTest, ::testing::ValuesIn(kShortListShapes),
                         [](const auto &testCase) { return std::string(testCase.param.code); });

TEST(ShortLists, OnlyListABCell15HasARunOfBlanksBetweenWords) {
  for (const auto &shape : kShortListShapes) {
    const RecommendationList list = *shape.list;
    for (std::size_t i = 0; i < shape.entries; ++i) {
      const bool expected = std::string_view(shape.code) == "AB" && i == 15;
      EXPECT_EQ(hasInnerDoubledBlank(*list[i]), expected) << "list " << shape.code << " cell " << i;
    }
  }
  const std::string_view foreignLanguage = *kListAB[15];
  EXPECT_NE(foreignLanguage.find("   "), std::string_view::npos);
  EXPECT_EQ(foreignLanguage.find("    "), std::string_view::npos);
  EXPECT_EQ(foreignLanguage, " لغة   أجنبية ");
}

// ---------------------------------------------------------------------------
// Lists of three-letter codes

struct WideListShape {
  const char *code;
  const RecommendationList *list;
  std::vector<std::size_t> unwritten; // positions without an entry
};

void PrintTo(const WideListShape &shape, std::ostream *os) { *os << shape.code; }

const std::vector<WideListShape> kWideListShapes{
    {"ABC", &kListABC, {}},
    {"ABD", &kListABD, {70, 71}},
    {"ACD", &kListACD, {40, 44, 45, 46, 47, 48, 49, 50, 51, 70, 71}},
    {"BCD", &kListBCD, {40, 46, 47, 48, 49, 50, 51, 70, 71}},
};

class WideListTest : public ::testing::TestWithParam<WideListShape> {};

TEST_P(WideListTest, LeavesExactlyItsUnwrittenCellsEmpty) {
  const auto &shape = GetParam();
  const RecommendationList list = *shape.list;
  ASSERT_EQ(list.size(), 72u);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const bool unwritten = std::find(shape.unwritten.begin(), shape.unwritten.end(), i) != shape.unwritten.end();
    EXPECT_EQ(!list[i].has_value(), unwritten) << "position " << i;
    if (list[i]) {
      EXPECT_NE(*list[i], kFiller) << "these lists hold no filler; position " << i;
    }
  }
}

TEST_P(WideListTest, NoEntryHoldsADoubledBlank) {
  const RecommendationList list = *GetParam().list;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]) {
      EXPECT_EQ(list[i]->find("  "), std::string_view::npos) << "position " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, WideListTest, ::testing::ValuesIn(kWideListShapes),
                         [](const auto &testCase) { return std::string(testCase.param.code); });

using Positions = std::vector<ListPosition>;

Positions entriesOf(RecommendationList list) {
  Positions out;
  std::copy_if(list.begin(), list.end(), std::back_inserter(out), isEntry);
  return out;
}

/// Entries first .. last - 1 of a one-letter list (counted from 0).
Positions slice(const Positions &from, std::size_t first, std::size_t last) {
  return Positions(from.begin() + static_cast<std::ptrdiff_t>(first), from.begin() + static_cast<std::ptrdiff_t>(last));
}

Positions unwritten(std::size_t count) { return Positions(count, std::nullopt); }

Positions join(std::initializer_list<Positions> parts) {
  Positions out;
  for (const auto &part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Each three-letter list is put together from the one-letter lists, with the same texts in
// the same order; building them here independently finds an entry typed differently or
// shifted by one cell.
TEST(WideLists, AreAssembledFromTheOneLetterLists) {
  const Positions a = entriesOf(kListA), b = entriesOf(kListB), c = entriesOf(kListC), d = entriesOf(kListD);
  ASSERT_EQ(d.size(), 18u);
  const std::map<std::string, std::pair<RecommendationList, Positions>> cases{
      {"ABC", {kListABC, join({a, b, c})}},
      {"ABD", {kListABD, join({a, b, d, unwritten(2)})}},
      {"ACD", {kListACD, join({a, slice(d, 0, 15), unwritten(1), slice(d, 15, 18), unwritten(8), d, unwritten(2)})}},
      // List B takes cells 25 and 26, so the first two entries of D move to 44 and 45.
      {"BCD",
       {kListBCD,
        join({b, slice(d, 2, 15), unwritten(1), slice(d, 15, 18), slice(d, 0, 2), unwritten(6), d, unwritten(2)})}},
  };
  for (const auto &[code, listAndExpected] : cases) {
    const auto &[list, expected] = listAndExpected;
    ASSERT_EQ(expected.size(), 72u) << code;
    ASSERT_EQ(list.size(), expected.size()) << code;
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list[i], expected[i]) << code << " position " << i;
  }
}

// ---------------------------------------------------------------------------
// Entries of every list

struct NamedList {
  const char *code;
  const RecommendationList *list;
};

const NamedList kAllLists[] = {
    {"A", &kListA},     {"B", &kListB},     {"C", &kListC},     {"D", &kListD},   {"AB", &kListAB},
    {"AD", &kListAD},   {"BC", &kListBC},   {"BD", &kListBD},   {"CD", &kListCD}, {"ABC", &kListABC},
    {"ABD", &kListABD}, {"ACD", &kListACD}, {"BCD", &kListBCD},
};

TEST(RecommendationEntries, OpenAndCloseWithExactlyOneBlank) {
  for (const auto &[code, list] : kAllLists) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const ListPosition &position = (*list)[i];
      if (!isEntry(position)) continue;
      SCOPED_TRACE(std::string("list ") + code + " position " + std::to_string(i));
      EXPECT_EQ(leadingBlanks(*position), 1u);
      EXPECT_EQ(trailingBlanks(*position), 1u);
      EXPECT_GT(codePoints(*position), 2u);
    }
  }
}

TEST(RecommendationEntries, KeepTheFormsTheyAreShownIn) {
  // " قانون ": five letters and its two blanks.
  EXPECT_EQ(*kListABC[2], " قانون ");
  EXPECT_EQ(codePoints(*kListABC[2]), 7u);
  // List AD cell 6 opens a parenthesis it never closes.
  EXPECT_EQ(countOf(*kListAD[6], '('), 1u);
  EXPECT_EQ(countOf(*kListAD[6], ')'), 0u);
  EXPECT_EQ(*kListAD[6], " كلية علوم الأرض (جامعة Korvane ");
  // No blank before the parenthesis in list BC, none between the words in list CD.
  EXPECT_EQ(*kListBC[9], " كلية السياحة(قسم الادارة الفندقية) ");
  EXPECT_EQ(*kListCD[4], " إدارةعامة ");
  // The last entries of the two longest lists.
  EXPECT_EQ(*kListA[24], " هندسة معمارية ");
  EXPECT_EQ(*kListB[26], " تفصيل وخياطة ");
}

struct Cell {
  const char *code;
  const RecommendationList *list;
  std::size_t index;
};

std::string_view entryAt(const Cell &cell) { return *(*cell.list)[cell.index]; }

TEST(RecommendationEntries, NearTwinsStayDistinct) {
  // Each pair differs by a blank, a hamza, a letter or an article and must not be "tidied".
  const std::pair<Cell, Cell> twins[] = {
      {{"A", &kListA, 12}, {"B", &kListB, 18}}, // وعلوم / وعلم
      {{"A", &kListA, 12}, {"BD", &kListBD, 1}}, // وعلوم / و علوم
      {{"D", &kListD, 7}, {"B", &kListB, 20}}, // آثار / أثار
      {{"B", &kListB, 26}, {"BD", &kListBD, 3}}, // وخياطة / و خياطة
      {{"B", &kListB, 4}, {"CD", &kListCD, 4}}, // إدارة عامة / إدارةعامة
      {{"C", &kListC, 15}, {"BC", &kListBC, 5}}, // السكرتاية / سكرتارية
      {{"A", &kListA, 13}, {"D", &kListD, 12}}, // التخطيط العمراني / تخطيط عمراني
      {{"A", &kListA, 22}, {"D", &kListD, 6}}, // تقنية الكترونية / التقنية الإلكترونية
      {{"C", &kListC, 6}, {"D", &kListD, 4}}, // التسويق / قسم التسويق
  };
  for (const auto &[first, second] : twins)
    EXPECT_NE(entryAt(first), entryAt(second))
        << first.code << "[" << first.index << "] vs " << second.code << "[" << second.index << "]";

  // The same entry in several lists is one and the same text.
  const Cell businessAdministration[] = {
      {"A", &kListA, 4}, {"D", &kListD, 14}, {"AB", &kListAB, 14}, {"CD", &kListCD, 5}};
  for (const auto &cell : businessAdministration)
    EXPECT_EQ(entryAt(cell), " إدارة أعمال ") << cell.code << "[" << cell.index << "]";
}

// ---------------------------------------------------------------------------
// Subject and job catalogues

TEST(Catalogues, GroupSizes) {
  const struct {
    const char *sheet;
    const SheetCatalogue *catalogue;
    std::array<std::size_t, 4> sizes;
    std::size_t total;
  } cases[] = {
      {"subjects", &kSubjectCatalogue, {12, 13, 9, 12}, 46},
      {"jobs", &kJobCatalogue, {14, 15, 12, 13}, 54},
  };
  for (const auto &[sheet, catalogue, sizes, total] : cases) {
    std::size_t sum = 0;
    for (std::size_t g = 0; g < 4; ++g) {
      EXPECT_EQ(catalogue->groups[g].size(), sizes[g]) << sheet << " group "
                                                       << "ABCD"[g];
      sum += catalogue->groups[g].size();
    }
    EXPECT_EQ(sum, total) << sheet;
    EXPECT_FALSE(catalogue->heading.empty()) << sheet;
  }
}

TEST(Catalogues, OnlyRhetoricKeepsATrailingBlank) {
  for (const auto *catalogue : {&kSubjectCatalogue, &kJobCatalogue}) {
    for (std::size_t g = 0; g < 4; ++g) {
      for (std::size_t i = 0; i < catalogue->groups[g].size(); ++i) {
        const std::string_view caption = catalogue->groups[g][i];
        SCOPED_TRACE(std::string(1, "ABCD"[g]) + std::to_string(i));
        const bool rhetoric = catalogue == &kSubjectCatalogue && g == 2 && i == 8;
        EXPECT_FALSE(caption.empty());
        EXPECT_EQ(leadingBlanks(caption), 0u);
        EXPECT_EQ(trailingBlanks(caption), rhetoric ? 1u : 0u);
        EXPECT_FALSE(hasInnerDoubledBlank(caption));
      }
    }
  }
  EXPECT_EQ(kSubjectCatalogue.groups[2][8], "بلاغة ونقد ");
}

TEST(Catalogues, CaptionsAreUniqueExceptTheTwoPlanners) {
  for (const auto *catalogue : {&kSubjectCatalogue, &kJobCatalogue}) {
    std::map<std::string_view, int> seen;
    for (const auto &group : catalogue->groups)
      for (const auto caption : group) ++seen[caption];
    for (const auto &[caption, count] : seen) {
      const bool planner = catalogue == &kJobCatalogue && caption == "مخطط";
      EXPECT_EQ(count, planner ? 2 : 1) << caption;
    }
  }
  EXPECT_EQ(kJobCatalogue.groups[0][11], "مخطط");
  EXPECT_EQ(kJobCatalogue.groups[0][12], "مخطط");
}

// ---------------------------------------------------------------------------
// Statement tests

struct StatementBlanks {
  char letter;
  std::array<std::size_t, 10> trailing; // blanks at the end of rows 1 .. 10
  std::set<std::size_t> doubledRows; // rows with two blanks between two words
};

void PrintTo(const StatementBlanks &blanks, std::ostream *os) { *os << blanks.letter; }

const std::vector<StatementBlanks> kStatementBlanks{
    {'A', {0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, {7}},
    {'B', {0, 0, 0, 0, 0, 0, 0, 1, 0, 1}, {8}},
    {'C', {3, 0, 1, 0, 1, 0, 0, 1, 1, 0}, {6}},
    {'D', {1, 0, 1, 1, 2, 1, 3, 2, 1, 2}, {6}},
};

class StatementTestTextTest : public ::testing::TestWithParam<StatementBlanks> {};

TEST_P(StatementTestTextTest, StatementsKeepTheirBlanks) {
  const auto &blanks = GetParam();
  const auto index = static_cast<std::size_t>(blanks.letter - 'A');
  const StatementTestText &test = kStatementTests[index];
  EXPECT_EQ(test.letter, blanks.letter);
  EXPECT_EQ(test.title, std::string("اختبار ") + blanks.letter);
  for (std::size_t row = 1; row <= 10; ++row) {
    const std::string_view statement = test.statements[row - 1];
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(leadingBlanks(statement), 1u);
    EXPECT_EQ(trailingBlanks(statement), blanks.trailing[row - 1]);
    EXPECT_EQ(hasInnerDoubledBlank(statement), blanks.doubledRows.count(row) == 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Tests, StatementTestTextTest, ::testing::ValuesIn(kStatementBlanks),
                         [](const auto &testCase) { return std::string(1, testCase.param.letter); });

TEST(StatementTests, NoStatementIsRepeated) {
  std::set<std::string_view> seen;
  for (const auto &test : kStatementTests)
    for (const auto statement : test.statements) EXPECT_TRUE(seen.insert(statement).second) << statement;
}

TEST(Legend, EachLineHasTwoBlanksOnEachSideOfItsDigit) {
  for (std::size_t i = 0; i < kLegendLines.size(); ++i) {
    const std::string_view line = kLegendLines[i];
    const std::string digit(kLegendDigits[i]);
    SCOPED_TRACE("legend line " + digit);
    EXPECT_EQ(leadingBlanks(line), 1u);
    EXPECT_EQ(trailingBlanks(line), 0u);
    const auto at = line.find(digit);
    ASSERT_NE(at, std::string_view::npos);
    ASSERT_GE(at, 3u);
    ASSERT_LT(at + 3, line.size());
    EXPECT_EQ(line.substr(at - 2, 5), "  " + digit + "  ");
    EXPECT_NE(line[at - 3], ' ') << "no more than two blanks before the digit";
    EXPECT_NE(line[at + 3], ' ') << "no more than two blanks after the digit";
  }
}

// ---------------------------------------------------------------------------
// Screen texts

struct BlankRule {
  std::string name;
  std::string_view text;
  std::size_t leading;
  std::size_t trailing;
  bool innerDoubled;
};

void PrintTo(const BlankRule &rule, std::ostream *os) { *os << rule.name; }

// Most texts are plain: no blank at either end, none doubled. The few with deliberate blanks are
// listed with them, and the few of a shape of their own have tests of their own below; every other
// text the screens take is checked as plain without being named here (every_screen_text.h is made
// from the header that declares them).
std::vector<BlankRule> screenTextRules() {
  std::vector<BlankRule> rules{
      {"kRefusalTitle", kRefusalTitle, 0, 1, false},
      {"kDeleteWishQuestion", kDeleteWishQuestion, 0, 1, false},
      {"kWishesCaption", kWishesCaption, 0, 1, true},
      {"kSheetPreviousButton", kSheetPreviousButton, 1, 0, false},
      {"kInstructionsBox", kInstructionsBox, 1, 0, true},
      // Spoken beginnings that the program continues.
      {"kSpokenPicksOf", kSpokenPicksOf, 0, 1, false},
      {"kSpokenWishAdded", kSpokenWishAdded, 0, 1, false},
      {"kSpokenResultIs", kSpokenResultIs, 0, 1, false},
      {"kSpokenAnswerOf", kSpokenAnswerOf, 0, 1, false},
  };
  const std::set<std::string_view> ownTests{"kFarewellText", "kPrayerText"};
  const auto listed = [&](std::string_view name) {
    return ownTests.contains(name) ||
           std::any_of(rules.begin(), rules.end(), [&](const BlankRule &rule) { return rule.name == name; });
  };
  for (const auto &[name, text] : kEveryScreenText)
    if (!listed(name)) rules.push_back({name, text, 0, 0, false});
  for (const auto &[name, texts] : kEveryScreenTextArray)
    for (std::size_t i = 0; i < texts.size(); ++i)
      rules.push_back({std::string(name) + "_" + std::to_string(i), texts[i], 0, 0, false});
  // The catalogues' headings are screen captions too.
  rules.push_back({"kSubjectCatalogue.heading", kSubjectCatalogue.heading, 0, 0, false});
  rules.push_back({"kJobCatalogue.heading", kJobCatalogue.heading, 0, 0, false});
  return rules;
}

class ScreenTextBlanksTest : public ::testing::TestWithParam<BlankRule> {};

TEST_P(ScreenTextBlanksTest, KeepsExactlyItsBlanks) {
  const auto &rule = GetParam();
  EXPECT_FALSE(rule.text.empty());
  EXPECT_EQ(leadingBlanks(rule.text), rule.leading) << rule.text;
  EXPECT_EQ(trailingBlanks(rule.text), rule.trailing) << rule.text;
  EXPECT_EQ(hasInnerDoubledBlank(rule.text), rule.innerDoubled) << rule.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ScreenTextBlanksTest, ::testing::ValuesIn(screenTextRules()), [](const auto &testCase) {
  std::string name = testCase.param.name;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

TEST(ScreenTexts, TheTwoTitlesDifferByOneTrailingBlank) {
  EXPECT_EQ(kProgramTitle, "Zelmora");
  EXPECT_EQ(kRefusalTitle, std::string(kProgramTitle) + " ");
}

TEST(ScreenTexts, WishesCaptionHasTwoBlanksBetweenItsWords) { EXPECT_EQ(kWishesCaption, "رغباتك  هي "); }

TEST(ScreenTexts, FarewellHas29BlanksBetweenItsPhrases) {
  EXPECT_EQ(codePoints(kFarewellText), 82u);
  const auto runStart = kFarewellText.find(std::string(29, ' '));
  ASSERT_NE(runStart, std::string_view::npos);
  const auto runEnd = kFarewellText.find_first_not_of(' ', runStart);
  EXPECT_EQ(runEnd - runStart, 29u);
  EXPECT_EQ(kFarewellText.substr(0, runStart), "نتمنى لكم التوفيق في اختيار التخصص الأنسب");
  EXPECT_EQ(kFarewellText.substr(runEnd), "والله يرعاكم");
}

TEST(ScreenTexts, QuestionsAreTheBareTextsEndingInAQuestionMark) {
  for (const auto question : kQuestions) {
    EXPECT_EQ(question.find('\t'), std::string_view::npos) << question;
    EXPECT_EQ(question.find(')'), std::string_view::npos) << "the screen adds the number";
    EXPECT_TRUE(question.ends_with(" ؟")) << question;
  }
}

TEST(ScreenTexts, CreditLinesPutOneBlankAfterTheirRoleWords) {
  EXPECT_TRUE(kTeacherCredit.starts_with("الاستاذ : "));
  EXPECT_TRUE(kCounsellorCredit.starts_with("المرشد الطلابي : "));
  EXPECT_GT(kTeacherCredit.size(), std::string_view("الاستاذ : ").size()) << "a name follows";
  EXPECT_GT(kCounsellorCredit.size(), std::string_view("المرشد الطلابي : ").size()) << "a name follows";
  EXPECT_NE(kContactLine.find('@'), std::string_view::npos);
}

TEST(ScreenTexts, PrayerTextKeepsItsLinesBlanksAndParentheses) {
  const std::string_view text = kPrayerText;
  ASSERT_TRUE(text.starts_with("صلاة الاستخارة\n\n"));
  ASSERT_TRUE(text.ends_with("\n\n"));
  EXPECT_FALSE(text.ends_with("\n\n\n"));
  EXPECT_EQ(countOf(text, '\n'), 5u);

  const auto instructionStart = text.find("\n\n") + 2;
  const auto instructionEnd = text.find('\n', instructionStart);
  const std::string_view instruction = text.substr(instructionStart, instructionEnd - instructionStart);
  EXPECT_TRUE(instruction.ends_with("ليقل  :")) << "two blanks before the colon";

  const auto prayerStart = instructionEnd + 1;
  const std::string_view prayer = text.substr(prayerStart, text.size() - 2 - prayerStart);
  EXPECT_NE(prayer.find("الأمر" + std::string(10, ' ') + "(  ويسميه"), std::string_view::npos);
  EXPECT_EQ(prayer.find(std::string(11, ' ')), std::string_view::npos);
  EXPECT_EQ(countOf(prayer, ')'), countOf(prayer, '(') + 1) << "the last parenthesis has no partner";

  // One blank and the two-word source after the closing parenthesis.
  const std::string_view source = prayer.substr(prayer.rfind(')') + 1);
  EXPECT_EQ(leadingBlanks(source), 1u);
  EXPECT_EQ(trailingBlanks(source), 0u);
  EXPECT_EQ(countOf(source, ' '), 2u);
}

TEST(ScreenTexts, InstructionsBoxKeepsItsJoiningStrokeAndDoubledBlank) {
  EXPECT_NE(kInstructionsBox.find("بـ صفر  أو"), std::string_view::npos);
}

// ---------------------------------------------------------------------------
// Spoken forms

TEST(VowelMarks, AreRemovedAndNothingElse) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"أُحِبُّ", "أحب"}, // damma, kasra, shadda and a vowel over it
      {"كَثِيراً", "كثيرا"}, // tanween after the alef
      {"عَالٍ", "عال"}, // tanween of kasra
      {"هٰذَا", "هذا"}, // the dagger alef
      {"لَمْ", "لم"}, // sukun
      {"آثار إِدارة مؤذن أَسَاؤُوا", "آثار إدارة مؤذن أساؤوا"}, // hamza forms and madda are letters
      {"بِـ صِفْرٍ  أَوْ", "بـ صفر  أو"}, // the joining stroke and a doubled blank stay
      {"اختبار A (ENTER) 3", "اختبار A (ENTER) 3"}, // nothing to remove
      {"الزُّبدة\n", "الزبدة\n"},
      {"", ""},
  };
  for (const auto &[marked, bare] : cases) EXPECT_EQ(withoutVowelMarks(marked), bare) << marked;
}

TEST(SpokenForms, AddOnlyMarksToTheirShownText) {
  // Compared without marks on both sides: a shown text may carry a mark of its own
  // (فعلاَ), which its spoken form may read differently.
  for (const auto &[shown, spoken] : spokenTexts()) {
    EXPECT_EQ(withoutVowelMarks(spoken), withoutVowelMarks(shown)) << "shown: " << shown << "\nspoken: " << spoken;
    EXPECT_NE(spoken, shown) << "a spoken form that adds nothing: " << shown;
  }
}

/// The code points of a UTF-8 text.
std::u32string codePointsOf(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out += c;
    i += length;
  }
  return out;
}

// A slip in typing the marks is invisible on screen but heard: espeak-ng drops a vowel written
// before the shadda it goes with, and reads a mark away from a letter, or two vowels on one
// letter, as noise.
TEST(SpokenForms, PutOneVowelOnALetterAfterItsShadda) {
  const auto isLetter = [](char32_t c) { return c >= U'\u0621' && c <= U'\u064A'; };
  const auto isVowel = [](char32_t c) { return c >= U'\u064B' && c <= U'\u0650'; }; // tanween, fatha, damma, kasra
  constexpr char32_t kShadda = U'\u0651', kSukun = U'\u0652', kDaggerAlef = U'\u0670';
  for (const auto &[shown, spoken] : spokenTexts()) {
    const std::u32string text = codePointsOf(spoken);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char32_t c = text[i];
      if (!isVowel(c) && c != kShadda && c != kSukun && c != kDaggerAlef) continue;
      // The marks over one letter: [shadda] [one vowel or sukun] [dagger alef].
      std::size_t letter = i;
      while (letter > 0 && !isLetter(text[letter - 1]) && text[letter - 1] != U' ') --letter;
      const std::u32string marks = text.substr(letter, i + 1 - letter);
      const bool wellFormed = letter > 0 && isLetter(text[letter - 1]) && [&] {
        std::size_t k = 0;
        if (k < marks.size() && marks[k] == kShadda) ++k;
        if (k < marks.size() && (isVowel(marks[k]) || (marks[k] == kSukun && k == 0))) ++k;
        if (k < marks.size() && marks[k] == kDaggerAlef) ++k;
        return k == marks.size();
      }();
      EXPECT_TRUE(wellFormed) << "marks at code point " << i << " of: " << spoken;
    }
  }
}

TEST(SpokenForms, GiveEachShownTextOneForm) {
  std::set<std::string_view> seen;
  for (const auto &[shown, spoken] : spokenTexts()) EXPECT_TRUE(seen.insert(shown).second) << "twice: " << shown;
}

/// Every text the read-aloud mode reads: what each screen says on arrival, its controls (the
/// subjects and jobs among them), its messages, the phrases said for a change, the entries of
/// the recommended lists and the help window. Not the window titles (Latin), the digits, the
/// printed sheet's own captions, nor the phrases written with their vowels that are never shown.
std::vector<std::pair<std::string, std::string_view>> textsReadAloud() {
  std::vector<std::pair<std::string, std::string_view>> texts{
      {"kBoxToolTip0", kBoxToolTip0},
      {"kBoxToolTip1", kBoxToolTip1},
      {"kBoxToolTip3", kBoxToolTip3},
      {"kTotalCaption", kTotalCaption},
      {"kNextTestButton", kNextTestButton},
      {"kPreviousTestButton", kPreviousTestButton},
      {"kSubjectCatalogue.heading", kSubjectCatalogue.heading},
      {"kJobCatalogue.heading", kJobCatalogue.heading},
      {"kSheetTotalCaption", kSheetTotalCaption},
      {"kSheetPreviousButton", kSheetPreviousButton},
      {"kGoBackQuestion", kGoBackQuestion},
      {"kIncompleteMessage", kIncompleteMessage},
      {"kLimitMessage", kLimitMessage},
      {"kDeleteWishQuestion", kDeleteWishQuestion},
      {"kBoxYes", kBoxYes},
      {"kBoxNo", kBoxNo},
      {"kBoxOk", kBoxOk},
      {"kPrintServerSilent", kPrintServerSilent},
      {"kPreviewUnavailable", kPreviewUnavailable},
      {"kWishesNote", kWishesNote},
      {"kFinalStageButton", kFinalStageButton},
      {"kSummaryTestHeader", kSummaryTestHeader},
      {"kSummaryTotalCaption", kSummaryTotalCaption},
      {"kTopResultCaption", kTopResultCaption},
      {"kResultButton", kResultButton},
      {"kGridHeading", kGridHeading},
      {"kWishesCaption", kWishesCaption},
      {"kHintLine", kHintLine},
      {"kMattersButton", kMattersButton},
      {"kNoListNotice", kNoListNotice},
      {"kPrintButton", kPrintButton},
      {"kConsiderationsHeading", kConsiderationsHeading},
      {"kAnswerYes", kAnswerYes},
      {"kAnswerNo", kAnswerNo},
      {"kPrayerText", kPrayerText},
      {"kExitButton", kExitButton},
      {"kPreparedBy", kPreparedBy},
      {"kTeacherCredit", kTeacherCredit},
      {"kProgrammingBy", kProgrammingBy},
      {"kCounsellorCredit", kCounsellorCredit},
      {"kInstructionsBox", kInstructionsBox},
      {"kStartButton", kStartButton},
      {"kFarewellText", kFarewellText},
      {"kSpokenGroup", kSpokenGroup},
      {"kSpokenEmptyCell", kSpokenEmptyCell},
      {"kSpokenTotalOf", kSpokenTotalOf},
      {"kSpokenPicksOf", kSpokenPicksOf},
      {"kSpokenWishEntry", kSpokenWishEntry},
      {"kSpokenWishList", kSpokenWishList},
      {"kSpokenWishListHint", kSpokenWishListHint},
      {"kSpokenWishAdded", kSpokenWishAdded},
      {"kSpokenResultIs", kSpokenResultIs},
      {"kSpokenAnswerOf", kSpokenAnswerOf},
      {"kSpokenStartLeadsTo", kSpokenStartLeadsTo},
      {"kSpokenSummaryTitle", kSpokenSummaryTitle},
      {"kSpokenCreditsTitle", kSpokenCreditsTitle},
      {"kSpokenInstructionsTitle", kSpokenInstructionsTitle},
      {"kSpokenFarewellTitle", kSpokenFarewellTitle},
      {"kSpokenHighContrast", kSpokenHighContrast},
      {"kSpokenNormalColours", kSpokenNormalColours},
  };
  const std::pair<const char *, std::span<const std::string_view>> arrays[] = {
      {"kLegendLines", kLegendLines}, {"kWishesHeadings", kWishesHeadings},   {"kSummaryTestNames", kSummaryTestNames},
      {"kQuestions", kQuestions},     {"kLetterheadLines", kLetterheadLines},
  };
  for (const auto &[name, array] : arrays)
    for (std::size_t i = 0; i < array.size(); ++i)
      texts.emplace_back(std::string(name) + "[" + std::to_string(i) + "]", array[i]);
  for (const auto &test : kStatementTests) {
    const std::string letter(1, test.letter);
    texts.emplace_back("title of test " + letter, test.title);
    for (std::size_t row = 0; row < test.statements.size(); ++row)
      texts.emplace_back("statement " + letter + std::to_string(row + 1), test.statements[row]);
  }
  texts.emplace_back("kHelpTitle", kHelpTitle);
  texts.emplace_back("kHelpKeysHeading", kHelpKeysHeading);
  texts.emplace_back("kHelpCloseButton", kHelpCloseButton);
  for (const auto &key : kHelpKeys) texts.emplace_back("help for " + std::string(key.keys), key.action);
  for (const auto &section : kHelpSections) {
    texts.emplace_back("help section", section.heading);
    for (const auto paragraph : section.paragraphs) texts.emplace_back("help paragraph", paragraph);
  }
  for (const auto &[sheet, catalogue] : {std::pair{"subject ", &kSubjectCatalogue}, std::pair{"job ", &kJobCatalogue}})
    for (std::size_t g = 0; g < 4; ++g)
      for (std::size_t i = 0; i < catalogue->groups[g].size(); ++i)
        texts.emplace_back(sheet + std::string(1, "ABCD"[g]) + std::to_string(i), catalogue->groups[g][i]);
  for (const auto &[code, list] : kAllLists)
    for (std::size_t i = 0; i < list->size(); ++i)
      if (isEntry((*list)[i]))
        texts.emplace_back(std::string("list ") + code + " cell " + std::to_string(i), *(*list)[i]);
  return texts;
}

TEST(SpokenForms, CoverEveryTextReadAloud) {
  std::set<std::string_view> withForm;
  for (const auto &entry : spokenTexts()) withForm.insert(entry.shown);
  for (const auto &[name, text] : textsReadAloud())
    EXPECT_EQ(withForm.count(text), 1u) << name << " has no spoken form";
}

TEST(SpokenForms, AreWhatTheReaderIsGiven) {
  const SpokenText first = spokenTexts().front();
  EXPECT_EQ(spokenForm(first.shown), first.spoken);
  // A text without a spoken form is read as it is shown.
  EXPECT_EQ(spokenForm(kProgramTitle), kProgramTitle);
  EXPECT_EQ(spokenForm("نص لا يعرفه البرنامج"), "نص لا يعرفه البرنامج");
  EXPECT_EQ(spokenForm(""), "");
}

} // namespace
} // namespace zelmora::content
