// The four three-quadrant result screens: their lists in the grid's places, every cell in sight,
// the wishes line built once, the hint colours and periods, the way on, and what a screen reader
// hears.

#include "ui_test_support.h"

#include "core/assessment.h"
#include "core/result.h"
#include "ui/look.h"
#include "ui/result_widgets.h"
#include "ui/three_quadrant_screen.h"
#include "ui/widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <array>

using namespace zelmora;
using ui::Screen;
using ui::ScreenFlow;

namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

using zelmora::test::accessibleName;

/// A run that opens one three-quadrant screen, as the summary's result button does.
struct ResultRun {
  ScreenFlow flow;
  ui::ScreenWindow *screen = nullptr;

  ResultRun(Screen form, std::initializer_list<const char *> wishes, double zoom = 1) {
    if (zoom != 1) {
      flow.setWorkArea(QRect(0, 0, 8000, 8000)); // room for the window at any zoom
      flow.setZoom(zoom);
    }
    for (const char *w : wishes) appendWish(flow.record(), w);
    flow.jumpTo(form);
    screen = flow.screen(form);
  }
  template <typename T = QWidget> T *get(const QString &name) { return test::control<T>(screen, name); }
  ui::ResultCell *cell(int i) { return get<ui::ResultCell>(QStringLiteral("Label7(%1)").arg(i)); }
  QString wishesBox() { return get<QPlainTextEdit>(QStringLiteral("Label8"))->toPlainText(); }
};

using Spots = QList<QPair<int, QString>>;

void addScreens() {
  QTest::addColumn<int>("form");
  QTest::addColumn<QString>("code");
  QTest::addColumn<int>("period");
  QTest::addColumn<QList<int>>("empty");
  QTest::addColumn<Spots>("spots");
  // Places of the controls that keep their horizontal place: heading, code, caption, box, hint,
  // button (left edges in twips), the right-most grid column, and the top of the first row.
  QTest::addColumn<QList<int>>("lefts");

  QTest::newRow("ABC") << static_cast<int>(Screen::Form11) << "ABC" << 900 << QList<int>{}
                       << Spots{{2, u(" قانون ")},       {23, u(" تقنية مدنية ")},   {18, u(" قسم شريعة ")},
                                {29, u(" إدارة عامة ")}, {24, u(" هندسة معمارية ")}, {71, u(" مرشد طلابي ")}}
                       << QList<int>{5400, 3960, 6960, 1080, 720, 8400, 8880, 960};
  QTest::newRow("ABD") << static_cast<int>(Screen::Form12) << "ABD" << 900 << QList<int>{70, 71}
                       << Spots{{25, u(" محاسبة ")}, {69, u(" رائد نشاط ")}}
                       << QList<int>{5160, 3720, 6720, 840, 480, 8160, 8640, 1080};
  QTest::newRow("ACD") << static_cast<int>(Screen::Form13) << "ACD" << 900
                       << QList<int>{40, 44, 45, 46, 47, 48, 49, 50, 51, 70, 71}
                       << Spots{{25, u(" تربية فنية ")}, {41, u(" هندسة كهرباء ")}}
                       << QList<int>{5280, 3840, 6840, 960, 600, 8280, 8760, 960};
  QTest::newRow("BCD") << static_cast<int>(Screen::Form14) << "BCD" << 800
                       << QList<int>{40, 46, 47, 48, 49, 50, 51, 70, 71}
                       << Spots{{25, u(" تقنية ميكانيكا - مدنية ")},
                                {44, u(" تربية فنية ")},
                                {45, u(" جيولوجيا ")},
                                {52, u(" تربية فنية ")},
                                {53, u(" جيولوجيا ")}}
                       << QList<int>{5160, 3720, 6720, 840, 480, 8160, 8640, 1080};
}

} // namespace

Q_DECLARE_METATYPE(Spots)

class TestThreeQuadrant final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { test::setUpOnce(); }

  void cellsKeepTheirSizeAtEveryZoom_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("zoom");
    for (const double zoom : {0.8, 1.5, 2.0})
      for (const Screen form : {Screen::Form11, Screen::Form14})
        QTest::addRow("%s at %g", qPrintable(ui::screenName(form)), zoom) << static_cast<int>(form) << zoom;
  }
  void cellsKeepTheirSizeAtEveryZoom() {
    QFETCH(int, form);
    QFETCH(double, zoom);
    ResultRun run(static_cast<Screen>(form), {}, zoom);
    QCOMPARE(run.cell(0)->zoom(), zoom);
    for (int i = 0; i < ui::ThreeQuadrantResultScreen::kCells; ++i) {
      ui::ResultCell *cell = run.cell(i);
      QVERIFY2(cell->textFits(), qPrintable(cell->text()));
      QVERIFY2(test::keepsStatedSizeWhereItFits(cell), qPrintable(cell->text()));
    }
  }

  void showsItsListOnceBuilt_data() { addScreens(); }
  void showsItsListOnceBuilt() {
    QFETCH(int, form);
    QFETCH(QString, code);
    QFETCH(int, period);
    QFETCH(QList<int>, empty);
    QFETCH(Spots, spots);

    ResultRun run(static_cast<Screen>(form), {"X", "", "Y"});
    QCOMPARE(run.flow.current(), run.screen);
    QCOMPARE(run.get<QLabel>(QStringLiteral("Label1(1)"))->text(), code);
    for (int i = 0; i < ui::ThreeQuadrantResultScreen::kCells; ++i) {
      ui::ResultCell *cell = run.cell(i);
      const QString entry = cell->text().trimmed();
      if (empty.contains(i)) {
        QCOMPARE(cell->text(), QString());
        QCOMPARE(accessibleName(cell), u("خانة فارغة"));
      } else {
        QVERIFY2(!entry.isEmpty() && cell->text() == QLatin1Char(' ') + entry + QLatin1Char(' '),
                 qPrintable(cell->text()));
        QCOMPARE(accessibleName(cell), entry);
        QCOMPARE(cell->toolTip(), entry);
      }
      // However long the entry, the whole of it shows, at a size still read comfortably.
      QVERIFY2(cell->textFits(), qPrintable(cell->text()));
      QVERIFY(cell->font().pointSizeF() >= 7);
      // A short name keeps its size beside a long one in its row.
      QVERIFY2(test::keepsStatedSizeWhereItFits(cell), qPrintable(cell->text()));
    }
    for (const auto &[index, text] : spots) QCOMPARE(run.cell(index)->text(), text);

    // The wishes line as it was at the first showing: an empty wish leaves its separator alone.
    QCOMPARE(run.wishesBox(), QStringLiteral(" - X -  - Y"));
    appendWish(run.flow.record(), "Z");
    run.flow.jumpTo(Screen::Form9);
    run.flow.jumpTo(static_cast<Screen>(form));
    QCOMPARE(run.wishesBox(), QStringLiteral(" - X -  - Y"));

    auto *timer = run.screen->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(timer->interval(), period);
  }

  void noWishesLeaveTheBoxEmpty() {
    ResultRun run(Screen::Form12, {});
    QCOMPARE(run.wishesBox(), QString());
    ResultRun one(Screen::Form13, {"طبيب"});
    QCOMPARE(one.wishesBox(), u(" - طبيب"));
  }

  void everyCellHasAPlaceInSight_data() { addScreens(); }
  void everyCellHasAPlaceInSight() {
    QFETCH(int, form);
    QFETCH(QList<int>, lefts);
    const bool abcOrAcd = form == static_cast<int>(Screen::Form11) || form == static_cast<int>(Screen::Form13);
    ResultRun run(static_cast<Screen>(form), {});
    const QRect client = run.screen->rect();

    std::array<QRect, ui::ThreeQuadrantResultScreen::kCells> cells;
    for (int i = 0; i < ui::ThreeQuadrantResultScreen::kCells; ++i) {
      cells[static_cast<std::size_t>(i)] = run.cell(i)->geometry();
      QVERIFY(client.contains(cells[static_cast<std::size_t>(i)]));
    }
    // Neighbours may share their one-pixel border line, nothing more.
    for (std::size_t i = 0; i < cells.size(); ++i)
      for (std::size_t j = i + 1; j < cells.size(); ++j) {
        const QRect both = cells[i].intersected(cells[j]);
        QVERIFY2(both.isEmpty() || both.width() <= 1 || both.height() <= 1,
                 qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
      }

    // Rows read right to left in the six columns 1560 twips apart: the top-left corners of a
    // row's six cells in reading order, and where they belong on the row of its first cell.
    const auto rowCorners = [&](int first, int step) {
      QList<QPoint> corners;
      for (int place = 0; place < 6; ++place)
        corners << cells[static_cast<std::size_t>(first + step * place)].topLeft();
      return corners;
    };
    const auto columnsOn = [&](int first) {
      QList<QPoint> corners;
      for (int place = 0; place < 6; ++place)
        corners << QPoint(ui::pixelsOfTwips(lefts[6] - place * 1560), cells[static_cast<std::size_t>(first)].y());
      return corners;
    };
    QCOMPARE(rowCorners(0, 1), columnsOn(0));
    // The nine fixed rows stand at their stated tops, 600 twips apart; the three further rows
    // follow below the ninth at the same pitch, in the order of the rows they belong with.
    const int row4 = abcOrAcd ? 23 : 29, further4 = abcOrAcd ? 29 : 23;
    const int row8 = abcOrAcd ? 36 : 30, further8 = abcOrAcd ? 30 : 36;
    const int row9 = abcOrAcd ? 66 : 60, further9 = abcOrAcd ? 60 : 66;
    QCOMPARE(rowCorners(row4, -1), columnsOn(row4));
    QCOMPARE(rowCorners(further4, -1), columnsOn(further4));
    QCOMPARE(rowCorners(row8, 1), columnsOn(row8));
    QCOMPARE(rowCorners(further8, 1), columnsOn(further8));
    QCOMPARE(rowCorners(row9, 1), columnsOn(row9));
    QCOMPARE(rowCorners(further9, 1), columnsOn(further9));
    const std::array<int, 12> rowFirsts{0, 11, 17, row4, 59, 48, 42, row8, row9, further4, further8, further9};
    for (std::size_t r = 0; r < rowFirsts.size(); ++r)
      QCOMPARE(cells[static_cast<std::size_t>(rowFirsts[r])].y(),
               ui::pixelsOfTwips(lefts[7] + 600 * static_cast<int>(r)));

    // Heading and code keep their places; the controls below the grid keep their order and
    // horizontal places, below every cell and inside the window.
    QCOMPARE(run.get(QStringLiteral("Label1(0)"))->x(), ui::pixelsOfTwips(lefts[0]));
    QCOMPARE(run.get(QStringLiteral("Label1(1)"))->x(), ui::pixelsOfTwips(lefts[1]));
    int gridBottom = 0;
    for (const QRect &c : cells) gridBottom = std::max(gridBottom, c.bottom());
    const QStringList below{QStringLiteral("Label1(2)"), QStringLiteral("Label8"), QStringLiteral("Label1(3)"),
                            QStringLiteral("Command3")};
    const std::array<int, 4> widths{3375, 9255, 9735, 1935};
    int previousTop = gridBottom;
    for (int k = 0; k < below.size(); ++k) {
      const QRect g = run.get(below[k])->geometry();
      QVERIFY2(g.top() > previousTop, qPrintable(below[k]));
      QCOMPARE(g.x(), ui::pixelsOfTwips(lefts[2 + k]));
      QCOMPARE(g.width(), ui::pixelsOfTwips(widths[static_cast<std::size_t>(k)]));
      QVERIFY(client.contains(g));
      previousTop = g.top();
    }
  }

  void hintIsWhiteThenDrawnFromTheSharedGenerator() {
    ResultRun run(Screen::Form14, {});
    auto *hint = run.get<ui::Cell>(QStringLiteral("Label1(3)"));
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->textColour(), QColor(255, 255, 255));
    for (int tick = 0; tick < 40; ++tick) {
      HintRandom copy = programRandom();
      const Rgb expected = pickHintColour(copy);
      QVERIFY(QMetaObject::invokeMethod(run.screen, "timerTick"));
      QCOMPARE(hint->textColour(), QColor(expected.r, expected.g, expected.b));
      QVERIFY(hint->textColour() != QColor(255, 255, 255));
    }
  }

  void hintTicksOnItsOwn() {
    // The real timer, briefly: the colour leaves white without anyone calling the tick.
    ResultRun run(Screen::Form11, {});
    auto *hint = run.get<ui::Cell>(QStringLiteral("Label1(3)"));
    QTRY_VERIFY_WITH_TIMEOUT(hint->textColour() != QColor(255, 255, 255), 3000);
  }

  void leadsOnToTheConsiderations() {
    ResultRun run(Screen::Form12, {});
    run.screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(run.screen));
    auto *matters = run.get<QPushButton>(QStringLiteral("Command3"));
    QCOMPARE(QApplication::focusWidget(), matters);
    QTest::keyClick(matters, Qt::Key_Return);
    QCOMPARE(run.flow.current(), run.flow.screen(Screen::Form9));
    QVERIFY(!run.screen->isVisible());
  }
};

QTEST_MAIN(TestThreeQuadrant)
#include "tst_three_quadrant.moc"
