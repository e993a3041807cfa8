// Scenes of the subject sheet and the job sheet.

#include "screenshots.h"

#include "ui/screen_window.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

using zelmora::ui::Screen;

void pick(QWidget *sheet, const char *name) {
  if (auto *box = sheet->findChild<QAbstractButton *>(QString::fromLatin1(name))) box->click();
}

// Ten picks spread over the four groups (4 A, 2 B, 1 C, 3 D, one of them in the subject sheet's
// window row of D).
void pickTen(QWidget *sheet) {
  for (const char *name : {"Check2(0)", "Check2(3)", "Check2(5)", "Check2(11)", "Check4(1)", "Check4(12)", "Check3(8)",
                           "Check1(5)", "Check1(9)", "Check1(2)"})
    pick(sheet, name);
}

} // namespace

ZELMORA_SCENE("sheets-subjects-first") {
  flow.jumpTo(Screen::Form5);
  shooter.save(flow.current(), QStringLiteral("sheets-subjects-first"));
}

ZELMORA_SCENE("sheets-jobs-first") {
  flow.jumpTo(Screen::Form6);
  shooter.save(flow.current(), QStringLiteral("sheets-jobs-first"));
}

ZELMORA_SCENE("sheets-subjects-ten") {
  flow.jumpTo(Screen::Form5);
  pickTen(flow.current());
  shooter.save(flow.current(), QStringLiteral("sheets-subjects-ten"));
}

ZELMORA_SCENE("sheets-jobs-limit") {
  flow.jumpTo(Screen::Form6);
  QWidget *sheet = flow.current();
  pickTen(sheet);
  shooter.saveMessage([&] { pick(sheet, "Check3(11)"); }, QStringLiteral("sheets-jobs-limit-message"), QMessageBox::Ok);
  shooter.save(sheet, QStringLiteral("sheets-jobs-after-limit"));
}
