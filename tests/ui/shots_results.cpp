// Scenes of the summary and result screen, of the four three-quadrant result screens, and of the
// printed result.

#include "answers.h"
#include "screenshots.h"
#include "sheet_rows.h"

#include "core/assessment.h"
#include "ui/result_sheet.h"
#include "ui/screen_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTextDocument>
#include <QTimer>

#include <array>
#include <string>

namespace {

using zelmora::AssessmentRecord;
using zelmora::Quadrant;
using zelmora::Rating;
using zelmora::ui::Screen;

using zelmora::test::kCodeA;
using zelmora::test::kCodeAC;
using zelmora::test::kCodeB;
using zelmora::test::kCodeCD;

/// Gives a scene's answers; answers that cannot be given are a fault of the scene.
void giveAnswers(AssessmentRecord &record, const zelmora::test::AllAnswers &answers) {
  if (!zelmora::test::answer(record, answers)) qFatal("a scene's answers cannot be given");
}

void someWishes(AssessmentRecord &record) {
  zelmora::appendWish(record, "طبيب");
  zelmora::appendWish(record, "مهندس برمجيات");
  zelmora::appendWish(record, "معلم لغة عربية");
}

// The hint's own timer is stopped: on a busy machine it could tick while a picture is being drawn,
// and the picture would no longer depend on the scene alone. The scene ticks it by hand.
void holdTimers(QWidget *window) {
  for (QTimer *timer : window->findChildren<QTimer *>()) timer->stop();
}

void summaryBeforeAndAfter(zelmora::ui::ScreenFlow &flow, zelmora::shots::Shooter &shooter,
                           const zelmora::test::AllAnswers &answers, const QString &name) {
  giveAnswers(flow.record(), answers);
  someWishes(flow.record());
  flow.jumpTo(Screen::Form7);
  auto *summary = flow.screen(Screen::Form7);
  shooter.save(summary, QStringLiteral("summary-%1-before").arg(name));
  summary->findChild<QAbstractButton *>(QStringLiteral("Command2"))->click();
  holdTimers(summary);
  // A couple of ticks so the hint shows a colour.
  QMetaObject::invokeMethod(summary, "timerTick");
  shooter.save(summary, QStringLiteral("summary-%1-after").arg(name));
}

void threeQuadrant(zelmora::ui::ScreenFlow &flow, zelmora::shots::Shooter &shooter, Screen form, const QString &name) {
  someWishes(flow.record());
  flow.jumpTo(form);
  auto *screen = flow.screen(form);
  holdTimers(screen);
  shooter.save(screen, QStringLiteral("three-quadrant-%1").arg(name));
  QMetaObject::invokeMethod(screen, "timerTick");
  shooter.save(screen, QStringLiteral("three-quadrant-%1-tick").arg(name));
}

} // namespace

ZELMORA_SCENE("summary-A") { summaryBeforeAndAfter(flow, shooter, kCodeA, QStringLiteral("A")); }
ZELMORA_SCENE("summary-B") { summaryBeforeAndAfter(flow, shooter, kCodeB, QStringLiteral("B")); }
ZELMORA_SCENE("summary-CD") { summaryBeforeAndAfter(flow, shooter, kCodeCD, QStringLiteral("CD")); }
ZELMORA_SCENE("summary-AC") { summaryBeforeAndAfter(flow, shooter, kCodeAC, QStringLiteral("AC")); }

// The keyboard in the result grid: the cell it reads shows a frame inside its border.
ZELMORA_SCENE("summary-grid-keyboard") {
  giveAnswers(flow.record(), kCodeB);
  flow.jumpTo(Screen::Form7);
  auto *summary = flow.screen(Screen::Form7);
  summary->findChild<QAbstractButton *>(QStringLiteral("Command2"))->click();
  QApplication::setActiveWindow(summary);
  auto *first = summary->findChild<QWidget *>(QStringLiteral("Label7(0)"));
  first->setFocus(Qt::TabFocusReason);
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(first, &left);
  shooter.save(summary, QStringLiteral("summary-grid-keyboard"));
}

ZELMORA_SCENE("summary-long-wishes") {
  giveAnswers(flow.record(), kCodeB);
  for (int i = 0; i < 40; ++i) zelmora::appendWish(flow.record(), "مهندس برمجيات " + std::to_string(i + 1));
  zelmora::appendWish(flow.record(), std::string(300, 'x'));
  flow.jumpTo(Screen::Form7);
  auto *summary = flow.screen(Screen::Form7);
  summary->findChild<QAbstractButton *>(QStringLiteral("Command2"))->click();
  shooter.save(summary, QStringLiteral("summary-long-wishes"));
}

ZELMORA_SCENE("three-quadrant-ABC") { threeQuadrant(flow, shooter, Screen::Form11, QStringLiteral("ABC")); }
ZELMORA_SCENE("three-quadrant-ABD") { threeQuadrant(flow, shooter, Screen::Form12, QStringLiteral("ABD")); }
ZELMORA_SCENE("three-quadrant-ACD") { threeQuadrant(flow, shooter, Screen::Form13, QStringLiteral("ACD")); }
ZELMORA_SCENE("three-quadrant-BCD") { threeQuadrant(flow, shooter, Screen::Form14, QStringLiteral("BCD")); }

ZELMORA_SCENE("three-quadrant-long-wishes") {
  for (int i = 0; i < 1000; ++i) zelmora::appendWish(flow.record(), "رغبة " + std::to_string(i + 1));
  flow.jumpTo(Screen::Form13);
  shooter.save(flow.screen(Screen::Form13), QStringLiteral("three-quadrant-long-wishes"));
}

// The first page of the printed result as it prints, at 96 dots per inch, on a fixed date: code B
// plain and with each note the sheet gives the counsellor, and codes without a note.
void printedSheet(zelmora::ui::ScreenFlow &flow, zelmora::shots::Shooter &shooter, const zelmora::test::SheetRow &row) {
  if (!zelmora::test::answer(flow.record(), row.answers, row.times)) qFatal("a scene's answers cannot be given");
  someWishes(flow.record());
  const zelmora::SummarySnapshot &snapshot = zelmora::takeSummarySnapshot(flow.record());
  const auto document = zelmora::ui::makeResultSheet(
      {snapshot, zelmora::resultListOfCode(snapshot.code), flow.record().wishes, QDate(2026, 12, 17)});
  shooter.save(zelmora::ui::resultSheetPicture(*document, 96),
               QStringLiteral("result-sheet-%1").arg(QLatin1String(row.name)));
}

ZELMORA_SCENE("result-sheet-B") { printedSheet(flow, shooter, zelmora::test::kSheetRows[0]); }
ZELMORA_SCENE("result-sheet-B-alike") { printedSheet(flow, shooter, zelmora::test::kSheetRows[1]); }
ZELMORA_SCENE("result-sheet-B-hurried") { printedSheet(flow, shooter, zelmora::test::kSheetRows[2]); }
ZELMORA_SCENE("result-sheet-B-close") { printedSheet(flow, shooter, zelmora::test::kSheetRows[3]); }
ZELMORA_SCENE("result-sheet-D-flat") { printedSheet(flow, shooter, zelmora::test::kSheetRows[4]); }
ZELMORA_SCENE("result-sheet-AC") { printedSheet(flow, shooter, zelmora::test::kSheetRows[5]); }
ZELMORA_SCENE("result-sheet-ABC") { printedSheet(flow, shooter, zelmora::test::kSheetRows[6]); }
