// The subject sheet Form5 and the job sheet Form6, driven through their real widgets.

// QPushButton first: the support header uses it without including it.
#include <QLabel>
#include <QPushButton>

#include "ui_test_support.h"

#include "content/catalogues.h"
#include "content/screen_texts.h"
#include "content/statements.h"
#include "core/assessment.h"
#include "ui/look.h"

#include <QGroupBox>
#include <QRegularExpression>
#include <QtTest>

using namespace zelmora;
using test::accessible;
using test::accessibleName;
using test::click;
using test::control;
using test::MessageAnswerer;
using ui::Screen;
using ui::ScreenFlow;

namespace {

// Maps Form5 to the subject catalogue and any other screen to the job catalogue, so callers pass
// only Form5 or Form6. The captions, heading and group sizes the tests expect are read from the
// catalogue.
const content::SheetCatalogue &catalogueOf(Screen sheet) {
  return sheet == Screen::Form5 ? content::kSubjectCatalogue : content::kJobCatalogue;
}

// Returns the flow's own stored choices, not a copy, so a test can check that a click on a widget
// reached the record. As with the catalogue, any screen but Form5 gets the jobs sheet.
ChoiceSheet &sheetOf(ScreenFlow &flow, Screen sheet) {
  return sheet == Screen::Form5 ? flow.record().subjects : flow.record().jobs;
}

// Each group is one box array: A Check2, B Check4, C Check3, D Check1.
QString boxName(Quadrant group, int item) {
  // Indexed by quadrantIndex in the A, B, C, D order of the comment above, so for example group C,
  // item 8 gives "Check3(8)". The number in brackets is the item index inside the group, starting
  // at 0.
  static constexpr std::array<int, 4> kArray{2, 4, 3, 1};
  return QStringLiteral("Check%1(%2)").arg(kArray[quadrantIndex(group)]).arg(item);
}

// Looks the box up by object name anywhere under the screen. It therefore also finds the D boxes
// of the subjects sheet that sit on the window rather than inside their frame.
QAbstractButton *box(QWidget *screen, Quadrant group, int item) {
  return control<QAbstractButton>(screen, boxName(group, item));
}

/// Opens a sheet the way the flow does; the sheet before it need not exist.
QWidget *openSheet(ScreenFlow &flow, Screen sheet) {
  // The sheet is reached with jumpTo rather than through earlier screens, so each test starts with
  // empty picks. The widget is then taken from the flow so that tests can compare it with
  // flow.current().
  flow.jumpTo(sheet);
  return flow.screen(sheet);
}

/// Aa, Bb, Cc, Dd and TOTAL as shown.
QStringList counters(QWidget *screen) {
  // The counters always come back in the order A, B, C, D, total. An empty string means that group
  // has never been recounted, while "0" means it was counted and holds no picks. The tests tell
  // the two apart.
  QStringList shown;
  for (const char *name : {"Aa", "Bb", "Cc", "Dd", "TOTAL"})
    shown << control<QLabel>(screen, QString::fromLatin1(name))->text();
  return shown;
}

void pickAll(QWidget *screen, Quadrant group, int count) {
  // Clicks items 0 to count-1 in turn. Callers keep the running total at ten or below, because the
  // eleventh pick brings up a message box that needs a MessageAnswerer.
  for (int i = 0; i < count; ++i) click(box(screen, group, i));
}

/// The window in front with keyboard focus, as the student has it.
bool activate(QWidget *screen) {
  // Key clicks are sent to the window handle, so the window must be active for them to reach the
  // focused box. This returns false if the window does not become active before the wait runs out.
  screen->activateWindow();
  return QTest::qWaitForWindowActive(screen);
}

// Ends in a blank; a box's accessible name must end with this word followed by its group letter.
// kCountWords starts a counter's accessible name, which continues with the letter, ": " and the
// count.
const QString kGroupWord = QString::fromUtf8("المجموعة ");
const QString kCountWords = QString::fromUtf8("عدد اختيارات المجموعة ");

} // namespace

// Each test builds its own ScreenFlow, so no picks carry over from one test to the next. The
// one-time set-up in initTestCase is the only shared step.
class ChoiceSheetsTest final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { test::setUpOnce(); }

  void firstShowing_data();
  void firstShowing();
  void cellPlaces_data();
  void cellPlaces();
  void firstPickThenUnpick_data();
  void firstPickThenUnpick();
  void eleventhPickRefused_data();
  void eleventhPickRefused();
  void twoPlannersAreTwoPicks();
  void windowRowOfDCountsForD();
  void nextNeedsExactlyTen_data();
  void nextNeedsExactlyTen();
  void backAndForthKeepsBothSheets();
  void spacePicksFocusedBox();
  void tabFollowsReadingOrder_data();
  void tabFollowsReadingOrder();
};

// The box counts are the totals across all four groups. They must match the catalogue's group
// sizes, because firstShowing also looks up every caption's box.
void ChoiceSheetsTest::firstShowing_data() {
  QTest::addColumn<Screen>("sheet");
  QTest::addColumn<int>("boxes");
  QTest::newRow("subjects") << Screen::Form5 << 46;
  QTest::newRow("jobs") << Screen::Form6 << 54;
}

void ChoiceSheetsTest::firstShowing() {
  QFETCH(Screen, sheet);
  QFETCH(int, boxes);
  ScreenFlow flow;
  QWidget *screen = openSheet(flow, sheet);
  QCOMPARE(flow.current(), screen);

  // Anchored so that only the four box arrays are counted, never frames, labels or buttons. Every
  // box must also have an index in brackets.
  const QRegularExpression boxPattern(QStringLiteral("^Check[1-4]\\(\\d+\\)$"));
  QCOMPARE(screen->findChildren<QAbstractButton *>(boxPattern).size(), boxes);

  const content::SheetCatalogue &catalogue = catalogueOf(sheet);
  // For each group, caption i must appear on box i of that group's array. A box missing from the
  // screen makes control fail here.
  for (const Quadrant q : kQuadrants) {
    const auto &captions = catalogue.groups[quadrantIndex(q)];
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
      QAbstractButton *b = box(screen, q, i);
      const QString caption = ui::toQString(captions[static_cast<std::size_t>(i)]);
      QCOMPARE(b->text(), caption); // letter for letter, the trailing blank of "بلاغة ونقد " too
      QVERIFY(b->isCheckable());
      QVERIFY(!b->isChecked());
      QVERIFY(b->isVisible());
      // Read aloud: the caption and its group; a toggle that is off.
      const QString name = accessibleName(b);
      // The name is checked by its trimmed caption at the start and by its group word and letter
      // at the end. This allows a trailing blank in the caption without fixing what lies between.
      QVERIFY2(name.startsWith(caption.trimmed()) && name.endsWith(kGroupWord + QLatin1Char(quadrantLetter(q))),
               qPrintable(name));
      const QAccessible::State state = accessible(b)->state();
      QVERIFY(state.checkable);
      QVERIFY(!state.checked);
    }
  }

  // No counter shows anything before the first pick, not even "0".
  QCOMPARE(counters(screen), QStringList({QString(), QString(), QString(), QString(), QString()}));
  QCOMPARE(control<QLabel>(screen, QStringLiteral("Label2"))->text(), ui::toQString(catalogue.heading));
  // Only the first and last group captions and the total caption are checked here. The frame
  // titles are checked below.
  QCOMPARE(control<QLabel>(screen, QStringLiteral("Label1(0)"))->text(), QStringLiteral("A"));
  QCOMPARE(control<QLabel>(screen, QStringLiteral("Label1(3)"))->text(), QStringLiteral("D"));
  QCOMPARE(control<QLabel>(screen, QStringLiteral("Label1(4)"))->text(), ui::toQString(content::kSheetTotalCaption));
  QCOMPARE(control<QAbstractButton>(screen, QStringLiteral("Command2"))->text(),
           ui::toQString(content::kNextTestButton));
  QCOMPARE(control<QAbstractButton>(screen, QStringLiteral("Command3"))->text(),
           ui::toQString(content::kSheetPreviousButton));
  // The frames pair with the letters in the same crossed order as the box arrays: Frame2 is A,
  // Frame4 is B, Frame3 is C and Frame1 is D.
  const std::array<std::pair<const char *, const char *>, 4> frames{
      {{"Frame2", "A"}, {"Frame4", "B"}, {"Frame3", "C"}, {"Frame1", "D"}}};
  for (const auto &[frame, letter] : frames)
    QCOMPARE(control<QGroupBox>(screen, QString::fromLatin1(frame))->title(), QString::fromLatin1(letter));

  // The total is read, not visited: no counter takes focus.
  QLabel *total = control<QLabel>(screen, QStringLiteral("TOTAL"));
  QCOMPARE(total->focusPolicy(), Qt::NoFocus);
  // Before any pick the total's accessible name is the caption alone. After a pick it gains ": "
  // and the count, as firstPickThenUnpick shows.
  QCOMPARE(accessibleName(total), ui::toQString(content::kSheetTotalCaption));
}

void ChoiceSheetsTest::cellPlaces_data() {
  QTest::addColumn<Screen>("sheet");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("twips");
  // Every box cell is 855 by 615 twips. Only its top-left corner differs from row to row.
  const auto cell = [](int x, int y) { return QRect(x, y, 855, 615); };
  const auto add = [](const char *tag, Screen sheet, const char *name, const char *parent, const QRect &twips) {
    QTest::newRow(tag) << sheet << QString::fromLatin1(name) << QString::fromLatin1(parent) << twips;
  };
  // The irregular rows: D row 2 is 5 4 6 7 on both sheets, jobs C row 3 is 8 11 10 9.
  add("subjects D5 first column of row 2", Screen::Form5, "Check1(5)", "Frame1", cell(3360, 1320));
  add("subjects D4 second column of row 2", Screen::Form5, "Check1(4)", "Frame1", cell(2280, 1320));
  // The parent is the window, so these coordinates are window coordinates, not Frame1 coordinates.
  add("subjects D9 on the window", Screen::Form5, "Check1(9)", "Form5", cell(9360, 3120));
  add("subjects D11 on the window", Screen::Form5, "Check1(11)", "Form5", cell(6120, 3120));
  add("subjects C8 alone in row 3", Screen::Form5, "Check3(8)", "Frame3", cell(3360, 2160));
  add("subjects B12 alone in row 4", Screen::Form5, "Check4(12)", "Frame4", cell(3360, 3000));
  add("jobs C11 second column of row 3", Screen::Form6, "Check3(11)", "Frame3", cell(2280, 2160));
  add("jobs C9 last column of row 3", Screen::Form6, "Check3(9)", "Frame3", cell(120, 2160));
  add("jobs D5 first column of row 2", Screen::Form6, "Check1(5)", "Frame1", cell(3360, 1200));
  add("jobs A13 row 4", Screen::Form6, "Check2(13)", "Frame2", cell(2280, 2760));
  add("jobs B14 row 4", Screen::Form6, "Check4(14)", "Frame4", cell(1200, 3000));
  // Frames and buttons are checked with their full rectangles, which differ in size from the box
  // cells.
  add("subjects frame A", Screen::Form5, "Frame2", "Form5", QRect(960, 960, 4455, 3135));
  add("jobs frame C", Screen::Form6, "Frame3", "Form6", QRect(6000, 4680, 4455, 3735));
  add("subjects total", Screen::Form5, "TOTAL", "Form5", QRect(7320, 8760, 1575, 495));
  add("jobs back", Screen::Form6, "Command3", "Form6", QRect(9120, 9000, 1695, 495));
}

void ChoiceSheetsTest::cellPlaces() {
  QFETCH(Screen, sheet);
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(QRect, twips);
  ScreenFlow flow;
  QWidget *w = control(openSheet(flow, sheet), name);
  // The parent is checked first because geometry is relative to the parent. A box moved into a
  // frame would keep its numbers but land somewhere else on screen.
  QCOMPARE(w->parentWidget()->objectName(), parent);
  // The expected rectangle goes through the same twipsRect conversion the screens use, so the test
  // does not depend on the scale factor.
  QCOMPARE(w->geometry(), ui::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void ChoiceSheetsTest::firstPickThenUnpick_data() {
  QTest::addColumn<Screen>("sheet");
  QTest::newRow("subjects") << Screen::Form5;
  QTest::newRow("jobs") << Screen::Form6;
}

void ChoiceSheetsTest::firstPickThenUnpick() {
  QFETCH(Screen, sheet);
  ScreenFlow flow;
  QWidget *screen = openSheet(flow, sheet);
  // A3 is picked on both sheets, so group A must have at least four items in each catalogue.
  QAbstractButton *b = box(screen, Quadrant::A, 3);
  QLabel *aa = control<QLabel>(screen, QStringLiteral("Aa"));
  QLabel *total = control<QLabel>(screen, QStringLiteral("TOTAL"));

  click(b);
  QVERIFY(b->isChecked());
  QVERIFY(sheetOf(flow, sheet).isOn(Quadrant::A, 3));
  // Only group A is recounted; B, C and D stay blank while the total follows A.
  QCOMPARE(counters(screen), QStringList({QStringLiteral("1"), QString(), QString(), QString(), QStringLiteral("1")}));
  QVERIFY(accessible(b)->state().checked);
  QCOMPARE(accessibleName(aa), kCountWords + QStringLiteral("A: 1"));
  QCOMPARE(accessibleName(total), ui::toQString(content::kSheetTotalCaption) + QStringLiteral(": 1"));

  click(b);
  QVERIFY(!b->isChecked());
  QVERIFY(!sheetOf(flow, sheet).isOn(Quadrant::A, 3));
  // After the unpick the counters show "0", not blank, because the group has been counted.
  QCOMPARE(counters(screen), QStringList({QStringLiteral("0"), QString(), QString(), QString(), QStringLiteral("0")}));
  QVERIFY(!accessible(b)->state().checked);
  QCOMPARE(accessibleName(aa), kCountWords + QStringLiteral("A: 0"));
  QCOMPARE(accessibleName(total), ui::toQString(content::kSheetTotalCaption) + QStringLiteral(": 0"));
}

void ChoiceSheetsTest::eleventhPickRefused_data() {
  QTest::addColumn<Screen>("sheet");
  QTest::addColumn<int>("dItem");
  // These rows test different boxes: on subjects a window-parented D box, on jobs the last D box.
  QTest::newRow("subjects, D box of the window row") << Screen::Form5 << 9;
  QTest::newRow("jobs, last D box") << Screen::Form6 << 12;
}

void ChoiceSheetsTest::eleventhPickRefused() {
  QFETCH(Screen, sheet);
  QFETCH(int, dItem);
  ScreenFlow flow;
  QWidget *screen = openSheet(flow, sheet);
  pickAll(screen, Quadrant::A, 4);
  pickAll(screen, Quadrant::B, 4);
  // Four, four and two make ten picks, which is the limit, and group D is left untouched.
  pickAll(screen, Quadrant::C, 2);
  QCOMPARE(counters(screen), QStringList({QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("2"), QString(),
                                          QStringLiteral("10")}));

  // Group D was never clicked: the refused pick recounts it, so Dd turns from empty to "0".
  MessageAnswerer answerer(QMessageBox::Ok);
  QAbstractButton *d = box(screen, Quadrant::D, dItem);
  click(d);
  // Exactly one message is shown for the refused pick. The answerer dismisses it with Ok.
  QCOMPARE(answerer.count(), 1);
  QVERIFY(!d->isChecked());
  QVERIFY(!accessible(d)->state().checked);
  QVERIFY(!sheetOf(flow, sheet).isOn(Quadrant::D, dItem));
  QCOMPARE(counters(screen), QStringList({QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("2"),
                                          QStringLiteral("0"), QStringLiteral("10")}));
  // Refusing the pick does not move the flow away from the sheet.
  QCOMPARE(flow.current(), screen);

  // Un-picking at ten is accepted, and frees a place for another pick; neither asks anything.
  click(box(screen, Quadrant::A, 0));
  QCOMPARE(counters(screen), QStringList({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("2"),
                                          QStringLiteral("0"), QStringLiteral("9")}));
  // With the total at nine the same box is now taken. The answerer's count stays at one because no
  // new message appears.
  click(d);
  QVERIFY(d->isChecked());
  QCOMPARE(counters(screen), QStringList({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("2"),
                                          QStringLiteral("1"), QStringLiteral("10")}));
  QCOMPARE(answerer.count(), 1);
}

void ChoiceSheetsTest::twoPlannersAreTwoPicks() {
  ScreenFlow flow;
  QWidget *screen = openSheet(flow, Screen::Form6);
  QAbstractButton *first = box(screen, Quadrant::A, 11);
  QAbstractButton *second = box(screen, Quadrant::A, 12);
  // The two boxes have the same caption. Each is still its own pick and counts separately.
  QCOMPARE(first->text(), second->text());

  click(first);
  click(second);
  QVERIFY(first->isChecked() && second->isChecked());
  QCOMPARE(counters(screen), QStringList({QStringLiteral("2"), QString(), QString(), QString(), QStringLiteral("2")}));
  click(first);
  // Taking back one of the twins leaves the other picked and the counter at one.
  QVERIFY(!first->isChecked() && second->isChecked());
  QCOMPARE(counters(screen), QStringList({QStringLiteral("1"), QString(), QString(), QString(), QStringLiteral("1")}));
}

void ChoiceSheetsTest::windowRowOfDCountsForD() {
  ScreenFlow flow;
  QWidget *screen = openSheet(flow, Screen::Form5);
  QWidget *frameD = control(screen, QStringLiteral("Frame1"));
  int picked = 0;
  // The boxes are clicked out of item order to show that each one adds to D, not just the first in
  // line.
  for (const int item : {9, 8, 10, 11}) {
    QAbstractButton *b = box(screen, Quadrant::D, item);
    // On the window, over the D frame and in front of it: what the student sees there is the box.
    QCOMPARE(b->parentWidget(), screen);
    QVERIFY(frameD->geometry().contains(b->geometry()));
    // The box must be on top at its own centre. If the D frame were raised above it, a click there
    // would hit the frame instead.
    QCOMPARE(screen->childAt(b->geometry().center()), b);
    click(b);
    ++picked;
    QCOMPARE(counters(screen),
             QStringList({QString(), QString(), QString(), QString::number(picked), QString::number(picked)}));
  }
  // The record holds all four items, whatever order they were picked in.
  for (const int item : {8, 9, 10, 11}) QVERIFY(flow.record().subjects.isOn(Quadrant::D, item));
}

void ChoiceSheetsTest::nextNeedsExactlyTen_data() {
  QTest::addColumn<Screen>("sheet");
  QTest::addColumn<Screen>("next");
  // Next from the subjects sheet leads to jobs, and from jobs to Form8.
  QTest::newRow("subjects to jobs") << Screen::Form5 << Screen::Form6;
  QTest::newRow("jobs to wishes") << Screen::Form6 << Screen::Form8;
}

void ChoiceSheetsTest::nextNeedsExactlyTen() {
  QFETCH(Screen, sheet);
  QFETCH(Screen, next);
  ScreenFlow flow;
  QWidget *screen = openSheet(flow, sheet);
  QAbstractButton *nextButton = control<QAbstractButton>(screen, QStringLiteral("Command2"));
  // Nine picks, one short of the ten that Next requires.
  pickAll(screen, Quadrant::B, 9);
  {
    MessageAnswerer answerer(QMessageBox::Ok);
    click(nextButton);
    QCOMPARE(answerer.count(), 1);
  }
  QCOMPARE(flow.current(), screen);
  QVERIFY(screen->isVisible());
  QCOMPARE(counters(screen).last(), QStringLiteral("9"));

  click(box(screen, Quadrant::C, 0));
  MessageAnswerer answerer(QMessageBox::Ok);
  click(nextButton);
  // At ten picks Next raises no message, switches to the next screen and hides the sheet.
  QCOMPARE(answerer.count(), 0);
  QCOMPARE(flow.current(), flow.screen(next));
  QVERIFY(!screen->isVisible());
}

void ChoiceSheetsTest::backAndForthKeepsBothSheets() {
  ScreenFlow flow;
  QWidget *subjects = openSheet(flow, Screen::Form5);
  // Six and four make ten, so the Next click that follows is accepted without a message.
  pickAll(subjects, Quadrant::A, 6);
  pickAll(subjects, Quadrant::D, 4); // items 0..3; 4 stands left of 5 in row 2
  click(control<QAbstractButton>(subjects, QStringLiteral("Command2")));
  QWidget *jobs = flow.screen(Screen::Form6);
  QCOMPARE(flow.current(), jobs);
  click(box(jobs, Quadrant::B, 14));
  click(box(jobs, Quadrant::A, 12));

  {
    // Back on the jobs sheet asks a question, answered Yes. The test checks only the result, not
    // how many messages appeared.
    MessageAnswerer answerer(QMessageBox::Yes);
    click(control<QAbstractButton>(jobs, QStringLiteral("Command3")));
  }
  QCOMPARE(flow.current(), subjects);
  for (int i = 0; i < 6; ++i) QVERIFY(box(subjects, Quadrant::A, i)->isChecked());
  for (int i = 0; i < 4; ++i) QVERIFY(box(subjects, Quadrant::D, i)->isChecked());
  // Only items 0 to 3 of D were picked, so D4, next to D5 in row 2, stays off.
  QVERIFY(!box(subjects, Quadrant::D, 4)->isChecked());
  QCOMPARE(counters(subjects),
           QStringList({QStringLiteral("6"), QString(), QString(), QStringLiteral("4"), QStringLiteral("10")}));

  click(control<QAbstractButton>(subjects, QStringLiteral("Command2")));
  QCOMPARE(flow.current(), jobs);
  QVERIFY(box(jobs, Quadrant::B, 14)->isChecked());
  QVERIFY(box(jobs, Quadrant::A, 12)->isChecked());
  // A12 comes back picked while its same-captioned twin A11 stays off, so the two are remembered
  // apart.
  QVERIFY(!box(jobs, Quadrant::A, 11)->isChecked());
  QCOMPARE(counters(jobs),
           QStringList({QStringLiteral("1"), QStringLiteral("1"), QString(), QString(), QStringLiteral("2")}));
}

void ChoiceSheetsTest::spacePicksFocusedBox() {
  ScreenFlow flow;
  QWidget *screen = openSheet(flow, Screen::Form6);
  // A failed activation stops the test here, so later key clicks are never sent to an inactive
  // window.
  QVERIFY(activate(screen));
  QAbstractButton *b = box(screen, Quadrant::C, 11);
  // Focus is given the way Tab would give it, so the box behaves as it does when the student tabs
  // to it.
  b->setFocus(Qt::TabFocusReason);
  QVERIFY(b->hasFocus());

  // Through the window, as the keyboard delivers it: the focused box takes the key.
  QTest::keyClick(screen->windowHandle(), Qt::Key_Space);
  QVERIFY(b->isChecked());
  QCOMPARE(counters(screen), QStringList({QString(), QString(), QStringLiteral("1"), QString(), QStringLiteral("1")}));
  QTest::keyClick(screen->windowHandle(), Qt::Key_Space);
  QVERIFY(!b->isChecked());
  // Unpicking by key recounts C to "0", just as a click does.
  QCOMPARE(counters(screen).at(2), QStringLiteral("0"));
  // Enter neither picks nor takes back a pick: only Space and a click do.
  QTest::keyClick(screen->windowHandle(), Qt::Key_Return);
  QVERIFY(!b->isChecked());
  QTest::keyClick(screen->windowHandle(), Qt::Key_Space);
  // Space picks the box again, and keypad Enter leaves it picked, so neither kind of Enter toggles
  // it.
  QTest::keyClick(screen->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
  QVERIFY(b->isChecked());
  QCOMPARE(counters(screen).at(2), QStringLiteral("1"));
}

void ChoiceSheetsTest::tabFollowsReadingOrder_data() {
  QTest::addColumn<Screen>("sheet");
  QTest::addColumn<int>("boxes");
  QTest::newRow("subjects") << Screen::Form5 << 46;
  QTest::newRow("jobs") << Screen::Form6 << 54;
}

void ChoiceSheetsTest::tabFollowsReadingOrder() {
  QFETCH(Screen, sheet);
  QFETCH(int, boxes);
  ScreenFlow flow;
  QWidget *screen = openSheet(flow, sheet);
  QVERIFY(activate(screen));
  QWidget *first = box(screen, Quadrant::D, 0);
  first->setFocus(Qt::TabFocusReason);

  QList<QWidget *> visited;
  // The bound of boxes plus two stops the loop if Tab never returns to the first box. The
  // duplicate check then reports where the chain went wrong.
  for (QWidget *w = first; visited.size() <= boxes + 2; w = QApplication::focusWidget()) {
    QVERIFY(w);
    // Returning to the first box ends the walk, so the first box is recorded only once.
    if (!visited.isEmpty() && w == first) break;
    QVERIFY2(!visited.contains(w), qPrintable(w->objectName()));
    visited << w;
    QTest::keyClick(screen->windowHandle(), Qt::Key_Tab);
  }
  // Every box once, then next and back, and round to the first box again.
  QCOMPARE(visited.size(), boxes + 2);
  QCOMPARE(visited.at(boxes)->objectName(), QStringLiteral("Command2"));
  QCOMPARE(visited.at(boxes + 1)->objectName(), QStringLiteral("Command3"));

  // Groups in reading order D, A, C, B; inside a group top to bottom, each row from the right.
  const QStringList groupOrder{QStringLiteral("Check1"), QStringLiteral("Check2"), QStringLiteral("Check3"),
                               QStringLiteral("Check4")};
  // Only box-to-box steps are checked. The two buttons at the end were already checked by name.
  for (int i = 1; i < boxes; ++i) {
    QWidget *before = visited.at(i - 1);
    QWidget *after = visited.at(i);
    // The array name is read from the object name up to the bracket. Anything that is not a box
    // gives -1 and fails the check below.
    const int groupBefore = groupOrder.indexOf(before->objectName().section(QLatin1Char('('), 0, 0));
    const int groupAfter = groupOrder.indexOf(after->objectName().section(QLatin1Char('('), 0, 0));
    QVERIFY2(groupAfter >= 0 && groupBefore <= groupAfter, qPrintable(after->objectName()));
    // Moving to the next group skips the position check, since positions in different frames are
    // not compared.
    if (groupBefore != groupAfter) continue;
    const QPoint a = before->mapTo(screen, QPoint(0, 0));
    const QPoint b = after->mapTo(screen, QPoint(0, 0));
    // Positions are mapped to the screen, so frames and window-parented boxes are compared in one
    // space. The next box must be lower, or in the same row and further left.
    QVERIFY2(b.y() > a.y() || (b.y() == a.y() && b.x() < a.x()),
             qPrintable(before->objectName() + QStringLiteral(" -> ") + after->objectName()));
  }
}

// QTEST_MAIN creates the application and runs the private slots in the order they are declared.
QTEST_MAIN(ChoiceSheetsTest)
#include "tst_choice_sheets.moc"
