// The spoken forms, vowelled as a teacher reads to a secondary-school student: case endings
// inside a sentence, a resting sukun on its last word. Each keeps every letter and blank of
// its shown text and only adds marks; a mark the shown text already carries may be replaced
// by the right one (فعلاَ is read فِعْلاً).

#include "content/spoken.h"

#include "content/catalogues.h"
#include "content/recommendations.h"
#include "content/screen_texts.h"
#include "content/statements.h"

#include <array>
#include <iterator>
#include <map>
#include <vector>

namespace zelmora::content {

namespace {

// The ten statements of tests A to D, row 1 first, as kStatementTests holds them.
const std::array<std::array<std::string_view, 10>, 4> kSpokenStatements{{
    {{
        "",
        " لَدَيَّ القُدْرَةُ أَوْ أُحِبُّ ( حِسَابَ الأَرْقَامِ وَالتَّعَامُلَ مَعَهَا )",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
    }},
    {},
    {},
    {},
}};

const SpokenText kOtherTexts[] = {
    {kIncompleteMessage, "يَجِبُ اِكْمَالُ الاِجَابَةِ لِلانْتِقَالِ اِلَى الإِخْتِبَارِ التَّالِي"},
    {kGoBackQuestion, "هَلْ فِعْلاً تُرِيدُ الرُّجُوعَ لِلأَخْتِبَارِ السَّابِقِ"},
};

std::vector<SpokenText> allSpokenTexts() {
  std::vector<SpokenText> all(std::begin(kOtherTexts), std::end(kOtherTexts));
  for (std::size_t t = 0; t < kStatementTests.size(); ++t)
    for (std::size_t row = 0; row < 10; ++row)
      if (!kSpokenStatements[t][row].empty())
        all.push_back({kStatementTests[t].statements[row], kSpokenStatements[t][row]});
  return all;
}

} // namespace

std::span<const SpokenText> spokenTexts() {
  static const std::vector<SpokenText> all = allSpokenTexts();
  return all;
}

std::string_view spokenForm(std::string_view shownText) {
  static const std::map<std::string_view, std::string_view> byShown = [] {
    std::map<std::string_view, std::string_view> map;
    for (const auto &[shown, spoken] : spokenTexts()) map.emplace(shown, spoken);
    return map;
  }();
  const auto found = byShown.find(shownText);
  return found == byShown.end() ? shownText : found->second;
}

std::string withoutVowelMarks(std::string_view text) {
  // In UTF-8 every mark removed is 0xD9 followed by 0x8B..0x92 (U+064B..U+0652) or 0xB0 (U+0670).
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) == 0xD9 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if ((next >= 0x8B && next <= 0x92) || next == 0xB0) {
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

} // namespace zelmora::content
