// Every way of ticking a box goes through the same rule: the mouse, Space, a digit key, and the
// accessibility actions a screen reader, a switch or voice control use (Toggle and Press). Each
// way must leave the same boxes ticked and show the same total or counters; a refused pick stays
// unticked whichever way it came.

#include <QPushButton> // the message box helper needs the complete button type

#include "ui_test_support.h"

#include "core/assessment.h"

#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

using namespace zelmora;
using test::accessible;
using test::click;
using test::control;
using test::MessageAnswerer;
using ui::Screen;

namespace {

enum class Way { Mouse, Space, Digit, Toggle, Press };

QString wayName(Way way) {
  switch (way) {
  case Way::Mouse: return QStringLiteral("mouse");
  case Way::Space: return QStringLiteral("Space");
  case Way::Digit: return QStringLiteral("digit key");
  case Way::Toggle: return QStringLiteral("accessible Toggle");
  case Way::Press: return QStringLiteral("accessible Press");
  }
  return {};
}

/// Ticks (or unticks) `box` the way given. A Press is a click animated over a moment: it waits
/// for the click, and for a message box it opens to be answered.
bool tick(QAbstractButton *box, Way way) {
  switch (way) {
  case Way::Mouse: click(box); return true;
  case Way::Space:
  case Way::Digit: {
    if (!QTest::qWaitForWindowActive(box->window())) return false;
    box->setFocus(Qt::TabFocusReason);
    if (!box->hasFocus()) return false;
    if (way == Way::Space)
      QTest::keyClick(box, Qt::Key_Space);
    else
      QTest::keyClick(box, box->text().trimmed().at(0).toLatin1());
    return true;
  }
  case Way::Toggle:
  case Way::Press: {
    QAccessibleActionInterface *actions = accessible(box)->actionInterface();
    if (!actions) return false;
    QSignalSpy clicked(box, &QAbstractButton::clicked);
    actions->doAction(way == Way::Toggle ? QAccessibleActionInterface::toggleAction()
                                         : QAccessibleActionInterface::pressAction());
    if (way == Way::Press) return clicked.wait(5000) || clicked.count() == 1;
    return true;
  }
  }
  return false;
}

int boxArray(Rating r) { return r == Rating::Zero ? 1 : r == Rating::One ? 2 : 3; }

QAbstractButton *ratingBox(QWidget *screen, int row, Rating r) {
  return control<QAbstractButton>(screen, QStringLiteral("Check%1(%2)").arg(boxArray(r)).arg(row));
}

/// Row 1's answer as the boxes show it ('-' none, '!' more than one) and as the test holds it.
QString rowShown(QWidget *screen) {
  QString shown;
  for (Rating r : kRatings)
    if (ratingBox(screen, 0, r)->isChecked()) shown += QString::number(ratingValue(r));
  return shown.isEmpty() ? QStringLiteral("-") : shown.size() > 1 ? QStringLiteral("!") : shown;
}
QString rowHeld(const StatementTest &test) {
  return test.answer(0) ? QString::number(ratingValue(*test.answer(0))) : QStringLiteral("-");
}

// Each group is one box array: A Check2, B Check4, C Check3, D Check1.
QAbstractButton *sheetBox(QWidget *screen, Quadrant group, int item) {
  static constexpr std::array<int, 4> kArray{2, 4, 3, 1};
  return control<QAbstractButton>(screen, QStringLiteral("Check%1(%2)").arg(kArray[quadrantIndex(group)]).arg(item));
}

QStringList counters(QWidget *screen) {
  QStringList shown;
  for (const char *name : {"Aa", "Bb", "Cc", "Dd", "TOTAL"})
    shown << control<QLabel>(screen, QString::fromLatin1(name))->text();
  return shown;
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(QList<Rating>)

class TickingTest final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { test::setUpOnce(); }

  // Row 1 of test A, ticked in turn by the same way each time.
  void ratingRowTicksTheSameEveryWay_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QList<Rating>>("ticks");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("total");
    const struct {
      const char *name;
      QList<Rating> ticks;
      const char *answer;
      const char *total;
      bool byDigit; // a digit names a rating: pressed again it keeps it, so it cannot take one back
    } cases[]{
        {"3 then 0", {Rating::Three, Rating::Zero}, "0", "0", true},
        {"1 then 3", {Rating::One, Rating::Three}, "3", "3", true},
        {"3 twice takes it back", {Rating::Three, Rating::Three}, "-", "0", false},
    };
    for (const auto &c : cases)
      for (Way way : {Way::Mouse, Way::Space, Way::Digit, Way::Toggle, Way::Press}) {
        if (way == Way::Digit && !c.byDigit) continue;
        QTest::addRow("%s, %s", c.name, qPrintable(wayName(way)))
            << way << c.ticks << QString::fromLatin1(c.answer) << QString::fromLatin1(c.total);
      }
  }
  void ratingRowTicksTheSameEveryWay() {
    QFETCH(Way, way);
    QFETCH(QList<Rating>, ticks);
    QFETCH(QString, answer);
    QFETCH(QString, total);
    ui::ScreenFlow flow;
    flow.jumpTo(Screen::Form1);
    QWidget *screen = flow.current();
    for (Rating r : ticks) {
      QVERIFY(tick(ratingBox(screen, 0, r), way));
      QCOMPARE(rowShown(screen), rowHeld(flow.record().tests[0]));
    }
    QCOMPARE(rowShown(screen), answer);
    QCOMPARE(rowHeld(flow.record().tests[0]), answer);
    QCOMPARE(control<QLabel>(screen, QStringLiteral("Label3"))->text(), total);
    for (Rating r : kRatings)
      QCOMPARE(accessible(ratingBox(screen, 0, r))->state().checked, answer == QString::number(ratingValue(r)));
    auto *notice = screen->findChild<QWidget *>(QStringLiteral("SpokenNotice"));
    QVERIFY(notice);
    QVERIFY2(notice->accessibleName().endsWith(QStringLiteral(": ") + total), qPrintable(notice->accessibleName()));
  }

  // The subject sheet: a pick, a pick taken back, and an eleventh pick after ten made by mouse.
  void sheetCountsTheSameEveryWay_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("tenFirst");
    QTest::addColumn<int>("times"); // how often the box is ticked
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("refusals");
    const struct {
      const char *name;
      bool tenFirst;
      int times;
      bool ticked;
      QStringList shown;
      int refusals;
    } cases[]{
        {"a pick", false, 1, true, QStringList{{}, {}, {}, QStringLiteral("1"), QStringLiteral("1")}, 0},
        {"a pick taken back", false, 2, false, QStringList{{}, {}, {}, QStringLiteral("0"), QStringLiteral("0")}, 0},
        {"an eleventh pick", true, 1, false,
         QStringList{QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("0"),
                     QStringLiteral("10")},
         1},
    };
    for (const auto &c : cases)
      for (Way way : {Way::Mouse, Way::Space, Way::Toggle, Way::Press})
        QTest::addRow("%s, %s", c.name, qPrintable(wayName(way)))
            << way << c.tenFirst << c.times << c.ticked << c.shown << c.refusals;
  }
  void sheetCountsTheSameEveryWay() {
    QFETCH(Way, way);
    QFETCH(bool, tenFirst);
    QFETCH(int, times);
    QFETCH(bool, ticked);
    QFETCH(QStringList, shown);
    QFETCH(int, refusals);
    ui::ScreenFlow flow;
    flow.jumpTo(Screen::Form5);
    QWidget *screen = flow.current();
    if (tenFirst) {
      for (int i = 0; i < 4; ++i) click(sheetBox(screen, Quadrant::A, i));
      for (int i = 0; i < 4; ++i) click(sheetBox(screen, Quadrant::B, i));
      for (int i = 0; i < 2; ++i) click(sheetBox(screen, Quadrant::C, i));
    }
    QAbstractButton *box = sheetBox(screen, Quadrant::D, 9); // on the window row, outside its frame
    MessageAnswerer ok(QMessageBox::Ok);
    for (int i = 0; i < times; ++i) QVERIFY(tick(box, way));
    QTRY_COMPARE(ok.count(), refusals);
    QCOMPARE(box->isChecked(), ticked);
    QCOMPARE(flow.record().subjects.isOn(Quadrant::D, 9), ticked);
    QCOMPARE(accessible(box)->state().checked, ticked);
    QCOMPARE(counters(screen), shown);
    // The sheet holds what it shows: going on and coming back shows the same.
    flow.jumpTo(Screen::Form6);
    flow.jumpTo(Screen::Form5);
    QCOMPARE(box->isChecked(), ticked);
    QCOMPARE(counters(screen), shown);
  }
};

QTEST_MAIN(TickingTest)
#include "tst_ticking.moc"
