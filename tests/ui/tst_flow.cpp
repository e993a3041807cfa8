// The walk through the whole wizard, by real clicks and keys: credits to the end of the program.

#include "ui_test_support.h"

#include "content/screen_texts.h"
#include "core/assessment.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <QTest>
#include <algorithm>
#include <set>

using namespace zelmora;
using zelmora::test::click;
using zelmora::test::control;

// Each private slot is run by Qt Test as one test case, in order, and builds its own ScreenFlow,
// so no flow state carries from one case to the next; initTestCase runs before all of them.
class FlowTest final : public QObject {
  Q_OBJECT

private:
  /// The name of the screen the flow shows now, for the test to compare; "nothing" when none.
  static QString shown(const ui::ScreenFlow &flow) {
    const QWidget *now = flow.current();
    return now ? now->objectName() : QStringLiteral("nothing");
  }

  // Counts the shown top-level windows named "Form…". The walks use it to check that each move
  // hides the screen it leaves (exactly 1) and that the end hides everything (0).
  static int visibleScreens() {
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName().startsWith(QStringLiteral("Form"))) ++n;
    return n;
  }

private slots:
  void initTestCase() { zelmora::test::setUpOnce(); }

  void mouseWalkFromCreditsToTheEnd() {
    ui::ScreenFlow flow;
    flow.start();
    // start() shows the credits at once; the instructions only replace them when the credits'
    // timer fires, which the next line waits up to 3000 ms for.
    QCOMPARE(shown(flow), QStringLiteral("Form10"));
    QTRY_COMPARE_WITH_TIMEOUT(shown(flow), QStringLiteral("Form15"), 3000);
    QCOMPARE(visibleScreens(), 1);
    click(control<QAbstractButton>(flow.current(), QStringLiteral("Command1")));

    const ui::Screen tests[] = {ui::Screen::Form1, ui::Screen::Form2, ui::Screen::Form3, ui::Screen::Form4};
    for (const ui::Screen t : tests) {
      QCOMPARE(shown(flow), ui::screenName(t));
      QWidget *screen = flow.current();
      // Rows rated 3, 1 and 0 in turn.
      for (int row = 0; row < 10; ++row) {
        // With ten rows, rows 0, 3, 6 and 9 take Check3, rows 1, 4 and 7 take Check2, and rows 2,
        // 5 and 8 take Check1.
        const QString box = row % 3 == 0   ? QStringLiteral("Check3(%1)")
                            : row % 3 == 1 ? QStringLiteral("Check2(%1)")
                                           : QStringLiteral("Check1(%1)");
        click(control<QAbstractButton>(screen, box.arg(row)));
      }
      // Command2 moves the test forward. The count below then proves the screen just left was
      // hidden, not left behind the next one.
      click(control<QAbstractButton>(screen, QStringLiteral("Command2")));
      QCOMPARE(visibleScreens(), 1);
    }

    // Subjects: six of group A, four of group B; jobs: ten of group B.
    QCOMPARE(shown(flow), QStringLiteral("Form5"));
    QWidget *subjects = flow.current();
    // Check2 boxes 0–5 give the six group-A subjects and Check4 boxes 0–3 give the four group-B
    // ones, so the record holds both groups.
    for (int i = 0; i < 6; ++i) click(control<QAbstractButton>(subjects, QStringLiteral("Check2(%1)").arg(i)));
    for (int i = 0; i < 4; ++i) click(control<QAbstractButton>(subjects, QStringLiteral("Check4(%1)").arg(i)));
    click(control<QAbstractButton>(subjects, QStringLiteral("Command2")));
    QCOMPARE(shown(flow), QStringLiteral("Form6"));
    QWidget *jobs = flow.current();
    for (int i = 0; i < 10; ++i) click(control<QAbstractButton>(jobs, QStringLiteral("Check4(%1)").arg(i)));
    click(control<QAbstractButton>(jobs, QStringLiteral("Command2")));

    QCOMPARE(shown(flow), QStringLiteral("Form8"));
    QWidget *wishes = flow.current();
    auto *entry = control<QLineEdit>(wishes, QStringLiteral("Text1"));
    // keyClicks drops letters outside Latin-1: type the Arabic wish key by key.
    for (const QChar c : QString::fromUtf8("طبيب"))
      QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Return adds the typed text to the record's wishes; the next line checks this before Command1
    // leaves the screen.
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(flow.record().wishes, std::vector<std::string>{"طبيب"});
    click(control<QAbstractButton>(wishes, QStringLiteral("Command1")));

    // Each test gives 3+1+0+3+1+0+3+1+0+3 = 15; B also has 4 subjects and 10 jobs: code B.
    QCOMPARE(shown(flow), QStringLiteral("Form7"));
    QWidget *summary = flow.current();
    QCOMPARE(control<QLabel>(summary, QStringLiteral("Mmax"))->text(), QStringLiteral("B"));
    // 29 is B's 15 from the four tests plus its 4 subjects and 10 jobs: 15 + 4 + 10.
    QCOMPARE(control<QLabel>(summary, QStringLiteral("TD(1)"))->text(), QStringLiteral("29"));
    // Command2 keeps the summary shown, and afterwards Label7(26) must hold the detail text;
    // Command3 then moves on to Form9.
    click(control<QAbstractButton>(summary, QStringLiteral("Command2")));
    QCOMPARE(control<QLabel>(summary, QStringLiteral("Label7(26)"))->text(), QString::fromUtf8(" تفصيل وخياطة "));
    click(control<QAbstractButton>(summary, QStringLiteral("Command3")));

    QCOMPARE(shown(flow), QStringLiteral("Form9"));
    click(control<QAbstractButton>(flow.current(), QStringLiteral("Command1")));
    QCOMPARE(shown(flow), QStringLiteral("Form16"));
    // The farewell screen does not end the run when it appears; the end comes only from its timer,
    // within 3000 ms, after which no screen is left visible.
    QVERIFY(!flow.hasEnded());
    QTRY_VERIFY_WITH_TIMEOUT(flow.hasEnded(), 3000);
    QCOMPARE(visibleScreens(), 0);
  }

  void keyboardAloneReachesTheSummary() {
    ui::ScreenFlow flow;
    flow.start();
    // Jumping to the instructions right after start() skips the wait for the credits' timer.
    flow.jumpTo(ui::Screen::Form15);
    QCOMPARE(shown(flow), QStringLiteral("Form15"));
    QWidget *instructions = flow.current();
    // Making the screen the active window is what gives it a focus widget; QTRY waits because
    // focus arrives through queued events.
    QApplication::setActiveWindow(instructions);
    QTRY_VERIFY(instructions->focusWidget());
    QTest::keyClick(instructions->focusWidget(), Qt::Key_Return);

    const ui::Screen tests[] = {ui::Screen::Form1, ui::Screen::Form2, ui::Screen::Form3, ui::Screen::Form4};
    for (const ui::Screen t : tests) {
      QCOMPARE(shown(flow), ui::screenName(t));
      QWidget *screen = flow.current();
      QApplication::setActiveWindow(screen);
      // Reading order: each row's boxes right to left ("0", "1", "3"), rows top to bottom.
      QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>(screen, QStringLiteral("Check1(0)")));
      // Per row: Space on Check1, then three Tabs go through Check2(row) and Check3(row) to
      // Check1(row + 1). After row 9 the third Tab reaches Command2, which the check after the
      // loop expects.
      for (int row = 0; row < 10; ++row) {
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Check1(%1)").arg(row));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        for (int k = 0; k < 3; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    for (const ui::Screen sheet : {ui::Screen::Form5, ui::Screen::Form6}) {
      QCOMPARE(shown(flow), ui::screenName(sheet));
      QWidget *screen = flow.current();
      QApplication::setActiveWindow(screen);
      QTRY_VERIFY(QApplication::focusWidget());
      // Ten boxes in reading order, then on to the next button.
      for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      // canProceed on the record's subjects or jobs shows that the ten Space presses reached the
      // record, not just the boxes.
      QVERIFY(canProceed(sheet == ui::Screen::Form5 ? flow.record().subjects : flow.record().jobs));
      while (QApplication::focusWidget()->objectName() != QStringLiteral("Command2"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QCOMPARE(shown(flow), QStringLiteral("Form8"));
    QWidget *wishes = flow.current();
    QApplication::setActiveWindow(wishes);
    QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>(wishes, QStringLiteral("Text1")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("pilot"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    while (QApplication::focusWidget()->objectName() != QStringLiteral("Command1"))
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(shown(flow), QStringLiteral("Form7"));
    QCOMPARE(flow.record().wishes, std::vector<std::string>{"pilot"});
  }

  void closingAnyScreenEndsTheProgram_data() {
    QTest::addColumn<int>("screen");
    // One data row per screen value 0 to 15, each named by screenName of that value.
    for (int s = 0; s < 16; ++s) QTest::newRow(qPrintable(ui::screenName(static_cast<ui::Screen>(s)))) << s;
  }

  void closingAnyScreenEndsTheProgram() {
    QFETCH(int, screen);
    ui::ScreenFlow flow;
    flow.start();
    const auto target = static_cast<ui::Screen>(screen);
    // start() already shows Form10, so only the other screens need jumpTo.
    if (target != ui::Screen::Form10) flow.jumpTo(target);
    QWidget *w = flow.current();
    QVERIFY(w);
    QCOMPARE(w->objectName(), ui::screenName(target));
    w->close();
    // The end is checked straight after close(), with no event loop run, so it must happen inside
    // the close itself.
    QVERIFY(flow.hasEnded());
    QCOMPARE(visibleScreens(), 0);
    // Nothing moves after the end, not even a late timer.
    zelmora::test::tickEveryTimer(w);
    QCOMPARE(visibleScreens(), 0);
  }

  // Every row of the transition table, followed through the flow as the screen asks for it. A
  // row that asks the back question is walked twice: No stays, Yes moves.
  void everyMoveOfTheTableIsFollowed_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("yes");
    const auto table = ui::transitionTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
      const ui::Move &m = table[i];
      const QString name =
          QStringLiteral("%1 %2%3")
              .arg(ui::screenName(m.from))
              .arg(static_cast<int>(m.intent))
              .arg(m.code ? QStringLiteral(" ") + QString::fromUtf8(threeQuadrantCode(*m.code)) : QString());
      // A row that asks the back question gets an extra "no" case, added before the "yes" case
      // that every row gets.
      if (m.asksBack) QTest::newRow(qPrintable(name + QStringLiteral(" no"))) << static_cast<int>(i) << false;
      QTest::newRow(qPrintable(name)) << static_cast<int>(i) << true;
    }
  }

  void everyMoveOfTheTableIsFollowed() {
    QFETCH(int, row);
    QFETCH(bool, yes);
    const ui::Move &move = ui::transitionTable()[static_cast<std::size_t>(row)];
    ui::ScreenFlow flow;
    // jumpTo without start(): the screen under test is shown directly, with no credits timer
    // running.
    flow.jumpTo(move.from);
    ui::ScreenWindow *from = flow.current();
    QVERIFY(from);
    // The spy is made before the request is emitted so that the one ended signal is counted.
    QSignalSpy ended(&flow, &ui::ScreenFlow::ended);
    // Every message box opened while the answerer lives is answered with Yes or No; count() and
    // seen() record what was asked.
    test::MessageAnswerer answerer(yes ? QMessageBox::Yes : QMessageBox::No);
    switch (move.intent) {
    case ui::Intent::Forward: emit from->forwardRequested(); break;
    case ui::Intent::Back: emit from->backRequested(); break;
    case ui::Intent::Result: emit from->resultRequested(*move.code); break;
    case ui::Intent::End: emit from->endRequested(); break;
    }
    // Only rows marked asksBack may put a question; every other move happens without one.
    QCOMPARE(answerer.count(), move.asksBack ? 1 : 0);
    if (move.asksBack) QCOMPARE(answerer.seen()->text, QString::fromUtf8(content::kGoBackQuestion));
    // Answering No must leave the same window current and still visible. A Yes move with no
    // destination must end the run exactly once.
    if (!yes) {
      QCOMPARE(flow.current(), from);
      QVERIFY(from->isVisible());
    } else if (move.to) {
      QCOMPARE(shown(flow), ui::screenName(*move.to));
      QVERIFY(!from->isVisible());
      QCOMPARE(visibleScreens(), 1);
    } else {
      QVERIFY(flow.hasEnded());
      QCOMPARE(ended.count(), 1);
      QCOMPARE(visibleScreens(), 0);
    }
  }

  // The table as a whole: one answer per request, every screen reachable from the credits, and
  // every back button leading to the screen that leads here.
  void theTableIsOneWizard() {
    const auto table = ui::transitionTable();
    // Reachability is found by repeatedly following every non-Back move that has a destination and
    // starts from a screen already reached. The loop stops once a full pass adds nothing, and all
    // 16 screens must then be in the set.
    std::set<ui::Screen> reached{ui::Screen::Form10};
    for (bool grew = true; grew;) {
      grew = false;
      for (const ui::Move &m : table)
        if (m.intent != ui::Intent::Back && m.to && reached.count(m.from) && reached.insert(*m.to).second) grew = true;
    }
    QCOMPARE(reached.size(), std::size_t{16});
    for (std::size_t i = 0; i < table.size(); ++i) {
      const ui::Move &m = table[i];
      // No two rows may share the same from screen, intent and code, so each request has at most
      // one answer.
      for (std::size_t j = i + 1; j < table.size(); ++j)
        QVERIFY(!(table[j].from == m.from && table[j].intent == m.intent && table[j].code == m.code));
      QCOMPARE(m.asksBack, m.intent == ui::Intent::Back);
      if (m.intent != ui::Intent::Back) continue;
      // Each Back row from X to Y needs a Forward row from Y to X.
      QVERIFY(std::any_of(table.begin(), table.end(), [&](const ui::Move &f) {
        return f.intent == ui::Intent::Forward && f.from == *m.to && f.to == m.from;
      }));
    }
  }

  // Only the screen shown can move the student: a request from a screen already left, or one no
  // row answers, changes nothing.
  void onlyTheScreenShownMoves() {
    ui::ScreenFlow flow;
    flow.jumpTo(ui::Screen::Form1);
    // first is kept after the flow moves on, so its signals stand for a request from a screen
    // already left.
    ui::ScreenWindow *first = flow.current();
    flow.jumpTo(ui::Screen::Form2);
    // The flow is on Form2, so the stale screen's request must not move it.
    emit first->forwardRequested();
    QCOMPARE(shown(flow), QStringLiteral("Form2"));
    test::MessageAnswerer answerer(QMessageBox::Yes);
    emit first->backRequested();
    // The back question is never put for a stale screen's request.
    QCOMPARE(answerer.count(), 0);
    // Form2 is shown, but a result request and an end request from it must leave Form2 shown and
    // the run not ended.
    emit flow.current()->resultRequested(ThreeQuadrantScreen::Abc);
    emit flow.current()->endRequested();
    QCOMPARE(shown(flow), QStringLiteral("Form2"));
    QVERIFY(!flow.hasEnded());
  }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every slot of
// FlowTest.
QTEST_MAIN(FlowTest)
#include "tst_flow.moc"
