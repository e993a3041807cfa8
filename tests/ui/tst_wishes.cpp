// The wishes screen: typing wishes in with Enter, deleting them after a question, moving on and
// back, and staying quick with very long wishes and very many of them.

#include <QPushButton> // before the support header, which needs it complete

#include "ui_test_support.h"

#include "content/catalogues.h"
#include "content/screen_texts.h"
#include "core/assessment.h"
#include "ui/look.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using namespace zelmora;
using zelmora::test::control;

namespace {
/// The wishes screen reached from the job sheet, with its entry box and list.
struct WishesFixture {
  ui::ScreenFlow flow;
  QWidget *screen = nullptr;
  QLineEdit *text1 = nullptr;
  QListWidget *list1 = nullptr;

  WishesFixture() {
    flow.jumpTo(ui::Screen::Form8);
    screen = flow.screen(ui::Screen::Form8);
    text1 = control<QLineEdit>(screen, QStringLiteral("Text1"));
    list1 = control<QListWidget>(screen, QStringLiteral("List1"));
  }

  /// Types `text` key by key (QTest::keyClicks drops letters outside Latin-1), then presses `enter`.
  void enter(const QString &text, Qt::Key enter = Qt::Key_Return) const {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, text1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(text1, enter);
  }

  QStringList listed() const {
    QStringList all;
    for (int i = 0; i < list1->count(); ++i) all << list1->item(i)->text();
    return all;
  }

  QStringList recorded() {
    QStringList all;
    for (const std::string &wish : flow.record().wishes) all << QString::fromStdString(wish);
    return all;
  }

  QPoint centreOf(int row) const { return list1->visualItemRect(list1->item(row)).center(); }

  /// The events a real double-click brings: press, release, double-click, release.
  void doubleClick(const QPoint &at) const {
    QWidget *viewport = list1->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
  }
};

/// Answers the next message box by pressing Enter on it, as a keyboard user takes the default.
class EnterAnswerer {
public:
  EnterAnswerer() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box) return;
      ++m_count;
      QTest::keyClick(box, Qt::Key_Return);
    });
    m_timer.start();
  }
  int count() const { return m_count; }

private:
  zelmora::test::ExpectBoxes m_expected;
  QTimer m_timer;
  int m_count = 0;
};

const QString kDoctor = QString::fromUtf8("طبيب");
const QString kEngineer = QString::fromUtf8("مهندس حاسب");
const QString kTeacher = QString::fromUtf8("معلم");
} // namespace

class WishesTest final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { zelmora::test::setUpOnce(); }

  void enterAppendsExactlyWhatWasTyped_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::newRow("one wish") << QStringList{kDoctor};
    QTest::newRow("blanks kept") << QStringList{QStringLiteral("  ") + kEngineer + QStringLiteral(" "),
                                                QStringLiteral("   ")};
    QTest::newRow("empty thrice") << QStringList{QString(), QString(), QString()};
    QTest::newRow("repeated") << QStringList{kDoctor, kTeacher, kDoctor, kDoctor};
    QTest::newRow("latin and digits") << QStringList{QStringLiteral("Pilot 747")};
  }

  void enterAppendsExactlyWhatWasTyped() {
    QFETCH(QStringList, typed);
    WishesFixture f;
    for (const QString &wish : typed) {
      f.enter(wish);
      QCOMPARE(f.text1->text(), QString());
    }
    QCOMPARE(f.listed(), typed);
    QCOMPARE(f.recorded(), typed);
  }

  // A pasted wish of any length is kept whole, far past the entry's own default limit.
  void longPastedWishKeptWhole() {
    WishesFixture f;
    const QString wish = QString(40000, QChar(u'\u0645')) + QStringLiteral(" end");
    QGuiApplication::clipboard()->setText(wish);
    f.text1->setFocus();
    f.text1->paste();
    QTest::keyClick(f.text1, Qt::Key_Return);
    QCOMPARE(f.recorded(), QStringList{wish});
  }

  void enterIsConsumed_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
  }

  void enterIsConsumed() {
    QFETCH(int, key);
    WishesFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.screen));
    QCOMPARE(QApplication::focusWidget(), f.text1);
    f.text1->setText(kDoctor);
    // Sent as the window system does, with the carriage return as its text.
    QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier,
                    QStringLiteral("\r"));
    QSignalSpy returnPressed(f.text1, &QLineEdit::returnPressed);
    QApplication::sendEvent(f.text1, &press);
    QVERIFY2(press.isAccepted(), "the key went on to the window");
    QCOMPARE(returnPressed.count(), 0);
    QCOMPARE(f.text1->text(), QString());
    QCOMPARE(f.listed(), QStringList{kDoctor});
    QCOMPARE(QApplication::focusWidget(), f.text1);
    // The next wish is typed straight away.
    f.enter(kTeacher, Qt::Key(key));
    QCOMPARE(f.listed(), (QStringList{kDoctor, kTeacher}));
  }

  void otherKeysEditTheBox() {
    WishesFixture f;
    f.enter(QString()); // one empty wish first
    for (const QChar c : kDoctor)
      QTest::sendKeyEvent(QTest::Click, f.text1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(f.text1, Qt::Key_Backspace);
    QCOMPARE(f.text1->text(), kDoctor.chopped(1));
    QCOMPARE(f.listed(), QStringList{QString()});
  }

  void deletingAWish_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<int>("answer"); // 0: Enter on the box, taking its default
    QTest::addColumn<QStringList>("left");
    const QStringList all{kDoctor, kEngineer, kTeacher};
    QTest::newRow("double-click, Yes") << false << int(QMessageBox::Yes) << QStringList{kDoctor, kTeacher};
    QTest::newRow("double-click, No") << false << int(QMessageBox::No) << all;
    QTest::newRow("double-click, Enter") << false << 0 << all;
    QTest::newRow("Delete key, Yes") << true << int(QMessageBox::Yes) << QStringList{kDoctor, kTeacher};
    QTest::newRow("Delete key, No") << true << int(QMessageBox::No) << all;
  }

  void deletingAWish() {
    QFETCH(bool, byKeyboard);
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    WishesFixture f;
    for (const QString &w : {kDoctor, kEngineer, kTeacher}) f.enter(w);

    int asked = 0;
    {
      std::optional<zelmora::test::MessageAnswerer> byButton;
      std::optional<EnterAnswerer> byEnter;
      if (answer == 0)
        byEnter.emplace();
      else
        byButton.emplace(QMessageBox::StandardButton(answer));
      if (byKeyboard) {
        f.list1->setFocus();
        QTest::keyClick(f.list1, Qt::Key_Home);
        QTest::keyClick(f.list1, Qt::Key_Down);
        QCOMPARE(f.list1->selectedItems().value(0), f.list1->item(1));
        QTest::keyClick(f.list1, Qt::Key_Delete);
      } else {
        f.doubleClick(f.centreOf(1));
      }
      asked = byButton ? byButton->count() : byEnter->count();
    }
    QCOMPARE(asked, 1);
    QCOMPARE(f.listed(), left);
    QCOMPARE(f.recorded(), left);
    if (left.size() == 2) QVERIFY(f.list1->selectedItems().isEmpty());
  }

  // The keyboard deletes the wish it is on, the one a screen reader names: arriving on the list puts
  // it on the first wish; after a deletion it stays at the same place, on the wish that moved up (or
  // the new last one), with none selected.
  void theKeyboardDeletesTheWishItIsOn() {
    WishesFixture f;
    for (const QString &w : {kDoctor, kEngineer, kTeacher}) f.enter(w);
    const auto deleteAnswering = [&](QMessageBox::StandardButton answer) {
      zelmora::test::MessageAnswerer answerer(answer);
      QTest::keyClick(f.list1, Qt::Key_Delete);
      return answerer.count() == 1 ? answerer.seen()->text : QString();
    };
    f.screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.screen));
    f.text1->setFocus();
    QTest::keyClick(f.text1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.list1);
    QCOMPARE(f.list1->currentRow(), 0);
    QVERIFY(deleteAnswering(QMessageBox::No).endsWith(kDoctor));
    QTest::keyClick(f.list1, Qt::Key_Down);
    QCOMPARE(f.list1->currentRow(), 1);
    QVERIFY(deleteAnswering(QMessageBox::Yes).endsWith(kEngineer));
    QCOMPARE(f.listed(), (QStringList{kDoctor, kTeacher}));
    QVERIFY(f.list1->selectedItems().isEmpty());
    QCOMPARE(f.list1->currentRow(), 1);
    QVERIFY(deleteAnswering(QMessageBox::Yes).endsWith(kTeacher));
    QCOMPARE(f.list1->currentRow(), 0);
    QVERIFY(deleteAnswering(QMessageBox::Yes).endsWith(kDoctor));
    QCOMPARE(f.recorded(), QStringList{});
    QVERIFY(deleteAnswering(QMessageBox::Yes).isEmpty()); // nothing left to ask about
  }

  void deletingTheLastAndFirstKeepsListAndRecordTogether() {
    WishesFixture f;
    for (const QString &w : {kDoctor, kDoctor, kTeacher}) f.enter(w);
    for (int row : {2, 0}) {
      zelmora::test::MessageAnswerer yes(QMessageBox::Yes);
      f.doubleClick(f.centreOf(row));
      QCOMPARE(yes.count(), 1);
    }
    QCOMPARE(f.listed(), QStringList{kDoctor});
    QCOMPARE(f.recorded(), QStringList{kDoctor});
  }

  void doubleClickOnNoWishAsksNothing_data() {
    QTest::addColumn<int>("wishes");
    QTest::newRow("empty list") << 0;
    QTest::newRow("below the entries") << 2;
  }

  void doubleClickOnNoWishAsksNothing() {
    QFETCH(int, wishes);
    WishesFixture f;
    for (int i = 0; i < wishes; ++i) f.enter(kDoctor);
    {
      zelmora::test::MessageAnswerer yes(QMessageBox::Yes);
      const QPoint bottom(f.list1->viewport()->width() / 2, f.list1->viewport()->height() - 5);
      f.doubleClick(bottom);
      f.list1->setFocus();
      QTest::keyClick(f.list1, Qt::Key_Delete); // nothing selected either
      QCOMPARE(yes.count(), 0);
    }
    QCOMPARE(f.list1->count(), wishes);
    // Still usable.
    f.enter(kTeacher);
    QCOMPARE(f.list1->count(), wishes + 1);
    QCOMPARE(f.recorded().size(), wishes + 1);
  }

  void finalStageMovesOnWithAnEmptyList() {
    WishesFixture f;
    zelmora::test::click(control<QAbstractButton>(f.screen, QStringLiteral("Command1")));
    QVERIFY(f.flow.current());
    QCOMPARE(f.flow.current()->objectName(), QStringLiteral("Form7"));
    QVERIFY(!f.screen->isVisible());
  }

  // What the back button asks and where it leads is checked with every back button in
  // tst_messages; here, its caption is the sheets' one.
  void backButtonReadsAsOnTheSheets() {
    WishesFixture f;
    QCOMPARE(control<QAbstractButton>(f.screen, QStringLiteral("Command3"))->text(),
             ui::toQString(content::kSheetPreviousButton));
  }

  void comingBackKeepsWishesAndTypedText() {
    WishesFixture f;
    f.enter(kDoctor);
    f.enter(QString());
    f.text1->setText(kTeacher); // typed, not entered
    zelmora::test::click(control<QAbstractButton>(f.screen, QStringLiteral("Command1")));
    QVERIFY(!f.screen->isVisible());
    f.flow.jumpTo(ui::Screen::Form8);
    QCOMPARE(f.flow.current(), f.screen);
    QCOMPARE(f.listed(), (QStringList{kDoctor, QString()}));
    QCOMPARE(f.recorded(), (QStringList{kDoctor, QString()}));
    QCOMPARE(f.text1->text(), kTeacher);
    QVERIFY(QTest::qWaitForWindowActive(f.screen));
    QCOMPARE(QApplication::focusWidget(), f.text1);
  }

  void keyboardOrderAndSpokenNames() {
    WishesFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.screen));
    const QStringList order{QStringLiteral("Text1"), QStringLiteral("List1"), QStringLiteral("Command1"),
                            QStringLiteral("Command3"), QStringLiteral("Text1")};
    for (qsizetype i = 0; i < order.size(); ++i) {
      QWidget *focus = QApplication::focusWidget();
      QVERIFY(focus);
      QCOMPARE(focus->objectName(), order.at(i));
      QAccessibleInterface *a = zelmora::test::accessible(focus);
      QVERIFY(a);
      QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(focus->objectName()));
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(zelmora::test::accessible(f.list1)->text(QAccessible::Name), QString::fromUtf8("قائمة الرغبات"));
    QCOMPARE(zelmora::test::accessible(f.list1)->role(), QAccessible::List);
    QCOMPARE(zelmora::test::accessible(f.text1)->role(), QAccessible::EditableText);
    QCOMPARE(f.list1->selectionMode(), QAbstractItemView::SingleSelection);
  }

  // However full the list, the wish just added shows; a long wish wraps into one item, with a rule
  // between two wishes and none between the lines of one.
  void newestWishShowsAndEachReadsAsOne() {
    WishesFixture f;
    f.screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.screen));
    const QString longWish = QString::fromUtf8("مهندس برمجيات يعمل في تصميم الأنظمة الذكية للمستشفيات والمدارس");
    for (int i = 0; i < 8; ++i) f.enter(QString::fromUtf8("طبيب %1").arg(i));
    f.enter(longWish);
    for (int i = 0; i < 3; ++i) {
      f.enter(QString::fromUtf8("صيدلي %1").arg(i));
      const auto newest = [&] { return f.list1->visualItemRect(f.list1->item(f.list1->count() - 1)); };
      QTRY_VERIFY2(f.list1->viewport()->rect().contains(newest()),
                   qPrintable(QStringLiteral("wish %1 at %2..%3, list shows 0..%4")
                                  .arg(f.list1->count())
                                  .arg(newest().top())
                                  .arg(newest().bottom())
                                  .arg(f.list1->viewport()->height())));
    }
    // The long wish and its neighbour in view, then the lines of ink of each.
    QListWidgetItem *wrapped = f.list1->item(8);
    f.list1->scrollToItem(wrapped, QAbstractItemView::PositionAtTop);
    const QRect one = f.list1->visualItemRect(wrapped), next = f.list1->visualItemRect(f.list1->item(9));
    const QRect shortOne = f.list1->visualItemRect(f.list1->item(7));
    QVERIFY2(one.height() > 3 * shortOne.height() / 2, "the long wish is one item of several lines");
    const QImage drawn = f.list1->viewport()->grab().toImage();
    const QRgb paper = f.list1->palette().color(QPalette::Base).rgb();
    // A row of pixels is a rule where it is drawn across most of the width.
    const auto isRule = [&](int y) {
      int marked = 0;
      for (int x = 0; x < drawn.width(); ++x) marked += drawn.pixel(x, y) != paper ? 1 : 0;
      return marked > drawn.width() * 9 / 10;
    };
    bool ruleBetween = false;
    for (int y = next.top() - 1; y <= next.top() + 1; ++y) ruleBetween = ruleBetween || isRule(y);
    QVERIFY2(ruleBetween, "no rule between the long wish and the next");
    for (int y = one.top() + 3; y < one.bottom() - 2; ++y) QVERIFY2(!isRule(y), qPrintable(QString::number(y)));
  }

  // How quickly is the benchmark's to say; a list that crawls ends past the program's time limit.
  void aLongWishAndAThousandMoreAreAllListed() {
    WishesFixture f;
    const QString longWish(10000, QChar(0x0645)); // ten thousand letters
    f.text1->setText(longWish);
    QTest::keyClick(f.text1, Qt::Key_Return);
    for (int i = 0; i < 1000; ++i) {
      f.text1->setText(kDoctor + QString::number(i));
      QTest::keyClick(f.text1, Qt::Key_Return);
    }
    f.list1->scrollToBottom();
    f.screen->grab(); // paints the list as the student would see it
    QCOMPARE(f.list1->count(), 1001);
    QCOMPARE(f.list1->item(0)->text(), longWish);
    QCOMPARE(f.flow.record().wishes.size(), std::size_t{1001});
  }
};

QTEST_MAIN(WishesTest)
#include "tst_wishes.moc"
