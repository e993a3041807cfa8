// The summary and result screen: the snapshot taken once, the result routes, the wishes line,
// the hint colours, the moves, the room for the fifth grid row, long texts, keyboard and screen
// reader.

#include "answers.h"
#include "ui_test_support.h"

#include "core/assessment.h"
#include "core/result.h"
#include "ui/look.h"
#include "ui/result_widgets.h"
#include "ui/summary_screen.h"
#include "ui/widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <array>
#include <string>

using namespace zelmora;
using ui::Screen;
using ui::ScreenFlow;

namespace {

using test::AllAnswers;
using test::kCodeA;
using test::kCodeAC;
using test::kCodeB;
using test::kCodeBCD;
using test::kCodeCD;
// Totals 8, 5, 42, 16.
const AllAnswers kCodeC{{{6, 1, 1}, {3, 1, 1}, {30, 6, 6}, {12, 2, 2}}};
// A tie of all four, which no list or screen is made for.
const AllAnswers kCodeABCD{{{0, 3, 2}, {0, 2, 3}, {0, 3, 2}, {0, 2, 3}}};

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

using zelmora::test::accessibleName;

/// A fresh run brought to the summary screen with the given answers and wishes.
struct SummaryRun {
  ScreenFlow flow;
  ui::ScreenWindow *summary = nullptr;

  explicit SummaryRun(const AllAnswers &answers, std::initializer_list<const char *> wishes = {}) {
    // A table row the answers cannot give is a fault of the test: it stops loudly.
    if (!test::answer(flow.record(), answers)) test::stop(QStringLiteral("the table's answers cannot be given"));
    for (const char *w : wishes) appendWish(flow.record(), w);
    flow.jumpTo(Screen::Form7);
    summary = flow.screen(Screen::Form7);
  }
  template <typename T = QWidget> T *get(const QString &name) { return test::control<T>(summary, name); }
  QString text(const QString &name) { return get<QLabel>(name)->text(); }
  QString gridText(int i) { return text(QStringLiteral("Label7(%1)").arg(i)); }
  QString wishesBox() { return get<QPlainTextEdit>(QStringLiteral("Label8"))->toPlainText(); }
  void pressResult() { test::click(get(QStringLiteral("Command2"))); }
};

} // namespace

Q_DECLARE_METATYPE(AllAnswers)

class TestSummary final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { test::setUpOnce(); }

  void tableShowsTheSnapshotOnce() {
    SummaryRun run(kCodeA);
    // Row by row: the three tests' cells A to D, the totals, then the top code.
    const QStringList expected{QStringLiteral("30"), QStringLiteral("12"), QStringLiteral("6"), QStringLiteral("3"),
                               QStringLiteral("6"),  QStringLiteral("2"),  QStringLiteral("1"), QStringLiteral("1"),
                               QStringLiteral("6"),  QStringLiteral("2"),  QStringLiteral("1"), QStringLiteral("1"),
                               QStringLiteral("42"), QStringLiteral("16"), QStringLiteral("8"), QStringLiteral("5"),
                               QStringLiteral("A")};
    const auto table = [&] {
      QStringList shown;
      for (int t = 0; t < 3; ++t)
        for (int q = 0; q < 4; ++q) shown << run.text(QStringLiteral("%1%2").arg(QChar(u'A' + q)).arg(t + 1));
      for (int q = 0; q < 4; ++q) shown << run.text(QStringLiteral("TD(%1)").arg(q));
      return shown << run.text(QStringLiteral("Mmax"));
    };
    QCOMPARE(table(), expected);

    // Back to the wishes screen, lower test A and move the picks to B: the summary keeps the
    // first snapshot, and the result still follows code A.
    for (int row = 0; row < StatementTest::kRows; ++row) clickBox(run.flow.record().tests[0], row, Rating::Zero);
    for (ChoiceSheet *sheet : {&run.flow.record().subjects, &run.flow.record().jobs}) {
      for (int i = 0; i < 6; ++i) {
        sheet->setItem(Quadrant::A, i, false);
        toggleItem(*sheet, Quadrant::A, i);
      }
      for (int i = 2; i < 8; ++i) {
        sheet->setItem(Quadrant::B, i, true);
        toggleItem(*sheet, Quadrant::B, i);
      }
    }
    run.flow.jumpTo(Screen::Form8);
    run.flow.jumpTo(Screen::Form7);
    QCOMPARE(run.flow.current(), run.summary);
    QCOMPARE(table(), expected);
    run.pressResult();
    QCOMPARE(run.gridText(24), u(" هندسة معمارية "));
  }

  void scoreCellsSayWhatTheyHold() {
    SummaryRun run(kCodeCD);
    QCOMPARE(accessibleName(run.get(QStringLiteral("C1"))), u("الاختبار الأول، المجموعة C: 20"));
    QCOMPARE(accessibleName(run.get(QStringLiteral("D3"))), u("الاختبار الثالث، المجموعة D: 5"));
    // A group never clicked shows an empty cell; the reader says so rather than nothing.
    QCOMPARE(run.text(QStringLiteral("A2")), QString());
    QCOMPARE(accessibleName(run.get(QStringLiteral("A2"))), u("الاختبار الثاني، المجموعة A: خانة فارغة"));
    QCOMPARE(accessibleName(run.get(QStringLiteral("TD(3)"))), u("المجموع، المجموعة D: 30"));
    QCOMPARE(accessibleName(run.get(QStringLiteral("Mmax"))), u("أعلى نتيجة: CD"));
    QCOMPARE(accessibleName(run.get(QStringLiteral("Label18"))), u("المجموعة B"));
  }

  void resultRoutes_data() {
    QTest::addColumn<AllAnswers>("answers");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("entries"); // cells 0 .. entries-1 hold entries
    QTest::addColumn<int>("fillerEnd"); // cells entries .. fillerEnd-1 hold the filler; the rest stay empty
    QTest::addColumn<int>("spotIndex");
    QTest::addColumn<QString>("spotText");
    QTest::addColumn<int>("opens"); // the screen shown after the press
    QTest::addColumn<bool>("notice");

    const int form7 = static_cast<int>(Screen::Form7);
    QTest::newRow("A") << kCodeA << "A" << 25 << 25 << 24 << u(" هندسة معمارية ") << form7 << false;
    QTest::newRow("B") << kCodeB << "B" << 27 << 27 << 26 << u(" تفصيل وخياطة ") << form7 << false;
    QTest::newRow("CD") << kCodeCD << "CD" << 9 << 26 << 9 << QStringLiteral("  ") << form7 << false;
    QTest::newRow("AC") << kCodeAC << "AC" << 0 << 0 << 0 << QString() << form7 << true;
    QTest::newRow("ABCD") << kCodeABCD << "ABCD" << 0 << 0 << 0 << QString() << form7 << true;
    QTest::newRow("BCD") << kCodeBCD << "BCD" << 0 << 0 << 0 << QString() << static_cast<int>(Screen::Form14) << false;
  }

  void resultRoutes() {
    QFETCH(AllAnswers, answers);
    QFETCH(QString, code);
    QFETCH(int, entries);
    QFETCH(int, fillerEnd);
    QFETCH(int, spotIndex);
    QFETCH(QString, spotText);
    QFETCH(int, opens);
    QFETCH(bool, notice);

    SummaryRun run(answers, {"طبيب", "مهندس"});
    QCOMPARE(run.text(QStringLiteral("Mmax")), code);
    auto *hint = run.get(QStringLiteral("Label1(3)"));
    auto *noticeLabel = run.get<QLabel>(QStringLiteral("NoListNotice"));
    QVERIFY(!hint->isVisibleTo(run.summary));
    QVERIFY(!noticeLabel->isVisibleTo(run.summary));

    run.pressResult();

    QCOMPARE(run.flow.current(), run.flow.screen(static_cast<Screen>(opens)));
    QCOMPARE(run.summary->isVisible(), opens == static_cast<int>(Screen::Form7));
    for (int i = 0; i < ui::SummaryScreen::kGridCells; ++i) {
      const QString cell = run.gridText(i);
      if (i < entries)
        QVERIFY2(!cell.trimmed().isEmpty() && cell.startsWith(u' ') && cell.endsWith(u' '), qPrintable(cell));
      else if (i < fillerEnd)
        QCOMPARE(cell, QStringLiteral("  "));
      else
        QCOMPARE(cell, QString());
    }
    if (!spotText.isNull()) QCOMPARE(run.gridText(spotIndex), spotText);
    // Every route shows the hint and writes the wishes line, also into a summary now hidden.
    QVERIFY(hint->isVisibleTo(run.summary));
    QCOMPARE(run.wishesBox(), u(" - طبيب - مهندس"));
    QCOMPARE(noticeLabel->isVisibleTo(run.summary), notice);
    if (notice) QVERIFY(!noticeLabel->text().isEmpty());

    // A second press takes the same way and writes the same.
    if (opens == static_cast<int>(Screen::Form7)) {
      const QString before = run.gridText(spotIndex);
      run.pressResult();
      QCOMPARE(run.flow.current(), run.summary);
      QCOMPARE(run.gridText(spotIndex), before);
    }
  }

  void everyListEntryFitsItsCell_data() {
    QTest::addColumn<AllAnswers>("answers");
    QTest::newRow("A") << kCodeA;
    QTest::newRow("B") << kCodeB;
    QTest::newRow("CD") << kCodeCD;
    QTest::newRow("C") << kCodeC;
  }

  void everyListEntryFitsItsCell() {
    QFETCH(AllAnswers, answers);
    SummaryRun run(answers);
    run.pressResult();
    for (int i = 0; i < ui::SummaryScreen::kGridCells; ++i) {
      auto *cell = run.get<ui::ResultCell>(QStringLiteral("Label7(%1)").arg(i));
      QVERIFY2(cell->textFits(), qPrintable(cell->text()));
      QVERIFY(cell->font().pointSizeF() >= 7);
      // A short name keeps its size beside a long one in its row.
      QVERIFY2(test::keepsStatedSizeWhereItFits(cell), qPrintable(cell->text()));
      const QString entry = cell->text().trimmed();
      QCOMPARE(accessibleName(cell), entry.isEmpty() ? u("خانة فارغة") : entry);
      QCOMPARE(cell->toolTip(), entry);
    }
  }

  void wishesLineRebuiltOnlyByThePress() {
    SummaryRun run(kCodeB, {"X"});
    QCOMPARE(run.wishesBox(), QString());
    run.pressResult();
    QCOMPARE(run.wishesBox(), QStringLiteral(" - X"));

    // Back to the wishes screen: an empty wish and another one; the box keeps the old line...
    run.flow.jumpTo(Screen::Form8);
    appendWish(run.flow.record(), "");
    appendWish(run.flow.record(), "Y");
    run.flow.jumpTo(Screen::Form7);
    QCOMPARE(run.wishesBox(), QStringLiteral(" - X"));
    // ...until the next press, which reads the wishes as they are now.
    run.pressResult();
    QCOMPARE(run.wishesBox(), QStringLiteral(" - X -  - Y"));

    removeWish(run.flow.record(), 0);
    removeWish(run.flow.record(), 0);
    removeWish(run.flow.record(), 0);
    run.pressResult();
    QCOMPARE(run.wishesBox(), QString());
  }

  void hintColoursComeFromTheSharedGenerator() {
    SummaryRun run(kCodeA);
    auto *timer = run.summary->findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *hint = run.get<ui::Cell>(QStringLiteral("Label1(3)"));
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    QCOMPARE(hint->textColour(), QColor(255, 255, 255));

    run.pressResult();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 900);
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(hint->textColour(), QColor(255, 255, 255)); // white until the first tick

    for (int tick = 0; tick < 40; ++tick) {
      HintRandom copy = programRandom();
      const Rgb expected = pickHintColour(copy);
      QVERIFY(QMetaObject::invokeMethod(run.summary, "timerTick"));
      QCOMPARE(hint->textColour(), QColor(expected.r, expected.g, expected.b));
      QVERIFY(hint->textColour() != QColor(255, 255, 255));
    }

    // Ticks go on while the screen is hidden; a later press sets the same period again.
    run.flow.jumpTo(Screen::Form8);
    QVERIFY(timer->isActive());
    run.flow.jumpTo(Screen::Form7);
    run.pressResult();
    QCOMPARE(timer->interval(), 900);
    QVERIFY(run.get(QStringLiteral("Label1(3)"))->isVisible());
  }

  // The back button, Command4, is checked with every back button in tst_messages.
  void movesOnToTheConsiderations() {
    // Straight on, no result ever asked for.
    SummaryRun run(kCodeA);
    test::click(run.get(QStringLiteral("Command3")));
    QCOMPARE(run.flow.current(), run.flow.screen(Screen::Form9));
    QVERIFY(!run.summary->isVisible());
  }

  void fifthRowHasRoomOfItsOwn() {
    SummaryRun run(kCodeA);
    const QRect client = run.summary->rect();
    std::array<QRect, ui::SummaryScreen::kGridCells> cells;
    for (int i = 0; i < ui::SummaryScreen::kGridCells; ++i) {
      cells[static_cast<std::size_t>(i)] = run.get(QStringLiteral("Label7(%1)").arg(i))->geometry();
      QVERIFY(client.contains(cells[static_cast<std::size_t>(i)]));
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
      for (std::size_t j = i + 1; j < cells.size(); ++j) QVERIFY(!cells[i].intersects(cells[j]));
    // The irregular order: row 1 from the right, the others from the left, in the stated columns.
    const std::array<int, 6> lefts{480, 2160, 3840, 5520, 7200, 8880};
    for (int c = 0; c < 6; ++c) {
      QCOMPARE(cells[static_cast<std::size_t>(5 - c)].x(), ui::pixelsOfTwips(lefts[static_cast<std::size_t>(c)]));
      for (int r = 1; r < 5; ++r)
        QCOMPARE(cells[static_cast<std::size_t>(r * 6 + c)].x(), ui::pixelsOfTwips(lefts[static_cast<std::size_t>(c)]));
    }
    QVERIFY(cells[24].top() > cells[18].bottom());

    // The controls below keep their order and horizontal places, below the whole grid, and in
    // the window.
    const QStringList below{QStringLiteral("Label1(2)"), QStringLiteral("Label8"), QStringLiteral("Label1(3)"),
                            QStringLiteral("Command3")};
    const std::array<std::pair<int, int>, 5> across{
        {{6960, 3375}, {480, 9855}, {480, 9735}, {8280, 1935}, {6480, 1695}}};
    int previousTop = cells[24].bottom();
    for (int k = 0; k < below.size(); ++k) {
      const QRect g = run.get(below[k])->geometry();
      QVERIFY2(g.top() > previousTop, qPrintable(below[k]));
      QCOMPARE(g.x(), ui::pixelsOfTwips(across[static_cast<std::size_t>(k)].first));
      QCOMPARE(g.width(), ui::pixelsOfTwips(across[static_cast<std::size_t>(k)].second));
      QVERIFY(client.contains(g));
      previousTop = g.top();
    }
    const QRect back = run.get(QStringLiteral("Command4"))->geometry();
    QCOMPARE(back.top(), run.get(QStringLiteral("Command3"))->geometry().top());
    QCOMPARE(back.x(), ui::pixelsOfTwips(6480));
    QVERIFY(client.contains(back));
  }

  void longWishesStayReadable_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length");
    QTest::newRow("one wish of 10000 characters") << 1 << 10000;
    QTest::newRow("a thousand wishes") << 1000 << 12;
  }

  void longWishesStayReadable() {
    QFETCH(int, count);
    QFETCH(int, length);
    SummaryRun run(kCodeA);
    for (int i = 0; i < count; ++i)
      appendWish(run.flow.record(), std::string(static_cast<std::size_t>(length), 'w') + std::to_string(i));
    // How quickly is the benchmark's to say; a run that crawls ends past the program's time limit.
    run.pressResult();
    run.summary->grab(); // the box is painted too
    const std::string line = wishesLine(run.flow.record().wishes);
    QCOMPARE(run.wishesBox(), QString::fromStdString(line));
    // The whole line can be reached: the box scrolls.
    auto *box = run.get<ui::WishesBox>(QStringLiteral("Label8"));
    QVERIFY(box->verticalScrollBar()->maximum() > 0);
    QCOMPARE(box->geometry(), ui::twipsRect(480, 7560 + 720, 9855, 615));
  }

  void keyboardReachesTheButtonsInReadingOrder() {
    SummaryRun run(kCodeA);
    run.summary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(run.summary));
    auto *result = run.get(QStringLiteral("Command2"));
    QCOMPARE(QApplication::focusWidget(), result);
    const QStringList order{QStringLiteral("Label8"), QStringLiteral("Command3"), QStringLiteral("Command4")};
    for (const QString &name : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), run.get(name));
    }
    // Enter on the result button asks for the result.
    result->setFocus();
    QTest::keyClick(result, Qt::Key_Return);
    QVERIFY(run.get(QStringLiteral("Label1(3)"))->isVisible());
    QVERIFY(!run.gridText(0).trimmed().isEmpty());
    QCOMPARE(accessibleName(run.get(QStringLiteral("Label8"))), u("رغباتك هي"));
  }

  // On each arrival the keyboard is where the student goes on from: the result button until a
  // result shows, then the result itself, whatever control it was left on.
  void arrivalPutsTheKeyboardWhereTheStudentGoesOn_data() {
    QTest::addColumn<AllAnswers>("answers");
    QTest::addColumn<QString>("afterResult");
    QTest::newRow("a list") << kCodeA << "Label7(0)";
    QTest::newRow("no list") << kCodeAC << "NoListNotice";
  }
  void arrivalPutsTheKeyboardWhereTheStudentGoesOn() {
    QFETCH(AllAnswers, answers);
    QFETCH(QString, afterResult);
    SummaryRun run(answers);
    const auto comeBack = [&run](const QString &leftOn) {
      run.get(leftOn)->setFocus();
      run.flow.jumpTo(Screen::Form8);
      run.flow.jumpTo(Screen::Form7);
      return QTest::qWaitForWindowActive(run.summary) ? QApplication::focusWidget() : nullptr;
    };
    QCOMPARE(comeBack(QStringLiteral("Command4")), run.get(QStringLiteral("Command2")));
    run.pressResult();
    QCOMPARE(comeBack(QStringLiteral("Command4")), run.get(afterResult));
    QCOMPARE(comeBack(QStringLiteral("Command3")), run.get(afterResult));
  }
};

QTEST_MAIN(TestSummary)
#include "tst_summary.moc"
