// The screens as a screen reader sees them, offscreen: each window's role, name and description,
// what it reports as showing, the reading order, and the accessibility events the program sends,
// recorded as Qt hands them to the platform.

#include "ui_test_support.h"

#include "content/catalogues.h"
#include "content/screen_texts.h"
#include "content/statements.h"
#include "core/assessment.h"
#include "core/result.h"
#include "ui/look.h"
#include "ui/result_widgets.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace zelmora;
using ui::Screen;
using ui::ScreenFlow;
using ui::toQString;
using zelmora::test::accessible;
using zelmora::test::control;

namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

QString simplified(std::string_view text) { return toQString(text).simplified(); }

constexpr int kScreens = 16;

/// What the student does while the events are recorded.
enum class Act { Rating, Pick, RefusedPick, Wish, ResultB, ResultAc, ResultAbc, Arrival };

/// Answers every statement of the tests named (0 for A .. 3 for D) with "3": those groups lead.
void levelTests(AssessmentRecord &record, std::initializer_list<int> tests) {
  for (int q : tests)
    for (int row = 0; row < StatementTest::kRows; ++row)
      clickBox(record.tests[static_cast<std::size_t>(q)], row, Rating::Three);
}

/// What a screen last had a screen reader say: the name of its notification. (Whether it was sent
/// as a screen reader speaks it, EventRecorder shows.)
QString lastSaid(QWidget *screen) {
  auto *notice = screen->findChild<QWidget *>(QStringLiteral("SpokenNotice"));
  if (!notice) return {};
  QAccessibleInterface *iface = accessible(notice);
  return iface->role() == QAccessible::Notification ? iface->text(QAccessible::Name) : QString();
}

/// The accessibility events the program sends while one lives, as a screen reader gets them: an
/// update handler takes each one, with the platform's accessibility switched on (offscreen it is
/// off, and Qt sends nothing). Each event is kept as a line: its type, the control it is about, and
/// what that control says at that moment (its name and description; a message box also its text).
class EventRecorder final {
  Q_DISABLE_COPY_MOVE(EventRecorder)
public:
  EventRecorder() {
    s_lines = &m_lines;
    m_previous = QAccessible::installUpdateHandler(&EventRecorder::record);
    platform()->setActive(true);
  }
  ~EventRecorder() {
    platform()->setActive(false);
    QAccessible::installUpdateHandler(m_previous);
    s_lines = nullptr;
  }

  /// The lines about the control named `target`, in the order sent.
  QStringList about(const QString &target) const {
    QStringList lines;
    for (const auto &[name, line] : m_lines)
      if (name == target) lines << line;
    return lines;
  }
  void clear() { m_lines.clear(); }

  /// How a line reads: "<event> <control>: <name> | <description>".
  static QString line(QAccessible::Event type, const QString &target, const QString &name = {},
                      const QString &description = {}) {
    const QMetaEnum types = QMetaEnum::fromType<QAccessible::Event>();
    return QString::fromLatin1(types.valueToKey(type)) + QLatin1Char(' ') + target + QStringLiteral(": ") + name +
           QStringLiteral(" | ") + description;
  }

private:
  static QPlatformAccessibility *platform() {
    QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    Q_ASSERT(accessibility);
    return accessibility;
  }

  static void record(QAccessibleEvent *event) {
    if (!s_lines || !event->object()) return;
    const QString target = event->object()->objectName();
    // A control being destroyed is not asked anything more.
    if (event->type() == QAccessible::ObjectDestroyed) {
      s_lines->push_back({target, line(event->type(), target)});
      return;
    }
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface) return;
    QString description = iface->text(QAccessible::Description);
    if (auto *box = qobject_cast<QMessageBox *>(event->object())) description = box->text();
    s_lines->push_back({target, line(event->type(), target, iface->text(QAccessible::Name), description)});
  }

  static inline std::vector<std::pair<QString, QString>> *s_lines = nullptr;
  std::vector<std::pair<QString, QString>> m_lines;
  QAccessible::UpdateHandler m_previous = nullptr;
};

/// Every screen of one run, each built and shown once, the farewell last (it ends the run).
std::vector<ui::ScreenWindow *> everyScreen(ScreenFlow &flow) {
  std::vector<ui::ScreenWindow *> screens;
  for (int s = 0; s < kScreens; ++s) {
    flow.jumpTo(static_cast<Screen>(s));
    screens.push_back(flow.screen(static_cast<Screen>(s)));
  }
  return screens;
}

/// The buttons the keyboard reaches on a screen.
QList<QAbstractButton *> focusableButtons(QWidget *screen) {
  QList<QAbstractButton *> buttons;
  for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
    if (b->focusPolicy() != Qt::NoFocus) buttons << b;
  return buttons;
}

} // namespace

class TestAccessibility final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { test::setUpOnce(); }

  void windowsIntroduceThemselves_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description"); // its first line, where it has one

    const QString legend = simplified(content::kLegendLines[0]);
    for (int q = 0; q < 4; ++q)
      QTest::addRow("test %d", q + 1) << q << toQString(content::kStatementTests[std::size_t(q)].title) << legend;
    QTest::newRow("subjects") << 4 << simplified(content::kSubjectCatalogue.heading) << QString();
    QTest::newRow("jobs") << 5 << simplified(content::kJobCatalogue.heading) << QString();
    // An empty record: every total is 0 and the top code names all four groups.
    QTest::newRow("summary") << 6 << u("الملخص والنتيجة") << u("أعلى نتيجة: ABCD");
    QTest::newRow("wishes") << 7 << toQString(content::kWishesHeadings[0]) << simplified(content::kWishesHeadings[1]);
    QTest::newRow("considerations") << 8 << toQString(content::kConsiderationsHeading) << QString();
    QTest::newRow("credits") << 9 << u("عن البرنامج") << toQString(content::kLetterheadLines[0]);
    // A three-quadrant screen is its result: it says its first entries on arrival.
    const QString grid = toQString(content::kGridHeading) + QLatin1Char(' ');
    const auto firstEntries = [](ThreeQuadrantScreen code) {
      return toQString(content::kSpokenResultIs) + toQString(distinctEntries(threeQuadrantList(code)).front());
    };
    QTest::newRow("ABC") << 10 << grid + QStringLiteral("ABC") << firstEntries(ThreeQuadrantScreen::Abc);
    QTest::newRow("ABD") << 11 << grid + QStringLiteral("ABD") << firstEntries(ThreeQuadrantScreen::Abd);
    QTest::newRow("ACD") << 12 << grid + QStringLiteral("ACD") << firstEntries(ThreeQuadrantScreen::Acd);
    QTest::newRow("BCD") << 13 << grid + QStringLiteral("BCD") << firstEntries(ThreeQuadrantScreen::Bcd);
    QTest::newRow("instructions") << 14 << u("التعليمات") << simplified(content::kInstructionsBox);
    QTest::newRow("farewell") << 15 << u("الختام") << simplified(content::kFarewellText);
  }

  void windowsIntroduceThemselves() {
    QFETCH(int, screen);
    QFETCH(QString, name);
    QFETCH(QString, description);
    ScreenFlow flow;
    flow.jumpTo(static_cast<Screen>(screen));
    QAccessibleInterface *window = accessible(flow.current());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), name);
    const QString firstLine = window->text(QAccessible::Description).section(QLatin1Char('\n'), 0, 0);
    if (description.startsWith(toQString(content::kSpokenResultIs)))
      QVERIFY2(firstLine.startsWith(description), qPrintable(firstLine));
    else
      QCOMPARE(firstLine, description);
  }

  void buttonsAreNamedAlikeWithoutArrows() {
    ScreenFlow flow;
    // Every command's caption words, and the names its buttons are read by across the screens.
    QHash<QString, QSet<QString>> namesOfCaption;
    for (ui::ScreenWindow *screen : everyScreen(flow))
      for (QAbstractButton *b : focusableButtons(screen)) {
        const QString name = accessible(b)->text(QAccessible::Name);
        const QString where = screen->objectName() + QLatin1Char(' ') + b->objectName() + QStringLiteral(": ") + name;
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(where));
        QVERIFY2(!name.contains(QLatin1Char('<')) && !name.contains(QLatin1Char('>')), qPrintable(where));
        QString words = b->text();
        words.remove(QLatin1Char('<'));
        words.remove(QLatin1Char('>'));
        // A command is named by its caption; a box also by what it answers.
        if (!b->isCheckable()) namesOfCaption[words.simplified()].insert(name);
      }
    for (const QString &back : {u("الاختبار السابق"), u("الاختبار التالي"), u("امور تهمك")})
      QCOMPARE(namesOfCaption.value(back), QSet<QString>{back});
    for (auto it = namesOfCaption.cbegin(); it != namesOfCaption.cend(); ++it)
      QVERIFY2(it.value().size() == 1, qPrintable(it.key() + QStringLiteral(": ") + it.value().values().join(u'|')));
  }

  // A screen reader meets a screen's controls in reading order, without its decorative shapes and
  // without a control the screen keeps hidden until it has something to say.
  void theTreeReadsAsTheScreenDoes() {
    const auto children = [](QWidget *window) {
      QStringList names;
      QAccessibleInterface *tree = accessible(window);
      for (int i = 0; i < tree->childCount(); ++i) names << tree->child(i)->object()->objectName();
      return names;
    };
    ScreenFlow flow;
    flow.jumpTo(Screen::Form10);
    const QStringList credits = children(flow.current());
    // A heading before the name it heads, though the name was made first; no shape at all.
    QVERIFY(credits.indexOf(QStringLiteral("Label2(2)")) < credits.indexOf(QStringLiteral("Label2(4)")));
    QVERIFY(!credits.contains(QStringLiteral("Sh1")) && !credits.contains(QStringLiteral("Line1")));
    flow.jumpTo(Screen::Form15);
    const QStringList instructions = children(flow.current());
    // The legend's lines top down, though they were made bottom up.
    QVERIFY(instructions.indexOf(QStringLiteral("Label4(0)")) < instructions.indexOf(QStringLiteral("Label4(1)")));
    QVERIFY(instructions.indexOf(QStringLiteral("Label4(1)")) < instructions.indexOf(QStringLiteral("Label4(2)")));
  }

  // On every screen: no node a screen reader would meet without a name, and the keyboard goes
  // through the controls in the order the tree offers them, which is the order they are read in.
  void everyScreenReadsInOneOrderWithNamesThroughout() {
    ScreenFlow flow;
    for (ui::ScreenWindow *screen : everyScreen(flow)) {
      QList<QWidget *> treeOrder;
      std::function<void(QAccessibleInterface *, const QString &)> walk = [&](QAccessibleInterface *node,
                                                                              const QString &path) {
        for (int i = 0; i < node->childCount(); ++i) {
          QAccessibleInterface *child = node->child(i);
          const QString where = path + QLatin1Char('/') + child->object()->objectName();
          if (!child->state().invisible)
            QVERIFY2(!child->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(where));
          auto *w = qobject_cast<QWidget *>(child->object());
          if (w && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) treeOrder << w;
          // A control's own parts (a list's items, a combo box's button) are its own business.
          if (w && w->focusPolicy() == Qt::NoFocus) walk(child, where);
        }
      };
      walk(accessible(screen), screen->objectName());
      QList<QWidget *> tabOrder;
      for (QWidget *w = screen->nextInFocusChain(); w != screen; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(screen) && treeOrder.contains(w))
          tabOrder << w;
      // The Tab chain is a ring: read it from where the tree starts.
      if (!treeOrder.isEmpty() && tabOrder.contains(treeOrder.first()))
        std::rotate(tabOrder.begin(), tabOrder.begin() + tabOrder.indexOf(treeOrder.first()), tabOrder.end());
      const auto names = [](const QList<QWidget *> &widgets) {
        QStringList n;
        for (QWidget *w : widgets) n << w->objectName();
        return n;
      };
      QCOMPARE(names(tabOrder), names(treeOrder));
    }
  }

  // The notice of a code without a list and the hint line join the tree when they show, as
  // showing; before, a screen reader does not meet them at all.
  void aControlShownLateIsMetAsShowing() {
    ScreenFlow flow;
    levelTests(flow.record(), {0, 2}); // A and C level: the code AC has no list
    flow.jumpTo(Screen::Form7);
    QWidget *summary = flow.current();
    QAccessibleInterface *tree = accessible(summary);
    const auto inTree = [&](const QString &name) {
      for (int i = 0; i < tree->childCount(); ++i)
        if (tree->child(i)->object()->objectName() == name) return true;
      return false;
    };
    QVERIFY(!inTree(QStringLiteral("NoListNotice")) && !inTree(QStringLiteral("Label1(3)")));
    test::click(control(summary, QStringLiteral("Command2")));
    QVERIFY(inTree(QStringLiteral("NoListNotice")) && inTree(QStringLiteral("Label1(3)")));
    QVERIFY(!accessible(control(summary, QStringLiteral("NoListNotice")))->state().invisible);
  }

  // A grid cell with nothing in it is not in the tree (a review would read "empty" thirty times in
  // a row); every cell with an entry is. Under the notice every cell is empty.
  void noEmptyGridCellInTheTree_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QList<int>>("levelled");
    QTest::addColumn<bool>("result"); // the result button pressed
    QTest::addColumn<int>("emptyCells");
    QTest::newRow("before the result") << int(Screen::Form7) << QList<int>{1} << false << 30;
    QTest::newRow("a list (B)") << int(Screen::Form7) << QList<int>{1} << true << 3;
    QTest::newRow("the notice (AC)") << int(Screen::Form7) << QList<int>{0, 2} << true << 30;
    QTest::newRow("the notice (ABCD)") << int(Screen::Form7) << QList<int>{} << true << 30;
    QTest::newRow("ABC") << int(Screen::Form11) << QList<int>{} << false << 0;
    QTest::newRow("ABD") << int(Screen::Form12) << QList<int>{} << false << 2;
    QTest::newRow("ACD") << int(Screen::Form13) << QList<int>{} << false << 11;
    QTest::newRow("BCD") << int(Screen::Form14) << QList<int>{} << false << 9;
  }

  void noEmptyGridCellInTheTree() {
    QFETCH(int, screen);
    QFETCH(QList<int>, levelled);
    QFETCH(bool, result);
    QFETCH(int, emptyCells);
    ScreenFlow flow;
    for (int q : levelled) levelTests(flow.record(), {q});
    flow.jumpTo(static_cast<Screen>(screen));
    QWidget *window = flow.current();
    if (result) test::click(control(window, QStringLiteral("Command2")));
    QAccessibleInterface *tree = accessible(window);
    QList<QObject *> inTree;
    for (int i = 0; i < tree->childCount(); ++i) inTree << tree->child(i)->object();
    int empty = 0;
    for (auto *cell : window->findChildren<ui::ResultCell *>()) {
      const bool blank = cell->text().trimmed().isEmpty();
      empty += blank ? 1 : 0;
      QVERIFY2(inTree.contains(cell) != blank, qPrintable(cell->objectName() + QLatin1Char(' ') + cell->text()));
    }
    QCOMPARE(empty, emptyCells);
  }

  // What changes is said as it happens, as a notification that shows, while the focus stays on the
  // control pressed: the running total after a rating, the counts after a pick, the wish after
  // Enter, the code and its first entries or its notice after the result button.
  void changesAreSaidAsTheyHappen() {
    ScreenFlow flow;
    flow.jumpTo(Screen::Form1);
    const QString testA = toQString(content::kSpokenTotalOf) + QLatin1Char(' ') +
                          toQString(content::kStatementTests[0].title) + QStringLiteral(": ");
    test::click(control(flow.current(), QStringLiteral("Check3(0)")));
    QCOMPARE(lastSaid(flow.current()), testA + QStringLiteral("3"));
    test::click(control(flow.current(), QStringLiteral("Check2(1)")));
    QCOMPARE(lastSaid(flow.current()), testA + QStringLiteral("4"));
    // Said, not shown: the notice is neither drawn nor met among the screen's controls.
    QVERIFY(flow.current()->findChild<QWidget *>(QStringLiteral("SpokenNotice"))->isHidden());

    flow.jumpTo(Screen::Form5);
    test::click(control(flow.current(), QStringLiteral("Check2(0)")));
    const QString picked = lastSaid(flow.current());
    QVERIFY2(
        picked.startsWith(toQString(content::kSpokenPicksOf) + ui::spokenGroup(Quadrant::A) + QStringLiteral(": 1")),
        qPrintable(picked));

    flow.jumpTo(Screen::Form8);
    auto *entry = control<QLineEdit>(flow.current(), QStringLiteral("Text1"));
    entry->setText(QStringLiteral("pilot"));
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(lastSaid(flow.current()), toQString(content::kSpokenWishAdded) + QStringLiteral("pilot"));
  }

  // What the program sends a screen reader as the student acts, recorded as Qt hands it to the
  // platform: each event's type, the control it is about and everything that control then says.
  // What a key press changes is a notification that shows (a change of description Orca drops),
  // said once and whole; a screen arriving is a window that shows, its name and description
  // already set.
  void whatIsSaidIsSent_data() {
    QTest::addColumn<int>("act");
    QTest::addColumn<QString>("target"); // the control whose events are compared
    QTest::addColumn<QStringList>("lines");

    const auto notice = [](const QString &said) {
      return QStringList{EventRecorder::line(QAccessible::ObjectShow, QStringLiteral("SpokenNotice"), said)};
    };
    const QString hint = toQString(content::kHintLine);
    QTest::newRow("a rating") << int(Act::Rating) << u("SpokenNotice") << notice(u("مجموع اختبار A: 3"));
    QTest::newRow("a pick") << int(Act::Pick) << u("SpokenNotice")
                            << notice(u("عدد اختيارات المجموعة A: 1، مجموع الاختيارات: 1"));
    // Refused: the box says why, and no count is said.
    QTest::newRow("a refused pick, the notice") << int(Act::RefusedPick) << u("SpokenNotice") << QStringList{};
    QTest::newRow("a refused pick, the box")
        << int(Act::RefusedPick) << u("ZelmoraMessage")
        << QStringList{EventRecorder::line(QAccessible::Alert, u("ZelmoraMessage"), u("Zelmora "),
                                           toQString(content::kLimitMessage)),
                       EventRecorder::line(QAccessible::ObjectShow, u("ZelmoraMessage"), u("Zelmora "),
                                           toQString(content::kLimitMessage))};
    QTest::newRow("Enter on a wish") << int(Act::Wish) << u("SpokenNotice") << notice(u("أضيفت الرغبة pilot"));
    QTest::newRow("the result, a list")
        << int(Act::ResultB) << u("SpokenNotice")
        << notice(u("أعلى نتيجة: B، التخصصات الأنسب: محاسبة، قانون، كيمياء، احياء، إدارة عامة، اقتصاد. ") + hint);
    QTest::newRow("the result, AC") << int(Act::ResultAc) << u("SpokenNotice")
                                    << notice(u("أعلى نتيجة: AC، ") + toQString(content::kNoListNotice) +
                                              QStringLiteral(". ") + hint);
    // The hint line and the notice, hidden until the result, show as controls met for the first
    // time: a screen reader that met them hidden would go on skipping them.
    const auto revealed = [](const QString &target, const QString &name) {
      return QStringList{EventRecorder::line(QAccessible::ObjectDestroyed, target),
                         EventRecorder::line(QAccessible::ObjectShow, target, name),
                         EventRecorder::line(QAccessible::ObjectCreated, target, name),
                         EventRecorder::line(QAccessible::ObjectShow, target, name)};
    };
    QTest::newRow("the hint") << int(Act::ResultAc) << u("Label1(3)") << revealed(u("Label1(3)"), hint);
    QTest::newRow("the notice") << int(Act::ResultAc) << u("NoListNotice")
                                << revealed(u("NoListNotice"), toQString(content::kNoListNotice));
    const QString abc = toQString(content::kGridHeading) + QStringLiteral(" ABC");
    const QString abcSaid =
        u("التخصصات الأنسب: قسم المحاسبة، قسم علوم سياسية، قانون، اقتصاد، إدارة أعمال، فيزياء. ") + hint;
    QTest::newRow("the result, a three-quadrant screen")
        << int(Act::ResultAbc) << u("Form11")
        << QStringList{EventRecorder::line(QAccessible::DescriptionChanged, u("Form11"), abc, abcSaid),
                       EventRecorder::line(QAccessible::ObjectShow, u("Form11"), abc, abcSaid)};
    QTest::newRow("arrival on a screen") << int(Act::Arrival) << u("Form7")
                                         << QStringList{
                                                EventRecorder::line(QAccessible::DescriptionChanged, u("Form7"),
                                                                    u("الملخص والنتيجة"), u("أعلى نتيجة: ABCD")),
                                                EventRecorder::line(QAccessible::ObjectShow, u("Form7"),
                                                                    u("الملخص والنتيجة"), u("أعلى نتيجة: ABCD"))};
  }

  void whatIsSaidIsSent() {
    QFETCH(int, act);
    QFETCH(QString, target);
    QFETCH(QStringList, lines);
    ScreenFlow flow;
    const auto resultOf = [&flow](std::initializer_list<int> levelled) {
      levelTests(flow.record(), levelled);
      flow.jumpTo(Screen::Form7);
      return control(flow.current(), QStringLiteral("Command2"));
    };
    EventRecorder heard;
    switch (static_cast<Act>(act)) {
    case Act::Rating:
      flow.jumpTo(Screen::Form1);
      heard.clear();
      test::click(control(flow.current(), QStringLiteral("Check3(0)")));
      break;
    case Act::Pick:
      flow.jumpTo(Screen::Form5);
      heard.clear();
      test::click(control(flow.current(), QStringLiteral("Check2(0)")));
      break;
    case Act::RefusedPick: {
      flow.jumpTo(Screen::Form5);
      for (int i = 0; i < 10; ++i) test::click(control(flow.current(), QStringLiteral("Check2(%1)").arg(i)));
      heard.clear();
      test::MessageAnswerer ok(QMessageBox::Ok);
      test::click(control(flow.current(), QStringLiteral("Check2(10)")));
      QCOMPARE(ok.count(), 1);
      break;
    }
    case Act::Wish: {
      flow.jumpTo(Screen::Form8);
      auto *entry = control<QLineEdit>(flow.current(), QStringLiteral("Text1"));
      entry->setText(QStringLiteral("pilot"));
      heard.clear();
      QTest::keyClick(entry, Qt::Key_Return);
      break;
    }
    case Act::ResultB: {
      QWidget *result = resultOf({1});
      heard.clear();
      test::click(result);
      break;
    }
    case Act::ResultAc: {
      QWidget *result = resultOf({0, 2});
      heard.clear();
      test::click(result);
      break;
    }
    case Act::ResultAbc: {
      QWidget *result = resultOf({0, 1, 2});
      heard.clear();
      test::click(result);
      QCOMPARE(flow.current()->objectName(), QStringLiteral("Form11"));
      break;
    }
    case Act::Arrival:
      flow.jumpTo(Screen::Form8);
      heard.clear();
      test::click(control(flow.current(), QStringLiteral("Command1")));
      QCOMPARE(flow.current()->objectName(), QStringLiteral("Form7"));
      break;
    }
    // The events a screen reader speaks from, or that tell it what there is to speak (a change of
    // description among them: sent for an announcement, it would be dropped); not Qt's bookkeeping
    // of names, states and dialogs.
    QStringList sent;
    for (const QString &l : heard.about(target))
      for (const QAccessible::Event spoken :
           {QAccessible::ObjectShow, QAccessible::ObjectCreated, QAccessible::ObjectDestroyed, QAccessible::Alert,
            QAccessible::DescriptionChanged})
        if (l.startsWith(EventRecorder::line(spoken, target).section(QLatin1Char(':'), 0, 0) + QLatin1Char(':')))
          sent << l;
    QVERIFY2(sent == lines, qPrintable(QStringLiteral("\nsent:\n  ") + sent.join(QStringLiteral("\n  ")) +
                                       QStringLiteral("\nexpected:\n  ") + lines.join(QStringLiteral("\n  "))));
  }

  // Shown anew, the hint line is a control a screen reader has not met: it never meets the hidden
  // one again.
  void aControlShownLateIsNewToAScreenReader() {
    ScreenFlow flow;
    levelTests(flow.record(), {1});
    flow.jumpTo(Screen::Form7);
    QWidget *hint = control(flow.current(), QStringLiteral("Label1(3)"));
    const QAccessible::Id metHidden = QAccessible::uniqueId(accessible(hint));
    QVERIFY(accessible(hint)->state().invisible);
    test::click(control(flow.current(), QStringLiteral("Command2")));
    QVERIFY(QAccessible::uniqueId(accessible(hint)) != metHidden);
    QVERIFY(!accessible(hint)->state().invisible);
    QVERIFY(!QAccessible::accessibleInterface(metHidden));
  }

  void theResultIsSaid_data() {
    QTest::addColumn<QList<int>>("levelled"); // the tests answered with 3 throughout
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("then"); // what follows the code
    QTest::newRow("a list") << QList<int>{1} << QStringLiteral("B") << toQString(content::kSpokenResultIs);
    QTest::newRow("no list") << QList<int>{0, 2} << QStringLiteral("AC") << toQString(content::kNoListNotice);
  }

  void theResultIsSaid() {
    QFETCH(QList<int>, levelled);
    QFETCH(QString, code);
    QFETCH(QString, then);
    ScreenFlow flow;
    for (int q : levelled) levelTests(flow.record(), {q});
    flow.jumpTo(Screen::Form7);
    QVERIFY(lastSaid(flow.current()).isEmpty());
    test::click(control(flow.current(), QStringLiteral("Command2")));
    const QString said = lastSaid(flow.current());
    const QString expected = toQString(content::kTopResultCaption).trimmed() + QStringLiteral(": ") + code +
                             QStringLiteral("\u060C ") + then;
    QVERIFY2(said.startsWith(expected), qPrintable(said));
  }

  // The score table, the result grid and the notice are read with the keyboard, each as one stop:
  // the arrows go through the cells in reading order (Left on along the row, as Arabic reads, and
  // on to the next row; Down to the row below), and Tab goes on past the group.
  void theKeyboardReadsTheTablesAsOneStopEach_data() {
    QTest::addColumn<QList<int>>("levelled");
    QTest::addColumn<QStringList>("afterResult"); // focus names: Tab, Left, Down, End, Tab, Shift+Tab
    QTest::newRow("a list") << QList<int>{1} << QStringList{u("محاسبة"),       u("قانون"),     u("صيدلة"),
                                                            u("تفصيل وخياطة"), u("رغباتك هي"), u("تفصيل وخياطة")};
    QTest::newRow("no list") << QList<int>{0, 2}
                             << QStringList{toQString(content::kNoListNotice),
                                            toQString(content::kNoListNotice),
                                            toQString(content::kNoListNotice),
                                            toQString(content::kNoListNotice),
                                            u("رغباتك هي"),
                                            toQString(content::kNoListNotice)};
  }

  void theKeyboardReadsTheTablesAsOneStopEach() {
    QFETCH(QList<int>, levelled);
    QFETCH(QStringList, afterResult);
    ScreenFlow flow;
    for (int q : levelled) levelTests(flow.record(), {q});
    flow.jumpTo(Screen::Form7);
    QWidget *summary = flow.current();
    summary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(summary));
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
      QTest::keyClick(QApplication::focusWidget(), key, modifiers);
      return accessible(QApplication::focusWidget())->text(QAccessible::Name).simplified();
    };
    QCOMPARE(QApplication::focusWidget(), control(summary, QStringLiteral("Command2")));
    // Back from the result button: the table, from its first cell, by rows.
    QCOMPARE(press(Qt::Key_Tab, Qt::ShiftModifier), toQString(content::kSummaryTestHeader));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Label4"));
    press(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Label17"));
    press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("A1"));
    press(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Label3"));
    press(Qt::Key_Right); // back to the end of the row above
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Label20"));
    press(Qt::Key_Home);
    press(Qt::Key_Right); // the first cell: the keyboard stays
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Label4"));
    QCOMPARE(press(Qt::Key_End), u("أعلى نتيجة: ") + QString::fromStdString(flow.record().snapshot->code));
    QCOMPARE(press(Qt::Key_Tab), toQString(content::kResultButton));
    // Before the result there is nothing to read in the grid: Tab passes it by.
    QCOMPARE(press(Qt::Key_Tab), u("رغباتك هي"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Space);
    QStringList heard;
    for (const auto &[key, modifiers] :
         std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_Tab, Qt::NoModifier},
                                                                          {Qt::Key_Left, Qt::NoModifier},
                                                                          {Qt::Key_Down, Qt::NoModifier},
                                                                          {Qt::Key_End, Qt::NoModifier},
                                                                          {Qt::Key_Tab, Qt::NoModifier},
                                                                          {Qt::Key_Tab, Qt::ShiftModifier}})
      heard << press(key, modifiers);
    QCOMPARE(heard, afterResult);
  }

  void aThreeQuadrantGridIsOneStop() {
    ScreenFlow flow;
    flow.jumpTo(Screen::Form11);
    QWidget *screen = flow.current();
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Label8"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    auto *first = qobject_cast<ui::Cell *>(QApplication::focusWidget());
    QVERIFY(first);
    QVERIFY(!first->text().trimmed().isEmpty());
    // The first cell of the grid's top row, at its right end.
    for (auto *cell : screen->findChildren<ui::ResultCell *>())
      if (!cell->text().trimmed().isEmpty())
        QVERIFY2(cell->y() > first->y() || (cell->y() == first->y() && cell->x() <= first->x()),
                 qPrintable(cell->objectName()));
    QTest::keyClick(first, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget()->y(), first->y());
    QVERIFY(QApplication::focusWidget()->x() < first->x());
  }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
