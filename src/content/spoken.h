#pragma once
// The spoken forms of the fixed texts: what the read-aloud mode hands to the speech engine.
// espeak-ng guesses the vowels of bare Arabic only for words in its dictionary, so a text it
// would misread is given here with its vowels written out.

#include <span>
#include <string>
#include <string_view>

namespace zelmora::content {

/// The form a fixed text is read aloud in: fully diacritised where the bare text would be misread.
/// The shown text itself when it has no spoken form.
std::string_view spokenForm(std::string_view shownText);

/// One fixed text and the form it is read aloud in: the same letters and blanks, marks added.
struct SpokenText {
  std::string_view shown;
  std::string_view spoken;
};

/// Every fixed text that has a spoken form.
std::span<const SpokenText> spokenTexts();

/// The text without its vowel marks: tanween, the three short vowels, shadda, sukun
/// (U+064B..U+0652) and the dagger alef (U+0670). Letters, hamza forms, the joining stroke
/// and blanks stay.
std::string withoutVowelMarks(std::string_view text);

} // namespace zelmora::content
