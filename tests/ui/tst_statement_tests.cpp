// The four statement tests, driven through their real boxes, buttons and message boxes.

#include <QPushButton> // the message box helper needs the complete button type

#include "ui_test_support.h"

#include "content/screen_texts.h"
#include "content/statements.h"
#include "core/assessment.h"
#include "ui/look.h"
#include "ui/widgets.h"

#include <QFontMetricsF>
#include <QTest>

#include <cmath>

using namespace zelmora;
using ui::Screen;
using zelmora::test::accessible;
using zelmora::test::click;
using zelmora::test::control;
using zelmora::test::MessageAnswerer;

namespace {

struct Click {
  int row;
  Rating box;
};

int boxArray(Rating r) { return r == Rating::Zero ? 1 : r == Rating::One ? 2 : 3; }

ui::FaceButton *box(QWidget *screen, int row, Rating r) {
  return control<ui::FaceButton>(screen, QStringLiteral("Check%1(%2)").arg(boxArray(r)).arg(row));
}

Screen testScreen(Quadrant q) { return static_cast<Screen>(quadrantIndex(q)); }

/// Opens a test straight from the instructions, as "ابدأ" opens test A.
QWidget *openTest(ui::ScreenFlow &flow, Quadrant q) {
  flow.jumpTo(testScreen(q));
  return flow.screen(testScreen(q));
}

/// Presses a box as a keyboard user does: focus on it, then Space. False when the box's window
/// never became active or the box did not take the focus, so no key was pressed.
bool pressBySpace(QWidget *b) {
  if (!QTest::qWaitForWindowActive(b->window())) return false;
  b->setFocus(Qt::TabFocusReason);
  if (QApplication::focusWidget() != b) return false;
  QTest::keyClick(b, Qt::Key_Space);
  return true;
}

QColor rowColour(int row) { return row % 2 == 0 ? QColor(192, 186, 166) : QColor(152, 158, 134); }

QColor background(QWidget *w) { return w->palette().color(QPalette::Window); }

/// The boxes as ten characters, top row first: '-' unanswered, else the ticked box's caption.
QString ticks(QWidget *screen) {
  QString out;
  for (int row = 0; row < StatementTest::kRows; ++row) {
    QChar c = QLatin1Char('-');
    for (Rating r : kRatings)
      if (box(screen, row, r)->isChecked()) c = (c == QLatin1Char('-')) ? QChar(u'0' + ratingValue(r)) : QChar(u'!');
    out += c;
  }
  return out;
}

/// The core's answers in the same form, to see that the screen forwards every click.
QString answers(const StatementTest &t) {
  QString out;
  for (int row = 0; row < StatementTest::kRows; ++row)
    out += t.answer(row) ? QChar(u'0' + ratingValue(*t.answer(row))) : QChar(u'-');
  return out;
}

void answerRow(QWidget *screen, int row) { click(box(screen, row, Rating::One)); }

} // namespace

Q_DECLARE_METATYPE(Quadrant)
Q_DECLARE_METATYPE(QList<Click>)

class StatementTestsTest final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { zelmora::test::setUpOnce(); }

  void firstShowing_data() {
    QTest::addColumn<Quadrant>("quadrant");
    for (Quadrant q : kQuadrants) QTest::newRow(qPrintable(QStringLiteral("test %1").arg(quadrantLetter(q)))) << q;
  }
  void firstShowing() {
    QFETCH(Quadrant, quadrant);
    ui::ScreenFlow flow;
    QWidget *screen = openTest(flow, quadrant);
    QVERIFY(screen);
    QCOMPARE(flow.current(), screen);
    const auto &text = content::kStatementTests[quadrantIndex(quadrant)];
    QCOMPARE(control<QLabel>(screen, QStringLiteral("Label1(0)"))->text(), ui::toQString(text.title));
    QCOMPARE(control<QLabel>(screen, QStringLiteral("Label3"))->text(), ui::toQString(content::kTotalCaption));

    const qreal firstStatementSize = control<QLabel>(screen, QStringLiteral("Label2(10)"))->font().pointSizeF();
    for (int row = 0; row < StatementTest::kRows; ++row) {
      auto *number = control<ui::Cell>(screen, QStringLiteral("Label2(%1)").arg(row));
      auto *statement = control<ui::Cell>(screen, QStringLiteral("Label2(%1)").arg(row + 10));
      QCOMPARE(number->text(), QString::number(row + 1));
      QCOMPARE(statement->text(), ui::toQString(text.statements[static_cast<std::size_t>(row)]));
      // Test C prints its long second statement at 12 points beside the others' 14.25.
      const qreal ratio = (quadrant == Quadrant::C && row == 1) ? 12.0 / 14.25 : 1.0;
      QCOMPARE(statement->font().pointSizeF(), firstStatementSize * ratio);
      // Every statement is seen whole, on its one line.
      QVERIFY2(QFontMetricsF(statement->font()).horizontalAdvance(statement->text()) <=
                   statement->contentsRect().width(),
               qPrintable(QStringLiteral("row %1 overflows").arg(row + 1)));
      QCOMPARE(background(number), rowColour(row));
      QCOMPARE(background(statement), rowColour(row));
      const std::string_view tips[] = {content::kBoxToolTip0, content::kBoxToolTip1, content::kBoxToolTip3};
      for (Rating r : kRatings) {
        ui::FaceButton *b = box(screen, row, r);
        QVERIFY(b->isCheckable());
        QVERIFY(!b->isChecked());
        QCOMPARE(b->text(), QString::number(ratingValue(r)));
        QCOMPARE(b->toolTip(), ui::toQString(tips[static_cast<int>(r)]));
        QCOMPARE(b->faceColour(), rowColour(row));
        // The digit is drawn at its stated size and natural width: it is far lower than the box.
        QCOMPARE(b->captionFont().pointSizeF(), 14.25);
        QVERIFY(b->captionFont().stretch() == QFont::AnyStretch || b->captionFont().stretch() == 100);
      }
    }
    for (int i = 0; i < 3; ++i) {
      auto *line = control<ui::Cell>(screen, QStringLiteral("Label4(%1)").arg(i));
      QCOMPARE(line->text(), ui::toQString(content::kLegendLines[static_cast<std::size_t>(i)]));
      // Near its stated 14.25 points, its letters narrowed no further than readable.
      QVERIFY2(line->font().pointSizeF() >= 13.5, qPrintable(QString::number(line->font().pointSizeF())));
      QVERIFY(line->font().stretch() == QFont::AnyStretch || line->font().stretch() >= 90);
    }
    QCOMPARE(screen->findChild<QWidget *>(QStringLiteral("Command3")) != nullptr, quadrant != Quadrant::A);
  }

  // The square in front of each legend line frames the line's digit and covers no letter of the
  // words beside it, at the smallest zoom a small screen fits and at the largest a student picks.
  void legendSquaresCoverNoLetter_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("zoom");
    for (const double zoom : {0.8, 1.0, 1.25, 1.5, 1.75, 2.0})
      for (const Screen form : {Screen::Form1, Screen::Form4, Screen::Form15})
        QTest::addRow("%s at %g", qPrintable(ui::screenName(form)), zoom) << static_cast<int>(form) << zoom;
  }
  void legendSquaresCoverNoLetter() {
    QFETCH(int, form);
    QFETCH(double, zoom);
    ui::ScreenFlow flow;
    flow.setWorkArea(QRect(0, 0, 8000, 8000)); // room for the window at any zoom
    flow.setZoom(zoom);
    flow.jumpTo(static_cast<Screen>(form));
    QWidget *screen = flow.screen(static_cast<Screen>(form));
    for (int i = 0; i < 3; ++i) {
      auto *line = control<ui::Cell>(screen, QStringLiteral("Label4(%1)").arg(i));
      auto *square = control<QLabel>(screen, QStringLiteral("Label4(%1)").arg(i + 3));
      QCOMPARE(line->zoom(), zoom);
      QVERIFY2(line->font().pointSizeF() / zoom >= 13, qPrintable(QString::number(line->font().pointSizeF())));
      // The line alone, without the square: which of its columns under the square hold ink.
      const QImage drawn = line->grab().toImage();
      const QRgb paper = drawn.pixel(0, 0);
      const int left = square->x() - line->x(), right = left + square->width() - 1;
      QString under; // one character per column of the square: '#' ink, '.' none
      for (int x = left; x <= right; ++x) {
        bool ink = false;
        for (int y = 0; y < drawn.height() && !ink; ++y) ink = drawn.pixel(x, y) != paper;
        under += ink ? QLatin1Char('#') : QLatin1Char('.');
      }
      // Only the digit: one stroke of ink, clear of both edges of the square.
      QVERIFY2(under.startsWith(QLatin1Char('.')) && under.endsWith(QLatin1Char('.')) &&
                   under.count(QStringLiteral(".#")) == 1,
               qPrintable(QStringLiteral("line %1 under its square: %2").arg(i).arg(under)));
      // The words come close on both sides: the blanks beside the digit widen only as far as needed.
      const qreal blank = QFontMetricsF(line->font()).horizontalAdvance(QLatin1Char(' '));
      for (const int side : {left - 1, right + 1}) {
        bool ink = false;
        const int reach = static_cast<int>(std::ceil(3 * blank));
        for (int x = side - reach; x <= side + reach && !ink; ++x)
          if ((x < left || x > right) && x >= 0 && x < drawn.width())
            for (int y = 0; y < drawn.height() && !ink; ++y) ink = drawn.pixel(x, y) != paper;
        QVERIFY2(ink, qPrintable(QStringLiteral("line %1: no word within three blanks of the square").arg(i)));
      }
    }
  }

  // The keys the legend names: 3, 1 and 0 tick that box of the row in focus, whichever digits
  // the keyboard types, and the keyboard goes on to the same rating of the next unanswered row
  // (wrapping to the top; the next button once all are answered). Down and Up go to the same
  // rating of the row below or above. Enter never takes a tick back; other keys leave the boxes
  // alone.
  void digitKeysTickTheRowInFocus_data() {
    QTest::addColumn<QString>("startOn"); // the box in focus before the keys
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("focusOn"); // the control in focus after them
    const auto keys = [](std::initializer_list<QKeyCombination> list) { return QList<QKeyCombination>(list); };
    const QKeyCombination arabic3(Qt::Key(0x0663)), arabic1(Qt::Key(0x0661)), arabic0(Qt::Key(0x0660));
    QTest::newRow("3 on the row's 0 box") << "Check1(3)" << keys({Qt::Key_3}) << "---3------"
                                          << "Check3(4)";
    QTest::newRow("1 on the row's 3 box") << "Check3(0)" << keys({Qt::Key_1}) << "1---------"
                                          << "Check2(1)";
    QTest::newRow("0 on the last row wraps to the top") << "Check2(9)" << keys({Qt::Key_0}) << "---------0"
                                                        << "Check1(0)";
    QTest::newRow("Arabic-Indic 3") << "Check1(5)" << keys({arabic3}) << "-----3----"
                                    << "Check3(6)";
    QTest::newRow("Arabic-Indic 1") << "Check1(5)" << keys({arabic1}) << "-----1----"
                                    << "Check2(6)";
    QTest::newRow("Arabic-Indic 0") << "Check3(5)" << keys({arabic0}) << "-----0----"
                                    << "Check1(6)";
    QTest::newRow("keypad 3") << "Check1(2)" << keys({Qt::KeypadModifier | Qt::Key_3}) << "--3-------"
                              << "Check3(3)";
    QTest::newRow("keypad 0") << "Check3(2)" << keys({Qt::KeypadModifier | Qt::Key_0}) << "--0-------"
                              << "Check1(3)";
    QTest::newRow("3, Up, 1: 1 replaces") << "Check1(4)" << keys({Qt::Key_3, Qt::Key_Up, Qt::Key_1}) << "----1-----"
                                          << "Check2(5)";
    QTest::newRow("3, Up, 3 keeps 3") << "Check1(4)" << keys({Qt::Key_3, Qt::Key_Up, Qt::Key_3}) << "----3-----"
                                      << "Check3(5)";
    QTest::newRow("3 then Enter keeps 3") << "Check1(4)" << keys({Qt::Key_3, Qt::Key_Return}) << "----3-----"
                                          << "Check3(5)";
    QTest::newRow("a digit skips answered rows")
        << "Check1(2)" << keys({Qt::Key_3, Qt::Key_Up, Qt::Key_Up, Qt::Key_3}) << "-33-------"
        << "Check3(3)";
    QTest::newRow("ten digits rate the test") << "Check1(0)"
                                              << keys({Qt::Key_1, Qt::Key_3, Qt::Key_0, Qt::Key_1, Qt::Key_1, Qt::Key_3,
                                                       Qt::Key_0, Qt::Key_0, Qt::Key_3, Qt::Key_1})
                                              << "1301130031"
                                              << "Command2";
    QTest::newRow("Down and Up keep the rating")
        << "Check2(1)" << keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) << "----------"
        << "Check2(2)";
    QTest::newRow("Up on the first row stays") << "Check3(0)" << keys({Qt::Key_Up}) << "----------"
                                               << "Check3(0)";
    QTest::newRow("Down on the last row stays") << "Check1(9)" << keys({Qt::Key_Down}) << "----------"
                                                << "Check1(9)";
    QTest::newRow("keypad Enter on a box") << "Check2(1)" << keys({Qt::KeypadModifier | Qt::Key_Enter}) << "----------"
                                           << "Check2(1)";
    QTest::newRow("Space ticks and stays") << "Check2(1)" << keys({Qt::Key_Space}) << "-1--------"
                                           << "Check2(1)";
    QTest::newRow("2 is no rating") << "Check2(1)" << keys({Qt::Key_2}) << "----------"
                                    << "Check2(1)";
    QTest::newRow("Ctrl+0 is no rating") << "Check2(1)" << keys({Qt::ControlModifier | Qt::Key_0}) << "----------"
                                         << "Check2(1)";
  }
  void digitKeysTickTheRowInFocus() {
    QFETCH(QString, startOn);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, ticked);
    QFETCH(QString, focusOn);
    ui::ScreenFlow flow;
    QWidget *screen = openTest(flow, Quadrant::A);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    control<QWidget>(screen, startOn)->setFocus(Qt::TabFocusReason);
    for (const QKeyCombination key : keys) {
      const QChar typed = key.key() >= 0x0660 && key.key() <= 0x0669         ? QChar(key.key())
                          : key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9 ? QChar(key.key())
                                                                             : QChar();
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key.key(),
                          typed.isNull() ? QString() : QString(typed), key.keyboardModifiers());
    }
    QCOMPARE(ticks(screen), ticked);
    QCOMPARE(ticks(screen), answers(flow.record().tests[0]));
    QCOMPARE(QApplication::focusWidget()->objectName(), focusOn);
    // As after a click: the total shows and is said.
    const QString total = QString::number(statementTotal(flow.record().tests[0]));
    if (ticked != QStringLiteral("----------")) {
      QCOMPARE(control<QLabel>(screen, QStringLiteral("Label3"))->text(), total);
      auto *notice = screen->findChild<QWidget *>(QStringLiteral("SpokenNotice"));
      QVERIFY(notice);
      QVERIFY2(notice->accessibleName().endsWith(total), qPrintable(notice->accessibleName()));
    }
  }

  // A digit on a row marked after a refused next answers it as a click does: the mark stays.
  void digitKeyAnswersAMarkedRow() {
    ui::ScreenFlow flow;
    QWidget *screen = openTest(flow, Quadrant::A);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    {
      MessageAnswerer ok(QMessageBox::Ok);
      click(control<QWidget>(screen, QStringLiteral("Command2")));
    }
    const QColor mark = box(screen, 6, Rating::Zero)->faceColour();
    QVERIFY(mark != rowColour(6));
    QTest::keyClick(box(screen, 6, Rating::Zero), Qt::Key_3);
    QVERIFY(box(screen, 6, Rating::Three)->isChecked());
    QCOMPARE(box(screen, 6, Rating::Three)->faceColour(), mark);
    QCOMPARE(ticks(screen), QStringLiteral("------3---"));
  }

  void clicksFollowTheRules_data() {
    QTest::addColumn<QList<Click>>("clicks");
    QTest::addColumn<bool>("bySpace");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("total");
    const QList<Click> oneThenThree{{3, Rating::One}, {3, Rating::Three}};
    const QList<Click> threeTwice{{0, Rating::Three}, {0, Rating::Three}};
    QList<Click> zeros, threes, mixed;
    for (int row = 0; row < 10; ++row) {
      zeros << Click{row, Rating::Zero};
      threes << Click{row, Rating::Three};
      mixed << Click{row, kRatings[static_cast<std::size_t>(row % 3)]};
    }
    mixed << Click{9, Rating::Three} << Click{8, Rating::Zero};
    QTest::newRow("row 4: 1 then 3 replaces")
        << oneThenThree << false << QStringLiteral("---3------") << QStringLiteral("3");
    QTest::newRow("row 4 by Space: 1 then 3")
        << oneThenThree << true << QStringLiteral("---3------") << QStringLiteral("3");
    QTest::newRow("ticked 3 clicked withdraws")
        << threeTwice << false << QStringLiteral("----------") << QStringLiteral("0");
    QTest::newRow("ticked 3 Space withdraws")
        << threeTwice << true << QStringLiteral("----------") << QStringLiteral("0");
    QTest::newRow("1 replaced by 0") << QList<Click>{{5, Rating::One}, {5, Rating::Zero}} << false
                                     << QStringLiteral("-----0----") << QStringLiteral("0");
    QTest::newRow("ten zeros") << zeros << false << QStringLiteral("0000000000") << QStringLiteral("0");
    QTest::newRow("ten threes") << threes << false << QStringLiteral("3333333333") << QStringLiteral("30");
    QTest::newRow("ten threes by Space") << threes << true << QStringLiteral("3333333333") << QStringLiteral("30");
    QTest::newRow("mixed, two changed") << mixed << false << QStringLiteral("0130130103") << QStringLiteral("12");
  }
  void clicksFollowTheRules() {
    QFETCH(QList<Click>, clicks);
    QFETCH(bool, bySpace);
    QFETCH(QString, ticked);
    QFETCH(QString, total);
    ui::ScreenFlow flow;
    QWidget *screen = openTest(flow, Quadrant::A);
    for (const Click &c : clicks) {
      if (bySpace)
        QVERIFY(pressBySpace(box(screen, c.row, c.box)));
      else
        click(box(screen, c.row, c.box));
      // After every click the box and the label agree with the test as it stands.
      QCOMPARE(ticks(screen), answers(flow.record().tests[0]));
      QCOMPARE(control<QLabel>(screen, QStringLiteral("Label3"))->text(),
               QString::number(statementTotal(flow.record().tests[0])));
    }
    QCOMPARE(ticks(screen), ticked);
    QCOMPARE(answers(flow.record().tests[0]), ticked);
    QCOMPARE(control<QLabel>(screen, QStringLiteral("Label3"))->text(), total);
  }

  void refusalMarksOpenRows_data() {
    QTest::addColumn<Quadrant>("quadrant");
    QTest::addColumn<QList<int>>("open");
    QTest::addColumn<QColor>("mark");
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0);
    QTest::newRow("A rows 2, 7 red") << Quadrant::A << QList<int>{1, 6} << red;
    QTest::newRow("B rows 2, 7 blue") << Quadrant::B << QList<int>{1, 6} << blue;
    QTest::newRow("C rows 2, 7 green") << Quadrant::C << QList<int>{1, 6} << green;
    QTest::newRow("D rows 2, 7 red") << Quadrant::D << QList<int>{1, 6} << red;
    QTest::newRow("A never clicked") << Quadrant::A << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << red;
    QTest::newRow("B complete at once") << Quadrant::B << QList<int>{} << blue;
  }
  void refusalMarksOpenRows() {
    QFETCH(Quadrant, quadrant);
    QFETCH(QList<int>, open);
    QFETCH(QColor, mark);
    ui::ScreenFlow flow;
    QWidget *screen = openTest(flow, quadrant);
    auto *next = control<QAbstractButton>(screen, QStringLiteral("Command2"));
    for (int row = 0; row < StatementTest::kRows; ++row)
      if (!open.contains(row)) answerRow(screen, row);

    auto marksAre = [&](const QList<int> &marked) {
      for (int row = 0; row < StatementTest::kRows; ++row) {
        const QColor want = marked.contains(row) ? mark : rowColour(row);
        for (Rating r : kRatings)
          if (box(screen, row, r)->faceColour() != want) return false;
        // The row's number and statement keep the row colour.
        if (background(control(screen, QStringLiteral("Label2(%1)").arg(row))) != rowColour(row)) return false;
        if (background(control(screen, QStringLiteral("Label2(%1)").arg(row + 10))) != rowColour(row)) return false;
      }
      return true;
    };
    // Presses next and answers the refusal (the box itself is checked in tst_messages); how many
    // boxes opened.
    auto pressNext = [&] {
      MessageAnswerer ok(QMessageBox::Ok);
      click(next);
      return ok.count();
    };

    if (!open.isEmpty()) {
      QCOMPARE(pressNext(), 1);
      QCOMPARE(flow.current(), screen);
      QVERIFY(marksAre(open));
      // Answer the first open row: the next press still refuses, and the answered row keeps its mark.
      answerRow(screen, open.first());
      QVERIFY(marksAre(open));
      if (open.size() > 1) {
        QCOMPARE(pressNext(), 1);
        QCOMPARE(flow.current(), screen);
        QVERIFY(marksAre(open));
      }
      for (int row : open.mid(1)) answerRow(screen, row);
    }
    const QString before = ticks(screen);
    click(next);
    const Screen nextScreen = static_cast<Screen>(static_cast<int>(testScreen(quadrant)) + 1);
    QVERIFY(flow.current());
    QCOMPARE(flow.current()->objectName(), ui::screenName(nextScreen));
    QVERIFY(!screen->isVisible());

    flow.jumpTo(testScreen(quadrant));
    QCOMPARE(flow.current(), screen);
    QVERIFY(marksAre(open));
    QCOMPARE(ticks(screen), before);
  }

  void backAsksFirst_data() {
    QTest::addColumn<Quadrant>("quadrant");
    QTest::newRow("B to A") << Quadrant::B;
    QTest::newRow("C to B") << Quadrant::C;
    QTest::newRow("D to C") << Quadrant::D;
  }
  void backAsksFirst() {
    QFETCH(Quadrant, quadrant);
    ui::ScreenFlow flow;
    // The earlier tests answered through their own screens: rows rated 3, 1, 0 in turn.
    const Screen here = testScreen(quadrant);
    const Screen previousScreen = static_cast<Screen>(static_cast<int>(here) - 1);
    for (int t = 0; t < static_cast<int>(here); ++t) {
      QWidget *earlier = openTest(flow, kQuadrants[static_cast<std::size_t>(t)]);
      for (int row = 0; row < 10; ++row) click(box(earlier, row, kRatings[static_cast<std::size_t>(2 - row % 3)]));
      click(control<QAbstractButton>(earlier, QStringLiteral("Command2")));
    }
    QWidget *previous = flow.screen(previousScreen);
    const QString previousTicks = ticks(previous);
    const QString previousTotal = control<QLabel>(previous, QStringLiteral("Label3"))->text();
    QWidget *screen = flow.current();
    QCOMPARE(screen->objectName(), ui::screenName(here));
    click(box(screen, 2, Rating::Three));
    click(box(screen, 5, Rating::Zero));
    auto *back = control<QAbstractButton>(screen, QStringLiteral("Command3"));

    {
      MessageAnswerer no(QMessageBox::No);
      click(back);
      QCOMPARE(no.count(), 1);
    }
    QCOMPARE(flow.current(), screen);
    QCOMPARE(ticks(screen), QStringLiteral("--3--0----"));
    QCOMPARE(control<QLabel>(screen, QStringLiteral("Label3"))->text(), QStringLiteral("3"));

    {
      MessageAnswerer yes(QMessageBox::Yes);
      click(back);
      QCOMPARE(yes.count(), 1);
    }
    QCOMPARE(flow.current(), previous);
    QVERIFY(!screen->isVisible());
    QCOMPARE(ticks(previous), previousTicks);
    QCOMPARE(control<QLabel>(previous, QStringLiteral("Label3"))->text(), previousTotal);

    // Forward again: the test left by the back button shows exactly as it was.
    click(control<QAbstractButton>(previous, QStringLiteral("Command2")));
    QCOMPARE(flow.current(), screen);
    QCOMPARE(ticks(screen), QStringLiteral("--3--0----"));
    QCOMPARE(control<QLabel>(screen, QStringLiteral("Label3"))->text(), QStringLiteral("3"));
  }

  void tabFollowsReadingOrder_data() {
    QTest::addColumn<Quadrant>("quadrant");
    QTest::newRow("A, next only") << Quadrant::A;
    QTest::newRow("B, next and back") << Quadrant::B;
  }
  void tabFollowsReadingOrder() {
    QFETCH(Quadrant, quadrant);
    ui::ScreenFlow flow;
    QWidget *screen = openTest(flow, quadrant);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QList<QWidget *> expected;
    for (int row = 0; row < StatementTest::kRows; ++row)
      for (Rating r : kRatings) expected << box(screen, row, r); // "0" (rightmost), "1", "3"
    expected << control(screen, QStringLiteral("Command2"));
    if (quadrant != Quadrant::A) expected << control(screen, QStringLiteral("Command3"));
    for (int i = 1; i < expected.size(); ++i)
      QVERIFY(expected[i - 1]->x() > expected[i]->x() || expected[i - 1]->y() < expected[i]->y());

    expected.first()->setFocus(Qt::TabFocusReason);
    for (QWidget *want : expected) {
      QCOMPARE(QApplication::focusWidget(), want);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Round the ring back to the first box.
    QCOMPARE(QApplication::focusWidget(), expected.first());
  }

  void screenReaderHearsBoxesAndTotal() {
    ui::ScreenFlow flow;
    QWidget *screen = openTest(flow, Quadrant::A);
    const auto &text = content::kStatementTests[0];
    ui::FaceButton *three = box(screen, 4, Rating::Three);
    QAccessibleInterface *a = accessible(three);
    QVERIFY(a);
    // Value and meaning by name, the statement as description: not the statement thrice more in a row.
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("3 - ") + ui::toQString(content::kBoxToolTip3));
    QCOMPARE(a->text(QAccessible::Description), ui::toQString(text.statements[4]).trimmed());
    QCOMPARE(a->role(), QAccessible::CheckBox);
    QVERIFY(a->state().checkable);
    QVERIFY(!a->state().checked);
    click(three);
    QVERIFY(a->state().checked);
    click(box(screen, 4, Rating::One));
    QVERIFY(!a->state().checked);
    QVERIFY(accessible(box(screen, 4, Rating::One))->state().checked);

    // Every box says its meaning, and its row's statement as its description.
    for (int row = 0; row < StatementTest::kRows; ++row)
      for (Rating r : kRatings) {
        QAccessibleInterface *b = accessible(box(screen, row, r));
        const QString name = b->text(QAccessible::Name);
        QVERIFY2(name.startsWith(QString::number(ratingValue(r)) + QStringLiteral(" - ")), qPrintable(name));
        QCOMPARE(b->text(QAccessible::Description),
                 ui::toQString(text.statements[static_cast<std::size_t>(row)]).trimmed());
      }

    // The total says whose total it is and what it is now, also before it shows a number.
    QAccessibleInterface *total = accessible(control(screen, QStringLiteral("Label3")));
    QVERIFY(total);
    const QString name = total->text(QAccessible::Name);
    QVERIFY2(name.contains(ui::toQString(text.title)), qPrintable(name));
    QVERIFY2(name.endsWith(QStringLiteral("1")), qPrintable(name));
    click(box(screen, 0, Rating::Three));
    QVERIFY2(total->text(QAccessible::Name).endsWith(QStringLiteral("4")), qPrintable(total->text(QAccessible::Name)));

    // The buttons speak their words without the arrows.
    QAccessibleInterface *next = accessible(control(screen, QStringLiteral("Command2")));
    QVERIFY(!next->text(QAccessible::Name).contains(QLatin1Char('>')));
    QVERIFY(!next->text(QAccessible::Name).isEmpty());
  }
};

QTEST_MAIN(StatementTestsTest)
#include "tst_statement_tests.moc"
