#pragma once
// The counting rule of the subject and job sheets: exactly ten picks, counted per quadrant.

#include "core/quadrant.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zelmora {

enum class ToggleResult { Accepted, Refused };

/// A subject or job sheet: four groups of on/off items, the group counters and the total, held as text.
class ChoiceSheet final {
public:
  static constexpr int kPickLimit = 10;

  /// A sheet with every item off and all counters empty; sizes in the order A, B, C, D.
  explicit ChoiceSheet(const std::array<int, 4> &groupSizes);

  int groupSize(Quadrant group) const { return static_cast<int>(m_items[quadrantIndex(group)].size()); }
  bool isOn(Quadrant group, int item) const;
  /// The student's switch of one item, made before toggleItem is told of it.
  void setItem(Quadrant group, int item, bool on);

  /// A group counter ("Aa" .. "Dd"): empty until the group is first recounted.
  const std::string &countText(Quadrant group) const { return m_counts[quadrantIndex(group)]; }
  /// The sheet total: empty until the first recount of any group.
  const std::string &totalText() const { return m_total; }
  /// A group's count as a score: absent while its counter is empty.
  std::optional<int> groupScore(Quadrant group) const;

private:
  friend ToggleResult toggleItem(ChoiceSheet &, Quadrant, int);

  std::array<std::vector<bool>, 4> m_items;
  std::array<std::string, 4> m_counts;
  std::string m_total;
};

/// Called after the student switched an item (its new state already in effect). A pick while ten
/// items are on is refused: the item is switched off again, as a full toggle of its own.
ToggleResult toggleItem(ChoiceSheet &sheet, Quadrant group, int item);

/// True when exactly ten items are on, counted afresh from the items.
bool canProceed(const ChoiceSheet &sheet);

} // namespace zelmora
