#include "ui/result_sheet.h"

#include "content/result_explained.h"
#include "content/screen_texts.h"
#include "core/result_notes.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/module_files.h"
#include "ui/preview_module.h"
#include "ui/print_server.h"
#include "ui/print_window.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLibrary>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

namespace zelmora::ui {

namespace {

// Lengths in a text document are pixels at 96 per inch; its layout scales them to the device.
// The sizes keep every code's sheet with ten wishes of ordinary length on one page.
constexpr qreal kTitlePoints = 16;
constexpr qreal kHeaderPoints = 10; // the date and the page's number under the title
constexpr qreal kHeadingPoints = 13;
constexpr qreal kBodyPoints = 11;
constexpr qreal kListPoints = 10;
constexpr qreal kMeasurePoints = 9; // what a test's row counts, under its name
constexpr qreal kMeaningPoints = 9; // what a letter stands for, and the notes
constexpr qreal kExplanationPercent = 50; // of the summary table's width: the bars and the letters
constexpr qreal kQuadrantColumnPercent = 9;
constexpr qreal kMarginMillimetres = 12;
constexpr qreal kHeaderGapMillimetres = 3; // between the page's header and the sheet
constexpr int kListColumns = 6;
constexpr qreal kCellPadding = 2;
constexpr int kRemarkLines = 3;
const QColor kRuleColour{96, 96, 96};
// Properties the sheet carries for its page header, and the mark of the closing lines.
constexpr const char *kDateLineProperty = "zelmoraDateLine";
constexpr int kClosingLinesState = 1;
constexpr int kWishesHeadingState = 2;
constexpr int kWishesInOneColumn = 5;
// The profile's bars: an object of the document, drawn by ProfileBars from the totals it carries.
constexpr int kProfileObject = QTextFormat::UserObject + 1;
constexpr int kTotalsProperty = QTextFormat::UserProperty + 1;
constexpr int kTopCodeProperty = QTextFormat::UserProperty + 2;
constexpr int kHighestTotal = 50; // 30 from the statements and 10 from each sheet
// In the document's pixels: a row per quadrant, the room for its letter at the right and for a
// number left of the longest bar.
constexpr qreal kBarRowHeight = 16;
constexpr qreal kBarThickness = 10;
constexpr qreal kBarLetterRoom = 16;
constexpr qreal kBarNumberRoom = 22;

QTextCharFormat textFormat(const QFont &font) {
  QTextCharFormat format;
  format.setFont(font);
  format.setForeground(colour::kBlack);
  return format;
}

/// The program's Arabic face, bold or regular.
QTextCharFormat arabic(qreal pointSize, bool bold) {
  QFont font = arabicFont(pointSize);
  font.setBold(bold);
  return textFormat(font);
}

QTextBlockFormat block(Qt::Alignment alignment, qreal topMargin = 0, qreal bottomMargin = 0) {
  QTextBlockFormat format;
  format.setLayoutDirection(Qt::RightToLeft);
  // Absolute: in a right-to-left block a plain AlignRight would be mirrored to the left.
  format.setAlignment(alignment | Qt::AlignAbsolute);
  format.setTopMargin(topMargin);
  format.setBottomMargin(bottomMargin);
  return format;
}

QTextTableFormat tableFormat(int columns) {
  QTextTableFormat format;
  // Columns are laid out from the left, and the writer counts them from the right: Qt's tables
  // follow a right-to-left direction in some documents and not in others.
  format.setLayoutDirection(Qt::LeftToRight);
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  format.setColumnWidthConstraints(
      QList<QTextLength>(columns, QTextLength(QTextLength::PercentageLength, 100.0 / columns)));
  format.setBorder(1);
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setBorderBrush(colour::kBlack);
  format.setBorderCollapse(true);
  format.setCellSpacing(0);
  format.setCellPadding(kCellPadding);
  format.setTopMargin(2);
  format.setBottomMargin(2);
  return format;
}

/// Writes the sheet from top to bottom.
class SheetWriter {
public:
  explicit SheetWriter(QTextDocument &document) : m_cursor(&document) {}

  void paragraph(const QString &text, const QTextCharFormat &format, const QTextBlockFormat &blockFormat) {
    startBlock(blockFormat, format);
    m_cursor.insertText(text, format);
  }

  /// Marks the paragraph just written as the wishes' heading.
  void markWishesHeading() { m_cursor.block().setUserState(kWishesHeadingState); }

  /// Marks the paragraph just written as the first of the lines left to fill in by hand.
  void markClosingLines() { m_cursor.block().setUserState(kClosingLinesState); }

  /// A line left blank to write on by hand: an empty block ruled across the page.
  void rule(qreal topMargin) {
    QTextBlockFormat format = block(Qt::AlignRight, topMargin);
    format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    startBlock(format, arabic(kBodyPoints, false));
  }

  /// A table of `rows` by `columns` cells; the writing goes on below it. Cells are named by their
  /// column from the right, as a right-to-left reader counts them (see cell).
  QTextTable *table(int rows, int columns) {
    startBlock(block(Qt::AlignRight), arabic(kBodyPoints, false));
    QTextTable *table = m_cursor.insertTable(rows, columns, tableFormat(columns));
    // Centred up and down: a cell beside one that wraps stays on the middle of its row.
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        QTextTableCell cell = table->cellAt(row, column);
        QTextTableCellFormat middle = cell.format().toTableCellFormat();
        middle.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        cell.setFormat(middle);
      }
    // The table leaves an empty block after it: the next paragraph is written there.
    m_cursor.movePosition(QTextCursor::End);
    m_reuseBlock = true;
    return table;
  }

  /// Writes the cell in `row` that is `column` cells from the right.
  static void cell(QTextTable *table, int row, int column, const QString &text, const QTextCharFormat &format) {
    QTextCursor in = table->cellAt(row, table->columns() - 1 - column).firstCursorPosition();
    in.setBlockFormat(block(Qt::AlignCenter));
    in.insertText(text, format);
  }

  /// A second, smaller line in the same cell, under what `cell` wrote.
  static void underline(QTextTable *table, int row, int column, const QString &text, const QTextCharFormat &format) {
    QTextCursor in = table->cellAt(row, table->columns() - 1 - column).lastCursorPosition();
    in.insertBlock(block(Qt::AlignCenter), format);
    in.insertText(text, format);
  }

private:
  void startBlock(const QTextBlockFormat &blockFormat, const QTextCharFormat &format) {
    if (m_reuseBlock) {
      m_cursor.setBlockFormat(blockFormat);
      m_cursor.setBlockCharFormat(format);
      m_reuseBlock = false;
    } else {
      m_cursor.insertBlock(blockFormat, format);
    }
  }

  QTextCursor m_cursor;
  bool m_reuseBlock = true; // a new document starts with one empty block
};

QString letterOf(Quadrant q) { return QString(QLatin1Char(quadrantLetter(q))); }

bool inCode(const SummarySnapshot &snapshot, Quadrant q) {
  return snapshot.code.find(quadrantLetter(q)) != std::string::npos;
}

/// Beside the scores, in a column of the same table: the four totals as bars, the top code's
/// marked, then a line for each letter, the top code's first. Beside them rather than under them,
/// the sheet keeps to one page.
void writeExplanation(QTextCursor in, const SummarySnapshot &snapshot) {
  const QTextCharFormat heading = arabic(kBodyPoints, true);
  in.setBlockFormat(block(Qt::AlignRight));
  in.insertText(toQString(content::kSheetProfileHeading), heading);
  QVariantList totals, top;
  for (const Quadrant q : kQuadrants) {
    totals << snapshot.totals[quadrantIndex(q)];
    top << inCode(snapshot, q);
  }
  QTextCharFormat bars;
  bars.setObjectType(kProfileObject);
  bars.setProperty(kTotalsProperty, totals);
  bars.setProperty(kTopCodeProperty, top);
  in.insertBlock(block(Qt::AlignRight, 2), arabic(kBodyPoints, false));
  in.insertText(QString(QChar::ObjectReplacementCharacter), bars);
  in.insertBlock(block(Qt::AlignRight, 4), heading);
  in.insertText(toQString(content::kSheetLettersHeading), heading);
  for (const Quadrant q : quadrantsByTotal(snapshot.totals)) {
    in.insertBlock(block(Qt::AlignRight, 1), arabic(kMeaningPoints, true));
    in.insertText(letterOf(q) + QStringLiteral(": "), arabic(kMeaningPoints, true));
    in.insertText(toQString(content::kQuadrantMeanings[quadrantIndex(q)]), arabic(kMeaningPoints, inCode(snapshot, q)));
  }
}

void writeSummary(SheetWriter &out, const SummarySnapshot &snapshot) {
  const QTextCharFormat caption = arabic(kBodyPoints, true), value = arabic(kBodyPoints, false);
  out.paragraph(toQString(content::kSheetScoresHeading), arabic(kHeadingPoints, true), block(Qt::AlignRight, 4, 2));
  QTextTable *table = out.table(6, 6);
  QTextTableFormat widths = table->format();
  // From the left: the explanation, the quadrants D to A, the tests' names.
  QList<QTextLength> columns{QTextLength(QTextLength::PercentageLength, kExplanationPercent)};
  for (int q = 0; q < 4; ++q) columns << QTextLength(QTextLength::PercentageLength, kQuadrantColumnPercent);
  columns << QTextLength(QTextLength::PercentageLength, 100 - kExplanationPercent - 4 * kQuadrantColumnPercent);
  widths.setColumnWidthConstraints(columns);
  table->setFormat(widths);
  SheetWriter::cell(table, 0, 0, toQString(content::kSummaryTestHeader), caption);
  for (int q = 0; q < 4; ++q)
    SheetWriter::cell(table, 0, q + 1, QString(QLatin1Char(quadrantLetter(kQuadrants[static_cast<std::size_t>(q)]))),
                      caption);
  for (std::size_t t = 0; t < 3; ++t) {
    const int row = static_cast<int>(t) + 1;
    SheetWriter::cell(table, row, 0, toQString(content::kSummaryTestNames[t]), caption);
    SheetWriter::underline(table, row, 0, toQString(content::kSheetTestMeasures[t]), arabic(kMeasurePoints, false));
    for (std::size_t q = 0; q < 4; ++q)
      SheetWriter::cell(table, row, static_cast<int>(q) + 1, QString::fromStdString(snapshot.cells[q][t]), value);
  }
  SheetWriter::cell(table, 4, 0, toQString(content::kSummaryTotalCaption), caption);
  for (std::size_t q = 0; q < 4; ++q)
    SheetWriter::cell(table, 4, static_cast<int>(q) + 1, QString::fromStdString(snapshot.totalTexts[q]), value);
  SheetWriter::cell(table, 5, 0, toQString(content::kTopResultCaption), caption);
  // The code takes the width of the four quadrant columns.
  table->mergeCells(5, 1, 1, 4);
  SheetWriter::cell(table, 5, 1, QString::fromStdString(snapshot.code), caption);
  // The explanation takes the whole height of the left-most column, read from its top.
  table->mergeCells(0, 0, 6, 1);
  QTextTableCell explanation = table->cellAt(0, 0);
  QTextTableCellFormat top = explanation.format().toTableCellFormat();
  top.setVerticalAlignment(QTextCharFormat::AlignTop);
  explanation.setFormat(top);
  writeExplanation(explanation.firstCursorPosition(), snapshot);
}

/// The notes the result calls for, if any; with none, nothing is said about it.
void writeNotes(SheetWriter &out, const SummarySnapshot &snapshot) {
  const CounsellorNotes notes = counsellorNotes(snapshot);
  if (notes.empty()) return;
  out.paragraph(toQString(content::kSheetNotesHeading), arabic(kBodyPoints, true), block(Qt::AlignRight, 6, 1));
  const QString separator = toQString(content::kListSeparator);
  QStringList lines;
  if (!notes.alike.empty()) {
    QStringList tests;
    for (const AlikeRatings &alike : notes.alike)
      tests << toQString(content::kNoteAlikeTest).arg(letterOf(alike.test)).arg(ratingValue(alike.rating));
    lines << toQString(content::kNoteAlikeRatings).arg(tests.join(separator));
  }
  if (!notes.hurried.empty()) {
    QStringList tests;
    for (const HurriedTest &hurried : notes.hurried)
      tests << toQString(content::kNoteHurriedTest)
                   .arg(letterOf(hurried.test))
                   .arg(std::chrono::duration_cast<std::chrono::seconds>(hurried.time).count());
    lines << toQString(content::kNoteHurried).arg(tests.join(separator));
  }
  if (!notes.closeSeconds.empty()) {
    QStringList letters;
    for (const Quadrant q : notes.closeSeconds) letters << letterOf(q);
    lines << toQString(content::kNoteCloseSeconds).arg(kCloseMargin).arg(letters.join(separator));
  }
  if (notes.flat) lines << toQString(content::kNoteFlat).arg(kCloseMargin);
  for (const QString &line : lines) out.paragraph(line, arabic(kMeaningPoints, false), block(Qt::AlignRight, 1));
}

void writeList(SheetWriter &out, const std::optional<RecommendationList> &list) {
  out.paragraph(toQString(content::kGridHeading), arabic(kHeadingPoints, true), block(Qt::AlignRight, 8, 2));
  const std::vector<std::string_view> entries = list ? distinctEntries(*list) : std::vector<std::string_view>{};
  if (entries.empty()) {
    out.paragraph(toQString(content::kNoListNotice), arabic(kBodyPoints, false), block(Qt::AlignRight, 4));
    return;
  }
  const int count = static_cast<int>(entries.size());
  const int rows = (count + kListColumns - 1) / kListColumns;
  QTextTable *table = out.table(rows, kListColumns);
  const QTextCharFormat format = arabic(kListPoints, false);
  // What is left of the last row stays empty cells: one wide cell would read like a heading.
  for (int i = 0; i < count; ++i)
    SheetWriter::cell(table, i / kListColumns, i % kListColumns, toQString(entries[static_cast<std::size_t>(i)]),
                      format);
}

void writeWishes(SheetWriter &out, const std::vector<std::string> &wishes) {
  out.paragraph(toQString(content::kWishesCaption).simplified(), arabic(kHeadingPoints, true),
                block(Qt::AlignRight, 8, 1));
  out.markWishesHeading();
  // A wish may set Latin words and digits in its Arabic: they stand on its baseline.
  const QTextCharFormat typed = textFormat(typedTextFont(arabic(kBodyPoints, false).font()));
  QStringList texts;
  for (const std::string &wish : wishes)
    if (QString text = QString::fromStdString(wish).trimmed(); !text.isEmpty()) texts << text;
  if (texts.size() <= kWishesInOneColumn) {
    for (const QString &text : texts) out.paragraph(text, typed, block(Qt::AlignRight));
    return;
  }
  // More wishes stand in two columns, read down the right one first, as a list in columns is.
  const int rows = static_cast<int>((texts.size() + 1) / 2);
  QTextTable *table = out.table(rows, 2);
  QTextTableFormat plain = table->format();
  plain.setBorder(0);
  plain.setBorderStyle(QTextFrameFormat::BorderStyle_None);
  plain.setCellPadding(0);
  // The paragraph after a table loses its own top margin: the table keeps the distance.
  plain.setBottomMargin(14);
  table->setFormat(plain);
  for (int i = 0; i < texts.size(); ++i) {
    QTextCursor in = table->cellAt(i % rows, 1 - i / rows).firstCursorPosition();
    in.setBlockFormat(block(Qt::AlignRight));
    in.insertText(texts[i], typed);
  }
}

void writeLinesToFillIn(SheetWriter &out) {
  const QTextCharFormat caption = arabic(kBodyPoints, true);
  out.paragraph(toQString(content::kSheetStudentName), caption, block(Qt::AlignRight, 14));
  out.markClosingLines();
  out.rule(8);
  out.paragraph(toQString(content::kSheetCounsellorRemarks), caption, block(Qt::AlignRight, 10));
  for (int line = 0; line < kRemarkLines; ++line) out.rule(line == 0 ? 8 : 16);
}

QAbstractTextDocumentLayout::PaintContext printContext() {
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  context.palette.setColor(QPalette::Dark, kRuleColour); // the ruled lines
  return context;
}

QFont headerFont(qreal points, bool bold) {
  QFont font = arabicFont(points);
  font.setBold(bold);
  return font;
}

/// The band at the top of every page, in device pixels: the title, and under it the date and the
/// page's number, then a gap.
qreal headerHeight(QPaintDevice &device) {
  const QFontMetricsF title(latinTextFont(headerFont(kTitlePoints, true)), &device);
  const QFontMetricsF line(headerFont(kHeaderPoints, false), &device);
  return title.height() + line.height() + kHeaderGapMillimetres / 25.4 * device.logicalDpiY();
}

/// Draws the header of page `index` of `pages` in `band` (device pixels): the title centred, the
/// date at the right; and when there is more than one page, its number at the left.
void drawHeader(QPainter &painter, const QTextDocument &document, const QRectF &band, int index, int pages) {
  QPaintDevice &device = *painter.device();
  const QFont titleFont(latinTextFont(headerFont(kTitlePoints, true)), &device);
  const QFont lineFont(headerFont(kHeaderPoints, false), &device);
  const qreal titleHeight = QFontMetricsF(titleFont).height();
  const QRectF line(band.left(), band.top() + titleHeight, band.width(), QFontMetricsF(lineFont).height());
  painter.save();
  painter.setPen(Qt::black);
  painter.setLayoutDirection(Qt::RightToLeft);
  painter.setFont(titleFont);
  painter.drawText(QRectF(band.left(), band.top(), band.width(), titleHeight), Qt::AlignCenter,
                   document.metaInformation(QTextDocument::DocumentTitle));
  painter.setFont(lineFont);
  painter.drawText(line, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                   document.property(kDateLineProperty).toString());
  if (pages > 1)
    painter.drawText(line, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter,
                     toQString(content::kSheetPageOf).arg(index + 1).arg(pages));
  painter.restore();
}

/// The paragraph marked with `state`.
QTextBlock markedBlock(const QTextDocument &document, int state) {
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    if (b.userState() == state) return b;
  return {};
}

/// The page a point of the laid-out document falls on.
int pageOf(const QTextDocument &document, qreal y) {
  return static_cast<int>(std::floor(y / document.pageSize().height()));
}

void setPageBreakBefore(QTextDocument &document, const QTextBlock &block, bool breakBefore) {
  QTextBlockFormat format = block.blockFormat();
  format.setPageBreakPolicy(breakBefore ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
  QTextCursor(block).setBlockFormat(format);
  // Laid out afresh from the top: the layout's own update after a changed format can leave
  // later blocks where they stood.
  document.markContentsDirty(0, document.characterCount());
}

/// Keeps the name and remarks lines from standing alone on a page: when they do not end on the
/// page of what leads in to them (the last wish, or the wishes in columns with their heading),
/// that goes over to the next page with them, if they fit on one page together.
void keepClosingLinesWithWhatLeadsIn(QTextDocument &document) {
  const QTextBlock closing = markedBlock(document, kClosingLinesState);
  const QTextBlock heading = markedBlock(document, kWishesHeadingState);
  if (!closing.isValid() || !heading.isValid()) return;
  QTextBlock leadIn = closing.previous();
  if (QTextCursor(leadIn).currentTable()) leadIn = heading;
  for (const QTextBlock &b : {heading, leadIn}) setPageBreakBefore(document, b, false);
  QAbstractTextDocumentLayout *layout = document.documentLayout();
  const qreal top = layout->blockBoundingRect(leadIn).top();
  const qreal bottom = layout->blockBoundingRect(document.lastBlock()).bottom();
  if (pageOf(document, bottom - 1) == pageOf(document, top) || bottom - top > document.pageSize().height()) return;
  setPageBreakBefore(document, leadIn, true);
}

/// Lays `document` out for `device`, on pages of `page` (device pixels) less the header.
void layOut(QTextDocument &document, QPaintDevice &device, const QSizeF &page) {
  document.documentLayout()->setPaintDevice(&device);
  document.setPageSize(QSizeF(page.width(), page.height() - headerHeight(device)));
  keepClosingLinesWithWhatLeadsIn(document);
}

/// Draws page `index` of a laid-out document, its header first, with its top left at `origin`.
void drawPage(QTextDocument &document, QPainter &painter, QPointF origin, int index) {
  const QSizeF page = document.pageSize();
  const qreal header = headerHeight(*painter.device());
  drawHeader(painter, document, QRectF(origin, QSizeF(page.width(), header)), index, document.pageCount());
  QAbstractTextDocumentLayout::PaintContext context = printContext();
  context.clip = QRectF(QPointF(0, index * page.height()), page);
  painter.save();
  painter.translate(origin.x(), origin.y() + header - index * page.height());
  painter.setClipRect(context.clip);
  document.documentLayout()->draw(&painter, context);
  painter.restore();
}

/// Draws the profile's bars: one row per quadrant from A down, each bar from the right as long as
/// its total is a part of fifty, its number beside its end, on faint lines at every ten. Painted,
/// not a picture, so the page prints it sharp; the top code's bars dark and the others light
/// with a rim, so they stay apart in grey.
class ProfileBars final : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

public:
  using QObject::QObject;

  QSizeF intrinsicSize(QTextDocument *document, int, const QTextFormat &) override {
    const qreal scale = deviceScale(*document);
    const qreal page = document->pageSize().width() > 0 ? document->pageSize().width() : 700 * scale;
    // The width of the column the bars stand in, less its padding and rules.
    return {page * kExplanationPercent / 100 - (2 * kCellPadding + 4) * scale, 4 * kBarRowHeight * scale};
  }

  void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int, const QTextFormat &format) override {
    const QVariantList totals = format.property(kTotalsProperty).toList();
    const QVariantList top = format.property(kTopCodeProperty).toList();
    if (totals.size() != 4 || top.size() != 4) return;
    const qreal scale = rect.height() / (4 * kBarRowHeight);
    const qreal right = rect.right() - kBarLetterRoom * scale, left = rect.left() + kBarNumberRoom * scale;
    const qreal perPoint = (right - left) / kHighestTotal;
    painter->save();
    painter->setPen(QPen(colour::kSheetScale, 0.75 * scale));
    for (int tens = 0; tens <= kHighestTotal; tens += 10)
      painter->drawLine(QPointF(right - tens * perPoint, rect.top()), QPointF(right - tens * perPoint, rect.bottom()));
    QPaintDevice *device = painter->device();
    const QFont letterFont(latinTextFont(headerFont(kMeaningPoints, true)), device);
    for (int i = 0; i < 4; ++i) {
      const int total = std::clamp(totals[i].toInt(), 0, kHighestTotal);
      const bool marked = top[i].toBool();
      const QRectF row(rect.left(), rect.top() + i * kBarRowHeight * scale, rect.width(), kBarRowHeight * scale);
      const QRectF bar(right - total * perPoint, row.center().y() - kBarThickness * scale / 2, total * perPoint,
                       kBarThickness * scale);
      painter->setPen(total > 0 ? QPen(Qt::black, 0.75 * scale) : Qt::NoPen);
      painter->setBrush(marked ? colour::kSheetTopBar : colour::kSheetBar);
      painter->drawRect(bar);
      painter->setPen(Qt::black);
      painter->setFont(letterFont);
      painter->drawText(QRectF(right, row.top(), rect.right() - right, row.height()), Qt::AlignCenter,
                        QString(QLatin1Char(static_cast<char>('A' + i))));
      QFont numberFont(latinTextFont(headerFont(kMeaningPoints, marked)), device);
      painter->setFont(numberFont);
      painter->drawText(QRectF(rect.left(), row.top(), bar.left() - 4 * scale - rect.left(), row.height()),
                        Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, QString::number(total));
    }
    painter->restore();
  }

private:
  /// Device pixels to a pixel of the document, whose lengths are pixels at 96 per inch.
  static qreal deviceScale(QTextDocument &document) {
    const QPaintDevice *device = document.documentLayout()->paintDevice();
    return device ? device->logicalDpiY() / 96.0 : 1.0;
  }
};

/// Opens a dialog at the size its layout asks for, within its screen: Qt's dialogs shrink to
/// their least size on showing, where a choice such as "اطبع إلى ملف (PDF)" no longer reads whole.
class FitOnShow final : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && event->type() == QEvent::Show) {
      const QSize room = dialog->screen()->availableGeometry().size();
      dialog->resize(dialog->sizeHint().expandedTo(dialog->size()).boundedTo(room));
    }
    return false;
  }
};

/// Qt's own dialogs as the program's windows look: right to left, the program's colours and the
/// font of the screen they open over.
void dressQtDialog(QDialog &dialog, QWidget *parent) {
  dialog.setLayoutDirection(Qt::RightToLeft);
  contrast::setPalette(dialog, colour::standardPalette()); // and the high-contrast look when it is on
  QFont font = parent ? parent->window()->font() : QApplication::font();
  // Measured as drawn: hinted widths of the Arabic face fall short of the letters drawn at a
  // scale of 150 %, and a label would run into the box beside it.
  font.setHintingPreference(QFont::PreferNoHinting);
  dialog.setFont(font);
  // Right to left, a button's icon pushes its caption over the button's edge ("ألغِ" cut); the
  // captions say enough.
  for (QPushButton *button : dialog.findChildren<QPushButton *>()) button->setIcon(QIcon());
  // A caption with a shortcut letter is measured short by the width of about a letter, and its
  // last letters would be cut ("الملفّ الخرج:" loses its colon).
  for (QLabel *label : dialog.findChildren<QLabel *>())
    if (!label->text().isEmpty())
      label->setMinimumWidth(label->sizeHint().width() + 2 * label->fontMetrics().averageCharWidth());
  dialog.installEventFilter(new FitOnShow(&dialog));
}

/// Where the preview module is looked for, first found first.
QStringList &previewModuleFiles() {
  static QStringList files = moduleFiles(QStringLiteral("zelmora_preview"));
  return files;
}

/// The preview module's entry point once loaded; nullptr before.
preview::ShowPreview &loadedPreview() {
  static preview::ShowPreview show = nullptr;
  return show;
}

/// The preview module's entry point, loaded at the first preview; nullptr where no module loads,
/// tried again at the next preview.
preview::ShowPreview previewModule() {
  // Never unloaded: the preview's code stays until the program ends.
  static std::vector<std::unique_ptr<QLibrary>> loaded;
  preview::ShowPreview &show = loadedPreview();
  for (const QString &file : previewModuleFiles()) {
    if (show) break;
    auto library = std::make_unique<QLibrary>(file);
    if (!library->load()) continue;
    show = reinterpret_cast<preview::ShowPreview>(library->resolve(preview::kShowPreview));
    loaded.push_back(std::move(library));
  }
  return show;
}

} // namespace

std::unique_ptr<QTextDocument> makeResultSheet(const ResultSheet &sheet) {
  auto document = std::make_unique<QTextDocument>();
  document->setUndoRedoEnabled(false);
  document->documentLayout()->registerHandler(kProfileObject, new ProfileBars(document.get()));
  document->setDocumentMargin(0); // the page's margins are the sheet's
  QFont body = arabicFont(kBodyPoints);
  body.setBold(false);
  document->setDefaultFont(body);
  QTextOption option = document->defaultTextOption();
  option.setTextDirection(Qt::RightToLeft);
  option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  document->setDefaultTextOption(option);

  // The title and the date head every page (see drawHeader). The left-to-right mark keeps the
  // date one left-to-right run: after Arabic letters its three numbers would otherwise be laid
  // out right to left, as 17-12-2026.
  document->setMetaInformation(QTextDocument::DocumentTitle, toQString(content::kProgramTitle));
  document->setProperty(kDateLineProperty, toQString(content::kSheetPrintedOn) + QStringLiteral(" \u200E") +
                                               sheet.printedOn.toString(Qt::ISODate));
  SheetWriter out(*document);
  writeSummary(out, sheet.snapshot);
  writeNotes(out, sheet.snapshot);
  writeList(out, sheet.list);
  writeWishes(out, sheet.wishes);
  writeLinesToFillIn(out);
  return document;
}

QPageLayout resultSheetPageLayout() {
  const qreal m = kMarginMillimetres;
  return {QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(m, m, m, m), QPageLayout::Millimeter};
}

void printResultSheet(QTextDocument &document, QPagedPaintDevice &device) {
  QPainter painter;
  layOut(document, device, QSizeF(device.width(), device.height()));
  if (!painter.begin(&device)) {
    document.documentLayout()->setPaintDevice(nullptr);
    return;
  }
  const int pages = document.pageCount();
  for (int i = 0; i < pages; ++i) {
    if (i > 0 && !device.newPage()) break;
    drawPage(document, painter, {0, 0}, i);
  }
  painter.end();
  // The device may go before the document does.
  document.documentLayout()->setPaintDevice(nullptr);
}

QImage resultSheetPicture(QTextDocument &document, int dotsPerInch, int page) {
  const QPageLayout layout = resultSheetPageLayout();
  QImage picture(layout.fullRectPixels(dotsPerInch).size(), QImage::Format_RGB32);
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  picture.setDotsPerMeterX(dotsPerMetre);
  picture.setDotsPerMeterY(dotsPerMetre);
  picture.fill(Qt::white);
  const QRect paint = layout.paintRectPixels(dotsPerInch);
  layOut(document, picture, paint.size());
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawPage(document, painter, paint.topLeft(), page);
  }
  document.documentLayout()->setPaintDevice(nullptr);
  return picture;
}

QByteArray resultSheetPdf(QTextDocument &document) {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&bytes);
    writer.setPageLayout(resultSheetPageLayout());
    writer.setTitle(toQString(content::kProgramTitle));
    writer.setCreator(toQString(content::kProgramTitle));
    printResultSheet(document, writer);
  }
  return bytes.data();
}

void setPreviewModuleFiles(const QStringList &files) {
  previewModuleFiles() = files;
  loadedPreview() = nullptr;
}

void previewResultSheet(QWidget *parent, const ResultSheet &sheet) {
  // The preview needs no printer, and neither Qt's printer nor its preview may ask the print
  // server from this thread: a server that never answers would hold the screens for minutes. So
  // this thread's questions about printers fail at once, from the first preview on; the print
  // window asks through PrintServer, on a thread of its own.
  PrintServer::reachFromThisThread(false);
  const preview::ShowPreview show = previewModule();
  if (!show) {
    showMessage(parent, Message::PreviewUnavailable);
    return;
  }

  const std::unique_ptr<QTextDocument> document = makeResultSheet(sheet);
  preview::Sheet shown;
  shown.page = resultSheetPageLayout();
  shown.name = toQString(content::kProgramTitle);
  shown.paint = [&document](QPagedPaintDevice &device) { printResultSheet(*document, device); };
  shown.print = [&document, parent](QWidget &preview) {
    PrintWindow window(
        PrintServer::instance(), [&document] { return resultSheetPdf(*document); }, &preview);
    // In the screen's font, at its zoom.
    if (parent) window.setFont(parent->window()->font());
    return window.exec() == QDialog::Accepted;
  };
  // The program's font at its own size, not the screen's zoom: a zoomed font widens the tool
  // bar's page and zoom boxes past the screen, and the page itself is zoomed in the preview.
  shown.dress = [](QDialog &dialog) { dressQtDialog(dialog, nullptr); };
  shown.addSwitchKey = [](QWidget &window) { contrast::addSwitchKey(window); };
  show(parent, shown);
}

} // namespace zelmora::ui

#include "result_sheet.moc"
