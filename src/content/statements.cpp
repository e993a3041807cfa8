// The fixed texts of the four statement tests and of the rating legend.
// Every text is kept letter for letter, blanks included: each statement opens
// with one blank, and some keep doubled or trailing blanks.

#include "content/statements.h"

namespace zelmora::content {

const std::array<StatementTestText, 4> kStatementTests{{
    {'A',
     "اختبار A",
     {{
         " انا لا أصدق الأمور ولا أتقلبها إلا بالدليل والبرهان", // 1: I believe and accept things only with evidence and proof
         " لدي القدرة أو أحب ( حساب الأرقام والتعامل معها )", // 2: I can, or like to, calculate with numbers and handle them
         " أنا لست بخيلا لكني لا أصرف مالي إلا في شيء أحتاجه ويهمني ", // 3: I am not stingy, but spend money only on what I need and care about
         " لدي القدرة على التخطيط لرحلة ( أو ) الإشراف على ميزانية الرحلة", // 4: I can plan a trip or manage its budget
         " انا أتخذ قراري وفقا للنظام والعقل لا و فقا للعاطفة والمشاعر", // 5: I decide by order and reason, not by emotion and feeling
         " لدي قدرة عالية في تحليل الأشياء واستنتاجها (لماذا حدث ؟ زماذا استنتج ؟)", // 6: I am very able to analyse things and draw conclusions (why did it happen, what do I conclude)
         " يصفني الآخرون بأني صريح  أو منطقي ", // 7: Others call me frank or logical
         " انا أجيد التعامل مع الآلات أو الحاسب أو التقنية", // 8: I am good with machines, computers or technology
         " أنا متميز أو أحب أو لدي قدرة ( في مادة الرياضيات )", // 9: I excel in, like, or am able in mathematics
         " يفضل الآخرون أو أفضل أنا أن ( أكون قائدا أو مسئوولا عن العمل )" // 10: Others or I prefer that I lead or am in charge of the work
     }}},
    {'B',
     "اختبار B",
     {{
         " أنا حذر أو حريص أو اهتم بالعواقب كثيراً", // 1: I am cautious or careful, or mind consequences a lot
         " أنا منظم ومرتب ولا أحب الفوضى في أموري وأعمالي", // 2: I am organised and tidy and dislike disorder in my affairs
         " أنا أحافظ على أغراضي وممتلكاتي", // 3: I take care of my things and belongings
         " أنا أنفذ ما يطلب مني بكل دقة", // 4: I carry out what is asked of me precisely
         " أشعر بارتياح في أعمال الترتيب أو التنظيم أو التصنيف", // 5: I am at ease arranging, organising or classifying
         " اهتم بمواعيدي ولا أتأخر عنها إلا نادراً", // 6: I mind my appointments and am rarely late
         " يصفني الناس بأني نظامي أو منضبط", // 7: People call me methodical or disciplined
         " أحب معرفة  تفاصيل الأعمال التي سأقوم بها أو المكان الذي أكون فيه ", // 8: I like to know the details of my tasks or of the place I will be in
         " إذا اشتريت جهازاً جديداً فإني أفضل أن أتبع تعليمات كتيب التشغيل قبل تشغيله", // 9: With a new device I prefer to follow the manual before using it
         " أحب العمل والتنفيذ أكثر من التفكير والتخطيط " // 10: I prefer doing and carrying out to thinking and planning
     }}},
    {'C',
     "اختبار C",
     {{
         " أحب مساعدة الآخرين واستمتع بخدمتهم حتى دون مقابل   ", // 1: I like helping others and enjoy serving them even unpaid
         " أحب التحدث مع الآخرين عن مشاعري وخصوصياتي أو مشاعرهم وخصوصياتهم", // 2: I like talking with others about my feelings and private matters, or theirs
         " يصفني الناس بأني عاطفي أو حساس أو متسامح ", // 3: People call me emotional, sensitive or forgiving
         " أنا طالبٌ اجتماعي أحب الاجتماع مع الناس والحديث معهم", // 4: I am a sociable student who likes meeting and talking with people
         " أنا غالباً أبذل أموالي للآخرين وأكرم من حولي ", // 5: I often spend my money on others and am generous to those around me
         " لا أحب أن أغضب الآخرين أو أن أخسرهم  حتى ولو أساؤوا لي", // 6: I do not like to anger or lose others, even if they wrong me
         " أحب الاستماع لمشاكل الآخرين والسعي لحلها ما استطعت", // 7: I like listening to others' problems and helping to solve them
         " أنا غالباً أقدم احتياجات الآخرين على احتياجاتي ", // 8: I often put others' needs before mine
         " أحب الشعر أو القصص أو النشيد ", // 9: I like poetry, stories or chants
         " أجمل اللحظات هي اللحظات التي أخدم فيها الآخرين" // 10: My best moments are those in which I serve others
     }}},
    {'D',
     "اختبار D",
     {{
         " أحب الرسم أو الخط أو الأعمال الفنية ", // 1: I like drawing, calligraphy or artwork
         " أنا طالب غير منظم أو عشوائي", // 2: I am a disorganised or haphazard student
         " عند شرائي لجهاز جديد أحاول تشغيله بنفسي دون اللجوء إلى كتيب التعليمات ", // 3: With a new device I try to run it myself without the manual
         " لا أحب كثرة الأنظمة والتعليمات وأشعر أنها تعيقني ", // 4: I dislike many rules and instructions and feel they hold me back
         " أنا غالباً أتأخر عن مواعيدي  ", // 5: I am often late for my appointments
         " يصفني الناس بأني مغامر  أو أنني ( أحمل المفاجآت ) ", // 6: People call me adventurous or full of surprises
         " أتمتع بروح الدعابة والمرح والتي قد توقعني في مشاكل أو إحراجات   ", // 7: I have a sense of humour and fun that can get me into trouble or embarrassment
         " أحب معرفة الخلاصة ( الزبدة ) ولا أحب التفاصيل الدقيقة  ", // 8: I like the gist and dislike fine detail
         " أحب الأفكار غير العادية والتي قد يسميها الآخرون أفكار مجنونة ", // 9: I like unusual ideas that others may call crazy
         " أحب تغيير جهاز جوالي ولا أحب أن استمر على جهاز واحد  " // 10: I like changing my mobile phone rather than keeping one
     }}},
}};

const std::string_view kBoxToolTip0 = "لاتنطبق علي";
const std::string_view kBoxToolTip1 = "تنطبق علية أحياناً";
const std::string_view kBoxToolTip3 = "تنطبق علية دائما";

// Two blanks stand on each side of the digit.
const std::array<std::string_view, 3> kLegendLines{
    " اضغط رقم  3  اذا كانت العبارة تنطبق عليك دائماً",
    " اضغط رقم  1  اذا كانت العبارة تنطبق عليك أحياناً",
    " اضغط رقم  0  اذا كانت العبارة لا تنطبق عليك",
};

const std::string_view kTotalCaption = "المجموع";
const std::string_view kNextTestButton = "الاختبار التالي >>>>";
const std::string_view kPreviousTestButton = "الاختبار السابق >>>>";

} // namespace zelmora::content
