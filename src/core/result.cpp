/*
 * Maps a top quadrant code to what its result shows. routeForCode looks the code up in a fixed
 * table: single letters and pairs carry their list directly, while three-letter codes name a
 * screen whose list threeQuadrantList supplies. resultListOfCode joins both paths. The file also
 * builds the wishes line and draws hint colours from one shared seeded generator.
 */
#include "core/result.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace zelmora {

namespace {
struct RouteRow {
  std::string_view code;
  ResultRoute route;
};

using Kind = ResultRoute::Kind;

// Built on the first call; any code absent from it, such as "AC", "ABCD", lowercase or empty text,
// falls through to NoList.
const std::array<RouteRow, 13> &routingTable() {
  static const std::array<RouteRow, 13> table{{
      {"A", {Kind::ShowList, content::kListA, {}}},
      {"B", {Kind::ShowList, content::kListB, {}}},
      {"C", {Kind::ShowList, content::kListC, {}}},
      {"D", {Kind::ShowList, content::kListD, {}}},
      {"AB", {Kind::ShowList, content::kListAB, {}}},
      {"AD", {Kind::ShowList, content::kListAD, {}}},
      {"BC", {Kind::ShowList, content::kListBC, {}}},
      {"BD", {Kind::ShowList, content::kListBD, {}}},
      {"CD", {Kind::ShowList, content::kListCD, {}}},
      {"ABC", {Kind::OpenScreen, {}, ThreeQuadrantScreen::Abc}},
      {"ABD", {Kind::OpenScreen, {}, ThreeQuadrantScreen::Abd}},
      {"ACD", {Kind::OpenScreen, {}, ThreeQuadrantScreen::Acd}},
      {"BCD", {Kind::OpenScreen, {}, ThreeQuadrantScreen::Bcd}},
  }};
  return table;
}
} // namespace

ResultRoute routeForCode(std::string_view code) {
  for (const auto &row : routingTable())
    if (row.code == code) return row.route;
  return ResultRoute{Kind::NoList, {}, {}};
}

RecommendationList threeQuadrantList(ThreeQuadrantScreen screen) {
  switch (screen) {
  case ThreeQuadrantScreen::Abc: return content::kListABC;
  case ThreeQuadrantScreen::Abd: return content::kListABD;
  case ThreeQuadrantScreen::Acd: return content::kListACD;
  case ThreeQuadrantScreen::Bcd: return content::kListBCD;
  }
  // Reached only for a value outside the four enumerators.
  return {};
}

std::string_view threeQuadrantCode(ThreeQuadrantScreen screen) {
  static constexpr std::array<std::string_view, 4> codes{"ABC", "ABD", "ACD", "BCD"};
  // Indexed by the enumerator's value, so this array must keep the order of ThreeQuadrantScreen.
  return codes[static_cast<std::size_t>(screen)];
}

std::optional<RecommendationList> resultListOfCode(std::string_view code) {
  const ResultRoute route = routeForCode(code);
  switch (route.kind) {
  case Kind::ShowList: return route.list;
  case Kind::OpenScreen: return threeQuadrantList(route.screen);
  case Kind::NoList: return std::nullopt;
  }
  return std::nullopt;
}

// Only spaces are trimmed, and an entry made only of spaces is skipped. Duplicates are found after
// trimming by a linear search of the kept entries: "  Law " and "Law" give one "Law", at the first
// one's position.
std::vector<std::string_view> distinctEntries(RecommendationList list) {
  std::vector<std::string_view> entries;
  for (const auto &position : list) {
    if (!position) continue;
    std::string_view entry = *position;
    const auto first = entry.find_first_not_of(' ');
    if (first == std::string_view::npos) continue;
    entry = entry.substr(first, entry.find_last_not_of(' ') - first + 1);
    if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
  }
  return entries;
}

// The length is counted first so the line is allocated once: wishes "art" and "law" reserve 12
// characters and give " - art - law".
std::string wishesLine(std::span<const std::string> wishes) {
  static constexpr std::string_view separator = " - ";
  std::size_t size = 0;
  for (const auto &w : wishes) size += separator.size() + w.size();
  std::string line;
  line.reserve(size);
  for (const auto &w : wishes) {
    line += separator;
    line += w;
  }
  return line;
}

const std::array<Rgb, 16> kHintPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

// Created on first use and shared by every caller of pickHintColour(), so each draw advances the
// one sequence.
HintRandom &programRandom() {
  static HintRandom random;
  return random;
}

// For example, r = 0.5 gives 7.5, truncated to entry 7, and r just below 1 gives entry 14.
Rgb hintColourForDraw(double r) {
  assert(r >= 0.0 && r < 1.0);
  // For r < 1, r x 15 stays below 15 after rounding: 15 - r x 15 is at least 15 x 2^-53, more
  // than half the spacing of doubles just below 15 (2^-49). The index is 0 to 14.
  return kHintPalette[static_cast<std::size_t>(r * 15.0)];
}

Rgb pickHintColour(HintRandom &random) { return hintColourForDraw(random.draw()); }

Rgb pickHintColour() { return pickHintColour(programRandom()); }

} // namespace zelmora
