// The whole wizard under a long run of random student actions through its real widgets, and
// closing every screen at awkward moments: nothing crashes, exactly one screen shows, the
// counters always agree with the boxes, marks stay, and the summary never changes once taken.
//
// The soak runs a fixed number of actions, fewer under AddressSanitizer, so that a run covers the
// same ground on every machine. ZELMORA_SOAK_SEED=<n or 0x..> repeats a run, ZELMORA_SOAK_ACTIONS
// changes its length, and ZELMORA_SOAK_TRACE=1 prints every action as it runs (add -maxwarnings 0).

#include "ui_test_support.h"

#include "content/screen_texts.h"
#include "content/statements.h"
#include "core/assessment.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/widgets.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>

using namespace zelmora;
using zelmora::test::control;

namespace {

constexpr std::uint64_t kDefaultSeed = 0x20250611ULL;
constexpr int kDefaultActions = test::kSanitized ? 10000 : 40000;
constexpr std::size_t kRecentActions = 20;

// The rating boxes' face after a refused next on each test: A red, B blue, C green, D red.
const std::array<QColor, 4> kMarkColours{QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 0, 0)};
// The sheets name their box arrays by frame: Check1 holds group D, Check2 A, Check3 C, Check4 B.
constexpr std::array<Quadrant, 4> kSheetArrayGroup{Quadrant::D, Quadrant::A, Quadrant::C, Quadrant::B};
const std::array<QString, 4> kCounterNames{QStringLiteral("Aa"), QStringLiteral("Bb"), QStringLiteral("Cc"),
                                           QStringLiteral("Dd")};

std::uint64_t envNumber(const char *name, std::uint64_t fallback) {
  bool ok = false;
  const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok, 0);
  return ok ? value : fallback;
}

QtMessageHandler g_previousHandler = nullptr;

/// Qt Test warns of every click a label does not take; the soak clicks labels on purpose.
void quietUnacceptedClicks(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (type == QtWarningMsg && message.contains(QLatin1String("not accepted by receiving widget"))) return;
  // The offscreen platform's notes on what it leaves out: raising, grabbing, size hints.
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (g_previousHandler) g_previousHandler(type, context, message);
}

int visibleTopLevels() {
  int n = 0;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible()) ++n;
  return n;
}

QStringList visibleTopLevelNames() {
  QStringList names;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible())
      names << (w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName());
  return names;
}

/// A short printable form of a typed text for the action log.
QString shortForm(const QString &text) {
  QString out;
  for (const QChar c : text.left(24)) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
      out += c;
    else
      out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
  }
  if (text.size() > 24) out += QStringLiteral("... (%1 units)").arg(text.size());
  return out;
}

bool sameSnapshot(const SummarySnapshot &a, const SummarySnapshot &b) {
  return a.cells == b.cells && a.totals == b.totals && a.totalTexts == b.totalTexts && a.highest == b.highest &&
         a.code == b.code;
}

/// What a run's purposeful clicks aim at: one rating for every row of every test and how many
/// picks of each group on the two sheets, so that runs end on ties of two, three and four
/// quadrants (the three-quadrant screens) as well as on single codes. Random clicks still mix in.
struct Plan {
  std::optional<Rating> rating; // none: any rating
  std::optional<std::array<int, 4>> subjects; // picks per group A..D; none: any ten
  std::optional<std::array<int, 4>> jobs;
};

/// What the test itself knows of one run, from what it did and saw.
struct RunModel {
  struct TestScreen {
    std::array<std::array<ui::FaceButton *, 3>, StatementTest::kRows> boxes{}; // "0", "1", "3"
    QLabel *total = nullptr;
    bool everClicked = false;
    std::array<bool, StatementTest::kRows> marked{};
  };
  struct SheetScreen {
    std::array<std::vector<QAbstractButton *>, 4> boxes; // by group A..D
    std::array<QLabel *, 4> counters{};
    QLabel *total = nullptr;
    std::array<bool, 4> recounted{};
  };

  std::array<std::optional<TestScreen>, 4> tests;
  std::array<std::optional<SheetScreen>, 2> sheets;
  std::vector<QLabel *> summaryCells;
  QStringList summaryTexts;
  std::optional<SummarySnapshot> snapshot;
  QListWidget *wishList = nullptr;
  QLineEdit *wishEntry = nullptr;
  std::vector<std::string> wishesSeen; // the record's wishes when the list last agreed with them
  QStringList listSeen;
};

/// The soak: drives a ScreenFlow with random actions and checks it after every one.
class Soak {
public:
  Soak(std::uint64_t seed, int actions)
      : m_seed(seed), m_actions(actions), m_rng(seed), m_trace(qEnvironmentVariableIsSet("ZELMORA_SOAK_TRACE")) {
    // Every box is answered from here, inside the box's own event loop.
    m_answerer.setInterval(0);
    QObject::connect(&m_answerer, &QTimer::timeout, [this] { answerOpenBox(); });
    m_answerer.start();
  }
  ~Soak() {
    m_answerer.stop();
    m_flow.reset();
  }
  Q_DISABLE_COPY_MOVE(Soak)

  /// Runs every action; returns a failure report, or an empty text.
  QString run() {
    QElapsedTimer clock;
    clock.start();
    for (m_step = 0; m_step < m_actions; ++m_step) {
      if (!m_flow || m_flow->hasEnded()) newFlow();
      const qint64 before = clock.elapsed();
      act();
      if (m_trace) qInfo("  took %lld ms", clock.elapsed() - before);
      if (const qint64 took = clock.elapsed() - before; took > m_slowestMs) {
        m_slowestMs = took;
        m_slowest = m_recent.empty() ? QString() : m_recent.back();
      }
      QString failure = m_nestedFailure;
      if (failure.isEmpty()) failure = check();
      if (!failure.isEmpty()) {
        m_seconds = static_cast<double>(clock.elapsed()) / 1000.0;
        return report(failure);
      }
    }
    m_seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    return {};
  }

  QString summary() const {
    QStringList reached;
    for (int s = 0; s < 16; ++s)
      reached << QStringLiteral("%1:%2").arg(ui::screenName(static_cast<ui::Screen>(s))).arg(m_shown[s]);
    return QStringLiteral(
               "soak seed %1: %2 actions in %3 s (of %4); %5 runs started, %6 ended by a "
               "closed window, %7 by the farewell; %8 message boxes answered (%9 closed underneath), "
               "%16 actions on an open answer list, "
               "%10 long pastes, %11 wishes entered, %15 clicks and keys through the window system, %17 print previews; "
               "slowest action %13 ms (%14); screens shown %12")
        .arg(QStringLiteral("0x%1").arg(m_seed, 0, 16))
        .arg(m_step)
        .arg(m_seconds, 0, 'f', 1)
        .arg(m_actions)
        .arg(m_flows)
        .arg(m_closedEnds)
        .arg(m_farewellEnds)
        .arg(m_boxes)
        .arg(m_boxClosesUnderneath)
        .arg(m_longPastes)
        .arg(m_wishesEntered)
        .arg(reached.join(QLatin1Char(' ')))
        .arg(m_slowestMs)
        .arg(m_slowest)
        .arg(m_windowEvents)
        .arg(m_popupAnswers)
        .arg(m_previews);
  }

private:
  // ---- randomness: plain modulo and bit draws, the same on every standard library
  int pick(int n) { return static_cast<int>(m_rng() % static_cast<std::uint64_t>(n)); }
  bool chance(double p) { return static_cast<double>(m_rng() >> 11) * 0x1.0p-53 < p; }
  QPoint somewhereIn(const QWidget *w) { return {pick(std::max(1, w->width())), pick(std::max(1, w->height()))}; }

  void log(const QString &what) {
    const QString line = QStringLiteral("#%1 %2").arg(m_step).arg(what);
    if (m_trace) qInfo("%s", qPrintable(line));
    m_recent.push_back(line);
    if (m_recent.size() > kRecentActions) m_recent.pop_front();
  }

  QString report(const QString &failure) const {
    QString text = QStringLiteral("soak failed at step %1 with seed 0x%2 (ZELMORA_SOAK_SEED=0x%2 to repeat): %3\nlast "
                                  "actions:\n")
                       .arg(m_step)
                       .arg(m_seed, 0, 16)
                       .arg(failure);
    for (const QString &line : m_recent) text += QStringLiteral("  ") + line + QLatin1Char('\n');
    return text;
  }

  void newFlow() {
    if (m_flow) {
      if (!m_flow->hasEnded()) m_flow->endProgram();
      m_flow.reset();
    }
    m_model = RunModel{};
    m_plan = choosePlan();
    m_flow = std::make_unique<ui::ScreenFlow>();
    QObject::connect(m_flow.get(), &ui::ScreenFlow::screenShown, m_flow.get(), [this](ui::Screen s) {
      ++m_shown[static_cast<int>(s)];
      learn(s);
    });
    ++m_flows;
    log(QStringLiteral("a new run starts"));
    m_flow->start();
  }

  Plan choosePlan() {
    Plan plan;
    const int kind = pick(10);
    if (kind < 4) return plan; // anything goes
    plan.rating = kRatings[static_cast<std::size_t>(pick(3))];
    std::array<int, 4> first{}, second{};
    if (kind < 7) {
      // Three groups level, one behind: a three-letter code.
      first = {3, 3, 3, 3};
      second = first;
      const std::size_t behind = static_cast<std::size_t>(pick(4));
      first[behind] = 1;
      second[behind] = 1;
    } else if (kind < 9) {
      // Two groups level in front.
      first = {1, 1, 1, 1};
      const std::size_t a = static_cast<std::size_t>(pick(4));
      const std::size_t b = (a + 1 + static_cast<std::size_t>(pick(3))) % 4;
      first[a] = first[b] = 4;
      second = first;
    } else {
      // All four level over both sheets.
      first = {3, 3, 2, 2};
      second = {2, 2, 3, 3};
    }
    plan.subjects = first;
    plan.jobs = second;
    return plan;
  }

  /// Finds a screen's controls at its first showing and watches their clicks.
  void learn(ui::Screen s) {
    ui::ScreenWindow *screen = m_flow->screen(s);
    const int n = static_cast<int>(s);
    if (n <= 3 && !m_model.tests[static_cast<std::size_t>(n)]) {
      auto &t = m_model.tests[static_cast<std::size_t>(n)].emplace();
      t.total = screen->findChild<QLabel *>(QStringLiteral("Label3"));
      for (int row = 0; row < StatementTest::kRows; ++row)
        for (int b = 0; b < 3; ++b) {
          auto *box = screen->findChild<ui::FaceButton *>(QStringLiteral("Check%1(%2)").arg(b + 1).arg(row));
          t.boxes[static_cast<std::size_t>(row)][static_cast<std::size_t>(b)] = box;
          if (box)
            QObject::connect(box, &QAbstractButton::clicked, m_flow.get(),
                             [this, n] { m_model.tests[static_cast<std::size_t>(n)]->everClicked = true; });
        }
    } else if ((s == ui::Screen::Form5 || s == ui::Screen::Form6) && !m_model.sheets[n - 4]) {
      auto &sheet = m_model.sheets[static_cast<std::size_t>(n - 4)].emplace();
      const ChoiceSheet &record = n == 4 ? m_flow->record().subjects : m_flow->record().jobs;
      for (std::size_t a = 0; a < 4; ++a) {
        const Quadrant g = kSheetArrayGroup[a];
        for (int i = 0; i < record.groupSize(g); ++i) {
          auto *box = screen->findChild<QAbstractButton *>(QStringLiteral("Check%1(%2)").arg(a + 1).arg(i));
          sheet.boxes[quadrantIndex(g)].push_back(box);
          // Every click on a box recounts its group, a refused eleventh pick too.
          if (box)
            QObject::connect(box, &QAbstractButton::clicked, m_flow.get(), [this, n, g] {
              m_model.sheets[static_cast<std::size_t>(n - 4)]->recounted[quadrantIndex(g)] = true;
            });
        }
        sheet.counters[quadrantIndex(kQuadrants[a])] = screen->findChild<QLabel *>(kCounterNames[a]);
      }
      sheet.total = screen->findChild<QLabel *>(QStringLiteral("TOTAL"));
    } else if (s == ui::Screen::Form7 && m_model.summaryCells.empty()) {
      QStringList names;
      for (const char letter : {'A', 'B', 'C', 'D'})
        for (int t = 1; t <= 3; ++t) names << QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(t);
      for (int q = 0; q < 4; ++q) names << QStringLiteral("TD(%1)").arg(q);
      names << QStringLiteral("Mmax");
      for (const QString &name : names) {
        auto *cell = screen->findChild<QLabel *>(name);
        m_model.summaryCells.push_back(cell);
        m_model.summaryTexts << (cell ? cell->text() : QString());
      }
      if (m_flow->record().snapshot) m_model.snapshot = *m_flow->record().snapshot;
      const QString expected = summaryFromScreens().join(QLatin1Char(' '));
      if (m_model.summaryTexts.join(QLatin1Char(' ')) != expected && m_nestedFailure.isEmpty())
        m_nestedFailure = QStringLiteral("the summary shows [%1], the screens before it showed [%2]")
                              .arg(m_model.summaryTexts.join(QLatin1Char(' ')), expected);
    } else if (s == ui::Screen::Form8 && !m_model.wishList) {
      m_model.wishList = screen->findChild<QListWidget *>(QStringLiteral("List1"));
      m_model.wishEntry = screen->findChild<QLineEdit *>(QStringLiteral("Text1"));
    }
  }

  /// The summary as the earlier screens showed it: each test's ticked boxes added up, each
  /// sheet's group counters as they stand, their sums, and the letters of the highest sum.
  QStringList summaryFromScreens() const {
    std::array<std::array<QString, 3>, 4> cells;
    std::array<int, 4> totals{};
    for (std::size_t q = 0; q < 4; ++q) {
      int sum = 0;
      if (const auto &t = m_model.tests[q])
        for (const auto &row : t->boxes)
          for (std::size_t b = 0; b < 3; ++b)
            if (row[b] && row[b]->isChecked()) sum += ratingValue(kRatings[b]);
      cells[q][0] = QString::number(sum);
      for (std::size_t k = 0; k < 2; ++k) {
        const auto &sheet = m_model.sheets[k];
        cells[q][k + 1] = sheet && sheet->counters[q] ? sheet->counters[q]->text() : QString();
      }
      totals[q] = sum + cells[q][1].toInt() + cells[q][2].toInt();
    }
    const int highest = *std::max_element(totals.begin(), totals.end());
    QString code;
    for (std::size_t q = 0; q < 4; ++q)
      if (totals[q] == highest) code += QLatin1Char(quadrantLetter(kQuadrants[q]));
    QStringList texts;
    for (const auto &c : cells) texts << c[0] << c[1] << c[2];
    for (const int t : totals) texts << QString::number(t);
    texts << code;
    return texts;
  }

  // ---- actions

  void act() {
    if (QWidget *popup = QApplication::activePopupWidget()) return answerPopup(popup);
    ui::ScreenWindow *screen = m_flow->current();
    if (!screen) {
      log(QStringLiteral("no screen shown: wait"));
      QTest::qWait(1);
      return;
    }
    const QString where = screen->objectName();
    const ui::Screen which = screen->which();

    if (pick(10000) == 0) {
      // Half the time as the window manager closes it, through the window system.
      const bool bySystem = screen->windowHandle() && chance(0.5);
      log(QStringLiteral("close the window %1%2")
              .arg(where, bySystem ? QStringLiteral(" by the window system") : QString()));
      if (bySystem)
        screen->windowHandle()->close();
      else
        screen->close();
      if (m_flow->hasEnded()) ++m_closedEnds;
      return;
    }
    if (screen->findChild<QTimer *>(QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly)) {
      // The credits have nothing to click: their tick comes soon. The farewell lingers a little.
      const double p = which == ui::Screen::Form10 ? 0.3 : which == ui::Screen::Form16 ? 0.03 : 0.05;
      if (chance(p)) {
        log(QStringLiteral("timerTick on %1").arg(where));
        if (!QMetaObject::invokeMethod(screen, "timerTick"))
          m_nestedFailure = QStringLiteral("%1 has a Timer1 but no timerTick slot").arg(where);
        if (which == ui::Screen::Form16 && m_flow->hasEnded()) ++m_farewellEnds;
        return;
      }
    }
    if (chance(0.02)) {
      const int ms = 1 + pick(5);
      log(QStringLiteral("wait %1 ms").arg(ms));
      QTest::qWait(ms);
      if (m_flow->hasEnded()) ++m_farewellEnds;
      return;
    }
    if (which == ui::Screen::Form8 && m_model.wishEntry && chance(0.35)) return actOnWishes(screen);
    if (chance(0.3)) return pressKey(screen);
    if (chance(0.03)) return doubleClickSomething(screen);
    if (QWidget *focus = keyTarget(screen); chance(0.05) && qobject_cast<QLineEdit *>(focus)) {
      // An answer typed into a considerations box, or anything typed wherever a text field has focus.
      const QString typed = randomText(1 + pick(6));
      log(QStringLiteral("type \"%1\" into %2/%3").arg(shortForm(typed), screen->objectName(), nameOf(focus)));
      typeInto(focus, typed);
      return;
    }
    if (chance(m_plan.rating ? 0.6 : 0.35)) return clickOnPurpose(screen);
    clickSomething(screen);
  }

  void clickControl(QWidget *screen, const QString &name) {
    auto *w = screen->findChild<QWidget *>(name);
    if (!w || !w->isVisible()) return clickSomething(screen);
    const QPoint at = somewhereIn(w);
    log(QStringLiteral("click %1/%2 at (%3,%4) on purpose").arg(screen->objectName(), name).arg(at.x()).arg(at.y()));
    deliverClick(w, at);
  }

  /// A click a student working through the wizard would make: it answers what is unanswered and
  /// moves on when done, so that random runs reach every screen and not only the first few.
  void clickOnPurpose(ui::ScreenWindow *screen) {
    const int n = static_cast<int>(screen->which());
    if (n <= 3) {
      const StatementTest &test = m_flow->record().tests[static_cast<std::size_t>(n)];
      std::vector<int> open;
      for (int row = 0; row < StatementTest::kRows; ++row)
        if (!test.answer(row) || (m_plan.rating && test.answer(row) != m_plan.rating)) open.push_back(row);
      if (open.empty() || chance(0.05)) return clickControl(screen, QStringLiteral("Command2"));
      const int row = open[static_cast<std::size_t>(pick(static_cast<int>(open.size())))];
      const int box = m_plan.rating ? static_cast<int>(*m_plan.rating) : pick(3);
      return clickControl(screen, QStringLiteral("Check%1(%2)").arg(1 + box).arg(row));
    }
    if (n == 4 || n == 5) {
      const ChoiceSheet &sheet = n == 4 ? m_flow->record().subjects : m_flow->record().jobs;
      const auto &wanted = n == 4 ? m_plan.subjects : m_plan.jobs;
      // The groups whose picks are off the plan: too few (to tick one) or too many (to untick one).
      std::vector<std::pair<Quadrant, int>> off; // group, item to click
      if (wanted)
        for (const Quadrant g : kQuadrants) {
          std::vector<int> on, offItems;
          for (int i = 0; i < sheet.groupSize(g); ++i) (sheet.isOn(g, i) ? on : offItems).push_back(i);
          const int want = (*wanted)[quadrantIndex(g)];
          const int have = static_cast<int>(on.size());
          if (have > want) off.emplace_back(g, on[static_cast<std::size_t>(pick(have))]);
          if (have < want)
            off.emplace_back(g, offItems[static_cast<std::size_t>(pick(static_cast<int>(offItems.size())))]);
        }
      // Unticking first, so a full sheet makes room before the plan's missing picks.
      std::stable_partition(off.begin(), off.end(), [&](const auto &c) { return sheet.isOn(c.first, c.second); });
      if ((wanted ? off.empty() : canProceed(sheet)) || chance(0.05))
        return clickControl(screen, QStringLiteral("Command2"));
      Quadrant g = kSheetArrayGroup[static_cast<std::size_t>(pick(4))];
      int item = pick(sheet.groupSize(g));
      if (!off.empty()) std::tie(g, item) = off.front();
      const auto array = std::find(kSheetArrayGroup.begin(), kSheetArrayGroup.end(), g) - kSheetArrayGroup.begin();
      return clickControl(screen, QStringLiteral("Check%1(%2)").arg(array + 1).arg(item));
    }
    switch (screen->which()) {
    case ui::Screen::Form7:
      return clickControl(screen, chance(0.5) ? QStringLiteral("Command2") : QStringLiteral("Command3"));
    case ui::Screen::Form8:
      if (chance(0.3)) return clickControl(screen, QStringLiteral("Command1"));
      return actOnWishes(screen);
    case ui::Screen::Form9:
      if (chance(0.2)) return clickControl(screen, QStringLiteral("Command1"));
      return clickControl(screen, QStringLiteral("Combo1(%1)").arg(pick(static_cast<int>(content::kQuestions.size()))));
    case ui::Screen::Form11:
    case ui::Screen::Form12:
    case ui::Screen::Form13:
    case ui::Screen::Form14: return clickControl(screen, QStringLiteral("Command3"));
    case ui::Screen::Form15: return clickControl(screen, QStringLiteral("Command1"));
    default: return clickSomething(screen);
    }
  }

  QList<QWidget *> clickable(QWidget *screen) const {
    QList<QWidget *> targets;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
      if (!w->isVisible() || !w->isEnabled()) continue;
      if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) ||
          qobject_cast<QLabel *>(w))
        targets << w;
      else if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        targets << area->viewport();
    }
    return targets;
  }

  static QString nameOf(const QWidget *w) {
    QString name = w->objectName();
    if (name.isEmpty() && w->parentWidget()) name = w->parentWidget()->objectName() + QStringLiteral("/viewport");
    return name;
  }

  void clickSomething(QWidget *screen) {
    const QList<QWidget *> targets = clickable(screen);
    if (targets.isEmpty()) {
      log(QStringLiteral("nothing to click on %1").arg(screen->objectName()));
      return;
    }
    QWidget *target = targets[pick(static_cast<int>(targets.size()))];
    const QPoint at = somewhereIn(target);
    log(QStringLiteral("click %1/%2 at (%3,%4)").arg(screen->objectName(), nameOf(target)).arg(at.x()).arg(at.y()));
    deliverClick(target, at);
  }

  /// A click, half the time handed to the widget and half the time to its window, the way the
  /// window system delivers it (then whatever lies on top at that point takes it).
  void deliverClick(QWidget *w, const QPoint &at) {
    QWindow *window = w->window()->windowHandle();
    const QPoint inWindow = w->mapTo(w->window(), at);
    // A label may run past the window's edge; what lies outside is not there to click.
    if (window && window->isExposed() && w->window()->rect().contains(inWindow) && chance(0.5)) {
      QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
      ++m_windowEvents;
    } else {
      QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    }
  }

  /// A double-click anywhere, as the window system delivers it: each of its four events goes to
  /// whatever is under the pointer then, so when the first click moves on to another screen the
  /// rest lands on the screen that took its place.
  void doubleClickSomething(QWidget *screen) {
    const QList<QWidget *> targets = clickable(screen);
    if (targets.isEmpty()) return;
    QWidget *target = targets[pick(static_cast<int>(targets.size()))];
    const QPoint atScreen = target->mapToGlobal(somewhereIn(target));
    log(QStringLiteral("double-click %1/%2").arg(screen->objectName(), nameOf(target)));
    for (const QTest::MouseAction action :
         {QTest::MousePress, QTest::MouseRelease, QTest::MouseDClick, QTest::MouseRelease}) {
      ui::ScreenWindow *now = m_flow->current();
      if (!now || QApplication::activeModalWidget()) return;
      const QPoint inWindow = now->mapFromGlobal(atScreen);
      if (!now->rect().contains(inWindow)) return;
      QWidget *under = now->childAt(inWindow);
      if (!under) under = now;
      if (under != target) log(QStringLiteral("  its next event lands on %1/%2").arg(now->objectName(), nameOf(under)));
      target = under;
      QTest::mouseEvent(action, under, Qt::LeftButton, Qt::NoModifier, under->mapFromGlobal(atScreen));
    }
  }

  QWidget *keyTarget(QWidget *screen) const {
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == screen) return focus;
    if (QWidget *own = screen->focusWidget()) return own;
    return screen;
  }

  void pressKey(QWidget *screen) {
    QWidget *target = keyTarget(screen);
    struct Key {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char *name;
      int weight;
    };
    static const std::array<Key, 8> keys{{
        {Qt::Key_Tab, Qt::NoModifier, "Tab", 30},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Backtab", 15},
        {Qt::Key_Space, Qt::NoModifier, "Space", 25},
        {Qt::Key_Return, Qt::NoModifier, "Enter", 12},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter", 3},
        {Qt::Key_Escape, Qt::NoModifier, "Escape", 10},
        {Qt::Key_Down, Qt::NoModifier, "Down", 3},
        {Qt::Key_Up, Qt::NoModifier, "Up", 2},
    }};
    int r = pick(100);
    const Key *chosen = &keys.back();
    for (const Key &k : keys) {
      if (r < k.weight) {
        chosen = &k;
        break;
      }
      r -= k.weight;
    }
    log(QStringLiteral("key %1 to %2/%3").arg(QLatin1String(chosen->name), screen->objectName(), target->objectName()));
    QWindow *window = screen->windowHandle();
    if (window && window->isExposed() && chance(0.5)) {
      QTest::keyClick(window, chosen->key, chosen->modifiers);
      ++m_windowEvents;
    } else {
      QTest::keyClick(target, chosen->key, chosen->modifiers);
    }
  }

  /// One character as typed: Arabic and Latin letters, direction marks, combining marks, emoji.
  QString randomCharacter() {
    switch (pick(12)) {
    case 0:
    case 1:
    case 2: return QString(QChar(0x0621 + pick(0x064A - 0x0621 + 1)));
    case 3:
    case 4: return QString(QChar(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[pick(62)]));
    case 5: return QStringLiteral(" ");
    case 6: return QString(QChar(std::array<char16_t, 6>{0x200F, 0x200E, 0x061C, 0x200D, 0x200C, 0x202E}[pick(6)]));
    case 7: return QString(QChar(0x064B + pick(8)));
    case 8: return QString(QChar(0x0300 + pick(0x70)));
    case 9: {
      const char32_t emoji[] = {0x1F600, 0x1F62D, 0x1F44D, 0x1F3FD, 0x1F468, 0x1F1F8, 0x1F1E6, 0x2764, 0xFE0F, 0x1F9D5};
      const char32_t c = emoji[pick(10)];
      return QString::fromUcs4(&c, 1);
    }
    case 10: return QString(QChar(0x0660 + pick(10)));
    default: return QString(QChar(std::array<char16_t, 6>{0x060C, 0x061F, 0x00E9, 0x00A0, 0x0640, 0xFEFB}[pick(6)]));
    }
  }

  QString randomText(int characters) {
    QString text;
    for (int i = 0; i < characters; ++i) text += randomCharacter();
    return text;
  }

  /// One key per character (QTest::keyClicks drops whatever is outside Latin-1); an emoji is one
  /// key of two code units.
  static void typeInto(QWidget *w, const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      const qsizetype len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(i, len), Qt::NoModifier);
      i += len - 1;
    }
  }

  void actOnWishes(QWidget *screen) {
    QLineEdit *entry = m_model.wishEntry;
    QListWidget *list = m_model.wishList;
    const int r = pick(1000);
    if (r < 20) {
      // A very long paste; the entry keeps what its length limit allows.
      QString text;
      text.reserve(100000);
      while (text.size() < 100000) text += randomCharacter();
      text.truncate(100000);
      const bool replace = chance(0.5);
      log(QStringLiteral("paste 100000 units into Text1 by %1")
              .arg(replace ? QStringLiteral("setText") : QStringLiteral("insert")));
      ++m_longPastes;
      if (replace)
        entry->setText(text);
      else
        entry->insert(text);
      if (chance(0.5)) enterWish(entry);
    } else if (r < 450) {
      if (QApplication::focusWidget() != entry && entry->window()->focusWidget() != entry) {
        log(QStringLiteral("click Text1 to type"));
        QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, somewhereIn(entry));
      }
      const QString typed = randomText(1 + pick(12));
      log(QStringLiteral("type \"%1\" into Text1").arg(shortForm(typed)));
      typeInto(entry, typed);
      if (chance(0.1)) {
        log(QStringLiteral("Backspace in Text1"));
        QTest::keyClick(entry, Qt::Key_Backspace);
      }
      if (chance(0.4)) enterWish(entry);
    } else if (r < 550) {
      enterWish(entry);
    } else if (r < 850) {
      // A double-click, mostly on an entry, sometimes beside them.
      QWidget *viewport = list->viewport();
      QPoint at = somewhereIn(viewport);
      if (list->count() > 0 && chance(0.8)) {
        const QRect item = list->visualItemRect(list->item(pick(list->count())));
        if (item.intersects(viewport->rect())) at = item.intersected(viewport->rect()).center();
      }
      log(QStringLiteral("double-click List1 at (%1,%2) of %3 wishes").arg(at.x()).arg(at.y()).arg(list->count()));
      QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    } else if (r < 950) {
      log(QStringLiteral("Delete on List1 (%1 selected)").arg(list->selectedItems().size()));
      QTest::keyClick(list, Qt::Key_Delete);
    } else {
      pressKey(screen);
    }
  }

  void enterWish(QLineEdit *entry) {
    log(QStringLiteral("Enter in Text1 (%1 units)").arg(entry->text().size()));
    const std::size_t before = m_flow->record().wishes.size();
    QTest::keyClick(entry, Qt::Key_Return);
    if (m_flow->record().wishes.size() > before) ++m_wishesEntered;
  }

  void answerPopup(QWidget *popup) {
    ++m_popupAnswers;
    switch (pick(4)) {
    case 0:
      log(QStringLiteral("Escape on the open list"));
      QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
      break;
    case 1:
      log(QStringLiteral("Enter on the open list"));
      QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Return);
      break;
    case 2:
      if (auto *view = popup->findChild<QAbstractItemView *>()) {
        const QModelIndex index = view->model()->index(pick(std::max(1, view->model()->rowCount())), 0);
        const QRect at = view->visualRect(index);
        log(QStringLiteral("click entry %1 of the open list").arg(index.row()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          at.isValid() ? at.center() : somewhereIn(view->viewport()));
        break;
      }
      [[fallthrough]];
    default: log(QStringLiteral("click outside the open list")); popup->close();
    }
    // A list that stays open after all is closed as a click elsewhere would close it.
    if (++m_popupActions > 5 && QApplication::activePopupWidget() == popup) popup->close();
    if (!QApplication::activePopupWidget()) m_popupActions = 0;
  }

  /// Why a box with this text has no business over this screen, or nothing when it has: each kind
  /// of box opens over the screens the program's list of boxes gives it.
  static QString unexpectedBox(const QString &text, const ui::ScreenWindow *over) {
    bool fits = false;
    for (const ui::MessageKind &kind : ui::messageKinds()) {
      if (kind.text.empty()) continue; // its words all come with it, and it never opens over a soak's screen
      const QString kindText = ui::toQString(kind.text);
      if (kind.textGoesOn ? text.startsWith(kindText) : text == kindText)
        fits = over && std::find(kind.over.begin(), kind.over.end(), over->which()) != kind.over.end();
    }
    return fits ? QString()
                : QStringLiteral("the box \"%1\" opened over %2")
                      .arg(shortForm(text), over ? over->objectName() : QStringLiteral("no screen"));
  }

  /// Answers whatever message box is open, at random; now and then closes the window under it.
  void answerOpenBox() {
    if (m_answering) return;
    if (closeOpenPreview()) return;
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    m_answering = true;
    ++m_boxes;
    ui::ScreenWindow *shown = m_flow ? m_flow->current() : nullptr;
    if (box->parentWidget() != shown && m_nestedFailure.isEmpty())
      m_nestedFailure = QStringLiteral("a message box \"%1\" opened over %2 while %3 is shown")
                            .arg(shortForm(box->text()),
                                 box->parentWidget() ? box->parentWidget()->objectName() : QStringLiteral("nothing"),
                                 shown ? shown->objectName() : QStringLiteral("nothing"));
    if (const QString wrong = unexpectedBox(box->text(), shown); !wrong.isEmpty() && m_nestedFailure.isEmpty())
      m_nestedFailure = wrong;
    const QString what = QStringLiteral("box \"%1\": ").arg(shortForm(box->text()));
    const int r = pick(1000);
    if (r < 5 && shown) {
      log(what + QStringLiteral("close the window %1 under it").arg(shown->objectName()));
      ++m_boxClosesUnderneath;
      shown->close();
      if (m_flow->hasEnded()) ++m_closedEnds;
    } else if (r < 150) {
      log(what + QStringLiteral("reject"));
      box->reject();
    } else if (r < 250) {
      log(what + QStringLiteral("Escape"));
      QTest::keyClick(box, Qt::Key_Escape);
    } else if (r < 350) {
      log(what + QStringLiteral("Enter"));
      QTest::keyClick(box, Qt::Key_Return);
    } else if (r < 400) {
      log(what + QStringLiteral("close the box"));
      box->close();
    } else {
      const QList<QAbstractButton *> buttons = box->buttons();
      QAbstractButton *b = buttons[pick(static_cast<int>(buttons.size()))];
      log(what + QStringLiteral("click %1").arg(shortForm(b->text())));
      QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    }
    m_answering = false;
  }

  /// Closes an open print preview, and now and then the window under it instead; true if one
  /// was open. It opens only over a result: the summary, or a three-quadrant screen.
  bool closeOpenPreview() {
    QWidget *modal = QApplication::activeModalWidget();
    auto *preview = modal && modal->inherits("QPrintPreviewDialog") ? qobject_cast<QDialog *>(modal) : nullptr;
    if (!preview || !preview->isVisible()) return false;
    m_answering = true;
    ++m_previews;
    ui::ScreenWindow *shown = m_flow ? m_flow->current() : nullptr;
    const int n = shown ? static_cast<int>(shown->which()) + 1 : 0;
    if ((preview->parentWidget() != shown || (n != 7 && (n < 11 || n > 14))) && m_nestedFailure.isEmpty())
      m_nestedFailure =
          QStringLiteral("a print preview opened over %1 while %2 is shown")
              .arg(preview->parentWidget() ? preview->parentWidget()->objectName() : QStringLiteral("nothing"),
                   shown ? shown->objectName() : QStringLiteral("nothing"));
    if (pick(100) < 5 && shown) {
      log(QStringLiteral("print preview: close the window %1 under it").arg(shown->objectName()));
      shown->close();
      if (m_flow->hasEnded()) ++m_closedEnds;
    } else {
      log(QStringLiteral("print preview: close it"));
      preview->reject();
    }
    m_answering = false;
    return true;
  }

  // ---- invariants

  QString check() {
    QString failure = checkWindows();
    if (failure.isEmpty() && !m_flow->hasEnded()) {
      for (std::size_t q = 0; q < 4 && failure.isEmpty(); ++q)
        if (m_model.tests[q]) failure = checkTest(q, *m_model.tests[q]);
      for (std::size_t k = 0; k < 2 && failure.isEmpty(); ++k)
        if (m_model.sheets[k]) failure = checkSheet(k, *m_model.sheets[k]);
      if (failure.isEmpty()) failure = checkSummary();
      if (failure.isEmpty()) failure = checkWishes();
    }
    return failure;
  }

  QString checkWindows() {
    if (QApplication::activeModalWidget())
      return QStringLiteral("a modal box is still open after the action: %1")
          .arg(QApplication::activeModalWidget()->objectName());
    if (m_flow->hasEnded()) {
      if (m_flow->current()) return QStringLiteral("the run ended but a current screen remains");
      if (visibleTopLevels() != 0)
        return QStringLiteral("the run ended but windows show: %1").arg(visibleTopLevelNames().join(QLatin1Char(' ')));
      return {};
    }
    int screens = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName().startsWith(QLatin1String("Form"))) ++screens;
    ui::ScreenWindow *current = m_flow->current();
    if (screens != 1 || !current || !current->isVisible())
      return QStringLiteral("%1 screens show (%2), the flow's current is %3")
          .arg(screens)
          .arg(visibleTopLevelNames().join(QLatin1Char(' ')), current ? current->objectName() : QStringLiteral("none"));
    return {};
  }

  QString checkTest(std::size_t q, RunModel::TestScreen &t) {
    const QString name = ui::screenName(static_cast<ui::Screen>(q));
    const StatementTest &record = m_flow->record().tests[q];
    int sum = 0;
    for (int row = 0; row < StatementTest::kRows; ++row) {
      const auto &boxes = t.boxes[static_cast<std::size_t>(row)];
      int ticked = 0;
      int markedBoxes = 0;
      for (std::size_t b = 0; b < 3; ++b) {
        if (!boxes[b]) return QStringLiteral("%1 lacks a box in row %2").arg(name).arg(row);
        if (boxes[b]->isChecked()) {
          ++ticked;
          sum += ratingValue(kRatings[b]);
        }
        if (boxes[b]->isChecked() != record.isTicked(row, kRatings[b]))
          return QStringLiteral("%1 row %2 box %3 shows %4, the test holds %5")
              .arg(name)
              .arg(row)
              .arg(boxes[b]->text())
              .arg(int(boxes[b]->isChecked()))
              .arg(int(record.isTicked(row, kRatings[b])));
        if (boxes[b]->faceColour() == kMarkColours[q]) ++markedBoxes;
      }
      if (ticked > 1) return QStringLiteral("%1 row %2 has %3 boxes ticked").arg(name).arg(row).arg(ticked);
      if (markedBoxes != 0 && markedBoxes != 3)
        return QStringLiteral("%1 row %2 has only %3 of its boxes marked").arg(name).arg(row).arg(markedBoxes);
      const bool marked = markedBoxes == 3;
      if (t.marked[static_cast<std::size_t>(row)] && !marked)
        return QStringLiteral("%1 row %2 lost its mark").arg(name).arg(row);
      if (marked != record.isMarked(row))
        return QStringLiteral("%1 row %2 marked on screen: %3, in the test: %4")
            .arg(name)
            .arg(row)
            .arg(int(marked))
            .arg(int(record.isMarked(row)));
      t.marked[static_cast<std::size_t>(row)] = marked;
    }
    const QString expected = t.everClicked ? QString::number(sum) : ui::toQString(content::kTotalCaption);
    if (!t.total || t.total->text() != expected)
      return QStringLiteral("%1 total shows \"%2\", the boxes give \"%3\"")
          .arg(name, t.total ? t.total->text() : QStringLiteral("(no label)"), expected);
    return {};
  }

  QString checkSheet(std::size_t k, const RunModel::SheetScreen &s) {
    const QString name = ui::screenName(static_cast<ui::Screen>(4 + k));
    const ChoiceSheet &record = k == 0 ? m_flow->record().subjects : m_flow->record().jobs;
    int all = 0;
    bool anyRecounted = false;
    for (const Quadrant g : kQuadrants) {
      const std::size_t gi = quadrantIndex(g);
      int checked = 0;
      for (std::size_t i = 0; i < s.boxes[gi].size(); ++i) {
        QAbstractButton *box = s.boxes[gi][i];
        if (!box)
          return QStringLiteral("%1 lacks box %2 of group %3").arg(name).arg(i).arg(QLatin1Char(quadrantLetter(g)));
        if (box->isChecked()) ++checked;
        if (box->isChecked() != record.isOn(g, static_cast<int>(i)))
          return QStringLiteral("%1 box %2 shows %3, the sheet holds %4")
              .arg(name, box->objectName())
              .arg(int(box->isChecked()))
              .arg(int(record.isOn(g, static_cast<int>(i))));
      }
      QLabel *counter = s.counters[gi];
      if (!counter)
        return QStringLiteral("%1 lacks the counter of group %2").arg(name).arg(QLatin1Char(quadrantLetter(g)));
      const QString expected = s.recounted[gi] ? QString::number(checked) : QString();
      if (counter->text() != expected)
        return QStringLiteral("%1 counter %2 shows \"%3\", expected \"%4\" (%5 boxes ticked, group %6 recounted)")
            .arg(name, counter->objectName(), counter->text(), expected)
            .arg(checked)
            .arg(s.recounted[gi] ? QStringLiteral("was") : QStringLiteral("never"));
      all += checked;
      anyRecounted = anyRecounted || s.recounted[gi];
    }
    if (all > ChoiceSheet::kPickLimit) return QStringLiteral("%1 holds %2 picks").arg(name).arg(all);
    const QString expected = anyRecounted ? QString::number(all) : QString();
    if (!s.total || s.total->text() != expected)
      return QStringLiteral("%1 TOTAL shows \"%2\" with %3 boxes ticked")
          .arg(name, s.total ? s.total->text() : QStringLiteral("(no label)"))
          .arg(all);
    return {};
  }

  QString checkSummary() {
    if (m_model.summaryCells.empty()) return {};
    for (std::size_t i = 0; i < m_model.summaryCells.size(); ++i) {
      QLabel *cell = m_model.summaryCells[i];
      if (!cell) return QStringLiteral("the summary lacks cell %1").arg(i);
      if (cell->text() != m_model.summaryTexts[static_cast<qsizetype>(i)])
        return QStringLiteral("summary cell %1 changed from \"%2\" to \"%3\"")
            .arg(cell->objectName(), m_model.summaryTexts[static_cast<qsizetype>(i)], cell->text());
    }
    const auto &now = m_flow->record().snapshot;
    if (!m_model.snapshot || !now || !sameSnapshot(*m_model.snapshot, *now))
      return QStringLiteral("the summary snapshot changed or went missing");
    return {};
  }

  QString checkWishes() {
    QListWidget *list = m_model.wishList;
    if (!list) return {};
    const std::vector<std::string> &wishes = m_flow->record().wishes;
    QStringList listed;
    for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
    // Shared texts compare at once; a full comparison only when either side moved.
    if (wishes == m_model.wishesSeen && listed == m_model.listSeen) return {};
    if (static_cast<std::size_t>(listed.size()) != wishes.size())
      return QStringLiteral("the list shows %1 wishes, the record holds %2").arg(listed.size()).arg(wishes.size());
    for (std::size_t i = 0; i < wishes.size(); ++i)
      if (QString::fromStdString(wishes[i]) != listed[static_cast<qsizetype>(i)])
        return QStringLiteral("wish %1 is \"%2\" in the list but \"%3\" in the record")
            .arg(i)
            .arg(shortForm(listed[static_cast<qsizetype>(i)]), shortForm(QString::fromStdString(wishes[i])));
    m_model.wishesSeen = wishes;
    m_model.listSeen = listed;
    return {};
  }

  std::uint64_t m_seed;
  int m_actions;
  std::mt19937_64 m_rng;
  bool m_trace;
  zelmora::test::ExpectBoxes m_expected;
  QTimer m_answerer;
  std::unique_ptr<ui::ScreenFlow> m_flow;
  RunModel m_model;
  Plan m_plan;
  std::deque<QString> m_recent;
  QString m_nestedFailure;
  bool m_answering = false;
  int m_step = 0;
  double m_seconds = 0;
  qint64 m_slowestMs = 0;
  QString m_slowest;
  int m_popupActions = 0;
  std::array<int, 16> m_shown{};
  int m_previews = 0;
  int m_flows = 0, m_closedEnds = 0, m_farewellEnds = 0, m_boxes = 0, m_boxClosesUnderneath = 0, m_longPastes = 0,
      m_wishesEntered = 0, m_windowEvents = 0, m_popupAnswers = 0;
};

// ---- closing

/// The message box a screen's own action opens.
enum class Opener { None, BackQuestion, Refusal, PickLimit, DeleteWish, AnswerList };

/// Closes the window under the next message box while the box is open, as a student closing the
/// window behind a question does.
class CloseUnderBox {
public:
  explicit CloseUnderBox(QWidget *window) : m_window(window) {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box || m_closed) return;
      m_boxParent = box->parentWidget();
      m_text = box->text();
      m_closed = true;
      m_window->close();
      m_boxVisibleAfter = box->isVisible();
    });
    m_timer.start();
  }
  bool closed() const { return m_closed; }
  QWidget *boxParent() const { return m_boxParent; }
  bool boxVisibleAfterClose() const { return m_boxVisibleAfter; }
  const QString &text() const { return m_text; }

private:
  QWidget *m_window;
  zelmora::test::ExpectBoxes m_expected;
  QTimer m_timer;
  bool m_closed = false;
  bool m_boxVisibleAfter = true;
  QWidget *m_boxParent = nullptr;
  QString m_text;
};

void doubleClick(QListWidget *list, const QPoint &at) {
  QWidget *viewport = list->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class SoakTest final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    zelmora::test::setUpOnce();
    g_previousHandler = qInstallMessageHandler(quietUnacceptedClicks);
  }

  void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

  void randomStudentActions() {
    const std::uint64_t seed = envNumber("ZELMORA_SOAK_SEED", kDefaultSeed);
    const int actions = static_cast<int>(envNumber("ZELMORA_SOAK_ACTIONS", kDefaultActions));
    Soak soak(seed, actions);
    const QString failure = soak.run();
    qInfo("%s", qPrintable(soak.summary()));
    if (!failure.isEmpty()) QFAIL(qPrintable(failure));
  }

  // Found by the soak: a paste cut at the entry's old length limit ended in half an emoji; the list
  // showed the half, the record a replacement character. Now nothing is cut.
  void aLongWishEndingInAnEmojiIsListedAsRecorded() {
    ui::ScreenFlow flow;
    flow.jumpTo(ui::Screen::Form8);
    auto *entry = control<QLineEdit>(flow.current(), QStringLiteral("Text1"));
    auto *list = control<QListWidget>(flow.current(), QStringLiteral("List1"));
    // Past the 32,767 letters a plain entry would keep: the emoji stays whole, both halves.
    QString paste(32766, QLatin1Char('a'));
    paste += QString::fromUtf8("\U0001F600");
    entry->insert(paste);
    QCOMPARE(entry->text(), paste);
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(flow.record().wishes.size(), std::size_t{1});
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QString::fromStdString(flow.record().wishes[0]));
  }

  // Found by the soak: deleting a pasted wish of thousands of letters opened a question box many
  // screens tall, its buttons out of reach, after seconds of laying it out.
  void theDeleteQuestionNamesALongWishByItsBeginning_data() {
    QTest::addColumn<QString>("wish");
    QTest::addColumn<QString>("named");
    const QString words = QString::fromUtf8("مهندس طيران ").repeated(500);
    const QString cutEmoji = QString(199, QLatin1Char('a')) + QString::fromUtf8("\U0001F600bbb");
    QTest::newRow("short") << QString::fromUtf8("مهندس") << QString::fromUtf8("مهندس");
    QTest::newRow("two hundred") << words.left(200) << words.left(200);
    QTest::newRow("thousands") << words << words.left(200) + QChar(0x2026);
    QTest::newRow("emoji at the cut") << cutEmoji << QString(199, QLatin1Char('a')) + QChar(0x2026);
  }

  void theDeleteQuestionNamesALongWishByItsBeginning() {
    QFETCH(QString, wish);
    QFETCH(QString, named);
    ui::ScreenFlow flow;
    flow.jumpTo(ui::Screen::Form8);
    auto *entry = control<QLineEdit>(flow.current(), QStringLiteral("Text1"));
    auto *list = control<QListWidget>(flow.current(), QStringLiteral("List1"));
    entry->setText(wish);
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(list->count(), 1);

    QString text;
    QRect place;
    const zelmora::test::ExpectBoxes expected;
    QTimer answer;
    answer.setInterval(5);
    connect(&answer, &QTimer::timeout, [&] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box) return;
      text = box->text();
      place = box->frameGeometry();
      box->button(QMessageBox::Yes)->click();
    });
    answer.start();
    // A long wish wraps into an item taller than the list: click where it shows.
    doubleClick(list, list->visualItemRect(list->item(0)).intersected(list->viewport()->rect()).center());
    QCOMPARE(text, ui::toQString(content::kDeleteWishQuestion) + named);
    QVERIFY2(place.height() <= QGuiApplication::primaryScreen()->availableGeometry().height(),
             qPrintable(QString::number(place.height())));
    // The whole wish is what goes.
    QCOMPARE(list->count(), 0);
    QVERIFY(flow.record().wishes.empty());
  }

  // A run that never ended (the program left by some other way) still takes every window and
  // every pending timer with it.
  void destroyingARunningFlowLeavesNothingBehind_data() {
    QTest::addColumn<int>("screen");
    for (const int form : {10, 16, 8, 7, 11}) QTest::addRow("Form%d", form) << form - 1;
  }

  void destroyingARunningFlowLeavesNothingBehind() {
    QFETCH(int, screen);
    auto flow = std::make_unique<ui::ScreenFlow>();
    appendWish(flow->record(), "طبيب");
    flow->start();
    if (screen != static_cast<int>(ui::Screen::Form10)) flow->jumpTo(static_cast<ui::Screen>(screen));
    QVERIFY(flow->current() && flow->current()->isVisible());
    std::vector<QPointer<QTimer>> timers;
    for (QTimer *timer : flow->current()->findChildren<QTimer *>()) timers.emplace_back(timer);
    flow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(visibleTopLevels(), 0);
    // The credits' and the farewell's timers are gone with the run: none can tick later.
    for (const QPointer<QTimer> &timer : timers) QVERIFY(!timer);
  }

  void closingEndsTheRunCleanly_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("opener");
    const auto row = [](int form, Opener opener, const char *what) {
      QTest::addRow("Form%d %s", form, what) << form - 1 << static_cast<int>(opener);
    };
    for (int form = 1; form <= 16; ++form)
      row(form, Opener::None,
          form == 10   ? "before the credits move on"
          : form == 16 ? "before the farewell ends"
                       : "no box");
    for (int form = 2; form <= 6; ++form) row(form, Opener::BackQuestion, "back question");
    for (int form = 1; form <= 6; ++form) row(form, Opener::Refusal, "refusal");
    row(5, Opener::PickLimit, "limit message");
    row(6, Opener::PickLimit, "limit message");
    row(7, Opener::BackQuestion, "back question");
    row(8, Opener::BackQuestion, "back question");
    row(8, Opener::DeleteWish, "delete question");
    row(9, Opener::AnswerList, "answer list open");
  }

  void closingEndsTheRunCleanly() {
    QFETCH(int, screen);
    QFETCH(int, opener);
    const auto target = static_cast<ui::Screen>(screen);
    auto flow = std::make_unique<ui::ScreenFlow>();
    QSignalSpy ended(flow.get(), &ui::ScreenFlow::ended);
    flow->start();
    if (target != ui::Screen::Form10) flow->jumpTo(target);
    ui::ScreenWindow *window = flow->current();
    QVERIFY(window);
    QCOMPARE(window->which(), target);

    const auto how = static_cast<Opener>(opener);
    const std::vector<std::string> wishesBefore{"طبيب"};
    if (how == Opener::None) {
      window->close();
    } else if (how == Opener::AnswerList) {
      auto *answer = control<QComboBox>(window, QStringLiteral("Combo1(0)"));
      QTest::keyClick(answer, Qt::Key_F4);
      QTRY_VERIFY(QApplication::activePopupWidget());
      window->close();
    } else {
      QWidget *trigger = nullptr;
      if (how == Opener::BackQuestion)
        trigger =
            control(window, target == ui::Screen::Form7 ? QStringLiteral("Command4") : QStringLiteral("Command3"));
      if (how == Opener::Refusal) trigger = control(window, QStringLiteral("Command2"));
      if (how == Opener::PickLimit) {
        for (int i = 0; i < 10; ++i) zelmora::test::click(control(window, QStringLiteral("Check2(%1)").arg(i)));
        trigger = control(window, QStringLiteral("Check2(10)"));
      }
      QListWidget *list = nullptr;
      if (how == Opener::DeleteWish) {
        auto *entry = control<QLineEdit>(window, QStringLiteral("Text1"));
        list = control<QListWidget>(window, QStringLiteral("List1"));
        for (const QChar c : QString::fromUtf8("طبيب"))
          QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(flow->record().wishes, wishesBefore);
      }
      QVERIFY(trigger || list);
      CloseUnderBox closer(window);
      if (list)
        // A long wish wraps into an item taller than the list: click where it shows.
        doubleClick(list, list->visualItemRect(list->item(0)).intersected(list->viewport()->rect()).center());
      else
        zelmora::test::click(trigger);
      QVERIFY2(closer.closed(), "no message box opened");
      QCOMPARE(closer.boxParent(), window);
      QVERIFY(!closer.boxVisibleAfterClose());
      // The closed question is no answer: nothing moved, nothing was deleted.
      if (how == Opener::DeleteWish) QCOMPARE(flow->record().wishes, wishesBefore);
      if (how == Opener::BackQuestion)
        QVERIFY(!flow->screen(target == ui::Screen::Form7   ? ui::Screen::Form8
                              : target == ui::Screen::Form8 ? ui::Screen::Form6
                                                            : static_cast<ui::Screen>(screen - 1)));
      if (how == Opener::PickLimit)
        QVERIFY(canProceed(target == ui::Screen::Form5 ? flow->record().subjects : flow->record().jobs));
    }

    QVERIFY(flow->hasEnded());
    QCOMPARE(ended.count(), 1);
    QVERIFY(!flow->current());
    QCOMPARE(visibleTopLevels(), 0);
    QVERIFY(!QApplication::activeModalWidget());
    // A timer that was due does not bring anything back: the credits' and the farewell's tick late.
    zelmora::test::tickEveryTimer(window);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(visibleTopLevels(), 0);
    if (target == ui::Screen::Form10) QVERIFY(!flow->screen(ui::Screen::Form15));

    flow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(1);
    // Nothing of the run outlives it.
    for (QWidget *w : QApplication::topLevelWidgets())
      QVERIFY2(!w->objectName().startsWith(QLatin1String("Form")) && w->objectName() != QLatin1String("ZelmoraMessage"),
               qPrintable(w->objectName()));
  }
};

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
