#pragma once
// The steady clock the statement tests are timed on, in memory only. A test sets a clock of its
// own, so that "answered in 5 s" needs no waiting.

#include "core/statement_test.h"

#include <functional>

namespace zelmora::ui {

/// The moment of the run now.
RunTime runClock();

/// Puts `clock` in the place of the steady clock; an empty one puts the steady clock back.
void setRunClock(std::function<RunTime()> clock);

} // namespace zelmora::ui
