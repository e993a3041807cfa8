#pragma once
// Every timer period of the screens, in one place.

#include <chrono>

namespace zelmora::ui::period {

using std::chrono::milliseconds;

/// The credits give way to the instructions after this.
inline constexpr milliseconds kCredits{1200};
/// The farewell ends the program after this.
inline constexpr milliseconds kFarewell{1400};
/// The hint line changes colour this often, on the summary and the result screens of ABC, ABD and ACD.
inline constexpr milliseconds kHint{900};
/// The hint line of the result screen of BCD, a little quicker.
inline constexpr milliseconds kHintBcd{800};

} // namespace zelmora::ui::period
