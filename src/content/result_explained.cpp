/*
 * Defines the Arabic wording that explains a result on the printed sheet and in the help window:
 * headings, one meaning per quadrant in A to D order, and note templates. The note templates carry
 * placeholders filled in where the sheet is printed.
 */
#include "content/result_explained.h"

namespace zelmora::content {

const std::string_view kSheetProfileHeading = "صورة النتيجة: المجموع من 50";
const std::string_view kSheetLettersHeading = "ماذا تعني الحروف";
// Drawn from each quadrant's ten statements, its subjects and its jobs.
const std::array<std::string_view, 4> kQuadrantMeanings{
    "الدليل والأرقام: التحليل والحساب والتخطيط والقيادة والتقنية.",
    "النظام والدقة: الترتيب والتصنيف واتباع التعليمات والتفاصيل.",
    "الناس والمشاعر: مساعدة الآخرين والاستماع إليهم والتواصل والكلمة.",
    "الخيال والتجديد: الفن والمغامرة والأفكار غير العادية دون قيود.",
};

const std::string_view kSheetNotesHeading = "تنبيهات للمرشد الطلابي";
const std::string_view kNoteAlikeRatings =
    "أخذت العبارات العشر كلها رقماً واحداً في %1، فقد لا تميّز الإجابات بين عبارة وأخرى.";
const std::string_view kNoteAlikeTest = "اختبار %1 بالرقم %2";
// The two-second limit is written into the text itself; only the list of tests in %1 changes.
const std::string_view kNoteHurried = "أجيب بأسرع من ثانيتين للعبارة في المتوسط عن %1، فربما لم تُقرأ العبارات بتمهّل.";
const std::string_view kNoteHurriedTest = "اختبار %1 (المدة بالثواني: %2)";
// %2 comes before %1 in the sentence, so the placeholders must be filled by their number, not by
// the order they appear in.
const std::string_view kNoteCloseSeconds = "قريب من أعلى مجموع: %2، بفارق لا يزيد على %1؛ قد تغيّر إجابة واحدة هذا "
                                           "الترتيب، فيحسن النظر فيه مع الرمز.";
const std::string_view kNoteFlat = "المجاميع الأربعة متقاربة، لا يزيد الفارق بين أعلاها وأدناها على %1: لا يبرز نمط "
                                   "واحد بوضوح، فيحسن الحديث مع الطالب قبل الاعتماد على الرمز.";
// An Arabic comma followed by one blank.
const std::string_view kListSeparator = "، ";

const std::string_view kHelpResultHeading = "ماذا تعني نتيجتك";
const std::string_view kHelpResultIntro =
    "لكل نمط حرف، ومجموعه من 50 يجمع العبارات والمواد والمهن. تبين الورقة المطبوعة المجاميع الأربعة "
    "أشرطةً، ورمز النتيجة حروف الأنماط التي بلغت أعلى مجموع. وهذا ما يعنيه كل حرف:";
// The two-second and three-point limits are written out in words and the text has no placeholder,
// so it does not follow any margin passed to kNoteCloseSeconds or kNoteFlat.
const std::string_view kHelpNotesParagraph =
    "وتذكر الورقة تنبيهات للمرشد الطلابي عند الحاجة فقط: إذا أخذت عبارات اختبار كلها الرقم نفسه، أو أجيب "
    "عن اختبار بأسرع من ثانيتين للعبارة، أو اقترب مجموع نمط آخر من أعلى مجموع بثلاث درجات أو أقل، أو "
    "تقاربت المجاميع الأربعة كلها كذلك. ففرق صغير تغيره إجابة واحدة.";

} // namespace zelmora::content
