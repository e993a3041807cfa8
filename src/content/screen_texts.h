#pragma once
// Every other fixed text the screens show: window and message-box titles, the four
// messages, and the captions of the wishes, summary, result, considerations,
// credits, instructions and farewell screens, and of the printed result.

#include <array>
#include <string_view>

namespace zelmora::content {

// Titles.
extern const std::string_view kProgramTitle; // "Zelmora": every window caption, the back and delete questions
extern const std::string_view kRefusalTitle; // "Zelmora " with one trailing blank: refusal and limit messages

// Messages.
extern const std::string_view kGoBackQuestion; // asked by every back button
extern const std::string_view kIncompleteMessage; // a forward move refused
extern const std::string_view kLimitMessage; // an eleventh pick on a sheet
extern const std::string_view kDeleteWishQuestion; // followed directly by the wish's text
extern const std::string_view kBoxYes; // the boxes' buttons
extern const std::string_view kBoxNo;
extern const std::string_view kBoxOk;

// Wishes screen.
extern const std::array<std::string_view, 5> kWishesHeadings; // Label2(0) .. Label2(4)
extern const std::string_view kWishesNote; // Label1
extern const std::string_view kFinalStageButton; // Command1

// Summary screen.
extern const std::string_view kSummaryTestHeader; // Label4 "الاختبار"
extern const std::array<std::string_view, 3> kSummaryTestNames; // Label3, Label2, Label1(1): first, second, third
extern const std::string_view kSummaryTotalCaption; // Label5 "المجموع"
extern const std::string_view kTopResultCaption; // Label6
extern const std::string_view kResultButton; // Command2 "النتيجة"
extern const std::string_view kGridHeading; // "التخصص الأنسب حسب قدراتك"
extern const std::string_view kWishesCaption; // "رغباتك  هي "
extern const std::string_view kHintLine; // the colour-changing hint
extern const std::string_view kMattersButton; // "امور تهمك <<<<<<<<"
extern const std::string_view kNoListNotice; // shown for a top code with no list

// The printed result: the result screens' print button and the sheet's own captions. The sheet
// takes its other captions from the summary and result screens.
extern const std::string_view kPrintButton; // "طباعة النتيجة"
extern const std::string_view kSheetPrintedOn; // before the date of printing
extern const std::string_view kSheetScoresHeading; // above the summary table
extern const std::string_view kSheetStudentName; // a line left blank for the student's name
extern const std::string_view kSheetCounsellorRemarks; // lines left blank for the counsellor
extern const std::array<std::string_view, 3> kSheetTestMeasures; // what each test's row counts
extern const std::string_view kSheetPageOf; // "صفحة %1 من %2": a page's number and the count
extern const std::string_view kPrintServerSilent; // printing asked for, the print server silent
extern const std::string_view kPreviewUnavailable; // printing asked for, the print preview not installed

// The print window: where the sheet goes, a printer or a PDF file, and what became of it.
extern const std::string_view kPrintWhere; // above the list of printers
extern const std::string_view kPrintPdfFile; // the list's last choice: "ملف PDF"
extern const std::string_view kPrinterReady; // a printer's state, after its name
extern const std::string_view kPrinterPaused;
extern const std::string_view kPrinterRefusing;
extern const std::string_view kPrinterDefault; // after the name of the default printer
extern const std::string_view kPrintAsking; // while the server is asked for its printers
extern const std::string_view kPrintServerAbsent; // nothing answers where the server should be
extern const std::string_view kPrintNoPrinters; // the server has no printer
extern const std::string_view kPrintFileName; // before the file's path
extern const std::string_view kPrintChooseFile; // the button that opens a file chooser
extern const std::string_view kPrintNow; // the window's print button
extern const std::string_view kPrintCancel;
extern const std::string_view kPrintSending; // while the sheet goes to the printer
extern const std::string_view kPrintSent; // %1: the printer's name
extern const std::string_view kPrintWaiting; // %1: the paused printer
extern const std::string_view kPrintRefused; // %1: the printer
extern const std::string_view kPrintGone; // %1: the printer no longer there
extern const std::string_view kPrintStopped; // %1: the printer that stopped the job
extern const std::string_view kPrintJobSilent; // the server fell silent as the sheet was sent
extern const std::string_view kPdfWritten; // %1: the file's path
extern const std::string_view kPdfNotWritten; // %1: the file's path

// Considerations screen.
extern const std::string_view kConsiderationsHeading;
extern const std::array<std::string_view, 6> kQuestions; // the question texts alone
extern const std::string_view kAnswerYes;
extern const std::string_view kAnswerNo;
extern const std::string_view kPrayerText; // the whole caption, line breaks included
extern const std::string_view kExitButton; // "خروج"

// Credits screen.
extern const std::array<std::string_view, 3> kLetterheadLines;
extern const std::string_view kPreparedBy; // "إعداد البرنامج"
extern const std::string_view kTeacherCredit; // "الاستاذ :" + blank + name
extern const std::string_view kProgrammingBy; // "برمجة الحاسب"
extern const std::string_view kCounsellorCredit; // "المرشد الطلابي :" + blank + name
extern const std::string_view kContactLine;

// Instructions screen.
extern const std::string_view kInstructionsBox;
extern const std::string_view kStartButton; // "ابدأ"

// Farewell screen.
extern const std::string_view kFarewellText; // 82 characters, 29 blanks in the middle

// Words a screen reader says that are not shown on screen.
extern const std::string_view kSpokenGroup; // "المجموعة", before a quadrant letter
extern const std::string_view kSpokenEmptyCell; // an empty cell
extern const std::string_view kSpokenTotalOf; // before a statement test's title: its total
extern const std::string_view kSpokenPicksOf; // ends with a blank; a group's name follows
extern const std::string_view kSpokenWishEntry; // the wishes screen's entry box
extern const std::string_view kSpokenWishList; // the wishes screen's list
extern const std::string_view kSpokenWishListHint; // how a wish is deleted
extern const std::string_view kSpokenWishAdded; // ends with a blank; the wish just added follows
extern const std::string_view kSpokenResultIs; // ends with a blank; the result's first entries follow
extern const std::string_view kSpokenAnswerOf; // "%1" is the question's number; its text follows
extern const std::string_view kSpokenStartLeadsTo; // what the instructions' start button opens
extern const std::string_view kSpokenSummaryTitle; // the summary screen's window
extern const std::string_view kSpokenCreditsTitle; // the credits screen's window
extern const std::string_view kSpokenInstructionsTitle; // the instructions screen's window
extern const std::string_view kSpokenFarewellTitle; // the farewell screen's window
extern const std::string_view kSpokenHighContrast; // said when Ctrl+Shift+H turns high contrast on
extern const std::string_view kSpokenNormalColours; // said when it turns back to the normal colours

} // namespace zelmora::content
