// The sheet each result screen prints: the run's code, the list its grid shows (or the notice of
// a code with no list), and the wishes as that screen shows them, even after a wish was added
// on the wishes screen since. Qt's printing library loads with the first preview, not before, and
// where the preview module cannot be loaded the student is told and nothing of the run is lost.

#include "answers.h"
#include "ui_test_support.h"

#include "content/screen_texts.h"
#include "core/assessment.h"
#include "core/result.h"
#include "ui/result_screen.h"
#include "ui/result_sheet.h"
#include "ui/result_widgets.h"

#include <QFile>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace zelmora;
using ui::Screen;
using ui::ScreenFlow;

namespace {

struct Case {
  const char *name;
  test::AllAnswers answers;
  const char *code;
  Screen shows; // the screen the result button leads to
  /// The list that screen shows: a three-quadrant screen's own, else the summary's for the code.
  std::optional<ThreeQuadrantScreen> screenList;
};

const std::array kCases{
    Case{"summary with a list", test::kCodeB, "B", Screen::Form7, std::nullopt},
    Case{"summary with the notice", test::kCodeAC, "AC", Screen::Form7, std::nullopt},
    Case{"ABC", test::kCodeABC, "ABC", Screen::Form11, ThreeQuadrantScreen::Abc},
    Case{"ABD", test::kCodeABD, "ABD", Screen::Form12, ThreeQuadrantScreen::Abd},
    Case{"ACD", test::kCodeACD, "ACD", Screen::Form13, ThreeQuadrantScreen::Acd},
    Case{"BCD", test::kCodeBCD, "BCD", Screen::Form14, ThreeQuadrantScreen::Bcd},
};

const std::string kFirstWish = "طبيب";
const QString kLaterWish = QStringLiteral("مهندس");

/// Types `text` into the wishes screen's entry key by key, as the student does, and presses Return.
void addWishOnTheWishesScreen(ScreenFlow &flow, const QString &text) {
  flow.jumpTo(Screen::Form8);
  auto *entry = test::control<QLineEdit>(flow.current(), QStringLiteral("Text1"));
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
  QTest::keyClick(entry, Qt::Key_Return);
}

QStringList texts(const std::vector<std::string> &wishes) {
  QStringList all;
  for (const std::string &w : wishes) all << QString::fromStdString(w);
  return all;
}

/// A list's positions as text, a blank one empty.
QStringList entries(RecommendationList list) {
  QStringList all;
  for (const content::ListPosition &p : list) all << ui::toQString(p.value_or(""));
  return all;
}

/// Whether Qt's printing library is in this process.
bool printingLibraryLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}

/// A run brought to the summary of code B with its result shown, which can be printed there.
void bringToSummary(ScreenFlow &flow) {
  if (!test::answer(flow.record(), test::kCodeB)) test::stop(QStringLiteral("code B's answers cannot be given"));
  flow.jumpTo(Screen::Form7);
  test::click(test::control(flow.current(), QStringLiteral("Command2")));
}

/// The class of the first window that opens modal while it lives, closed as soon as it opens,
/// and whether Qt's printing library was loaded by then.
class PreviewCloser {
public:
  PreviewCloser() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      if (!modal || !m_seen.isEmpty()) return;
      m_seen = QLatin1String(modal->metaObject()->className());
      m_loadedWhenOpen = printingLibraryLoaded();
      modal->reject();
    });
    m_timer.start();
  }
  const QString &seen() const { return m_seen; }
  bool loadedWhenOpen() const { return m_loadedWhenOpen; }

private:
  QTimer m_timer;
  QString m_seen;
  bool m_loadedWhenOpen = false;
};

} // namespace

class TestPrintedResults final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { test::setUpOnce(); }
  // Each case finds the preview module where the test suite built it, whatever the one before did.
  void init() { ui::setPreviewModuleFiles({QStringLiteral(ZELMORA_PREVIEW_MODULE_FILE)}); }
  void cleanup() { init(); }

  void thePrintingLibraryLoadsWithTheFirstPreviewOnly() {
    ScreenFlow flow;
    bringToSummary(flow);
    QVERIFY(QTest::qWaitForWindowExposed(flow.current()));
    // A whole run up to a result with its print button loads nothing of printing.
    QVERIFY(!printingLibraryLoaded());
    PreviewCloser closer;
    test::click(test::control(flow.current(), QStringLiteral("PrintResult")));
    QCOMPARE(closer.seen(), QStringLiteral("QPrintPreviewDialog"));
    QVERIFY(closer.loadedWhenOpen());
    QCOMPARE(flow.current(), flow.screen(Screen::Form7));
  }

  void withoutThePreviewModuleTheStudentIsTold_data() {
    QTest::addColumn<QString>("module");
    QTest::newRow("no module in the folder") << QString();
    QTest::newRow("a file that is no library") << QStringLiteral("not a library");
    // A library that loads, with no preview in it.
    QTest::newRow("a library without the preview")
        << QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
  }
  void withoutThePreviewModuleTheStudentIsTold() {
    QFETCH(QString, module);
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("zelmora_preview"));
    if (module.startsWith(QLatin1Char('/'))) {
      file = module;
      QVERIFY(QLibrary(file).load());
    } else if (!module.isEmpty()) {
      QFile written(file + QStringLiteral(".so"));
      QVERIFY(written.open(QIODevice::WriteOnly));
      written.write(module.toUtf8());
    }
    ui::setPreviewModuleFiles({file});
    ScreenFlow flow;
    bringToSummary(flow);
    appendWish(flow.record(), kFirstWish);
    {
      test::MessageAnswerer answerer(QMessageBox::Ok);
      test::click(test::control(flow.current(), QStringLiteral("PrintResult")));
      QTRY_COMPARE(answerer.count(), 1);
      QCOMPARE(answerer.seen()->text, ui::toQString(content::kPreviewUnavailable));
    }
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(flow.current(), flow.screen(Screen::Form7));
    QCOMPARE(texts(flow.record().wishes), QStringList{QString::fromStdString(kFirstWish)});

    // The module put back where it belongs, the next press previews.
    ui::setPreviewModuleFiles({QStringLiteral(ZELMORA_PREVIEW_MODULE_FILE)});
    PreviewCloser closer;
    test::click(test::control(flow.current(), QStringLiteral("PrintResult")));
    QCOMPARE(closer.seen(), QStringLiteral("QPrintPreviewDialog"));
  }

  void printsTheResultAsShown_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < kCases.size(); ++i) QTest::newRow(kCases[i].name) << static_cast<int>(i);
  }

  void printsTheResultAsShown() {
    QFETCH(int, row);
    const Case &c = kCases[static_cast<std::size_t>(row)];
    ScreenFlow flow;
    if (!test::answer(flow.record(), c.answers)) test::stop(QStringLiteral("the row's answers cannot be given"));
    appendWish(flow.record(), kFirstWish);
    flow.jumpTo(Screen::Form7);
    test::click(test::control(flow.current(), QStringLiteral("Command2")));
    QCOMPARE(flow.current(), flow.screen(c.shows));
    auto *screen = qobject_cast<ui::ResultScreen *>(flow.current());
    QVERIFY(screen);

    // A wish added later, and the student back on the result: the screen still shows the first.
    addWishOnTheWishesScreen(flow, kLaterWish);
    QCOMPARE(texts(flow.record().wishes), QStringList({QString::fromStdString(kFirstWish), kLaterWish}));
    flow.jumpTo(c.shows);
    const QString shownWishes = test::control<QPlainTextEdit>(screen, QStringLiteral("Label8"))->toPlainText();
    QCOMPARE(shownWishes, QString::fromStdString(wishesLine(std::vector{kFirstWish})));

    const ui::ResultSheet sheet = screen->printedSheet();
    QCOMPARE(QString::fromStdString(sheet.snapshot.code), QString::fromLatin1(c.code));
    QCOMPARE(sheet.printedOn, QDate::currentDate());
    QCOMPARE(texts(sheet.wishes), QStringList{QString::fromStdString(kFirstWish)});
    QCOMPARE(QString::fromStdString(wishesLine(sheet.wishes)), shownWishes);

    // The list the code leads to, entry by entry as the grid shows it; none where the notice shows.
    const std::optional<RecommendationList> expected =
        c.screenList ? std::optional(threeQuadrantList(*c.screenList)) : resultListOfCode(c.code);
    QCOMPARE(sheet.list.has_value(), expected.has_value());
    if (!sheet.list) {
      QVERIFY(test::control(screen, QStringLiteral("NoListNotice"))->isVisibleTo(screen));
      return;
    }
    const QStringList printed = entries(*sheet.list);
    QCOMPARE(printed, entries(*expected));
    // Cells past the list's end stay blank.
    const qsizetype cells = screen->findChildren<ui::ResultCell *>().size();
    QVERIFY(cells >= printed.size());
    for (qsizetype i = 0; i < cells; ++i)
      QCOMPARE(test::control<ui::ResultCell>(screen, QStringLiteral("Label7(%1)").arg(i))->text(), printed.value(i));
  }
};

QTEST_MAIN(TestPrintedResults)
#include "tst_printed_results.moc"
