// The recommendation lists. Position i goes into grid cell i. Entries keep one
// blank on each side and every inner blank, hamza and parenthesis as they stand:
// list AB cell 15 has three blanks between its words, list AD cell 6 opens a
// parenthesis it never closes.

#include "content/recommendations.h"

namespace zelmora::content {

namespace {

// Codes of one and two letters: the entries first, then the filler up to cell 25.

constexpr ListPosition kAPositions[] = {
    " قسم المحاسبة ", // 0: accounting department
    " قسم علوم سياسية ", // 1: political science department
    " قانون ", // 2: law
    " اقتصاد ", // 3: economics
    " إدارة أعمال ", // 4: business administration
    " فيزياء ", // 5: physics
    " رياضيات ", // 6: mathematics
    " كلية حاسب آلي ", // 7: college of computer science
    " كلية العلوم الزراعية ", // 8: college of agricultural sciences
    " هندسة كهرباء ", // 9: electrical engineering
    " هندسة بترولية (هندسة نفط) ", // 10: petroleum engineering (oil engineering)
    " هندسة مدنية ", // 11: civil engineering
    " عمارة وعلوم بناء ", // 12: architecture and building sciences
    " التخطيط العمراني ", // 13: urban planning
    " كليات عسكرية ", // 14: military colleges
    " لغة عربية ", // 15: Arabic language
    " لغات أجنبية ", // 16: foreign languages
    " أجهزة طبية ", // 17: medical devices
    " قسم شريعة ", // 18: sharia (Islamic law) department
    " اقتصاد اسلامي ", // 19: Islamic economics
    " كلية أصول الدين ", // 20: college of the fundamentals of religion
    " قسم الأساليب الكمية ", // 21: quantitative methods department
    " تقنية الكترونية ", // 22: electronics technology
    " تقنية مدنية ", // 23: civil technology
    " هندسة معمارية ", // 24: architectural engineering
};

constexpr ListPosition kBPositions[] = {
    " محاسبة ", // 0: accounting
    " قانون ", // 1: law
    " كيمياء ", // 2: chemistry
    " احياء ", // 3: biology
    " إدارة عامة ", // 4: public administration
    " اقتصاد ", // 5: economics
    " فلك ", // 6: astronomy
    " علم الحيوان ", // 7: zoology
    " بحوث علمية ", // 8: scientific research
    " علوم أحياء دقيقة ", // 9: microbiology
    " صيدلة ", // 10: pharmacy
    " حاسب ", // 11: computing
    " كلية العلوم الزراعية ", // 12: college of agricultural sciences
    " فني سجلات صحية ", // 13: health records technician
    " فني عمليات ", // 14: operating theatre technician
    " محضر مختبرات ", // 15: laboratory preparator
    " هندسة (ميكانيكا - صناعية - مدنية) ", // 16: engineering (mechanical, industrial, civil)
    " لغات ", // 17: languages
    " عمارة وعلم بناء ", // 18: architecture and building science
    " كليات عسكرية ", // 19: military colleges
    " أثار ومتاحف ", // 20: antiquities and museums
    " مكتبات ", // 21: library science
    " تاريخ ", // 22: history
    " أجهزة طبية ", // 23: medical devices
    " أصول دين ", // 24: fundamentals of religion
    " تقنية ميكانيكا - مدنية ", // 25: mechanical and civil technology
    " تفصيل وخياطة ", // 26: dressmaking and tailoring
};

constexpr ListPosition kCPositions[] = {
    " تربية بدنية ", // 0: physical education
    " تربية خاصة ", // 1: special education
    " علم نفس ", // 2: psychology
    " علم اجتماع ", // 3: sociology
    " خدمة اجتماعية ", // 4: social work
    " قسم الدعوة ", // 5: department of religious outreach
    " التسويق ", // 6: marketing
    " كلية العلوم التطبيقية (علاج طبيعي) ", // 7: college of applied sciences (physiotherapy)
    " تقنية ادارية (كلية التقنية) ", // 8: administrative technology (college of technology)
    " تمريض ", // 9: nursing
    " طب بشري ", // 10: human medicine
    " طب نفسي ", // 11: psychiatry
    " اختصاصي نفسي ", // 12: psychologist
    " اختصاصي اجتماعي ", // 13: social worker
    " كلية العلوم الطبية ", // 14: college of medical sciences
    " السكرتاية ", // 15: secretarial work
    " تاريخ ", // 16: history
    " معلم ", // 17: teacher
    " رائد نشاط ", // 18: student activities leader
    " مرشد طلابي ", // 19: student counsellor
    kFiller, // 20
    kFiller, // 21
    kFiller, // 22
    kFiller, // 23
    kFiller, // 24
    kFiller, // 25
};

constexpr ListPosition kDPositions[] = {
    " تربية فنية ", // 0: art education
    " جيولوجيا ", // 1: geology
    " جغرافيا ", // 2: geography
    " قسم الإعلام ", // 3: media department
    " قسم التسويق ", // 4: marketing department
    " حاسب آلي ", // 5: computer science
    " التقنية الإلكترونية ", // 6: electronics technology
    " آثار ومتاحف ", // 7: antiquities and museums
    " تجارة واقتصاد ", // 8: commerce and economics
    " هندسة معمارية ", // 9: architectural engineering
    " طيران ", // 10: aviation
    " رعاية الموهوبين ", // 11: care of gifted students
    " عمارة وعلوم بناء ", // 12: architecture and building sciences
    " تخطيط عمراني ", // 13: urban planning
    " إدارة أعمال ", // 14: business administration
    " هندسة كهرباء ", // 15: electrical engineering
    " تدبير منزلي ", // 16: home economics
    " رائد نشاط ", // 17: student activities leader
    kFiller, // 18
    kFiller, // 19
    kFiller, // 20
    kFiller, // 21
    kFiller, // 22
    kFiller, // 23
    kFiller, // 24
    kFiller, // 25
};

constexpr ListPosition kABPositions[] = {
    " حاسب ", // 0: computing
    " طب بشري ", // 1: human medicine
    " طب أسنان ", // 2: dentistry
    " علوم زراعية ", // 3: agricultural sciences
    " لغة عربية ", // 4: Arabic language
    " آثار ومتاحف ", // 5: antiquities and museums
    " أجهزة طبية ", // 6: medical devices
    " اقتصاد ", // 7: economics
    " كلية الزراعة ", // 8: college of agriculture
    " طيران ", // 9: aviation
    " تقنية الكترونية ", // 10: electronics technology
    " تقنية كيميائية ", // 11: chemical technology
    " تقنية مدنية ", // 12: civil technology
    " محاسبة ", // 13: accounting
    " إدارة أعمال ", // 14: business administration
    " لغة   أجنبية ", // 15: foreign language; three blanks between the two words
    kFiller, // 16
    kFiller, // 17
    kFiller, // 18
    kFiller, // 19
    kFiller, // 20
    kFiller, // 21
    kFiller, // 22
    kFiller, // 23
    kFiller, // 24
    kFiller, // 25
};

constexpr ListPosition kADPositions[] = {
    " حاسب ", // 0: computing
    " عمارة وعلوم بناء ", // 1: architecture and building sciences
    " تخطيط عمراني ", // 2: urban planning
    " جغرافيا ", // 3: geography
    " إعلام ", // 4: media
    " قسم التسويق ", // 5: marketing department
    " كلية علوم الأرض (جامعة Korvane ", // 6: college of earth sciences (Korvane University), with no closing parenthesis
    " كلية السياحة ( قسم إدارة فندقية) ", // 7: college of tourism (hotel management department)
    " تقنية الكترونية ", // 8: electronics technology
    " تقنية كهربائية ", // 9: electrical technology
    " لغة عربية ", // 10: Arabic language
    " هندسة معمارية ", // 11: architectural engineering
    " قانون ", // 12: law
    " علوم سياسية ", // 13: political science
    kFiller, // 14
    kFiller, // 15
    kFiller, // 16
    kFiller, // 17
    kFiller, // 18
    kFiller, // 19
    kFiller, // 20
    kFiller, // 21
    kFiller, // 22
    kFiller, // 23
    kFiller, // 24
    kFiller, // 25
};

constexpr ListPosition kBCPositions[] = {
    " طب بشري ", // 0: human medicine
    " طب أسنان ", // 1: dentistry
    " علوم طبية ", // 2: medical sciences
    " فني صحي ", // 3: health technician
    " تمريض ", // 4: nursing
    " سكرتارية ", // 5: secretarial work
    " دراسات اجتماعية ", // 6: social studies
    " اصول الدين ", // 7: fundamentals of religion
    " خدمة اجتماعية ", // 8: social work
    " كلية السياحة(قسم الادارة الفندقية) ", // 9: college of tourism (hotel management department); no blank before the parenthesis
    " تقنية إدارية ", // 10: administrative technology
    kFiller, // 11
    kFiller, // 12
    kFiller, // 13
    kFiller, // 14
    kFiller, // 15
    kFiller, // 16
    kFiller, // 17
    kFiller, // 18
    kFiller, // 19
    kFiller, // 20
    kFiller, // 21
    kFiller, // 22
    kFiller, // 23
    kFiller, // 24
    kFiller, // 25
};

constexpr ListPosition kBDPositions[] = {
    " التخطيط العمراني ", // 0: urban planning
    " عمارة و علوم بناء ", // 1: architecture and building sciences
    " آثار ومتاحف ", // 2: antiquities and museums
    " تفصيل و خياطة ", // 3: dressmaking and tailoring
    " تدبير منزلي ", // 4: home economics
    " هندسة معمارية ", // 5: architectural engineering
    " كليات عسكرية ", // 6: military colleges
    " تقنية الكترونية ", // 7: electronics technology
    " هندسة كهربائية ", // 8: electrical engineering
    kFiller, // 9
    kFiller, // 10
    kFiller, // 11
    kFiller, // 12
    kFiller, // 13
    kFiller, // 14
    kFiller, // 15
    kFiller, // 16
    kFiller, // 17
    kFiller, // 18
    kFiller, // 19
    kFiller, // 20
    kFiller, // 21
    kFiller, // 22
    kFiller, // 23
    kFiller, // 24
    kFiller, // 25
};

constexpr ListPosition kCDPositions[] = {
    " خدمة اجتماعية ", // 0: social work
    " إعلام ", // 1: media
    " مندوب مبيعات ", // 2: sales representative
    " مندوب مشتريات ", // 3: purchasing representative
    " إدارةعامة ", // 4: public administration; no blank between the two words
    " إدارة أعمال ", // 5: business administration
    " تربية فنية ", // 6: art education
    " تربية رياضية ", // 7: sports education
    " رائد نشاط (معلم) ", // 8: student activities leader (teacher)
    kFiller, // 9
    kFiller, // 10
    kFiller, // 11
    kFiller, // 12
    kFiller, // 13
    kFiller, // 14
    kFiller, // 15
    kFiller, // 16
    kFiller, // 17
    kFiller, // 18
    kFiller, // 19
    kFiller, // 20
    kFiller, // 21
    kFiller, // 22
    kFiller, // 23
    kFiller, // 24
    kFiller, // 25
};

// Codes of three letters, 72 positions each; std::nullopt leaves the cell unwritten.

constexpr ListPosition kABCPositions[] = {
    " قسم المحاسبة ", // 0
    " قسم علوم سياسية ", // 1
    " قانون ", // 2
    " اقتصاد ", // 3
    " إدارة أعمال ", // 4
    " فيزياء ", // 5
    " رياضيات ", // 6
    " كلية حاسب آلي ", // 7
    " كلية العلوم الزراعية ", // 8
    " هندسة كهرباء ", // 9
    " هندسة بترولية (هندسة نفط) ", // 10
    " هندسة مدنية ", // 11
    " عمارة وعلوم بناء ", // 12
    " التخطيط العمراني ", // 13
    " كليات عسكرية ", // 14
    " لغة عربية ", // 15
    " لغات أجنبية ", // 16
    " أجهزة طبية ", // 17
    " قسم شريعة ", // 18
    " اقتصاد اسلامي ", // 19
    " كلية أصول الدين ", // 20
    " قسم الأساليب الكمية ", // 21
    " تقنية الكترونية ", // 22
    " تقنية مدنية ", // 23
    " هندسة معمارية ", // 24
    " محاسبة ", // 25
    " قانون ", // 26
    " كيمياء ", // 27
    " احياء ", // 28
    " إدارة عامة ", // 29
    " اقتصاد ", // 30
    " فلك ", // 31
    " علم الحيوان ", // 32
    " بحوث علمية ", // 33
    " علوم أحياء دقيقة ", // 34
    " صيدلة ", // 35
    " حاسب ", // 36
    " كلية العلوم الزراعية ", // 37
    " فني سجلات صحية ", // 38
    " فني عمليات ", // 39
    " محضر مختبرات ", // 40
    " هندسة (ميكانيكا - صناعية - مدنية) ", // 41
    " لغات ", // 42
    " عمارة وعلم بناء ", // 43
    " كليات عسكرية ", // 44
    " أثار ومتاحف ", // 45
    " مكتبات ", // 46
    " تاريخ ", // 47
    " أجهزة طبية ", // 48
    " أصول دين ", // 49
    " تقنية ميكانيكا - مدنية ", // 50
    " تفصيل وخياطة ", // 51
    " تربية بدنية ", // 52
    " تربية خاصة ", // 53
    " علم نفس ", // 54
    " علم اجتماع ", // 55
    " خدمة اجتماعية ", // 56
    " قسم الدعوة ", // 57
    " التسويق ", // 58
    " كلية العلوم التطبيقية (علاج طبيعي) ", // 59
    " تقنية ادارية (كلية التقنية) ", // 60
    " تمريض ", // 61
    " طب بشري ", // 62
    " طب نفسي ", // 63
    " اختصاصي نفسي ", // 64
    " اختصاصي اجتماعي ", // 65
    " كلية العلوم الطبية ", // 66
    " السكرتاية ", // 67
    " تاريخ ", // 68
    " معلم ", // 69
    " رائد نشاط ", // 70
    " مرشد طلابي ", // 71
};

constexpr ListPosition kABDPositions[] = {
    " قسم المحاسبة ", // 0
    " قسم علوم سياسية ", // 1
    " قانون ", // 2
    " اقتصاد ", // 3
    " إدارة أعمال ", // 4
    " فيزياء ", // 5
    " رياضيات ", // 6
    " كلية حاسب آلي ", // 7
    " كلية العلوم الزراعية ", // 8
    " هندسة كهرباء ", // 9
    " هندسة بترولية (هندسة نفط) ", // 10
    " هندسة مدنية ", // 11
    " عمارة وعلوم بناء ", // 12
    " التخطيط العمراني ", // 13
    " كليات عسكرية ", // 14
    " لغة عربية ", // 15
    " لغات أجنبية ", // 16
    " أجهزة طبية ", // 17
    " قسم شريعة ", // 18
    " اقتصاد اسلامي ", // 19
    " كلية أصول الدين ", // 20
    " قسم الأساليب الكمية ", // 21
    " تقنية الكترونية ", // 22
    " تقنية مدنية ", // 23
    " هندسة معمارية ", // 24
    " محاسبة ", // 25
    " قانون ", // 26
    " كيمياء ", // 27
    " احياء ", // 28
    " إدارة عامة ", // 29
    " اقتصاد ", // 30
    " فلك ", // 31
    " علم الحيوان ", // 32
    " بحوث علمية ", // 33
    " علوم أحياء دقيقة ", // 34
    " صيدلة ", // 35
    " حاسب ", // 36
    " كلية العلوم الزراعية ", // 37
    " فني سجلات صحية ", // 38
    " فني عمليات ", // 39
    " محضر مختبرات ", // 40
    " هندسة (ميكانيكا - صناعية - مدنية) ", // 41
    " لغات ", // 42
    " عمارة وعلم بناء ", // 43
    " كليات عسكرية ", // 44
    " أثار ومتاحف ", // 45
    " مكتبات ", // 46
    " تاريخ ", // 47
    " أجهزة طبية ", // 48
    " أصول دين ", // 49
    " تقنية ميكانيكا - مدنية ", // 50
    " تفصيل وخياطة ", // 51
    " تربية فنية ", // 52
    " جيولوجيا ", // 53
    " جغرافيا ", // 54
    " قسم الإعلام ", // 55
    " قسم التسويق ", // 56
    " حاسب آلي ", // 57
    " التقنية الإلكترونية ", // 58
    " آثار ومتاحف ", // 59
    " تجارة واقتصاد ", // 60
    " هندسة معمارية ", // 61
    " طيران ", // 62
    " رعاية الموهوبين ", // 63
    " عمارة وعلوم بناء ", // 64
    " تخطيط عمراني ", // 65
    " إدارة أعمال ", // 66
    " هندسة كهرباء ", // 67
    " تدبير منزلي ", // 68
    " رائد نشاط ", // 69
    std::nullopt, // 70
    std::nullopt, // 71
};

constexpr ListPosition kACDPositions[] = {
    " قسم المحاسبة ", // 0
    " قسم علوم سياسية ", // 1
    " قانون ", // 2
    " اقتصاد ", // 3
    " إدارة أعمال ", // 4
    " فيزياء ", // 5
    " رياضيات ", // 6
    " كلية حاسب آلي ", // 7
    " كلية العلوم الزراعية ", // 8
    " هندسة كهرباء ", // 9
    " هندسة بترولية (هندسة نفط) ", // 10
    " هندسة مدنية ", // 11
    " عمارة وعلوم بناء ", // 12
    " التخطيط العمراني ", // 13
    " كليات عسكرية ", // 14
    " لغة عربية ", // 15
    " لغات أجنبية ", // 16
    " أجهزة طبية ", // 17
    " قسم شريعة ", // 18
    " اقتصاد اسلامي ", // 19
    " كلية أصول الدين ", // 20
    " قسم الأساليب الكمية ", // 21
    " تقنية الكترونية ", // 22
    " تقنية مدنية ", // 23
    " هندسة معمارية ", // 24
    " تربية فنية ", // 25
    " جيولوجيا ", // 26
    " جغرافيا ", // 27
    " قسم الإعلام ", // 28
    " قسم التسويق ", // 29
    " حاسب آلي ", // 30
    " التقنية الإلكترونية ", // 31
    " آثار ومتاحف ", // 32
    " تجارة واقتصاد ", // 33
    " هندسة معمارية ", // 34
    " طيران ", // 35
    " رعاية الموهوبين ", // 36
    " عمارة وعلوم بناء ", // 37
    " تخطيط عمراني ", // 38
    " إدارة أعمال ", // 39
    std::nullopt, // 40
    " هندسة كهرباء ", // 41
    " تدبير منزلي ", // 42
    " رائد نشاط ", // 43
    std::nullopt, // 44
    std::nullopt, // 45
    std::nullopt, // 46
    std::nullopt, // 47
    std::nullopt, // 48
    std::nullopt, // 49
    std::nullopt, // 50
    std::nullopt, // 51
    " تربية فنية ", // 52
    " جيولوجيا ", // 53
    " جغرافيا ", // 54
    " قسم الإعلام ", // 55
    " قسم التسويق ", // 56
    " حاسب آلي ", // 57
    " التقنية الإلكترونية ", // 58
    " آثار ومتاحف ", // 59
    " تجارة واقتصاد ", // 60
    " هندسة معمارية ", // 61
    " طيران ", // 62
    " رعاية الموهوبين ", // 63
    " عمارة وعلوم بناء ", // 64
    " تخطيط عمراني ", // 65
    " إدارة أعمال ", // 66
    " هندسة كهرباء ", // 67
    " تدبير منزلي ", // 68
    " رائد نشاط ", // 69
    std::nullopt, // 70
    std::nullopt, // 71
};

constexpr ListPosition kBCDPositions[] = {
    " محاسبة ", // 0
    " قانون ", // 1
    " كيمياء ", // 2
    " احياء ", // 3
    " إدارة عامة ", // 4
    " اقتصاد ", // 5
    " فلك ", // 6
    " علم الحيوان ", // 7
    " بحوث علمية ", // 8
    " علوم أحياء دقيقة ", // 9
    " صيدلة ", // 10
    " حاسب ", // 11
    " كلية العلوم الزراعية ", // 12
    " فني سجلات صحية ", // 13
    " فني عمليات ", // 14
    " محضر مختبرات ", // 15
    " هندسة (ميكانيكا - صناعية - مدنية) ", // 16
    " لغات ", // 17
    " عمارة وعلم بناء ", // 18
    " كليات عسكرية ", // 19
    " أثار ومتاحف ", // 20
    " مكتبات ", // 21
    " تاريخ ", // 22
    " أجهزة طبية ", // 23
    " أصول دين ", // 24
    " تقنية ميكانيكا - مدنية ", // 25
    " تفصيل وخياطة ", // 26
    " جغرافيا ", // 27
    " قسم الإعلام ", // 28
    " قسم التسويق ", // 29
    " حاسب آلي ", // 30
    " التقنية الإلكترونية ", // 31
    " آثار ومتاحف ", // 32
    " تجارة واقتصاد ", // 33
    " هندسة معمارية ", // 34
    " طيران ", // 35
    " رعاية الموهوبين ", // 36
    " عمارة وعلوم بناء ", // 37
    " تخطيط عمراني ", // 38
    " إدارة أعمال ", // 39
    std::nullopt, // 40
    " هندسة كهرباء ", // 41
    " تدبير منزلي ", // 42
    " رائد نشاط ", // 43
    " تربية فنية ", // 44
    " جيولوجيا ", // 45
    std::nullopt, // 46
    std::nullopt, // 47
    std::nullopt, // 48
    std::nullopt, // 49
    std::nullopt, // 50
    std::nullopt, // 51
    " تربية فنية ", // 52
    " جيولوجيا ", // 53
    " جغرافيا ", // 54
    " قسم الإعلام ", // 55
    " قسم التسويق ", // 56
    " حاسب آلي ", // 57
    " التقنية الإلكترونية ", // 58
    " آثار ومتاحف ", // 59
    " تجارة واقتصاد ", // 60
    " هندسة معمارية ", // 61
    " طيران ", // 62
    " رعاية الموهوبين ", // 63
    " عمارة وعلوم بناء ", // 64
    " تخطيط عمراني ", // 65
    " إدارة أعمال ", // 66
    " هندسة كهرباء ", // 67
    " تدبير منزلي ", // 68
    " رائد نشاط ", // 69
    std::nullopt, // 70
    std::nullopt, // 71
};

} // namespace

const RecommendationList kListA = kAPositions;
const RecommendationList kListB = kBPositions;
const RecommendationList kListC = kCPositions;
const RecommendationList kListD = kDPositions;
const RecommendationList kListAB = kABPositions;
const RecommendationList kListAD = kADPositions;
const RecommendationList kListBC = kBCPositions;
const RecommendationList kListBD = kBDPositions;
const RecommendationList kListCD = kCDPositions;
const RecommendationList kListABC = kABCPositions;
const RecommendationList kListABD = kABDPositions;
const RecommendationList kListACD = kACDPositions;
const RecommendationList kListBCD = kBCDPositions;

} // namespace zelmora::content
