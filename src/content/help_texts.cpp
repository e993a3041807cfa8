// The help window's texts and the read-aloud mode's own words: our own wording.

#include "content/help_texts.h"

#include "content/result_explained.h"

#include <array>
#include <string>

namespace zelmora::content {

namespace {
// The element type is deduced from the HelpKey entries, so a new key row needs only one more line
// here; kHelpKeys below spans the whole array.
constexpr std::array kKeys{
    HelpKey{"F1", "يفتح هذه المساعدة، ويغلقها F1 أو Esc"},
    HelpKey{"Ctrl+Shift+S", "القراءة بصوت عالٍ: تشغيل أو إيقاف"},
    HelpKey{"Ctrl+Shift+Up", "القراءة أسرع"},
    HelpKey{"Ctrl+Shift+Down", "القراءة أبطأ"},
    HelpKey{"Ctrl+Plus", "تكبير الشاشة خطوة، حتى 200 %"},
    HelpKey{"Ctrl+Minus", "تصغير الشاشة خطوة"},
    HelpKey{"Ctrl+0", "الحجم الأصلي للشاشة"},
    HelpKey{"Ctrl+Shift+H", "تباين عالٍ أو الألوان العادية"},
    HelpKey{"Tab, Shift+Tab", "الانتقال إلى العنصر التالي أو السابق في الشاشة"},
    HelpKey{"3, 1, 0", "في اختبارات العبارات: تقدير العبارة، ثم الانتقال إلى العبارة التالية"},
    HelpKey{"Down, Up", "في اختبارات العبارات: التقدير نفسه في العبارة التالية أو السابقة"},
    HelpKey{"Space", "اختيار المربع أو إلغاء اختياره، أو الضغط على الزر"},
    HelpKey{"Enter", "الضغط على الزر، أو إضافة الرغبة المكتوبة"},
    HelpKey{"Left, Right, Up, Down, Home, End", "التنقل بين خلايا الجدول، وبين الرغبات"},
    HelpKey{"Delete", "في قائمة الرغبات: حذف الرغبة"},
    HelpKey{"Ctrl+P", "طباعة النتيجة، في شاشات النتيجة"},
    HelpKey{"Esc", "إغلاق الرسالة أو المساعدة"},
};

// The first section's paragraphs, referred to by the first entry of kSections.
constexpr std::array<std::string_view, 2> kReadAloudParagraphs{
    "اضغط Ctrl+Shift+S فيقرأ البرنامج كل شاشة عند ظهورها، ثم ما تنتقل إليه، وما يتغير بعد كل ضغطة.",
    "أي مفتاح ينقلك أو ينفذ أمراً يوقف القراءة أولاً.",
};

// What the printed sheet explains, in the same words: each letter's line as the sheet prints it,
// after a right-to-left mark, or the Latin letter would set the paragraph left to right.
std::string letterLine(char letter) {
  // The letter indexes kQuadrantMeanings by its distance from 'A', so only 'A' to 'D' are valid:
  // letterLine('C') gives the mark, then "C: ", then kQuadrantMeanings[2].
  return "\u200F" + std::string(1, letter) + ": " +
         std::string(kQuadrantMeanings[static_cast<std::size_t>(letter - 'A')]);
}
// Built at start-up rather than at compile time, because each line joins strings.
// kResultParagraphs holds views into these strings, so this array must be defined first and must
// outlive them.
const std::array<std::string, 4> kLetterLines{letterLine('A'), letterLine('B'), letterLine('C'), letterLine('D')};
// The result section in its paragraph order: the introduction, the four letter lines from A to D,
// then the notes.
const std::array<std::string_view, 6> kResultParagraphs{
    kHelpResultIntro, kLetterLines[0], kLetterLines[1], kLetterLines[2], kLetterLines[3], kHelpNotesParagraph,
};

// The sections that follow the table of keys, in this order; kHelpSections below spans this array.
const std::array kSections{
    HelpSection{"القراءة بصوت عالٍ", kReadAloudParagraphs},
    HelpSection{kHelpResultHeading, kResultParagraphs},
};
} // namespace

const std::string_view kHelpTitle = "مساعدة";
const std::string_view kHelpKeysHeading = "المفاتيح";
// Both spans view the arrays above without copying them and take their sizes from them.
const std::span<const HelpKey> kHelpKeys = kKeys;
const std::span<const HelpSection> kHelpSections = kSections;
const std::string_view kHelpCloseButton = "إغلاق";

const std::string_view kReadAloudUnavailable = "القراءة بصوت عالٍ غير متاحة على هذا الحاسب، وكل ما عداها يعمل.";
const std::string_view kSpokenReadAloudOn = "القِراءَةُ بِصَوْتٍ عالٍ";
const std::string_view kSpokenFaster = "أَسْرَع";
const std::string_view kSpokenSlower = "أَبْطَأ";
const std::string_view kSpokenFastest = "أَسْرَعُ ما يُمْكِن";
const std::string_view kSpokenSlowest = "أَبْطَأُ ما يُمْكِن";
const std::string_view kSpokenStatementNumber = "العِبارَةُ";
const std::string_view kSpokenTicked = "مُخْتار";

} // namespace zelmora::content
