#pragma once
// The four thinking-style quadrants and the numbers-as-text rule of the summary.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelmora {

/// One of the quadrants A, B, C, D; always taken in this order.
enum class Quadrant : std::uint8_t { A, B, C, D };

inline constexpr std::array<Quadrant, 4> kQuadrants{Quadrant::A, Quadrant::B, Quadrant::C, Quadrant::D};

constexpr std::size_t quadrantIndex(Quadrant q) { return static_cast<std::size_t>(q); }
constexpr char quadrantLetter(Quadrant q) { return static_cast<char>('A' + static_cast<int>(q)); }

/// A whole number as its plain decimal digits: "0", "7", "41".
std::string numberText(int value);

/// The number of a score text: its leading decimal digits; no digits (or an empty text) give 0.
int textNumber(std::string_view text);

} // namespace zelmora
