#include "core/choice_sheet.h"

#include <cassert>

namespace zelmora {

namespace {
std::size_t itemSlot([[maybe_unused]] const std::vector<bool> &items, int item) {
  assert(item >= 0 && static_cast<std::size_t>(item) < items.size());
  return static_cast<std::size_t>(item);
}
} // namespace

ChoiceSheet::ChoiceSheet(const std::array<int, 4> &groupSizes) {
  for (std::size_t g = 0; g < 4; ++g) {
    assert(groupSizes[g] > 0);
    m_items[g].assign(static_cast<std::size_t>(groupSizes[g]), false);
  }
}

bool ChoiceSheet::isOn(Quadrant group, int item) const {
  const auto &items = m_items[quadrantIndex(group)];
  return items[itemSlot(items, item)];
}

void ChoiceSheet::setItem(Quadrant group, int item, bool on) {
  auto &items = m_items[quadrantIndex(group)];
  items[itemSlot(items, item)] = on;
}

std::optional<int> ChoiceSheet::groupScore(Quadrant group) const {
  const auto &text = countText(group);
  if (text.empty()) return std::nullopt;
  return textNumber(text);
}

ToggleResult toggleItem(ChoiceSheet &sheet, Quadrant group, int item) {
  const std::size_t g = quadrantIndex(group);
  // Checked here too: below ten the item itself is never read, only its group recounted.
  assert(item >= 0 && item < sheet.groupSize(group));
  // The total as last computed, before this click: never a fresh count that includes it.
  const int totalBefore = textNumber(sheet.m_total);
  if (totalBefore == ChoiceSheet::kPickLimit && sheet.isOn(group, item)) {
    // The switch-off is a toggle of its own: it recounts the group (an untouched group's
    // counter turns from empty to "0") and the total comes out as ten again.
    sheet.setItem(group, item, false);
    toggleItem(sheet, group, item);
    return ToggleResult::Refused;
  }

  int count = 0;
  for (const bool on : sheet.m_items[g])
    if (on) ++count;
  sheet.m_counts[g] = numberText(count);

  int total = 0;
  for (const auto &text : sheet.m_counts) total += textNumber(text);
  sheet.m_total = numberText(total);
  return ToggleResult::Accepted;
}

bool canProceed(const ChoiceSheet &sheet) {
  int on = 0;
  for (const Quadrant q : kQuadrants)
    for (int i = 0; i < sheet.groupSize(q); ++i)
      if (sheet.isOn(q, i)) ++on;
  return on == ChoiceSheet::kPickLimit;
}

} // namespace zelmora
