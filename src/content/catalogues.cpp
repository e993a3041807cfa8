// The subject and job catalogues of the two choice sheets. Captions are kept
// letter for letter: "بلاغة ونقد " keeps its trailing blank, and job group A
// holds "مخطط" twice, as two separate items.

#include "content/catalogues.h"

namespace zelmora::content {

namespace {

constexpr std::string_view kSubjectsA[] = {
    "محاسبة", // 0: accounting
    "إدارة", // 1: administration
    "فرائض", // 2: Islamic inheritance law
    "فيزياء ميكانيكا", // 3: physics, mechanics
    "قانون إحصاء", // 4: law, statistics
    "حاسب", // 5: computing
    "فقه", // 6: Islamic jurisprudence
    "رياضيات", // 7: mathematics
    "هندسة كهربائية", // 8: electrical engineering
    "نحو", // 9: Arabic grammar
    "اقتصاد", // 10: economics
    "عمارة وتخطيط", // 11: architecture and planning
};

constexpr std::string_view kSubjectsB[] = {
    "كيمياء", // 0: chemistry
    "فلك", // 1: astronomy
    "زراعة", // 2: agriculture
    "صيدلية", // 3: pharmacy
    "إملاء", // 4: dictation
    "مكتبة وفهارس", // 5: library and indexing
    "تاريخ", // 6: history
    "توحيد", // 7: Islamic doctrine of monotheism
    "حديث", // 8: hadith studies
    "أحياء", // 9: biology
    "انجليزي", // 10: English
    "قراءات", // 11: Quranic readings
    "تفصيل وخياطة", // 12: dressmaking and sewing
};

constexpr std::string_view kSubjectsC[] = {
    "علم نفس", // 0: psychology
    "علم اجتماع", // 1: sociology
    "إعلام", // 2: media
    "تجويد", // 3: Quran recitation
    "تفسير", // 4: Quran exegesis
    "علاقات", // 5: relations
    "تربية", // 6: education
    "تمريض", // 7: nursing
    "بلاغة ونقد ", // 8: rhetoric and criticism
};

constexpr std::string_view kSubjectsD[] = {
    "جيولوجيا", // 0: geology
    "هندسة معمارية", // 1: architectural engineering
    "تقنية", // 2: technology
    "أدب", // 3: literature
    "فكر وبحث", // 4: thought and research
    "فلسفة", // 5: philosophy
    "تجارة", // 6: commerce
    "جغرافيا", // 7: geography
    "تمثيل", // 8: acting
    "فنية", // 9: art
    "موهبة", // 10: talent
    "تدبير منزلي", // 11: home economics
};

constexpr std::string_view kJobsA[] = {
    "فيزيائي", // 0: physicist
    "مهندس", // 1: engineer
    "محامي", // 2: lawyer
    "محقق", // 3: investigator
    "ضابط", // 4: officer
    "طيار", // 5: pilot
    "محاسب", // 6: accountant
    "مدير", // 7: manager
    "إحصائي", // 8: statistician
    "تقني", // 9: technician
    "مشرف", // 10: supervisor
    "مخطط", // 11: planner
    "مخطط", // 12: planner (second item with the same caption)
    "ناقد", // 13: critic
};

constexpr std::string_view kJobsB[] = {
    "مؤذن", // 0: muezzin
    "جندي", // 1: soldier
    "مدير تنفيذي", // 2: executive manager
    "مراقب", // 3: inspector
    "موظف إداري", // 4: administrative employee
    "محضر مختبر", // 5: laboratory preparer
    "مبرمج", // 6: programmer
    "أمين مكتبة", // 7: librarian
    "موظف ارشيف", // 8: archive clerk
    "مدقق حسابات", // 9: auditor
    "وكيل مدرسة", // 10: deputy head of a school
    "فني مختبرات", // 11: laboratory technician
    "تقني وفني أشعة", // 12: radiology technician
    "مساعد مهندس", // 13: assistant engineer
    "طبيب جراح", // 14: surgeon
};

constexpr std::string_view kJobsC[] = {
    "مرشد طلابي", // 0: student counsellor
    "طبيب عام", // 1: general practitioner
    "معلم تربية خاصة", // 2: special-education teacher
    "موظف إغاثي", // 3: relief worker
    "موظف علاقات عامة", // 4: public-relations officer
    "سكرتير", // 5: secretary
    "موظف إستقبال", // 6: receptionist
    "إمام وخطيب", // 7: imam and preacher
    "إختصاصي نفسي", // 8: psychologist
    "مستشار إجتماعي", // 9: social counsellor
    "مساعد مدير", // 10: assistant manager
    "مسوق", // 11: marketer
};

constexpr std::string_view kJobsD[] = {
    "مرشد سياحي", // 0: tour guide
    "رجل أعمال", // 1: businessman
    "تاجر عقار", // 2: real-estate dealer
    "رائد نشاط", // 3: school activities leader
    "مخترع", // 4: inventor
    "مصمم برامج", // 5: software designer
    "فنان تشكيلي", // 6: visual artist
    "أديب", // 7: writer
    "شاعر", // 8: poet
    "مقدم تليفزيوني", // 9: television presenter
    "مصمم اعلانات", // 10: advertisement designer
    "مكتشف آثار", // 11: archaeologist
    "مهندس معماري", // 12: architect
};

} // namespace

const SheetCatalogue kSubjectCatalogue{
    "اختر عشر مواد تفضلها أو تتميز فيها",
    {{kSubjectsA, kSubjectsB, kSubjectsC, kSubjectsD}},
};

const SheetCatalogue kJobCatalogue{
    "اختر عشرة أعمال تتوقع أنها تناسبك وتتوقع أنك ستبدع فيها",
    {{kJobsA, kJobsB, kJobsC, kJobsD}},
};

const std::string_view kSheetTotalCaption = "مجموع الاختيارات";
const std::string_view kSheetPreviousButton = " <<<<الاختبار السابق";

} // namespace zelmora::content
