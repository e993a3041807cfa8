/*
 * Returns the run's current time from the steady clock, unless setRunClock has stored a function,
 * which runClock then calls instead until an empty one clears it.
 */
#include "ui/run_clock.h"

#include <chrono>
#include <utility>

namespace zelmora::ui {

namespace {
std::function<RunTime()> &replacement() {
  static std::function<RunTime()> clock;
  return clock;
}
} // namespace

RunTime runClock() {
  if (const auto &clock = replacement()) return clock();
  // The steady clock's epoch is unspecified, so only the difference between two readings means
  // anything.
  return std::chrono::duration_cast<RunTime>(std::chrono::steady_clock::now().time_since_epoch());
}

void setRunClock(std::function<RunTime()> clock) { replacement() = std::move(clock); }

} // namespace zelmora::ui
