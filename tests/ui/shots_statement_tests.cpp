// Scenes of the four statement tests.

#include "screenshots.h"

#include "ui/screen_window.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

using zelmora::ui::Screen;
using zelmora::ui::ScreenFlow;

// Returns the test's own window, so a scene can search it for controls and save it.
QWidget *openTest(ScreenFlow &flow, Screen which) {
  flow.jumpTo(which);
  return flow.screen(which);
}

// A button missing under that name is passed over without a fault, so the scene still saves its
// picture.
void press(QWidget *screen, const QString &name) {
  if (auto *b = screen->findChild<QAbstractButton *>(name)) b->click();
}

} // namespace

ZELMORA_SCENE("statement-a-first") { shooter.save(openTest(flow, Screen::Form1), QStringLiteral("statement-a-first")); }
ZELMORA_SCENE("statement-b-first") { shooter.save(openTest(flow, Screen::Form2), QStringLiteral("statement-b-first")); }
ZELMORA_SCENE("statement-c-first") { shooter.save(openTest(flow, Screen::Form3), QStringLiteral("statement-c-first")); }
ZELMORA_SCENE("statement-d-first") { shooter.save(openTest(flow, Screen::Form4), QStringLiteral("statement-d-first")); }

// Test A with rows 2 and 7 left open after a refused next: their boxes turn red.
ZELMORA_SCENE("statement-a-marked") {
  QWidget *a = openTest(flow, Screen::Form1);
  // The nullptr entries at indexes 1 and 6 leave those rows (the second and seventh) without a
  // rating. Each other row gets the named box, for example "Check2(2)".
  const char *boxes[] = {"Check3", nullptr, "Check2", "Check1", "Check3",
                         "Check2", nullptr, "Check3", "Check1", "Check2"};
  for (int row = 0; row < 10; ++row)
    if (boxes[row]) press(a, QStringLiteral("%1(%2)").arg(QLatin1String(boxes[row])).arg(row));
  // Command2 is pressed while the shooter waits for the message box, saves it, and answers Ok.
  shooter.saveMessage([&] { press(a, QStringLiteral("Command2")); }, QStringLiteral("statement-a-refusal"),
                      QMessageBox::Ok);
  // The focus goes to a box of the first open row, so the picture shows it there.
  if (auto *next = a->findChild<QWidget *>(QStringLiteral("Check1(1)"))) next->setFocus();
  shooter.save(a, QStringLiteral("statement-a-marked"));
}

// Test C answered in part, its smaller second statement beside the others.
ZELMORA_SCENE("statement-c-answered") {
  QWidget *c = openTest(flow, Screen::Form3);
  // Check3 on rows 0, 2, 4, 6 and 8 and Check2 on row 1 leave rows 3, 5, 7 and 9 open.
  for (int row = 0; row < 10; row += 2) press(c, QStringLiteral("Check3(%1)").arg(row));
  press(c, QStringLiteral("Check2(1)"));
  shooter.save(c, QStringLiteral("statement-c-answered"));
}

// The back question over test B.
ZELMORA_SCENE("statement-b-back") {
  QWidget *b = openTest(flow, Screen::Form2);
  // Only the message Command3 raises is saved, and it is answered No.
  shooter.saveMessage([&] { press(b, QStringLiteral("Command3")); }, QStringLiteral("statement-b-back-question"),
                      QMessageBox::No);
}
