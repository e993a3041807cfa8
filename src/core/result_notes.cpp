/*
 * Derives the counsellor notes and the explaining order from a snapshot's totals and answering
 * records.
 */
#include "core/result_notes.h"

#include <algorithm>

namespace zelmora {

CounsellorNotes counsellorNotes(const SummarySnapshot &snapshot) {
  CounsellorNotes notes;
  const auto [lowest, highest] = std::minmax_element(snapshot.totals.begin(), snapshot.totals.end());
  // Totals 20, 18, 10, 9 spread by 11, so the profile is not flat, and B, 2 behind, becomes a
  // close second.
  notes.flat = *highest - *lowest <= kCloseMargin;
  for (const Quadrant q : kQuadrants) {
    const std::size_t i = quadrantIndex(q);
    const TestAnswering &answering = snapshot.answering[i];
    if (answering.sharedRating) notes.alike.push_back({q, *answering.sharedRating});
    // Ten rows at two seconds each: under 20 seconds is hurried; an untimed test is never flagged.
    if (answering.time && *answering.time < StatementTest::kRows * kHurriedPerStatement)
      notes.hurried.push_back({q, *answering.time});
    const int behind = *highest - snapshot.totals[i];
    if (!notes.flat && behind > 0 && behind <= kCloseMargin) notes.closeSeconds.push_back(q);
  }
  return notes;
}

std::array<Quadrant, 4> quadrantsByTotal(const std::array<int, 4> &totals) {
  // stable_sort keeps ties in A-B-C-D order: totals 5, 9, 9, 2 give B, C, A, D.
  std::array<Quadrant, 4> order = kQuadrants;
  std::stable_sort(order.begin(), order.end(),
                   [&totals](Quadrant a, Quadrant b) { return totals[quadrantIndex(a)] > totals[quadrantIndex(b)]; });
  return order;
}

} // namespace zelmora
