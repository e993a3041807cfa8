#pragma once
// What the printed sheet says about a result beyond its numbers: the order its quadrants are
// explained in, and the notes that tell a counsellor how far the result can be trusted.

#include "core/assessment.h"

#include <array>
#include <chrono>
#include <vector>

namespace zelmora {

/// Two totals this close or closer are not told apart. One answer given the other way (a
/// statement rated 3 instead of 0) moves a total by 3, the most a single answer can: a lead of 3
/// or less hangs on one answer.
inline constexpr int kCloseMargin = 3;

/// A statement test answered faster than this per statement, on average, was hardly read.
inline constexpr RunTime kHurriedPerStatement = std::chrono::seconds(2);

/// A statement test whose ten rows all have one rating.
struct AlikeRatings {
  Quadrant test;
  Rating rating;
};

/// A statement test answered faster than kHurriedPerStatement a statement.
struct HurriedTest {
  Quadrant test;
  RunTime time;
};

/// The notes a result calls for; each list in A-B-C-D order, empty where its note does not apply.
struct CounsellorNotes {
  std::vector<AlikeRatings> alike;
  std::vector<HurriedTest> hurried;
  /// Quadrants outside the top code within kCloseMargin of the highest total; none when the whole
  /// profile is flat, which says more.
  std::vector<Quadrant> closeSeconds;
  /// All four totals within kCloseMargin of each other.
  bool flat = false;

  bool empty() const { return alike.empty() && hurried.empty() && closeSeconds.empty() && !flat; }
};

/// The notes `snapshot` calls for.
CounsellorNotes counsellorNotes(const SummarySnapshot &snapshot);

/// The quadrants from the highest total down, equal totals in A-B-C-D order: the top code's
/// quadrants come first, in the order the code names them.
std::array<Quadrant, 4> quadrantsByTotal(const std::array<int, 4> &totals);

} // namespace zelmora
