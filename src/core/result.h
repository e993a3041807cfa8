#pragma once
// Routing the top code to its recommendation, the wishes line and the hint colours.

#include "content/recommendations.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

using content::RecommendationList;

/// The three-quadrant result screens, by code: ABC, ABD, ACD, BCD.
enum class ThreeQuadrantScreen : std::uint8_t { Abc, Abd, Acd, Bcd };

/// What the result button leads to.
struct ResultRoute {
  enum class Kind : std::uint8_t {
    ShowList, ///< fill the summary screen's own grid with `list`
    OpenScreen, ///< hide the summary and open `screen`
    NoList ///< a code with no list and no screen (AC, ABCD)
  };
  Kind kind = Kind::NoList;
  RecommendationList list{};
  ThreeQuadrantScreen screen = ThreeQuadrantScreen::Abc;
};

/// Exact, case-sensitive match against the thirteen routed codes.
ResultRoute routeForCode(std::string_view code);

/// The list of a three-quadrant screen (72 positions).
RecommendationList threeQuadrantList(ThreeQuadrantScreen screen);
/// The code a three-quadrant screen shows in its heading.
std::string_view threeQuadrantCode(ThreeQuadrantScreen screen);

/// The list a code's result shows, on the summary screen or on a three-quadrant screen; none for
/// a code with no list (AC, ABCD).
std::optional<RecommendationList> resultListOfCode(std::string_view code);

/// The entries of `list` as a reader needs them, each once: in position order, without the blanks
/// around them, fillers and empty positions left out. Inner blanks stay as they stand.
std::vector<std::string_view> distinctEntries(RecommendationList list);

/// The wishes as one text, " - " before each wish; empty for no wishes.
std::string wishesLine(std::span<const std::string> wishes);

struct Rgb {
  std::uint8_t r, g, b;
  friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

/// The sixteen-colour hint palette; draws use entries 0 to 14, never the white of 15.
extern const std::array<Rgb, 16> kHintPalette;

/// The one pseudo-random generator of the program: fixed seed, never reseeded, so every run
/// draws the same sequence on every platform.
class HintRandom final {
public:
  static constexpr std::uint64_t kSeed = 0x5A454C4D4F5241ULL; // "ZELMORA"
  /// A uniform draw in [0, 1), exact on every standard library.
  double draw() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }

private:
  std::mt19937_64 m_engine{kSeed};
};

/// The generator shared by every hint line of the program.
HintRandom &programRandom();

/// The palette entry of a draw r in [0, 1): index = integer part of r x 15.
Rgb hintColourForDraw(double r);

/// A colour drawn from the program's generator.
Rgb pickHintColour();
Rgb pickHintColour(HintRandom &random);

} // namespace zelmora
