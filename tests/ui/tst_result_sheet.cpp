// The printed result: what the sheet holds, as a document and as printed to PDF, its fonts, and
// the print buttons and Ctrl+P on the result screens.

#include "sheet_rows.h"
#include "ui_test_support.h"

#include "content/result_explained.h"
#include "content/screen_texts.h"
#include "core/assessment.h"
#include "core/result.h"
#include "core/result_notes.h"
#include "ui/help_window.h"
#include "ui/look.h"
#include "ui/result_sheet.h"
#include "ui/run_clock.h"
#include "ui/widgets.h"

#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace zelmora;
using ui::Screen;
using ui::ScreenFlow;

namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }
QString q(std::string_view text) { return ui::toQString(text); }

using Cells = std::array<std::array<const char *, 3>, 4>;

/// A snapshot as the summary takes it: cell texts by quadrant and test, totals, code.
SummarySnapshot snapshotOf(const Cells &cells, const std::array<int, 4> &totals, const char *code) {
  SummarySnapshot s;
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t t = 0; t < 3; ++t) s.cells[i][t] = cells[i][t];
    s.totals[i] = totals[i];
    s.totalTexts[i] = std::to_string(totals[i]);
  }
  s.highest = *std::max_element(totals.begin(), totals.end());
  s.code = code;
  return s;
}

// One snapshot for each kind of result: a one-letter and a two-letter list, a three-quadrant
// screen's list, and a code with no list. Empty cells are groups never picked on a sheet.
const SummarySnapshot kCodeB =
    snapshotOf({{{"12", "2", "2"}, {"30", "6", "6"}, {"6", "1", "1"}, {"3", "1", "1"}}}, {16, 42, 8, 5}, "B");
const SummarySnapshot kCodeAD =
    snapshotOf({{{"21", "5", "5"}, {"6", "", ""}, {"3", "", ""}, {"21", "5", "5"}}}, {31, 6, 3, 31}, "AD");
const SummarySnapshot kCodeABC =
    snapshotOf({{{"9", "4", "4"}, {"9", "4", "4"}, {"9", "2", "6"}, {"7", "", ""}}}, {17, 17, 17, 7}, "ABC");
const SummarySnapshot kCodeABCD =
    snapshotOf({{{"0", "3", "2"}, {"0", "2", "3"}, {"0", "3", "2"}, {"0", "2", "3"}}}, {5, 5, 5, 5}, "ABCD");

// As typed: a blank wish, a Latin one, one given twice.
const std::vector<std::string> kWishes{"طبيب", "  ", "مهندس برمجيات", "Pilot", "معلم لغة عربية", "طبيب"};

ui::ResultSheet sheetOf(const SummarySnapshot &snapshot, std::vector<std::string> wishes = kWishes) {
  return {snapshot, resultListOfCode(snapshot.code), std::move(wishes), QDate(2026, 12, 17)};
}

/// The sheet's tables, top to bottom.
QList<QTextTable *> tablesOf(QTextDocument &document) {
  QList<QTextTable *> tables;
  for (QTextFrame *frame : document.rootFrame()->childFrames())
    if (auto *table = qobject_cast<QTextTable *>(frame)) tables << table;
  return tables;
}

/// A table's cells in reading order: rows from the top, each from the right; a merged cell once,
/// in its top row.
QStringList readingOrder(QTextTable *table) {
  QStringList cells;
  for (int row = 0; row < table->rows(); ++row)
    for (int column = table->columns() - 1; column >= 0; --column) {
      const QTextTableCell cell = table->cellAt(row, column);
      // A merged cell is read at its right-most column, in its top row.
      if (cell.column() + cell.columnSpan() - 1 != column || cell.row() != row) continue;
      QString text;
      for (auto it = cell.begin(); !it.atEnd(); ++it) text += it.currentBlock().text();
      cells << text;
    }
  return cells;
}

/// The paragraphs outside the tables, top to bottom.
QStringList paragraphsOf(QTextDocument &document) {
  QStringList texts;
  for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it)
    if (it.currentBlock().isValid()) texts << it.currentBlock().text();
  return texts;
}

/// Prints `sheet` to a PDF file in `dir`, as the print dialog's "print to file" does.
QString printToPdf(const ui::ResultSheet &sheet, const QTemporaryDir &dir, const QString &name) {
  const QString path = dir.filePath(name + QStringLiteral(".pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageLayout(ui::resultSheetPageLayout());
  const auto document = ui::makeResultSheet(sheet);
  ui::printResultSheet(*document, printer);
  return path;
}

/// Prints `document` on pages of `layout` to the PDF file `path`.
void printDocumentToPdf(QTextDocument &document, const QPageLayout &layout, const QString &path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageLayout(layout);
  ui::printResultSheet(document, printer);
}

/// Whether a paragraph of `document` is held to start a page.
bool breaksAPage(const QTextDocument &document) {
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return true;
  return false;
}

/// What a poppler tool prints for `pdf`; a tool that fails fails the test.
QString runTool(const QString &tool, const QStringList &arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0)
    test::stop(QStringLiteral("%1 failed: %2").arg(tool, QString::fromUtf8(process.readAllStandardError())));
  return QString::fromUtf8(process.readAllStandardOutput());
}

/// Text as it can be compared between a sheet and what pdftotext reads from its PDF. pdftotext
/// gives Arabic letters in their presentation forms (NFKC folds them back), wraps runs in
/// direction marks, breaks lines where the page does, and gives each parenthesis of a
/// right-to-left run as the mirrored one. And Qt writes no letters for the lam-alef ligature in
/// the PDF's map from glyphs to text, so pdftotext leaves it out: the pair is left out on both
/// sides.
QString comparable(const QString &text) {
  QString folded = text.normalized(QString::NormalizationForm_KC);
  // Within words, before the blanks go: a word's last lam and the next line's first alef are no
  // ligature.
  static const QRegularExpression lamAlef(QStringLiteral("\u0644[\u0627\u0623\u0625\u0622]"));
  folded.remove(lamAlef);
  // And a number's neighbouring colon, comma or full stop may come on its other side, and a
  // shadda or tanween before the letter it follows.
  folded.removeIf([](QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Format || c.category() == QChar::Punctuation_Other ||
           c.category() == QChar::Mark_NonSpacing || c == u'(' || c == u')';
  });
  return folded;
}

/// The whole numbers pdftotext reads, each on its own, sorted.
QStringList numbersIn(const QString &text) {
  QStringList numbers;
  static const QRegularExpression number(QStringLiteral("(?<![\\d-])\\d+(?![\\d-])"));
  for (auto it = number.globalMatch(text); it.hasNext();) numbers << it.next().captured();
  numbers.sort();
  return numbers;
}

/// The number of pages pdfinfo reads in `pdf`.
int pagesIn(const QString &pdf) {
  const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
  const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
  return at < 0 ? 0 : info.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

/// The text pdftotext reads on page `page` (from 1) of `pdf`.
QString pageText(const QString &pdf, int page) {
  return runTool(QStringLiteral("pdftotext"),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"), QString::number(page),
                  QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

/// A word pdftotext reads, with its box in points from the page's top left.
struct Word {
  QString text;
  QRectF box;
};

/// The words on the first page of `pdf`, with their boxes.
QList<Word> wordsIn(const QString &pdf) {
  const QString html =
      runTool(QStringLiteral("pdftotext"),
              {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
  static const QRegularExpression word(
      QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  QList<Word> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    words << Word{m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
  }
  return words;
}

/// A bar of the profile as printed: its letter, the number beside it, and how far the number
/// stands left of the letter, which grows with the bar.
struct PrintedBar {
  QString letter;
  int number;
  qreal reach;
  qreal y;
};

/// The bars on the first page of `pdf`, top to bottom: a letter with a number on its line, to its
/// left, in the left half of the page (the scores' letters stand at the right, with no number
/// on their line).
QList<PrintedBar> barsIn(const QString &pdf) {
  const QList<Word> words = wordsIn(pdf);
  const qreal middle = ui::resultSheetPageLayout().fullRectPoints().width() / 2.0;
  static const QRegularExpression letter(QStringLiteral("^[ABCD]$")), number(QStringLiteral("^\\d+$"));
  QList<PrintedBar> bars;
  for (const Word &l : words) {
    if (!letter.match(l.text).hasMatch() || l.box.right() > middle) continue;
    for (const Word &n : words)
      if (number.match(n.text).hasMatch() && n.box.right() < l.box.left() &&
          std::abs(n.box.center().y() - l.box.center().y()) < 2)
        bars << PrintedBar{l.text, n.text.toInt(), l.box.left() - n.box.right(), l.box.center().y()};
  }
  std::sort(bars.begin(), bars.end(), [](const PrintedBar &a, const PrintedBar &b) { return a.y < b.y; });
  return bars;
}

/// `count` wishes as students type them: a job, a few words long.
std::vector<std::string> ordinaryWishes(int count) {
  static const std::array<const char *, 6> jobs{"طبيب أطفال",     "مهندس برمجيات", "Pilot A380",
                                                "معلم لغة عربية", "محاسب قانوني",  "مصمم جرافيك"};
  std::vector<std::string> wishes;
  for (int i = 0; i < count; ++i) wishes.push_back(jobs[static_cast<std::size_t>(i) % jobs.size()]);
  return wishes;
}

/// Closes every modal window that opens while it lives, and records what each was.
class ModalCloser {
public:
  ModalCloser() {
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      QWidget *modal = QApplication::activeModalWidget();
      if (!modal) return;
      m_seen << QLatin1String(modal->metaObject()->className());
      m_parents << (modal->parentWidget() ? modal->parentWidget()->window() : nullptr);
      if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
      else
        modal->close();
    });
    m_timer.start();
  }
  const QStringList &seen() const { return m_seen; }
  const QList<QWidget *> &parents() const { return m_parents; }

private:
  test::ExpectBoxes m_expected;
  QTimer m_timer;
  QStringList m_seen;
  QList<QWidget *> m_parents;
};

/// Brings a fresh run to the summary: in each quadrant's test `threes[q]` statements rated 3,
/// and `picks[q]` of its group's subjects and as many of its jobs picked.
void bringToSummary(ScreenFlow &flow, const std::array<int, 4> &threes, const std::array<int, 4> &picks) {
  AssessmentRecord &r = flow.record();
  for (std::size_t g = 0; g < 4; ++g) {
    for (int row = 0; row < threes[g]; ++row) clickBox(r.tests[g], row, Rating::Three);
    for (ChoiceSheet *sheet : {&r.subjects, &r.jobs})
      for (int i = 0; i < picks[g]; ++i) {
        sheet->setItem(kQuadrants[g], i, true);
        toggleItem(*sheet, kQuadrants[g], i);
      }
  }
  appendWish(r, "طبيب");
  flow.jumpTo(Screen::Form7);
}

} // namespace

Q_DECLARE_METATYPE(SummarySnapshot)

class TestResultSheet final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { test::setUpOnce(); }

  void summaryTableAsTheSnapshotHoldsIt() {
    const auto document = ui::makeResultSheet(sheetOf(kCodeAD));
    const QList<QTextTable *> tables = tablesOf(*document);
    QVERIFY(!tables.isEmpty());
    // Row by row, from the right: the screen's captions, each test's row with what it counts
    // under its name, the cells as they stand (an empty one stays empty), the totals and the code.
    QStringList expected{q(content::kSummaryTestHeader), u("A"), u("B"), u("C"), u("D")};
    for (std::size_t t = 0; t < 3; ++t) {
      expected << q(content::kSummaryTestNames[t]) + q(content::kSheetTestMeasures[t]);
      for (std::size_t i = 0; i < 4; ++i) expected << QString::fromStdString(kCodeAD.cells[i][t]);
    }
    expected << q(content::kSummaryTotalCaption) << u("31") << u("6") << u("3") << u("31");
    expected << q(content::kTopResultCaption) << u("AD");
    // The left-most column, the whole table high, explains the result; it is read after the
    // header row's letters (its bars and lines are checked as printed).
    QStringList cells = readingOrder(tables[0]);
    QVERIFY(cells.value(5).startsWith(q(content::kSheetProfileHeading)));
    cells.removeAt(5);
    QCOMPARE(cells, expected);
    // Every cell on the middle of its row, but the explanation, read from its top.
    for (QTextTable *table : tables)
      for (int row = 0; row < table->rows(); ++row)
        for (int column = 0; column < table->columns(); ++column) {
          const QTextTableCell cell = table->cellAt(row, column);
          const bool explanation = table == tables[0] && cell.column() == 0;
          QCOMPARE(cell.format().verticalAlignment(),
                   explanation ? QTextCharFormat::AlignTop : QTextCharFormat::AlignMiddle);
        }
  }

  void listEntriesEachOnceInReadingOrder_data() {
    QTest::addColumn<QString>("code");
    for (const char *code : {"B", "AD", "CD", "ABC", "ABD", "ACD", "BCD"}) QTest::newRow(code) << u(code);
  }

  void listEntriesEachOnceInReadingOrder() {
    QFETCH(QString, code);
    SummarySnapshot snapshot = kCodeB;
    snapshot.code = code.toStdString();
    const auto document = ui::makeResultSheet(sheetOf(snapshot));
    const QList<QTextTable *> tables = tablesOf(*document);
    QCOMPARE(tables.size(), 2);

    QStringList expected;
    for (const std::string_view entry : distinctEntries(*resultListOfCode(snapshot.code))) expected << q(entry);
    // Every cell is a cell of its own; what the last row leaves stays empty cells, and only there.
    const int columns = tables[1]->columns();
    while (expected.size() % columns != 0) expected << QString();
    QCOMPARE(readingOrder(tables[1]), expected);
    QVERIFY(!paragraphsOf(*document).contains(q(content::kNoListNotice)));
  }

  void codesWithNoListShowTheNotice_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("AC") << u("AC");
    QTest::newRow("ABCD") << u("ABCD");
  }

  void codesWithNoListShowTheNotice() {
    QFETCH(QString, code);
    SummarySnapshot snapshot = kCodeABCD;
    snapshot.code = code.toStdString();
    const auto document = ui::makeResultSheet(sheetOf(snapshot));
    QCOMPARE(tablesOf(*document).size(), 1);
    const QStringList paragraphs = paragraphsOf(*document);
    const qsizetype heading = paragraphs.indexOf(q(content::kGridHeading));
    QVERIFY(heading > 0);
    QCOMPARE(paragraphs.value(heading + 1), q(content::kNoListNotice));
  }

  void wishesOnePerLineThenLinesToWriteOn() {
    const auto document = ui::makeResultSheet(sheetOf(kCodeB));
    const QStringList paragraphs = paragraphsOf(*document);
    const qsizetype heading = paragraphs.indexOf(q(content::kWishesCaption).simplified());
    QVERIFY(heading > 0);
    // Each wish as typed, a blank one left out; what follows is left blank for the pen.
    const QStringList expected{u("طبيب"),  u("مهندس برمجيات"),
                               u("Pilot"), u("معلم لغة عربية"),
                               u("طبيب"),  q(content::kSheetStudentName),
                               QString(),  q(content::kSheetCounsellorRemarks),
                               QString(),  QString(),
                               QString()};
    QCOMPARE(paragraphs.mid(heading + 1), expected);
  }

  void printedSheetHoldsTheResult_data() {
    QTest::addColumn<SummarySnapshot>("snapshot");
    QTest::addColumn<QStringList>("mustRead");
    // An entry of another list that this sheet must not hold: the comparison can fail.
    QTest::addColumn<QString>("absent");
    // The numbers a note prints: four equal totals are a flat profile, and its note gives the margin.
    QTest::addColumn<QStringList>("noteNumbers");
    auto entries = [](std::string_view code) {
      QStringList all;
      for (const std::string_view entry : distinctEntries(*resultListOfCode(code))) all << q(entry);
      return all;
    };
    QTest::newRow("B") << kCodeB << entries("B") << u("قسم علوم سياسية") << QStringList();
    QTest::newRow("AD") << kCodeAD << entries("AD") << u("تفصيل وخياطة") << QStringList();
    QTest::newRow("ABC") << kCodeABC << entries("ABC") << u("تدبير منزلي") << QStringList();
    QTest::newRow("ABCD") << kCodeABCD << QStringList{q(content::kNoListNotice)} << u("قسم المحاسبة")
                          << QStringList{QString::number(kCloseMargin)};
  }

  void printedSheetHoldsTheResult() {
    QFETCH(SummarySnapshot, snapshot);
    QFETCH(QStringList, mustRead);
    QFETCH(QString, absent);
    QFETCH(QStringList, noteNumbers);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QSKIP("pdftotext (Debian package poppler-utils) is not installed: scripts/install-deps");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = printToPdf(sheetOf(snapshot), dir, QString::fromStdString(snapshot.code));
    const QString read =
        runTool(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    const QString text = comparable(read);

    mustRead << QString::fromStdString(snapshot.code);
    for (const std::string &wish : kWishes) mustRead << QString::fromStdString(wish);
    for (const QString &expected : mustRead)
      QVERIFY2(text.contains(comparable(expected)), qPrintable(expected + QStringLiteral(" not read in:\n") + read));
    QVERIFY2(!text.contains(comparable(absent)), qPrintable(absent));

    // The numbers printed are the table's, each as often as it stands there: the scores, the
    // totals, and the totals again beside their bars under the most a total can be (the date is
    // one run of its own); and the notes'.
    QStringList numbers = noteNumbers;
    numbers << u("50");
    for (std::size_t i = 0; i < 4; ++i) {
      for (const std::string &cell : snapshot.cells[i])
        if (!cell.empty()) numbers << QString::fromStdString(cell);
      numbers << QString::fromStdString(snapshot.totalTexts[i]) << QString::fromStdString(snapshot.totalTexts[i]);
    }
    numbers.sort();
    QCOMPARE(numbersIn(read), numbers);
  }

  void everyResultOnOnePageUpToTenWishes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("wishes");
    // A code with a list, a code without one, and each three-quadrant screen's list.
    for (const char *code : {"B", "AD", "AC", "ABC", "ABD", "ACD", "BCD"})
      for (const int wishes : {1, 5, 10}) QTest::addRow("%s, %d wishes", code, wishes) << u(code) << wishes;
  }

  void everyResultOnOnePageUpToTenWishes() {
    QFETCH(QString, code);
    QFETCH(int, wishes);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      QSKIP("pdftotext (Debian package poppler-utils) is not installed: scripts/install-deps");
    SummarySnapshot snapshot = kCodeABCD;
    snapshot.code = code.toStdString();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::vector<std::string> typed = ordinaryWishes(wishes);
    const QString pdf = printToPdf(sheetOf(snapshot, typed), dir, code);
    QCOMPARE(pagesIn(pdf), 1);
    // The whole sheet on it: title, date, code, every wish, the lines to fill in; no page number.
    const QString read = pageText(pdf, 1), text = comparable(read);
    // (pdftotext reads the date's colon after the date.)
    QStringList mustRead{u("Zelmora"),
                         u("2026-12-17"),
                         q(content::kSheetPrintedOn).remove(u':'),
                         code,
                         q(content::kSheetStudentName),
                         q(content::kSheetCounsellorRemarks)};
    for (const std::string &wish : typed) mustRead << QString::fromStdString(wish);
    for (const QString &expected : mustRead)
      QVERIFY2(text.contains(comparable(expected)), qPrintable(expected + QStringLiteral(" not read in:\n") + read));
    QVERIFY2(!text.contains(comparable(q(content::kSheetPageOf).section(u' ', 0, 0))), qPrintable(read));
  }

  void longWishesRepeatTheHeaderOnTheNextPage_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("B") << u("B");
    QTest::newRow("ABC") << u("ABC");
  }

  void longWishesRepeatTheHeaderOnTheNextPage() {
    QFETCH(QString, code);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      QSKIP("pdftotext (Debian package poppler-utils) is not installed: scripts/install-deps");
    SummarySnapshot snapshot = kCodeABCD;
    snapshot.code = code.toStdString();
    // Thirty wishes, each a sentence long.
    std::vector<std::string> typed;
    for (const std::string &wish : ordinaryWishes(30))
      typed.push_back(wish + " في مستشفى أو شركة كبيرة في المدينة مع فرصة للسفر والتدريب");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = printToPdf(sheetOf(snapshot, typed), dir, code);
    const int pages = pagesIn(pdf);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    for (int page = 1; page <= pages; ++page) {
      const QString read = pageText(pdf, page), text = comparable(read);
      const QString pageOf = q(content::kSheetPageOf).arg(page).arg(pages);
      for (const QString &expected : {u("Zelmora"), q(content::kSheetPrintedOn).remove(u':'), u("2026-12-17"), pageOf})
        QVERIFY2(text.contains(comparable(expected)),
                 qPrintable(QStringLiteral("page %1: %2 not read in:\n%3").arg(page).arg(expected, read)));
    }
    // The lines to fill in share their page with a wish: they never stand alone.
    const QString last = comparable(pageText(pdf, pages));
    QVERIFY(last.contains(comparable(q(content::kSheetStudentName))));
    QVERIFY(last.contains(comparable(q(content::kSheetCounsellorRemarks))));
    QVERIFY(std::any_of(typed.begin(), typed.end(), [&](const std::string &wish) {
      return last.contains(comparable(QString::fromStdString(wish)));
    }));
  }

  void eachAnswerSetPrintsItsNotesBarsAndLetters_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("totals");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("letterOrder"); // of the lines saying what each letter stands for
    const auto rowOf = [](const char *name) {
      for (std::size_t i = 0; i < test::kSheetRows.size(); ++i)
        if (qstrcmp(test::kSheetRows[i].name, name) == 0) return static_cast<int>(i);
      test::stop(QStringLiteral("no answer set %1").arg(QLatin1String(name)));
    };
    const QString alikeA = q(content::kNoteAlikeRatings).arg(q(content::kNoteAlikeTest).arg(u("A")).arg(3));
    const QString hurriedC = q(content::kNoteHurried).arg(q(content::kNoteHurriedTest).arg(u("C")).arg(5));
    const QString closeA = q(content::kNoteCloseSeconds).arg(kCloseMargin).arg(u("A"));
    const QString flat = q(content::kNoteFlat).arg(kCloseMargin);
    QTest::newRow("B") << rowOf("B") << QList{16, 39, 8, 6} << QStringList() << u("BACD");
    QTest::newRow("test A all 3") << rowOf("B-alike") << QList{34, 39, 8, 6} << QStringList{alikeA} << u("BACD");
    QTest::newRow("test C in 5 s") << rowOf("B-hurried") << QList{16, 39, 8, 6} << QStringList{hurriedC} << u("BACD");
    QTest::newRow("A one point behind") << rowOf("B-close") << QList{36, 37, 7, 5} << QStringList{closeA} << u("BACD");
    QTest::newRow("all four within 3") << rowOf("D-flat") << QList{16, 17, 18, 19} << QStringList{flat} << u("DCBA");
    QTest::newRow("AC") << rowOf("AC") << QList{30, 6, 30, 3} << QStringList() << u("ACBD");
    QTest::newRow("ABC") << rowOf("ABC") << QList{16, 16, 16, 1} << QStringList() << u("ABCD");
  }

  void eachAnswerSetPrintsItsNotesBarsAndLetters() {
    QFETCH(int, row);
    QFETCH(QList<int>, totals);
    QFETCH(QStringList, notes);
    QFETCH(QString, letterOrder);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      QSKIP("pdftotext (Debian package poppler-utils) is not installed: scripts/install-deps");
    const test::SheetRow &answers = test::kSheetRows[static_cast<std::size_t>(row)];
    AssessmentRecord record;
    QVERIFY(test::answer(record, answers.answers, answers.times));
    const SummarySnapshot &snapshot = takeSummarySnapshot(record);
    QCOMPARE(QList<int>(snapshot.totals.begin(), snapshot.totals.end()), totals);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The most wishes the sheet keeps to one page for.
    const QString pdf = printToPdf(sheetOf(snapshot, ordinaryWishes(10)), dir, QLatin1String(answers.name));
    QCOMPARE(pagesIn(pdf), 1);
    const QString read = pageText(pdf, 1), text = comparable(read);

    // Exactly its notes: each one it calls for, whole, and no other kind; with none, no heading.
    for (const QString &note : notes)
      QVERIFY2(text.contains(comparable(note)), qPrintable(note + QLatin1Char('\n') + read));
    const QString heading = comparable(q(content::kSheetNotesHeading));
    QCOMPARE(text.contains(heading), !notes.isEmpty());
    for (const std::string_view kind :
         {content::kNoteAlikeRatings, content::kNoteHurried, content::kNoteCloseSeconds, content::kNoteFlat}) {
      const QString stem = q(kind).section(u'%', 0, 0);
      const bool called = std::any_of(notes.begin(), notes.end(), [&](const QString &n) { return n.startsWith(stem); });
      QCOMPARE(text.contains(comparable(stem)), called);
    }

    // The bars from A down, each beside its total, longer for a larger total in proportion.
    const QList<PrintedBar> bars = barsIn(pdf);
    QStringList letters;
    QList<int> numbers;
    for (const PrintedBar &bar : bars) {
      letters << bar.letter;
      numbers << bar.number;
    }
    QCOMPARE(letters, (QStringList{u("A"), u("B"), u("C"), u("D")}));
    QCOMPARE(numbers, totals);
    const auto [shortest, longest] = std::minmax_element(
        bars.begin(), bars.end(), [](const PrintedBar &a, const PrintedBar &b) { return a.number < b.number; });
    QVERIFY(longest->number > shortest->number);
    const qreal perPoint = (longest->reach - shortest->reach) / (longest->number - shortest->number);
    QVERIFY2(perPoint > 1, qPrintable(QString::number(perPoint))); // points of page a point of total
    for (const PrintedBar &bar : bars)
      QVERIFY2(std::abs(shortest->reach + (bar.number - shortest->number) * perPoint - bar.reach) < 1.5,
               qPrintable(bar.letter));

    // What each letter stands for, the top code's first.
    QList<std::pair<qsizetype, QChar>> found;
    for (const Quadrant quadrant : kQuadrants) {
      const QString meaning = comparable(q(content::kQuadrantMeanings[quadrantIndex(quadrant)]));
      QVERIFY2(text.contains(meaning), qPrintable(read));
      found.append({text.indexOf(meaning), QLatin1Char(quadrantLetter(quadrant))});
    }
    std::sort(found.begin(), found.end());
    QString order;
    for (const auto &[at, letter] : found) order += letter;
    QCOMPARE(order, letterOrder);
  }

  void theHelpExplainsTheLettersAsTheSheetDoes() {
    ui::HelpWindow help(nullptr);
    const QString shown = test::control<QTextBrowser>(&help, QStringLiteral("HelpText"))->toPlainText();
    QVERIFY(shown.contains(q(content::kHelpResultHeading)));
    for (const Quadrant quadrant : kQuadrants)
      QVERIFY2(shown.contains(QLatin1Char(quadrantLetter(quadrant)) + QStringLiteral(": ") +
                              q(content::kQuadrantMeanings[quadrantIndex(quadrant)])),
               qPrintable(shown));
    QVERIFY(shown.contains(q(content::kHelpNotesParagraph)));
  }

  void aTestAnsweredInFiveSecondsIsNoted() {
    // The screens time a test on the run's clock, here one that moves only when told.
    RunTime now{0};
    ui::setRunClock([&now] { return now; });
    const auto restore = qScopeGuard([] { ui::setRunClock({}); });
    ScreenFlow flow;
    flow.jumpTo(Screen::Form1);
    ui::ScreenWindow *screen = flow.current();
    for (int row = 0; row < StatementTest::kRows; ++row) {
      test::click(
          test::control(screen, (row % 2 ? QStringLiteral("Check3(%1)") : QStringLiteral("Check2(%1)")).arg(row)));
      now += std::chrono::milliseconds(500);
    }
    test::click(test::control(screen, QStringLiteral("Command2")));
    QCOMPARE(flow.current(), flow.screen(Screen::Form2));
    QCOMPARE(flow.record().tests[0].answeringTime(), std::optional<RunTime>(std::chrono::seconds(5)));

    // The other tests and the sheets as a thoughtful student answers them.
    for (std::size_t q = 1; q < 4; ++q)
      for (int row = 0; row < StatementTest::kRows; ++row)
        clickBox(flow.record().tests[q], row, row % 2 ? Rating::One : Rating::Zero);
    for (ChoiceSheet *sheet : {&flow.record().subjects, &flow.record().jobs})
      for (const Quadrant quadrant : kQuadrants)
        for (int i = 0; i < (quadrant == Quadrant::B ? 4 : 2); ++i) {
          sheet->setItem(quadrant, i, true);
          toggleItem(*sheet, quadrant, i);
        }
    const auto document = ui::makeResultSheet(sheetOf(takeSummarySnapshot(flow.record())));
    const QString hurried = q(content::kNoteHurried).arg(q(content::kNoteHurriedTest).arg(u("A")).arg(5));
    QVERIFY2(paragraphsOf(*document).contains(hurried), qPrintable(paragraphsOf(*document).join(u'\n')));
  }

  void aPageBreakFromAnEarlierLayoutIsTakenBack() {
    // The preview lays the sheet out again whenever the student turns the page: printed in
    // landscape, the lines to fill in may have taken the last wish over to a second page; back in
    // portrait, where the whole sheet fits, it is one page again.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
      QSKIP("pdfinfo (Debian package poppler-utils) is not installed: scripts/install-deps");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QPageLayout landscape = ui::resultSheetPageLayout();
    landscape.setOrientation(QPageLayout::Landscape);
    bool broken = false;
    for (int wishes = 1; wishes <= 10; ++wishes) {
      const auto document = ui::makeResultSheet(sheetOf(kCodeB, ordinaryWishes(wishes)));
      printDocumentToPdf(*document, landscape, dir.filePath(QStringLiteral("landscape.pdf")));
      if (!breaksAPage(*document)) continue;
      broken = true;
      const QString portrait = dir.filePath(QStringLiteral("portrait-%1.pdf").arg(wishes));
      printDocumentToPdf(*document, ui::resultSheetPageLayout(), portrait);
      QVERIFY2(!breaksAPage(*document), qPrintable(QString::number(wishes)));
      QCOMPARE(pagesIn(portrait), 1);
    }
    QVERIFY2(broken, "no sheet of up to ten wishes moved its closing lines in landscape: the fixture shows nothing");
  }

  void fontsAreEmbedded() {
    const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    if (pdffonts.isEmpty()) QSKIP("pdffonts (Debian package poppler-utils) is not installed: scripts/install-deps");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString listing = runTool(pdffonts, {printToPdf(sheetOf(kCodeABC), dir, QStringLiteral("fonts"))});
    // name, type, encoding, then emb, sub, uni, object and generation, after two heading lines.
    const QStringList lines = listing.split(u'\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY2(!lines.isEmpty(), qPrintable(listing));
    bool arabicFace = false;
    for (const QString &line : lines) {
      const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
      QVERIFY2(fields.size() >= 8 && fields[fields.size() - 5] == u"yes", qPrintable(line));
      arabicFace = arabicFace || fields[0].contains(ui::arabicFont(12).family().remove(u' '));
    }
    QVERIFY2(arabicFace, qPrintable(listing));
  }

  void printButtonStandsClearOfEveryControl_data() {
    QTest::addColumn<int>("form");
    QTest::newRow("summary") << static_cast<int>(Screen::Form7);
    for (const Screen s : {Screen::Form11, Screen::Form12, Screen::Form13, Screen::Form14})
      QTest::newRow(qPrintable(ui::screenName(s))) << static_cast<int>(s);
  }

  void printButtonStandsClearOfEveryControl() {
    QFETCH(int, form);
    ScreenFlow flow;
    flow.jumpTo(static_cast<Screen>(form));
    ui::ScreenWindow *screen = flow.current();
    auto *print = test::control<QPushButton>(screen, QStringLiteral("PrintResult"));
    QVERIFY(!qobject_cast<ui::FaceButton *>(print)); // a standard button, like the others
    QCOMPARE(print->text(), q(content::kPrintButton));
    QCOMPARE(test::accessibleName(print), q(content::kPrintButton));
    QVERIFY(print->isVisibleTo(screen));
    QVERIFY(screen->rect().contains(print->geometry()));
    for (QWidget *other : screen->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      if (other != print && !other->isWindow())
        QVERIFY2(!other->geometry().intersects(print->geometry()), qPrintable(other->objectName()));
    // The keyboard reaches it last, after the way on.
    QWidget *before = screen->findChild<QWidget *>(
        form == static_cast<int>(Screen::Form7) ? QStringLiteral("Command4") : QStringLiteral("Command3"));
    QCOMPARE(before->nextInFocusChain(), print);
  }

  void ctrlPOpensThePreviewOnceThereIsAResult() {
    // The preview writes nothing: no file turns up where the program runs.
    QTemporaryDir workingDir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workingDir.path()));
    ScreenFlow flow;
    bringToSummary(flow, {0, 10, 0, 0}, {5, 5, 0, 0}); // code B
    ui::ScreenWindow *summary = flow.current();
    QCOMPARE(summary, flow.screen(Screen::Form7));
    summary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(summary));
    auto *print = test::control<QPushButton>(summary, QStringLiteral("PrintResult"));

    // Before the result: nothing to print.
    {
      ModalCloser closer;
      QTest::keyClick(summary, Qt::Key_P, Qt::ControlModifier);
      QTest::qWait(300); // the button's shortcut presses it after a short animation
      QCOMPARE(closer.seen(), QStringList());
    }
    QVERIFY(!print->isEnabled());

    test::click(test::control(summary, QStringLiteral("Command2")));
    QVERIFY(print->isEnabled());
    {
      ModalCloser closer;
      QTest::keyClick(summary, Qt::Key_P, Qt::ControlModifier);
      QTRY_COMPARE(closer.seen(), QStringList{QStringLiteral("QPrintPreviewDialog")});
      QCOMPARE(closer.parents().value(0), summary);
    }
    {
      ModalCloser closer;
      test::click(print);
      QCOMPARE(closer.seen(), QStringList{QStringLiteral("QPrintPreviewDialog")});
    }
    QCOMPARE(flow.current(), summary); // the student stays on the result
    QCOMPARE(QDir(workingDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QDir::setCurrent(previous);
  }

  void qtsOwnDialogsShowWhole_data() {
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("zoom 1") << 1.0;
    QTest::newRow("zoom 2") << 2.0;
  }

  void qtsOwnDialogsShowWhole() {
    // Also run on a 1280 x 720 laptop at 150 % (see tests/CMakeLists.txt).
    QFETCH(qreal, zoom);
    ScreenFlow flow;
    bringToSummary(flow, {0, 10, 0, 0}, {5, 5, 0, 0}); // code B
    ui::ScreenWindow *summary = flow.current();
    test::click(test::control(summary, QStringLiteral("Command2")));
    // The screen's font as a zoom step leaves it: the dialogs open in it.
    QFont zoomed = summary->font();
    zoomed.setPointSizeF(zoomed.pointSizeF() * zoom);
    summary->setFont(zoomed);
    summary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(summary));
    QStringList hidden, cut, icons, looks;
    bool printPressed = false;
    const auto dressedAsTheProgram = [&](QWidget *dialog) {
      if (dialog->layoutDirection() != Qt::RightToLeft)
        looks << dialog->objectName() + QStringLiteral(": left to right");
      if (dialog->palette().color(QPalette::Window) != ui::colour::standardPalette().color(QPalette::Window))
        looks << dialog->objectName() + QStringLiteral(": palette");
      if (!dialog->screen()->availableGeometry().contains(dialog->frameGeometry()))
        looks << dialog->objectName() + QStringLiteral(": off the screen");
    };
    const test::ExpectBoxes expected; // the silent-server message, should the machine's server not answer
    QTimer script;
    script.setInterval(20);
    QObject::connect(&script, &QTimer::timeout, [&] {
      QWidget *modal = QApplication::activeModalWidget();
      if (auto *preview = qobject_cast<QPrintPreviewDialog *>(modal)) {
        if (!preview->isVisible() || printPressed) return;
        printPressed = true;
        dressedAsTheProgram(preview);
        // Every action of the tool bar on a button of its own, none behind the bar's overflow.
        auto *bar = preview->findChild<QToolBar *>();
        for (QAction *action : bar->actions())
          if (action->isVisible() && !action->isSeparator())
            if (QWidget *w = bar->widgetForAction(action); !w || !w->isVisible()) hidden << action->text();
        if (auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            more && more->isVisible())
          hidden << QStringLiteral("overflow");
        const QString caption = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction *action : preview->findChildren<QAction *>())
          if (action->text() == caption && action->isEnabled()) QTimer::singleShot(0, action, &QAction::trigger);
      } else if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->objectName() == u"PrintWindow") {
        if (!dialog->isVisible()) return;
        dressedAsTheProgram(dialog);
        // Every caption as wide as its letters drawn, and none with a shortcut letter: its
        // underline would cut an Arabic word's joined letters apart.
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
          const QString text = label->text();
          if (text.contains(u'&')) looks << text + QStringLiteral(": shortcut letter");
          if (label->isVisible() && !label->wordWrap() &&
              label->width() < label->fontMetrics().horizontalAdvance(text) + label->fontMetrics().averageCharWidth())
            cut << text;
        }
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
          if (!button->isVisible()) continue;
          if (button->text().contains(u'&')) looks << button->text() + QStringLiteral(": shortcut letter");
          if (!button->icon().isNull()) icons << button->text();
          if (button->width() < button->sizeHint().width()) cut << button->text();
        }
        dialog->reject();
        QTimer::singleShot(0, [] {
          if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget())) open->reject();
        });
        script.stop();
      } else if (modal) {
        modal->close(); // the silent-server message, should the machine's server not answer
      }
    });
    script.start();
    QTest::keyClick(summary, Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!script.isActive(), 20000);
    QCOMPARE(hidden, QStringList());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'|')));
    QCOMPARE(icons, QStringList());
    QVERIFY2(looks.isEmpty(), qPrintable(looks.join(u'|')));
  }

  void previewIsTheProgramsOwn() {
    // Also run under the GTK theme, dark, where the desktop's icon theme would otherwise draw the
    // tool bar (see tests/CMakeLists.txt).
    ScreenFlow flow;
    bringToSummary(flow, {0, 10, 0, 0}, {5, 5, 0, 0}); // code B
    ui::ScreenWindow *summary = flow.current();
    test::click(test::control(summary, QStringLiteral("Command2")));
    QStringList themed, looksFocused;
    bool switched = false, switchedBack = false;
    const test::ExpectBoxes expected; // the silent-server message, should the machine's server not answer
    QTimer script;
    script.setInterval(20);
    QObject::connect(&script, &QTimer::timeout, [&] {
      auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
      if (!preview || !preview->isVisible()) return;
      if (!preview->isActiveWindow()) return preview->activateWindow(); // the key goes to the active window
      script.stop();
      // Every picture of the tool bar the program's own: none comes from an icon theme.
      for (QAction *action : preview->findChild<QToolBar *>()->actions())
        if (action->isVisible() && !action->isSeparator() && !action->text().isEmpty() &&
            (action->icon().isNull() || !action->icon().name().isEmpty()))
          themed << action->text() + QLatin1Char(' ') + action->icon().name();
      // The key that switches the look works over the preview, and switches it too.
      QTest::keyClick(preview, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
      switched = ui::contrast::high() && preview->palette().color(QPalette::Window) == ui::contrast::kGround;
      // A ticked button away from the keyboard shows no yellow, the colour of the keyboard's frame.
      for (QToolButton *button : preview->findChildren<QToolButton *>())
        if (button->isVisible() && button->isChecked() && !button->hasFocus()) {
          const QImage drawn = button->grab().toImage();
          for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
              if (drawn.pixelColor(x, y) == ui::contrast::kAccent) {
                looksFocused << button->text();
                y = drawn.height();
                break;
              }
        }
      QTest::keyClick(preview, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
      switchedBack = !ui::contrast::high() && preview->palette().color(QPalette::Window) ==
                                                  ui::colour::standardPalette().color(QPalette::Window);
      preview->reject();
    });
    script.start();
    test::click(test::control(summary, QStringLiteral("PrintResult")));
    ui::contrast::setHigh(false);
    QCOMPARE(themed, QStringList());
    QVERIFY(switched);
    QCOMPARE(looksFocused, QStringList());
    QVERIFY(switchedBack);
  }

  void ctrlPOnAThreeQuadrantScreen() {
    ScreenFlow flow;
    bringToSummary(flow, {10, 10, 10, 0}, {3, 3, 3, 1}); // code ABC
    test::click(test::control(flow.current(), QStringLiteral("Command2")));
    ui::ScreenWindow *screen = flow.current();
    QCOMPARE(screen, flow.screen(Screen::Form11));
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    ModalCloser closer;
    QTest::keyClick(screen, Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE(closer.seen(), QStringList{QStringLiteral("QPrintPreviewDialog")});
    QCOMPARE(closer.parents().value(0), screen);
  }
};

QTEST_MAIN(TestResultSheet)
#include "tst_result_sheet.moc"
