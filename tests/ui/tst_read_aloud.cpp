// The read-aloud mode: what is said, in order, through a recording speaker; that a key stops the
// speech; the notice when nothing can be heard; the help window F1 opens.

#include <QPushButton> // before the support header, which needs it complete

#include "ui_test_support.h"

#include "answers.h"
#include "content/catalogues.h"
#include "content/help_texts.h"
#include "content/screen_texts.h"
#include "content/spoken.h"
#include "content/statements.h"
#include "ui/engine_speaker.h"
#include "ui/help_window.h"
#include "ui/look.h"
#include "ui/read_aloud.h"
#include "ui/speaker.h"
#include "ui/speech_module.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace zelmora;
using ui::Screen;
using ui::toQString;
using zelmora::test::control;

namespace {

/// Keeps what the mode says, and each stop, in order.
class RecordingSpeaker final : public ui::Speaker {
public:
  static inline const QString kStop = QStringLiteral("<stop>");
  void enqueue(const QString &text) override { said << text; }
  void stop() override { said << kStop; }
  void setRate(double rate) override { rates << rate; }
  void failNow() { emit unavailable(); }

  /// What was said since the last stop (the stop left out).
  QStringList sinceStop() const {
    const qsizetype at = said.lastIndexOf(kStop);
    return at < 0 ? said : said.mid(at + 1);
  }

  QStringList said;
  QList<double> rates;
};

QString fixed(std::string_view text) { return ui::pronounced(toQString(text)).simplified(); }
/// What the mode says for a control's accessible name.
QString heard(QWidget *control) { return ui::pronounced(test::accessibleName(control)).simplified(); }
/// A fixed text as the catalogue says it is read aloud.
QString spoken(std::string_view text) { return toQString(content::spokenForm(text)).simplified(); }

/// Back to `screen` after a box over it closed, as the window manager does (the offscreen platform
/// gives the keyboard to no window then).
void backTo(QWidget *screen) {
  screen->activateWindow();
  if (!QTest::qWaitForWindowActive(screen))
    test::stop(QStringLiteral("%1 never became active").arg(screen->objectName()));
}

/// Presses `key` where the keyboard is.
void press(const QKeySequence &key) {
  if (!QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }))
    test::stop(QStringLiteral("no window has the keyboard"));
  QWidget *to = QApplication::focusWidget();
  if (!to) to = QApplication::activeWindow();
  QTest::keyClick(to, key[0].key(), key[0].keyboardModifiers());
}

/// A run with the mode on, the speaker recording.
struct Run {
  RecordingSpeaker speaker;
  ui::ScreenFlow flow;
  ui::ReadAloud readAloud{flow, speaker};

  QWidget *reach(Screen which) {
    flow.jumpTo(which);
    QWidget *screen = flow.screen(which);
    if (!QTest::qWaitForWindowActive(screen))
      test::stop(QStringLiteral("%1 never became active").arg(screen->objectName()));
    return screen;
  }
  void switchOn() {
    press(ui::ReadAloud::kSwitchKey);
    if (!readAloud.isOn()) test::stop(QStringLiteral("the read-aloud key did not switch the mode on"));
  }
};

} // namespace

class ReadAloudTest final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { test::setUpOnce(); }

  void offUntilTheKeyAndThenReadsTheScreenInFront() {
    Run run;
    QWidget *instructions = run.reach(Screen::Form15);
    QVERIFY(run.speaker.said.isEmpty());
    run.switchOn();
    // The mode says it is on, then the screen as if just reached: title, instructions, then the
    // button in focus.
    const QStringList said = run.speaker.sinceStop();
    QCOMPARE(said.value(0), fixed(content::kSpokenReadAloudOn));
    QCOMPARE(said.value(1), fixed(content::kSpokenInstructionsTitle));
    QVERIFY2(said.join(QLatin1Char(' ')).contains(fixed(content::kInstructionsBox).left(20)),
             qPrintable(said.join(QLatin1String(" | "))));
    QCOMPARE(said.last(), heard(control<QWidget>(instructions, QStringLiteral("Command1"))));
    // Off again: stopped, and silent from then on.
    press(ui::ReadAloud::kSwitchKey);
    QVERIFY(!run.readAloud.isOn());
    QCOMPARE(run.speaker.said.last(), RecordingSpeaker::kStop);
    const qsizetype before = run.speaker.said.size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(run.speaker.said.size(), before);
  }

  void testAReadsEachStatementWithItsNumberAndEachKeyStopsFirst() {
    Run run;
    run.reach(Screen::Form15);
    run.switchOn();
    // Start: the key stops the instructions, then test A speaks from its title.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QWidget *testA = run.flow.screen(Screen::Form1);
    QTRY_VERIFY(testA && testA->isActiveWindow());
    QVERIFY(run.speaker.said.count(RecordingSpeaker::kStop) > 1);
    const content::StatementTestText &text = content::kStatementTests[0];
    QStringList expected{fixed(text.title)};
    for (std::string_view line : content::kLegendLines) expected << fixed(line);
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first && first->window() == testA);
    expected << fixed(content::kSpokenStatementNumber) + QStringLiteral(" 1") << spoken(text.statements[0])
             << heard(first);
    QCOMPARE(run.speaker.sinceStop(), expected);

    // Every statement of the test, with its number, as the digits go down the rows: a row's
    // statement once, as the focus reaches it.
    for (int row = 0; row < StatementTest::kRows; ++row) {
      const qsizetype stops = run.speaker.said.count(RecordingSpeaker::kStop);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
      // The digit stops what was said and ticks the row's 3 (its total is said); the focus goes
      // on to the next row's 3, whose statement is read with its number.
      QVERIFY(run.speaker.said.count(RecordingSpeaker::kStop) > stops);
      const QStringList said = run.speaker.sinceStop();
      QVERIFY2(said.value(0).startsWith(fixed(content::kSpokenTotalOf)), qPrintable(said.join(QLatin1String(" | "))));
      QVERIFY2(said.value(0).endsWith(QStringLiteral(": %1").arg(3 * (row + 1))), qPrintable(said.value(0)));
      if (row + 1 == StatementTest::kRows) {
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(testA, QStringLiteral("Command2")));
        break;
      }
      QCOMPARE(QApplication::focusWidget(), control<QWidget>(testA, QStringLiteral("Check3(%1)").arg(row + 1)));
      QCOMPARE(said.value(1), fixed(content::kSpokenStatementNumber) + QStringLiteral(" %1").arg(row + 2));
      QCOMPARE(said.value(2), spoken(text.statements[static_cast<std::size_t>(row + 1)]));
    }
  }

  void aRefusalIsReadWithItsButtonAndTheScreenIsNotReadAgain() {
    Run run;
    QWidget *testA = run.reach(Screen::Form1);
    run.switchOn();
    auto *next = control<QAbstractButton>(testA, QStringLiteral("Command2"));
    next->setFocus();
    run.speaker.said.clear();
    // What is said once the box has the keyboard; then it is answered.
    QStringList inBox;
    const test::ExpectBoxes expected;
    QTimer answer;
    answer.setInterval(1);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box || !box->isActiveWindow() || QApplication::focusWidget() == nullptr) return;
      inBox = run.speaker.sinceStop();
      box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    QTest::keyClick(next, Qt::Key_Space);
    QTRY_VERIFY(!inBox.isEmpty());
    QCOMPARE(inBox.value(0), spoken(content::kIncompleteMessage));
    QCOMPARE(inBox.value(1), fixed(content::kBoxOk));
    // Back on the screen, only the control in focus is read, not the screen from its title.
    backTo(testA);
    QVERIFY(!run.speaker.said.contains(fixed(content::kStatementTests[0].title)));
  }

  void sheetsSummaryAndConsiderationsSayWhatAPressChanges() {
    Run run;
    QVERIFY(test::answer(run.flow.record(), test::kCodeA));
    QWidget *summary = run.reach(Screen::Form7);
    run.switchOn();
    QVERIFY(run.speaker.sinceStop().contains(fixed(content::kSpokenSummaryTitle)));
    auto *result = control<QAbstractButton>(summary, QStringLiteral("Command2"));
    result->setFocus();
    QTest::keyClick(result, Qt::Key_Space);
    // The top code, then the recommended specialisations, then the hint that shows with them.
    const QString said = run.speaker.sinceStop().join(QLatin1Char(' '));
    QVERIFY2(said.contains(fixed(content::kSpokenResultIs)), qPrintable(said));
    QVERIFY2(said.contains(fixed(content::kHintLine)), qPrintable(said));

    // A pick on a sheet: its group's count and the total.
    Run sheet;
    QWidget *subjects = sheet.reach(Screen::Form5);
    sheet.switchOn();
    auto *box = control<QAbstractButton>(subjects, QStringLiteral("Check1(0)"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
    const QStringList picked = sheet.speaker.sinceStop();
    QVERIFY2(picked.join(QLatin1Char(' ')).contains(fixed(content::kSheetTotalCaption)),
             qPrintable(picked.join(QLatin1String(" | "))));

    // The considerations: the heading on arrival, then the first question's answer box.
    Run considerations;
    considerations.reach(Screen::Form9);
    considerations.switchOn();
    const QString heard = considerations.speaker.sinceStop().join(QLatin1Char(' '));
    QVERIFY2(heard.contains(fixed(content::kConsiderationsHeading)), qPrintable(heard));
  }

  void composedTextsAreReadInTheirSpokenForms() {
    // Two fixed texts with spoken forms, composed as the screens compose them.
    const auto texts = content::spokenTexts();
    QVERIFY(texts.size() >= 2);
    const QString a = toQString(texts[0].shown).simplified(), b = toQString(texts[1].shown).simplified();
    const QString sa = spoken(texts[0].shown), sb = spoken(texts[1].shown);
    QCOMPARE(ui::pronounced(QStringLiteral("3 - ") + a), QStringLiteral("3 - ") + sa);
    QCOMPARE(ui::pronounced(a + QStringLiteral(": ") + b), sa + QStringLiteral(": ") + sb);
    QCOMPARE(ui::pronounced(QStringLiteral("  ") + a + QStringLiteral("\n")), sa);
    // Inside a longer word it is not the fixed text: left as it is.
    const QString glued = QStringLiteral("و") + a;
    QCOMPARE(ui::pronounced(glued), glued);
    // A text the student typed passes unchanged (a job's caption in it, "طيار", would be vowelled).
    QCOMPARE(ui::pronounced(QStringLiteral("صانع محتوى Pilot A380")), QStringLiteral("صانع محتوى Pilot A380"));
  }

  void speedKeysStayWithinTheEnginesRange() {
    Run run;
    run.reach(Screen::Form15);
    run.switchOn();
    for (int i = 0; i < 6; ++i) press(ui::ReadAloud::kFasterKey);
    QCOMPARE(run.readAloud.rate(), 1.0);
    QCOMPARE(run.speaker.said.last(), fixed(content::kSpokenFastest));
    for (int i = 0; i < 10; ++i) press(ui::ReadAloud::kSlowerKey);
    QCOMPARE(run.readAloud.rate(), -1.0);
    QVERIFY(
        std::all_of(run.speaker.rates.begin(), run.speaker.rates.end(), [](double r) { return r >= -1 && r <= 1; }));
    // The speed keys act on the mode alone: off, they change nothing.
    press(ui::ReadAloud::kSwitchKey);
    press(ui::ReadAloud::kFasterKey);
    QCOMPARE(run.readAloud.rate(), -1.0);
  }

  void withNothingToHearTheNoticeShowsOnceAndTheScreensGoOn() {
    Run run;
    QWidget *testA = run.reach(Screen::Form1);
    test::MessageAnswerer answerer(QMessageBox::Ok);
    run.switchOn();
    run.speaker.failNow();
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.seen()->text, toQString(content::kReadAloudUnavailable));
    QVERIFY(!run.readAloud.isOn());
    backTo(testA);
    // Asked again, and failing again: no second notice.
    press(ui::ReadAloud::kSwitchKey);
    run.speaker.failNow();
    QTest::qWait(50);
    QCOMPARE(answerer.count(), 1);
    // Everything else works: a digit ticks and the total follows.
    backTo(testA);
    auto *box = control<QAbstractButton>(testA, QStringLiteral("Check3(0)"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_3);
    QVERIFY(box->isChecked());
  }

  void withNoSpeechServiceTheRealEngineSaysItCannotSpeak() {
#ifndef ZELMORA_SPEECH_MODULE_FILE
    QSKIP("built without Qt's speech library: there is no speech module to start");
#else
    // No speech service to reach, and none started in its place.
    QTemporaryDir nowhere;
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(nowhere.filePath(QStringLiteral("none"))));
    qputenv("SPEECHD_CMD", "/bin/false");
    ui::EngineSpeaker speaker({QStringLiteral(ZELMORA_SPEECH_MODULE_FILE)});
    ui::ScreenFlow flow;
    ui::ReadAloud readAloud(flow, speaker);
    flow.jumpTo(Screen::Form1);
    QVERIFY(QTest::qWaitForWindowActive(flow.screen(Screen::Form1)));
    // Nothing of speech is loaded before the mode is asked for: the start does not grow.
    QVERIFY(!speaker.started());
    QVERIFY(!loadedLibraries().contains(QLatin1String("libQt6TextToSpeech")));
    test::MessageAnswerer answerer(QMessageBox::Ok);
    press(ui::ReadAloud::kSwitchKey);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.count(), 1, 30000);
    QCOMPARE(answerer.seen()->text, toQString(content::kReadAloudUnavailable));
    QVERIFY(!readAloud.isOn());
#endif
  }

  void theBestVoicePresentIsChosen_data() {
    QTest::addColumn<QStringList>("voices");
    QTest::addColumn<QString>("chosen");
    const QString arabic = QStringLiteral("Arabic");
    QTest::newRow("espeak-ng alone") << QStringList{QStringLiteral("English (America)"), arabic} << arabic;
    QTest::newRow("MBROLA installed") << QStringList{arabic, QStringLiteral("mb-ar1")} << QStringLiteral("mb-ar1");
    QTest::newRow("MBROLA by its full name")
        << QStringList{arabic, QStringLiteral("Arabic MBROLA ar2")} << QStringLiteral("Arabic MBROLA ar2");
    QTest::newRow("an engine's own name") << QStringList{QStringLiteral("Maged")} << QStringLiteral("Maged");
    QTest::newRow("none") << QStringList{} << QString();
  }
  void theBestVoicePresentIsChosen() {
    QFETCH(QStringList, voices);
    QFETCH(QString, chosen);
    QCOMPARE(speech::bestVoice(voices), chosen);
  }

  void f1OpensTheHelpInTheProgramsLookAndReadsIt() {
    Run run;
    QWidget *testA = run.reach(Screen::Form1);
    run.flow.setZoom(1.5);
    run.switchOn();
    ui::contrast::setHigh(true);
    QPointer<ui::HelpWindow> seen;
    QStringList saidInHelp;
    QSize size;
    QColor ground;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto *help = qobject_cast<ui::HelpWindow *>(QApplication::activeModalWidget());
      if (!help || !help->isActiveWindow() || seen) return;
      seen = help;
      saidInHelp = run.speaker.sinceStop();
      size = seen->size();
      ground = control<QTextBrowser>(seen, QStringLiteral("HelpText"))->palette().color(QPalette::Base);
      QTest::keyClick(seen, Qt::Key_F1); // closes it again
    });
    look.start();
    press(QKeySequence(Qt::Key_F1));
    ui::contrast::setHigh(false);
    QVERIFY(seen.isNull()); // closed and gone
    QCOMPARE(size, testA->size()); // at the screen's zoom
    QCOMPARE(ground, ui::contrast::kGround);
    // Read from its title, every key among it.
    QCOMPARE(saidInHelp.value(0), fixed(content::kHelpTitle));
    for (const content::HelpKey &key : content::kHelpKeys)
      QVERIFY2(saidInHelp.join(QLatin1Char('\n')).contains(toQString(key.keys)), key.keys.data());
    for (const content::HelpSection &section : content::kHelpSections)
      QVERIFY(saidInHelp.contains(fixed(section.heading)));
  }

private:
  static QString loadedLibraries() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
  }
};

QTEST_MAIN(ReadAloudTest)
#include "tst_read_aloud.moc"
