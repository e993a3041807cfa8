// The program's message boxes: each kind of the program's list as it is written, each box as the
// student meets it, opened by a real action on a screen, and every back button: it asks first,
// No keeps the screen as it was, Yes goes back.

#include "ui_test_support.h"

#include "core/assessment.h"
#include "ui/messages.h"
#include "ui/widgets.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QTest>

using namespace zelmora;
using test::click;
using test::control;
using test::MessageAnswerer;
using test::SeenMessage;
using ui::Screen;
using ui::ScreenFlow;

namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

const QString kWish = u("مهندس حاسب");
// Every box answers in Arabic, without a shortcut letter underlined.
const QStringList kYesNo{u("نعم"), u("لا")};
const QStringList kOk{u("موافق")};

// The boxes, letter for letter. The back and delete questions carry the window caption as their
// title; the two refusals the same with one trailing blank.
const SeenMessage kBackQuestion{u("Zelmora"),
                                u("هل فعلاَ تريد الرجوع للأختبار السابق"),
                                QMessageBox::Question,
                                QMessageBox::Yes,
                                QMessageBox::Yes | QMessageBox::No,
                                Qt::RightToLeft,
                                QMessageBox::No,
                                kYesNo};
const SeenMessage kIncompleteRefusal{u("Zelmora "),         u("يجب اكمال الاجابة للانتقال الى الإختبار التالي"),
                                     QMessageBox::Question, QMessageBox::Ok,
                                     QMessageBox::Ok,       Qt::LeftToRight,
                                     QMessageBox::Ok,       kOk};
const SeenMessage kPickLimit{u("Zelmora "),
                             u("انهيت الاختيارات العشر . اذا كنت ترغب بالتعديل عدل اولا ثم اختار"),
                             QMessageBox::Information,
                             QMessageBox::Ok,
                             QMessageBox::Ok,
                             Qt::LeftToRight,
                             QMessageBox::Ok,
                             kOk};
const SeenMessage kDeleteQuestion{u("Zelmora"),
                                  u("هل فعلاَ تريد حذف رغبة الـ ") + kWish,
                                  QMessageBox::Question,
                                  QMessageBox::No,
                                  QMessageBox::Yes | QMessageBox::No,
                                  Qt::LeftToRight,
                                  QMessageBox::No,
                                  kYesNo};

const SeenMessage kPrintServerSilent{
    u("Zelmora"),
    u("خادم الطباعة لا يجيب الآن، فلا تظهر الطابعات. يمكنك طباعة النتيجة في ملف PDF ثم طباعة الملف لاحقاً."),
    QMessageBox::Information,
    QMessageBox::Ok,
    QMessageBox::Ok,
    Qt::RightToLeft,
    QMessageBox::Ok,
    kOk};

const SeenMessage kPreviewUnavailable{
    u("Zelmora"),
    u("لا يمكن طباعة النتيجة على هذا الحاسوب، لأن جزء الطباعة من البرنامج غير مثبّت. أعد تثبيت البرنامج ثم جرّب مرة أخرى."),
    QMessageBox::Warning,
    QMessageBox::Ok,
    QMessageBox::Ok,
    Qt::RightToLeft,
    QMessageBox::Ok,
    kOk};

const SeenMessage kReadAloudUnavailable{u("Zelmora"),
                                        u("القراءة بصوت عالٍ غير متاحة على هذا الحاسب، وكل ما عداها يعمل."),
                                        QMessageBox::Information,
                                        QMessageBox::Ok,
                                        QMessageBox::Ok,
                                        Qt::RightToLeft,
                                        QMessageBox::Ok,
                                        kOk};

// The sheet's fate is told in words the printing gives: here, the wish.
const SeenMessage kSheetFate{u("Zelmora"),    kWish,           QMessageBox::Information, QMessageBox::Ok,
                             QMessageBox::Ok, Qt::RightToLeft, QMessageBox::Ok,          kOk};

/// How each kind of box must read; a kind added to the program's list is written here too.
SeenMessage expected(ui::Message message) {
  switch (message) {
  case ui::Message::GoBack: return kBackQuestion;
  case ui::Message::Incomplete: return kIncompleteRefusal;
  case ui::Message::PickLimit: return kPickLimit;
  case ui::Message::DeleteWish: return kDeleteQuestion;
  case ui::Message::PrintServerSilent: return kPrintServerSilent;
  case ui::Message::PreviewUnavailable: return kPreviewUnavailable;
  case ui::Message::ReadAloudUnavailable: return kReadAloudUnavailable;
  case ui::Message::SheetFate: return kSheetFate;
  }
  test::stop(QStringLiteral("a kind of box with no expected look"));
}

template <typename E> QString keyOf(E value) {
  return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}
template <typename F> QString keysOf(F flags) {
  return QString::fromLatin1(QMetaEnum::fromType<F>().valueToKeys(static_cast<int>(flags.toInt())));
}

/// A box as lines to compare: a failure names the first line that differs.
QStringList describe(const SeenMessage &box) {
  return {QStringLiteral("title \"%1\"").arg(box.title),
          QStringLiteral("text \"%1\"").arg(box.text),
          QStringLiteral("icon ") + keyOf(box.icon),
          QStringLiteral("buttons ") + keysOf(box.buttons),
          QStringLiteral("default ") + keysOf(QMessageBox::StandardButtons(box.defaultButton)),
          QStringLiteral("Escape ") + keysOf(QMessageBox::StandardButtons(box.escapeButton)),
          QStringLiteral("reading ") + keyOf(box.direction),
          QStringLiteral("buttons read ") + box.captions.join(QStringLiteral(" / "))};
}

/// What a screen action is to open a box with.
enum class Action { Back, Next, EleventhPick, DoubleClickWish, DeleteKeyOnWish };

/// Types a wish into the wishes screen's entry key by key (keyClicks drops Arabic letters).
void typeWish(QWidget *wishes, const QString &text) {
  auto *entry = control<QLineEdit>(wishes, QStringLiteral("Text1"));
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void enterWish(QWidget *wishes, const QString &text) {
  typeWish(wishes, text);
  QTest::keyClick(control(wishes, QStringLiteral("Text1")), Qt::Key_Return);
}

/// Makes ready on `screen` what `action` needs, then returns the action itself.
std::function<void()> prepare(QWidget *screen, Action action) {
  switch (action) {
  case Action::Back:
    return [screen] {
      click(control(screen, screen->objectName() == QStringLiteral("Form7") ? QStringLiteral("Command4")
                                                                            : QStringLiteral("Command3")));
    };
  case Action::Next: return [screen] { click(control(screen, QStringLiteral("Command2"))); };
  case Action::EleventhPick:
    // Group A of either sheet has more than ten items.
    for (int i = 0; i < 10; ++i) click(control(screen, QStringLiteral("Check2(%1)").arg(i)));
    return [screen] { click(control(screen, QStringLiteral("Check2(10)"))); };
  case Action::DoubleClickWish:
  case Action::DeleteKeyOnWish:
    enterWish(screen, kWish);
    return [screen, action] {
      auto *list = control<QListWidget>(screen, QStringLiteral("List1"));
      if (action == Action::DeleteKeyOnWish) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Delete);
        return;
      }
      const QPoint at = list->visualItemRect(list->item(0)).center();
      QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
  }
  return {};
}

/// Every answer of the record, one line per part.
QStringList recordState(AssessmentRecord &record) {
  QStringList lines;
  for (const StatementTest &t : record.tests) {
    QString rows;
    for (int row = 0; row < StatementTest::kRows; ++row) {
      rows += t.answer(row) ? QChar(u'0' + ratingValue(*t.answer(row))) : QChar(u'-');
      rows += t.isMarked(row) ? QStringLiteral("* ") : QStringLiteral(" ");
    }
    lines << QStringLiteral("test %1: %2").arg(QLatin1Char(quadrantLetter(t.quadrant()))).arg(rows);
  }
  for (const ChoiceSheet *sheet : {&record.subjects, &record.jobs}) {
    QString picks;
    for (const Quadrant g : kQuadrants) {
      picks += QLatin1Char(quadrantLetter(g)) + QStringLiteral(":");
      for (int i = 0; i < sheet->groupSize(g); ++i) picks += sheet->isOn(g, i) ? u'1' : u'0';
      picks += QStringLiteral(" ") + QString::fromStdString(sheet->countText(g)) + QStringLiteral(" ");
    }
    lines << picks + QStringLiteral("total ") + QString::fromStdString(sheet->totalText());
  }
  QStringList wishes;
  for (const std::string &w : record.wishes) wishes << QString::fromStdString(w);
  lines << QStringLiteral("wishes: ") + wishes.join(QLatin1Char('|'));
  lines << QStringLiteral("summary: ") +
               (record.snapshot ? QString::fromStdString(record.snapshot->code) : QStringLiteral("not taken"));
  return lines;
}

/// What every named control of a screen shows: ticks and face colours, texts, list entries.
QStringList screenState(QWidget *screen) {
  QStringList lines;
  for (QWidget *w : screen->findChildren<QWidget *>()) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    QString shows;
    if (auto *face = qobject_cast<ui::FaceButton *>(w)) shows = face->faceColour().name() + QLatin1Char(' ');
    if (auto *button = qobject_cast<QAbstractButton *>(w))
      shows += QStringLiteral("ticked %1 \"%2\"").arg(int(button->isChecked())).arg(button->text());
    else if (auto *label = qobject_cast<QLabel *>(w))
      shows = QStringLiteral("\"%1\"").arg(label->text());
    else if (auto *entry = qobject_cast<QLineEdit *>(w))
      shows = QStringLiteral("typed \"%1\"").arg(entry->text());
    else if (auto *list = qobject_cast<QListWidget *>(w))
      for (int i = 0; i < list->count(); ++i) shows += QStringLiteral("\"%1\" ").arg(list->item(i)->text());
    else if (auto *box = qobject_cast<QPlainTextEdit *>(w))
      shows = QStringLiteral("\"%1\"").arg(box->toPlainText());
    else
      continue;
    lines << QStringLiteral("%1 %2%3").arg(name, w->isVisibleTo(screen) ? QString() : QStringLiteral("(hidden) "),
                                           shows);
  }
  return lines;
}

/// A record the summary can be taken from: every row answered, ten subjects and ten jobs of B.
void answerEverything(AssessmentRecord &record) {
  for (StatementTest &t : record.tests)
    for (int row = 0; row < StatementTest::kRows; ++row) clickBox(t, row, kRatings[static_cast<std::size_t>(row % 3)]);
  for (ChoiceSheet *sheet : {&record.subjects, &record.jobs})
    for (int i = 0; i < ChoiceSheet::kPickLimit; ++i) {
      sheet->setItem(Quadrant::B, i, true);
      toggleItem(*sheet, Quadrant::B, i);
    }
}

/// Gives `screen` something of the student's to lose: ticks and marks, picks, the result shown,
/// a wish entered and another half typed.
void work(QWidget *screen, Screen which) {
  switch (which) {
  case Screen::Form2:
  case Screen::Form3:
  case Screen::Form4: {
    MessageAnswerer ok(QMessageBox::Ok);
    click(control(screen, QStringLiteral("Command2"))); // refused: every row is marked
    click(control(screen, QStringLiteral("Check3(2)")));
    click(control(screen, QStringLiteral("Check1(5)")));
    break;
  }
  case Screen::Form5:
  case Screen::Form6:
    click(control(screen, QStringLiteral("Check2(0)")));
    click(control(screen, QStringLiteral("Check3(1)")));
    break;
  case Screen::Form7: click(control(screen, QStringLiteral("Command2"))); break;
  case Screen::Form8:
    enterWish(screen, kWish);
    typeWish(screen, u("طبيب"));
    break;
  default: test::stop(QStringLiteral("%1 has no back button to try").arg(ui::screenName(which)));
  }
}

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(zelmora::ui::Message)

class MessagesTest final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { test::setUpOnce(); }

  // Every kind of the program's list, opened as the program opens it over a screen of its own.
  void everyKindOfBoxReadsAsWritten_data() {
    QTest::addColumn<ui::Message>("message");
    for (const ui::MessageKind &kind : ui::messageKinds()) QTest::newRow(kind.name) << kind.message;
  }

  void everyKindOfBoxReadsAsWritten() {
    QFETCH(ui::Message, message);
    const ui::MessageKind &kind = ui::messageKind(message);
    QVERIFY2(!kind.over.empty(), "a box that opens over no screen");
    ScreenFlow flow;
    flow.jumpTo(kind.over.front());
    MessageAnswerer answerer(QMessageBox::Ok);
    ui::showMessage(flow.current(), message, kWish);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(describe(*answerer.seen()), describe(expected(message)));
  }

  void eachBoxAsTheStudentMeetsIt_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("box");
    QTest::newRow("back question, test B") << Screen::Form2 << Action::Back << describe(kBackQuestion);
    QTest::newRow("incomplete, test A") << Screen::Form1 << Action::Next << describe(kIncompleteRefusal);
    QTest::newRow("incomplete, test B") << Screen::Form2 << Action::Next << describe(kIncompleteRefusal);
    QTest::newRow("incomplete, test C") << Screen::Form3 << Action::Next << describe(kIncompleteRefusal);
    QTest::newRow("incomplete, test D") << Screen::Form4 << Action::Next << describe(kIncompleteRefusal);
    QTest::newRow("incomplete, subjects") << Screen::Form5 << Action::Next << describe(kIncompleteRefusal);
    QTest::newRow("incomplete, jobs") << Screen::Form6 << Action::Next << describe(kIncompleteRefusal);
    QTest::newRow("pick limit, subjects") << Screen::Form5 << Action::EleventhPick << describe(kPickLimit);
    QTest::newRow("pick limit, jobs") << Screen::Form6 << Action::EleventhPick << describe(kPickLimit);
    QTest::newRow("delete question, double-click")
        << Screen::Form8 << Action::DoubleClickWish << describe(kDeleteQuestion);
    QTest::newRow("delete question, Delete key")
        << Screen::Form8 << Action::DeleteKeyOnWish << describe(kDeleteQuestion);
  }

  void eachBoxAsTheStudentMeetsIt() {
    QFETCH(Screen, screen);
    QFETCH(Action, action);
    QFETCH(QStringList, box);
    ScreenFlow flow;
    flow.jumpTo(screen);
    QWidget *shown = flow.screen(screen);
    const std::function<void()> act = prepare(shown, action);
    // Answered with the button that changes nothing: No where there is one.
    MessageAnswerer answerer(box.contains(QStringLiteral("buttons Yes|No")) ? QMessageBox::No : QMessageBox::Ok);
    act();
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(describe(*answerer.seen()), box);
    // The text is read with the box once, as its label: neither its name nor its description
    // repeats it.
    QCOMPARE(answerer.spokenName(), answerer.seen()->title);
    QCOMPARE(answerer.spokenDescription(), QString());
    QCOMPARE(flow.current(), shown);
  }

  void everyBackButtonAsksFirst_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<Screen>("previous");
    QTest::newRow("test B to test A") << Screen::Form2 << Screen::Form1;
    QTest::newRow("test C to test B") << Screen::Form3 << Screen::Form2;
    QTest::newRow("test D to test C") << Screen::Form4 << Screen::Form3;
    QTest::newRow("subjects to test D") << Screen::Form5 << Screen::Form4;
    QTest::newRow("jobs to subjects") << Screen::Form6 << Screen::Form5;
    QTest::newRow("wishes to jobs") << Screen::Form8 << Screen::Form6;
    QTest::newRow("summary to wishes") << Screen::Form7 << Screen::Form8;
  }

  void everyBackButtonAsksFirst() {
    QFETCH(Screen, screen);
    QFETCH(Screen, previous);
    ScreenFlow flow;
    if (screen == Screen::Form7) answerEverything(flow.record());
    flow.jumpTo(screen);
    QWidget *here = flow.screen(screen);
    work(here, screen);
    const QStringList record = recordState(flow.record());
    const QStringList shows = screenState(here);
    const std::function<void()> back = prepare(here, Action::Back);

    {
      MessageAnswerer no(QMessageBox::No);
      back();
      QCOMPARE(no.count(), 1);
      QCOMPARE(describe(*no.seen()), describe(kBackQuestion));
    }
    QCOMPARE(flow.current(), here);
    QVERIFY(here->isVisible());
    QCOMPARE(screenState(here), shows);
    QCOMPARE(recordState(flow.record()), record);

    {
      MessageAnswerer yes(QMessageBox::Yes);
      back();
      QCOMPARE(yes.count(), 1);
    }
    QVERIFY(flow.current());
    QCOMPARE(flow.current()->objectName(), ui::screenName(previous));
    QVERIFY(!here->isVisible());
    // Going back loses nothing either: the screen left waits as it was.
    QCOMPARE(screenState(here), shows);
    QCOMPARE(recordState(flow.record()), record);
  }
};

QTEST_MAIN(MessagesTest)
#include "tst_messages.moc"
