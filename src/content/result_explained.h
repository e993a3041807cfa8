#pragma once
// The printed sheet's explanation of a result, in the program's own words: what each quadrant's
// letter stands for, and the notes for the counsellor. A "%1" or "%2" is filled in where printed.

#include <array>
#include <string_view>

namespace zelmora::content {

extern const std::string_view kSheetProfileHeading; // above the bars of the four totals
extern const std::string_view kSheetLettersHeading; // above what each letter stands for
/// By quadrant, A to D: what its statements, subjects and jobs have in common, in one line.
extern const std::array<std::string_view, 4> kQuadrantMeanings;

extern const std::string_view kSheetNotesHeading; // above the notes, printed only with a note
extern const std::string_view kNoteAlikeRatings; // %1 the tests, each as kNoteAlikeTest
extern const std::string_view kNoteAlikeTest; // %1 the test's letter, %2 the one rating
extern const std::string_view kNoteHurried; // %1 the tests, each as kNoteHurriedTest
extern const std::string_view kNoteHurriedTest; // %1 the test's letter, %2 its whole seconds
extern const std::string_view kNoteCloseSeconds; // %1 the margin, %2 the letters
extern const std::string_view kNoteFlat; // %1 the margin
extern const std::string_view kListSeparator; // between the items named in one note

// The same explanation in the help window (F1): a section after the keys.
extern const std::string_view kHelpResultHeading;
extern const std::string_view kHelpResultIntro; // before the letters' lines
extern const std::string_view kHelpNotesParagraph; // after them: when the sheet notes something

} // namespace zelmora::content
