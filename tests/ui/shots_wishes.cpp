// Scenes of the wishes screen: empty, with a few wishes, full, and the delete question.

#include "screenshots.h"

#include "ui/screen_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>

using zelmora::ui::Screen;

namespace {
// The screenshot program has no QtTest: a key is sent as the window system would.
void pressKey(QWidget *target, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

void typeWish(QWidget *screen, const QString &wish) {
  auto *entry = screen->findChild<QLineEdit *>(QStringLiteral("Text1"));
  entry->setText(wish);
  pressKey(entry, Qt::Key_Return);
}

QWidget *wishesWithFew(zelmora::ui::ScreenFlow &flow) {
  flow.jumpTo(Screen::Form8);
  QWidget *screen = flow.screen(Screen::Form8);
  typeWish(screen, QString::fromUtf8("طبيب"));
  typeWish(screen, QString::fromUtf8("مهندس حاسب آلي"));
  typeWish(screen, QString::fromUtf8("معلم رياضيات"));
  typeWish(screen, QString());
  typeWish(screen, QString::fromUtf8("محاسب"));
  screen->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString::fromUtf8("طيار"));
  return screen;
}
} // namespace

ZELMORA_SCENE("wishes-empty") {
  flow.jumpTo(Screen::Form8);
  shooter.save(flow.screen(Screen::Form8), QStringLiteral("form8-wishes-empty"));
}

ZELMORA_SCENE("wishes-few") {
  QWidget *screen = wishesWithFew(flow);
  screen->findChild<QListWidget *>(QStringLiteral("List1"))->setCurrentRow(1);
  shooter.save(screen, QStringLiteral("form8-wishes-few"));
}

// More wishes than the list shows, one of them long: each reads as one wish, and the newest
// shows at the bottom.
ZELMORA_SCENE("wishes-full") {
  QWidget *screen = wishesWithFew(flow);
  typeWish(screen, QString::fromUtf8("مهندس برمجيات يعمل في تصميم الأنظمة الذكية للمستشفيات والمدارس"));
  typeWish(screen, QString::fromUtf8("صيدلي"));
  typeWish(screen, QString::fromUtf8("معلم لغة عربية"));
  typeWish(screen, QString::fromUtf8("طيار"));
  shooter.save(screen, QStringLiteral("form8-wishes-full"));
}

ZELMORA_SCENE("wishes-delete-question") {
  QWidget *screen = wishesWithFew(flow);
  auto *list = screen->findChild<QListWidget *>(QStringLiteral("List1"));
  list->setCurrentRow(1);
  list->setFocus();
  shooter.saveMessage([list] { pressKey(list, Qt::Key_Delete); }, QStringLiteral("form8-wishes-delete-question"),
                      QMessageBox::No);
}

// Latin words and digits in Arabic wishes stand on the Arabic letters' baseline, in one face.
ZELMORA_SCENE("wishes-latin") {
  flow.jumpTo(Screen::Form8);
  QWidget *screen = flow.screen(Screen::Form8);
  typeWish(screen, QString::fromUtf8("طيار Pilot A380"));
  typeWish(screen, QString::fromUtf8("Data scientist 2030"));
  typeWish(screen, QString::fromUtf8("مهندس 3D"));
  screen->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString::fromUtf8("طبيب 24/7"));
  shooter.save(screen, QStringLiteral("form8-wishes-latin"));
}
