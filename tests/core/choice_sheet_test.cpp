// The counting rule of the subject and job sheets: counters held as text, a limit of ten
// picks, and the refused pick whose switch-off is a toggle of its own.

#include "content/catalogues.h"
#include "core/assessment.h"
#include "core/choice_sheet.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zelmora {
namespace {

using Q = Quadrant;

/// The five counters of a sheet as the screen shows them: Aa, Bb, Cc, Dd, TOTAL.
using Counters = std::array<std::string, 5>;

Counters counters(const ChoiceSheet &sheet) {
  return {sheet.countText(Q::A), sheet.countText(Q::B), sheet.countText(Q::C), sheet.countText(Q::D),
          sheet.totalText()};
}

/// The student's click: the item switches, then the rule is told of it.
ToggleResult click(ChoiceSheet &sheet, Quadrant group, int item) {
  sheet.setItem(group, item, !sheet.isOn(group, item));
  return toggleItem(sheet, group, item);
}

/// Picks the first `count` items of a group, one click each; every pick must be accepted.
void pickFirst(ChoiceSheet &sheet, Quadrant group, int count) {
  for (int i = 0; i < count; ++i) ASSERT_EQ(click(sheet, group, i), ToggleResult::Accepted) << i;
}

/// A subject sheet (groups of 12, 13, 9, 12), as the record holds it.
class SubjectSheet : public ::testing::Test {
protected:
  ChoiceSheet sheet{{12, 13, 9, 12}};
};

TEST_F(SubjectSheet, StartsWithEveryItemOffAndAllCountersEmpty) {
  EXPECT_EQ(counters(sheet), (Counters{"", "", "", "", ""}));
  for (const Q g : kQuadrants) {
    EXPECT_FALSE(sheet.groupScore(g).has_value());
    for (int i = 0; i < sheet.groupSize(g); ++i) EXPECT_FALSE(sheet.isOn(g, i));
  }
  EXPECT_FALSE(canProceed(sheet));
}

TEST_F(SubjectSheet, AFirstPickCountsItsGroupOnlyAndAnUnpickShowsZero) {
  EXPECT_EQ(click(sheet, Q::A, 0), ToggleResult::Accepted);
  EXPECT_EQ(counters(sheet), (Counters{"1", "", "", "", "1"}));
  EXPECT_EQ(sheet.groupScore(Q::A), 1);
  EXPECT_FALSE(sheet.groupScore(Q::B).has_value());

  EXPECT_EQ(click(sheet, Q::A, 0), ToggleResult::Accepted);
  EXPECT_EQ(counters(sheet), (Counters{"0", "", "", "", "0"}));
  EXPECT_EQ(sheet.groupScore(Q::A), 0) << "a recounted group is no longer absent";
}

TEST_F(SubjectSheet, TheTotalIsTheSumOfTheGroupCounts) {
  pickFirst(sheet, Q::B, 2);
  pickFirst(sheet, Q::D, 3);
  click(sheet, Q::C, 8); // the last item of the smallest group
  EXPECT_EQ(counters(sheet), (Counters{"", "2", "1", "3", "6"}));
  click(sheet, Q::D, 1);
  EXPECT_EQ(counters(sheet), (Counters{"", "2", "1", "2", "5"}));
}

/// A subject sheet with ten picks: four in A, three in B, three in C, D never clicked.
class FullSheet : public SubjectSheet {
protected:
  void SetUp() override {
    pickFirst(sheet, Q::A, 4);
    pickFirst(sheet, Q::B, 3);
    pickFirst(sheet, Q::C, 3);
    ASSERT_EQ(counters(sheet), (Counters{"4", "3", "3", "", "10"}));
  }
};

TEST_F(FullSheet, AnEleventhPickInACountedGroupIsRefusedAndChangesNoCounter) {
  for (const Q g : {Q::A, Q::B, Q::C}) {
    SCOPED_TRACE(quadrantLetter(g));
    const int item = sheet.groupSize(g) - 1;
    EXPECT_EQ(click(sheet, g, item), ToggleResult::Refused);
    EXPECT_FALSE(sheet.isOn(g, item));
    EXPECT_EQ(counters(sheet), (Counters{"4", "3", "3", "", "10"}));
    EXPECT_TRUE(canProceed(sheet));
  }
}

TEST_F(FullSheet, APickInANeverClickedGroupIsRefusedAndItsCounterTurnsToZero) {
  EXPECT_EQ(click(sheet, Q::D, 5), ToggleResult::Refused);
  EXPECT_FALSE(sheet.isOn(Q::D, 5));
  // The switch-off was a full toggle of group D: its counter is now "0", not empty, and
  // nothing else moved.
  EXPECT_EQ(counters(sheet), (Counters{"4", "3", "3", "0", "10"}));
  EXPECT_EQ(sheet.groupScore(Q::D), 0);
  EXPECT_TRUE(canProceed(sheet));
}

TEST_F(FullSheet, AnUnpickAtTenIsAcceptedAndFreesAPlace) {
  EXPECT_EQ(click(sheet, Q::B, 1), ToggleResult::Accepted);
  EXPECT_EQ(counters(sheet), (Counters{"4", "2", "3", "", "9"}));
  EXPECT_FALSE(canProceed(sheet));

  EXPECT_EQ(click(sheet, Q::D, 0), ToggleResult::Accepted);
  EXPECT_TRUE(sheet.isOn(Q::D, 0));
  EXPECT_EQ(counters(sheet), (Counters{"4", "2", "3", "1", "10"}));
  EXPECT_TRUE(canProceed(sheet));

  // Full again: the next pick is refused once more.
  EXPECT_EQ(click(sheet, Q::B, 1), ToggleResult::Refused);
  EXPECT_EQ(counters(sheet), (Counters{"4", "2", "3", "1", "10"}));
}

TEST_F(FullSheet, TheTotalAlwaysEqualsTheItemsOnAndNeverPassesTen) {
  // A sweep over every item: on items are switched off (accepted), off items are picked
  // until ten are on again, after which each pick is refused.
  const auto itemsOn = [this] {
    int on = 0;
    for (const Q g : kQuadrants)
      for (int i = 0; i < sheet.groupSize(g); ++i) on += sheet.isOn(g, i) ? 1 : 0;
    return on;
  };
  int refused = 0;
  for (const Q g : kQuadrants)
    for (int i = 0; i < sheet.groupSize(g); ++i) {
      SCOPED_TRACE(std::string(1, quadrantLetter(g)) + std::to_string(i));
      refused += click(sheet, g, i) == ToggleResult::Refused ? 1 : 0;
      EXPECT_EQ(sheet.totalText(), numberText(itemsOn()));
      EXPECT_LE(itemsOn(), 10);
    }
  EXPECT_EQ(itemsOn(), 10);
  EXPECT_EQ(refused, 46 - 10 - 10) << "46 clicks: 10 switch-offs, 10 picks, the rest refused";
}

// ---------------------------------------------------------------------------
// canProceed counts the items afresh; the displayed total is not consulted.

TEST(ChoiceSheet, CanProceedWithExactlyTenItemsOn) {
  struct Case {
    int on;
    bool proceeds;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{9, false}, Case{10, true}, Case{11, false}}) {
    SCOPED_TRACE(c.on);
    ChoiceSheet s{{12, 13, 9, 12}};
    // Spread over the groups, switched without telling toggleItem: the total stays empty.
    for (int k = 0; k < c.on; ++k) s.setItem(kQuadrants[static_cast<std::size_t>(k % 4)], k / 4, true);
    EXPECT_EQ(s.totalText(), "");
    EXPECT_EQ(canProceed(s), c.proceeds);
  }
}

TEST_F(FullSheet, CanProceedIgnoresAStaleTotal) {
  sheet.setItem(Q::A, 0, false); // switched, not yet counted
  EXPECT_EQ(sheet.totalText(), "10");
  EXPECT_FALSE(canProceed(sheet));
}

// ---------------------------------------------------------------------------
// The job sheet holds two group-A items with the same caption: two items, two picks.

TEST(JobSheet, TwoItemsWithTheSameCaptionCountTwice) {
  const auto groupA = content::kJobCatalogue.groups[quadrantIndex(Q::A)];
  ASSERT_GT(groupA.size(), 12u);
  ASSERT_EQ(groupA[11], groupA[12]);

  AssessmentRecord record;
  ASSERT_EQ(click(record.jobs, Q::A, 11), ToggleResult::Accepted);
  ASSERT_EQ(click(record.jobs, Q::A, 12), ToggleResult::Accepted);
  EXPECT_EQ(counters(record.jobs), (Counters{"2", "", "", "", "2"}));
  EXPECT_EQ(thirdTestScore(record, Q::A), 2);

  click(record.jobs, Q::A, 11);
  EXPECT_TRUE(record.jobs.isOn(Q::A, 12));
  EXPECT_EQ(counters(record.jobs), (Counters{"1", "", "", "", "1"}));
}

#ifndef NDEBUG
TEST(ChoiceSheetDeathTest, AnItemOutsideItsGroupIsCaught) {
  ChoiceSheet sheet{{12, 13, 9, 12}};
  EXPECT_DEATH(sheet.setItem(Q::C, 9, true), "");
  EXPECT_DEATH((void)sheet.isOn(Q::A, -1), "");
  EXPECT_DEATH(toggleItem(sheet, Q::C, 9), "");
}
#endif

} // namespace
} // namespace zelmora
