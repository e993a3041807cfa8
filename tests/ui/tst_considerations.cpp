// The considerations screen: six yes/no boxes that start empty, the question captions, the way
// out to the farewell, and the keyboard order.

#include <QPushButton> // before the support header, which needs it complete

#include "ui_test_support.h"

#include "content/screen_texts.h"
#include "ui/look.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace zelmora;
using zelmora::test::control;

namespace {
const int kQuestionCount = static_cast<int>(content::kQuestions.size());

/// The caption of question `i` (from 0); the heading takes index 2 of the label array.
QString questionLabel(int i) { return QStringLiteral("Label1(%1)").arg(i < 2 ? i : i + 1); }

QWidget *reach(ui::ScreenFlow &flow) {
  flow.jumpTo(ui::Screen::Form9);
  return flow.screen(ui::Screen::Form9);
}

QComboBox *answerBox(QWidget *screen, int i) { return control<QComboBox>(screen, QStringLiteral("Combo1(%1)").arg(i)); }
} // namespace

class ConsiderationsTest final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { zelmora::test::setUpOnce(); }

  void eachBoxOffersYesAndNoWithNothingChosen() {
    ui::ScreenFlow flow;
    QWidget *screen = reach(flow);
    const QStringList offered{ui::toQString(content::kAnswerYes), ui::toQString(content::kAnswerNo)};
    for (int i = 0; i < kQuestionCount; ++i) {
      QComboBox *box = answerBox(screen, i);
      QStringList items;
      for (int k = 0; k < box->count(); ++k) items << box->itemText(k);
      QCOMPARE(items, offered);
      QCOMPARE(box->currentIndex(), -1);
      QCOMPARE(box->currentText(), QString());
      QVERIFY(box->isEditable());
      QCOMPARE(box->palette().color(QPalette::Base), QColor(192, 255, 192));
    }
  }

  void aTypedAnswerDoesNotGrowTheList() {
    ui::ScreenFlow flow;
    QComboBox *box = answerBox(reach(flow), 3);
    box->setFocus();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("maybe"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->currentText(), QStringLiteral("maybe"));
  }

  void exitLeadsToTheFarewell_data() {
    QTest::addColumn<int>("answered"); // 0: none, 1: some picked, 2: some typed
    QTest::newRow("no answers") << 0;
    QTest::newRow("some picked") << 1;
    QTest::newRow("some typed") << 2;
  }

  void exitLeadsToTheFarewell() {
    QFETCH(int, answered);
    ui::ScreenFlow flow;
    QWidget *screen = reach(flow);
    if (answered == 1) {
      answerBox(screen, 0)->setCurrentIndex(0);
      answerBox(screen, 5)->setCurrentIndex(1);
    } else if (answered == 2) {
      QTest::keyClicks(answerBox(screen, 2)->lineEdit(), QStringLiteral("?"));
    }
    auto *exit = control<QPushButton>(screen, QStringLiteral("Command1"));
    QCOMPARE(exit->text(), ui::toQString(content::kExitButton));
    zelmora::test::click(exit);
    QVERIFY(flow.current());
    QCOMPARE(flow.current()->objectName(), QStringLiteral("Form16"));
    QVERIFY(!screen->isVisible());
    QVERIFY(!flow.hasEnded());
  }

  void questionCaptionsAndPlaces() {
    ui::ScreenFlow flow;
    QWidget *screen = reach(flow);
    for (int i = 0; i < kQuestionCount; ++i) {
      auto *label = control<QLabel>(screen, questionLabel(i));
      QCOMPARE(label->text(), QStringLiteral("%1)\t").arg(i + 1) + ui::toQString(content::kQuestions[std::size_t(i)]));
      // The answer box stands on its question's row, left of (and in front of) the caption.
      QComboBox *box = answerBox(screen, i);
      QCOMPARE(box->y(), label->y());
      QVERIFY(box->x() < label->x());
      QVERIFY(screen->children().indexOf(box) > screen->children().indexOf(label));
    }
    // Question 3 runs past the window's right edge: its label keeps its full width.
    QCOMPARE(control<QLabel>(screen, QStringLiteral("Label1(3)"))->geometry(), ui::twipsRect(2520, 2520, 9135, 705));
    QVERIFY(control<QLabel>(screen, QStringLiteral("Label1(3)"))->geometry().right() >= screen->width());
    // The exit button stands in front of the prayer text it overlaps.
    auto *prayer = control<QLabel>(screen, QStringLiteral("Label2"));
    auto *exit = control<QPushButton>(screen, QStringLiteral("Command1"));
    QVERIFY(prayer->geometry().intersects(exit->geometry()));
    QVERIFY(screen->children().indexOf(exit) > screen->children().indexOf(prayer));
    QCOMPARE(prayer->text(), ui::toQString(content::kPrayerText));
    // The prayer at the largest size it fits, up to its stated 18 points: its closing line breaks
    // draw nothing and take no room.
    auto *prayerCell = control<ui::Cell>(screen, QStringLiteral("Label2"));
    const QFont drawn = prayerCell->font();
    QVERIFY2(drawn.pointSizeF() >= 16.5, qPrintable(QString::number(drawn.pointSizeF())));
    QVERIFY(prayerCell->textFits());
    QFont larger = drawn;
    larger.setPointSizeF(drawn.pointSizeF() + 0.25);
    QVERIFY(drawn.pointSizeF() == 18 || !prayerCell->textFitsIn(larger));
  }

  void keyboardOrderAndSpokenNames() {
    ui::ScreenFlow flow;
    QWidget *screen = reach(flow);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    answerBox(screen, 0)->setFocus();
    QStringList order;
    QStringList expected;
    for (int i = 0; i < kQuestionCount; ++i) expected << QStringLiteral("Combo1(%1)").arg(i);
    expected << QStringLiteral("Command1") << QStringLiteral("Combo1(0)");
    for (qsizetype step = 0; step < expected.size(); ++step) {
      QWidget *focus = QApplication::focusWidget();
      QVERIFY(focus);
      // An editable box hands its focus to its text field.
      QWidget *control = qobject_cast<QComboBox *>(focus->parentWidget()) ? focus->parentWidget() : focus;
      order << control->objectName();
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(order, expected);

    for (int i = 0; i < kQuestionCount; ++i) {
      QAccessibleInterface *a = zelmora::test::accessible(answerBox(screen, i));
      QVERIFY(a);
      QVERIFY2(a->text(QAccessible::Name).contains(ui::toQString(content::kQuestions[std::size_t(i)])),
               qPrintable(QString::number(i)));
    }
    QCOMPARE(
        zelmora::test::accessible(control<QPushButton>(screen, QStringLiteral("Command1")))->text(QAccessible::Name),
        ui::toQString(content::kExitButton));
  }
};

QTEST_MAIN(ConsiderationsTest)
#include "tst_considerations.moc"
