#pragma once
// The rules of one statement test: rating a row, the running total and the completeness check.

#include "core/quadrant.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

namespace zelmora {

/// The rating boxes of a row, by the value they give: "0", "1" and "3".
enum class Rating : std::uint8_t { Zero, One, Three };

inline constexpr std::array<Rating, 3> kRatings{Rating::Zero, Rating::One, Rating::Three};
constexpr int ratingValue(Rating r) { return r == Rating::Zero ? 0 : r == Rating::One ? 1 : 3; }

/// A moment of the run on a steady clock, kept in memory only.
using RunTime = std::chrono::milliseconds;

/// One of the four ten-row tests; rows are indexed 0 to 9 from the top.
class StatementTest final {
public:
  static constexpr int kRows = 10;

  explicit StatementTest(Quadrant quadrant) : m_quadrant(quadrant) {}

  Quadrant quadrant() const { return m_quadrant; }
  bool isTicked(int row, Rating box) const;
  /// The row's answer, or nothing while none of its boxes is ticked.
  std::optional<Rating> answer(int row) const;
  /// Whether the row's boxes carry the mark of an unanswered row (never removed).
  bool isMarked(int row) const;
  /// False until the first click on any box: the total label then still shows its caption.
  bool everClicked() const { return m_everClicked; }
  int total() const { return m_total; }
  /// From the test's first tick to the first next button that passed, when both were timed.
  std::optional<RunTime> answeringTime() const;

private:
  friend void clickBox(StatementTest &, int, Rating);
  friend void clickBox(StatementTest &, int, Rating, RunTime);
  friend bool checkComplete(StatementTest &);
  friend bool checkComplete(StatementTest &, RunTime);

  Quadrant m_quadrant;
  std::array<std::optional<Rating>, kRows> m_answers{};
  std::array<bool, kRows> m_marked{};
  int m_total = 0;
  bool m_everClicked = false;
  std::optional<RunTime> m_firstTick;
  std::optional<RunTime> m_passed;
};

/// A click on a box: it toggles; a tick clears the row's other boxes; the total is recomputed.
void clickBox(StatementTest &test, int row, Rating box);
/// The same click at `at`: the first box ever ticked starts the test's answering time.
void clickBox(StatementTest &test, int row, Rating box, RunTime at);

/// The test's total, 0 to 30: 1 for every ticked "1" box, 3 for every ticked "3" box.
int statementTotal(const StatementTest &test);

/// Marks every unanswered row and tells whether all ten rows are answered.
bool checkComplete(StatementTest &test);
/// The same check at `at`: the first one that passes ends the test's answering time.
bool checkComplete(StatementTest &test, RunTime at);

} // namespace zelmora
