// Every other fixed text the screens show, letter for letter. The letterhead, the
// two names, the contact line, the notice for codes without a list and the source
// line closing the prayer are our own wording.

#include "content/screen_texts.h"

namespace zelmora::content {

// Titles.
const std::string_view kProgramTitle = "Zelmora";
// One trailing blank sets the refusal and limit boxes apart.
const std::string_view kRefusalTitle = "Zelmora ";

// Messages.
const std::string_view kGoBackQuestion = "هل فعلاَ تريد الرجوع للأختبار السابق";
const std::string_view kIncompleteMessage = "يجب اكمال الاجابة للانتقال الى الإختبار التالي";
const std::string_view kLimitMessage = "انهيت الاختيارات العشر . اذا كنت ترغب بالتعديل عدل اولا ثم اختار";
// Ends with a blank; the wish follows directly.
const std::string_view kDeleteWishQuestion = "هل فعلاَ تريد حذف رغبة الـ ";
const std::string_view kBoxYes = "نعم";
const std::string_view kBoxNo = "لا";
const std::string_view kBoxOk = "موافق";

// Wishes screen.
const std::array<std::string_view, 5> kWishesHeadings{
    "اكتب رغباتك وميولك",
    "( ماذا تريد ان تكون ؟ ما العمل الذي ترغبه في المستقبل ؟ )",
    "اكتب خمس وظائف (على الأقل ) تميل إليها وترغب فيها",
    "مرتبة على حسب تفضيلك لها ( أحبها لك اكتبه أولاَ )",
    "اكتب الرغبة ثم اضغط ENTER",
};
const std::string_view kWishesNote = "ملحوظة : اذا رغبت في حذف اي عنصر من القائمة اضغط بزر الماوس عليه";
const std::string_view kFinalStageButton = "المرحلة الأخيرة";

// Summary screen.
const std::string_view kSummaryTestHeader = "الاختبار";
const std::array<std::string_view, 3> kSummaryTestNames{
    "الأول",
    "الثاني",
    "الثالث",
};
const std::string_view kSummaryTotalCaption = "المجموع";
const std::string_view kTopResultCaption = "أعلى نتيجة";
const std::string_view kResultButton = "النتيجة";
const std::string_view kGridHeading = "التخصص الأنسب حسب قدراتك";
// Two blanks between the words, one at the end.
const std::string_view kWishesCaption = "رغباتك  هي ";
// Keeps the joining stroke of "لـقدراتك".
const std::string_view kHintLine = "الآن حاول اختيار التخصص الأنسب وفقا لـقدراتك أولاً ثم رغباتك وميولك ثانياً";
const std::string_view kMattersButton = "امور تهمك <<<<<<<<";
// For AC and ABCD, the two codes no list or screen is made for.
const std::string_view kNoListNotice =
    "تساوت أعلى نتائجك في أكثر من نمط، فلا تناسبك قائمة واحدة؛ ناقش نتيجتك مع المرشد الطلابي في مدرستك";

// The printed result, in our own wording.
const std::string_view kPrintButton = "طباعة النتيجة";
const std::string_view kSheetPrintedOn = "تاريخ الطباعة:";
const std::string_view kSheetScoresHeading = "نتائج الاختبارات";
const std::string_view kSheetStudentName = "اسم الطالب:";
const std::string_view kSheetCounsellorRemarks = "ملاحظات المرشد الطلابي:";
const std::array<std::string_view, 3> kSheetTestMeasures{
    "العبارات",
    "المواد الدراسية",
    "المهن",
};
const std::string_view kSheetPageOf = "صفحة %1 من %2";
const std::string_view kPrintServerSilent =
    "خادم الطباعة لا يجيب الآن، فلا تظهر الطابعات. يمكنك طباعة النتيجة في ملف PDF ثم طباعة الملف لاحقاً.";
const std::string_view kPreviewUnavailable =
    "لا يمكن طباعة النتيجة على هذا الحاسوب، لأن جزء الطباعة من البرنامج غير مثبّت. أعد تثبيت البرنامج ثم جرّب مرة أخرى.";
const std::string_view kPrintWhere = "اختر أين تُطبع ورقة النتيجة:";
const std::string_view kPrintPdfFile = "ملف PDF";
const std::string_view kPrinterReady = "جاهزة";
const std::string_view kPrinterPaused = "متوقفة مؤقتاً";
const std::string_view kPrinterRefusing = "لا تقبل الطباعة الآن";
const std::string_view kPrinterDefault = "الطابعة المعتادة";
const std::string_view kPrintAsking = "جارٍ البحث عن الطابعات…";
const std::string_view kPrintServerAbsent =
    "لا يعمل خادم الطباعة على هذا الحاسوب، فلا تظهر الطابعات. يمكنك طباعة النتيجة في ملف PDF ثم طباعة الملف لاحقاً.";
const std::string_view kPrintNoPrinters =
    "لا توجد طابعة مضافة على هذا الحاسوب. يمكنك طباعة النتيجة في ملف PDF ثم طباعة الملف لاحقاً.";
const std::string_view kPrintFileName = "اسم الملف ومكانه:";
const std::string_view kPrintChooseFile = "اختر مكان الملف…";
const std::string_view kPrintNow = "اطبع";
const std::string_view kPrintCancel = "إلغاء";
const std::string_view kPrintSending = "جارٍ إرسال الورقة إلى الطابعة…";
const std::string_view kPrintSent = "أُرسلت ورقة النتيجة إلى الطابعة «%1».";
const std::string_view kPrintWaiting =
    "وصلت ورقة النتيجة إلى الطابعة «%1»، لكن هذه الطابعة متوقفة مؤقتاً، فالورقة تنتظر فيها ولن تُطبع حتى "
    "تُشغَّل الطابعة من جديد. اطلب ذلك من المسؤول عن الطابعات، أو اطبع النتيجة في ملف PDF.";
const std::string_view kPrintRefused =
    "رفضت الطابعة «%1» ورقة النتيجة، فلم تُطبع. يمكنك أن تختار «ملف PDF» في نافذة الطباعة لتحفظ النتيجة في ملف "
    "ثم تطبعه لاحقاً.";
const std::string_view kPrintGone = "لم تعد الطابعة «%1» موجودة، فلم تُطبع ورقة النتيجة. اختر طابعة أخرى أو «ملف PDF».";
const std::string_view kPrintStopped =
    "توقفت الطابعة «%1» عن طباعة ورقة النتيجة، فلم تُطبع. جرّب مرة أخرى، أو اطبع النتيجة في ملف PDF.";
const std::string_view kPrintJobSilent =
    "لم يُجب خادم الطباعة أثناء إرسال ورقة النتيجة، فلا نعرف إن كانت ستُطبع. يمكنك طباعة النتيجة في ملف PDF "
    "بدلاً من ذلك.";
const std::string_view kPdfWritten = "حُفظت ورقة النتيجة في الملف:\n%1";
const std::string_view kPdfNotWritten =
    "لم تُحفظ ورقة النتيجة في الملف %1، لأن الكتابة فيه تعذّرت (ربما القرص ممتلئ أو المجلد غير موجود). لم يُترك "
    "ملف ناقص. اختر مكاناً آخر للملف.";

// Considerations screen.
const std::string_view kConsiderationsHeading = "اجب الأسئلة التالية";
// The screen puts the number, ")" and a tab before each.
const std::array<std::string_view, 6> kQuestions{
    "هل نسبتي في شهادة الثانوية تؤهلني لدخول التخصص الذي أريد ؟",
    "هل حالتي الصحية تسمح لي بدخول هذا التخصص ؟",
    "هل التخصص الذي أريده تتوفر له الوظائف حالياً ؟",
    "هل التخصص الذي أريده متوفر في جامعة أو كلية مدينتي ؟",
    "هل ظروفي تسمح لي بالابتعاد للدراسة عن مكان إقامتي ؟",
    "هل ظروفي تسمح لي بالابتعاد للعمل عن أهلي ومكان إقامتي ؟",
};
const std::string_view kAnswerYes = "نعم";
const std::string_view kAnswerNo = "لا";
// Heading, an empty line, the instruction (two blanks before its colon), then the
// prayer with its ten-blank gap and its closing parenthesis without a partner, a
// blank, the source in two words, and two line breaks.
const std::string_view kPrayerText =
    "صلاة الاستخارة"
    "\n\n"
    "إذا هم أحدكم بالأمر فليركع ركعتين من غير الفريضة ثم ليقل  :"
    "\n"
    "اللهم إني أستخيرك بعلمك، وأستقدرك بقدرتك، وأسألك من فضلك العظيم فإنك تقدر ولا أقدر، وتعلم ولا أعلم وأنت علام الغيوب اللهم إن كنت تعلم أن هذا الأمر          (  ويسميه باسمه ) خير لي في ديني ومعاشي وعاقبة أمري فاقدره لي ويسره، ثم بارك لي فيه، اللهم وإن كنت تعلمه شرا لي في ديني ومعاشي وعاقبة أمري فاصرفني عنه، واصرفه عني واقدر لي الخير حيث كان ثم رضّني به )"
    " "
    "رواه البخاري"
    "\n\n";
const std::string_view kExitButton = "خروج";

// Credits screen.
const std::array<std::string_view, 3> kLetterheadLines{
    "وزارة التعليم",
    "إدارة التوجيه والإرشاد الطلابي",
    "مدرسة الأفق الثانوية",
};
const std::string_view kPreparedBy = "إعداد البرنامج";
const std::string_view kTeacherCredit = "الاستاذ : سالم الراشد";
const std::string_view kProgrammingBy = "برمجة الحاسب";
const std::string_view kCounsellorCredit = "المرشد الطلابي : خالد العمري";
const std::string_view kContactLine = "zelmora@example.org";

// Instructions screen.
// A leading blank, "بـ" with its joining stroke, two blanks after "صفر".
const std::string_view kInstructionsBox = " عند قراءة اي سؤال عليك الاجابة بـ صفر  أو واحد أو ثلاثة";
const std::string_view kStartButton = "ابدأ";

// Farewell screen: 29 blanks between the two phrases, 82 characters in all.
const std::string_view kFarewellText = "نتمنى لكم التوفيق في اختيار التخصص الأنسب"
                                       "                             "
                                       "والله يرعاكم";

// Words a screen reader says that are not shown on screen: our own wording.
const std::string_view kSpokenGroup = "المجموعة";
const std::string_view kSpokenEmptyCell = "خانة فارغة";
const std::string_view kSpokenTotalOf = "مجموع";
const std::string_view kSpokenPicksOf = "عدد اختيارات ";
const std::string_view kSpokenWishEntry = "مربع كتابة الرغبة";
const std::string_view kSpokenWishList = "قائمة الرغبات";
const std::string_view kSpokenWishListHint = "للحذف: انقر الرغبة مرتين أو اخترها واضغط Delete";
const std::string_view kSpokenWishAdded = "أضيفت الرغبة ";
const std::string_view kSpokenResultIs = "التخصصات الأنسب: ";
const std::string_view kSpokenAnswerOf = "جواب السؤال %1: ";
const std::string_view kSpokenStartLeadsTo = "يفتح الاختبار الأول";
const std::string_view kSpokenSummaryTitle = "الملخص والنتيجة";
const std::string_view kSpokenCreditsTitle = "عن البرنامج";
const std::string_view kSpokenInstructionsTitle = "التعليمات";
const std::string_view kSpokenFarewellTitle = "الختام";
const std::string_view kSpokenHighContrast = "تباين عالٍ";
const std::string_view kSpokenNormalColours = "الألوان العادية";

} // namespace zelmora::content
