#include "ui/result_sheet.h"

#include "content/screen_texts.h"
#include "ui/contrast.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/print_server.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QToolBar>

#include <cmath>

namespace zelmora::ui {

namespace {

// Lengths in a text document are pixels at 96 per inch; its layout scales them to the device.
constexpr qreal kTitlePoints = 22;
constexpr qreal kHeadingPoints = 15;
constexpr qreal kBodyPoints = 12;
constexpr qreal kListPoints = 11;
constexpr qreal kMarginMillimetres = 15;
constexpr int kListColumns = 4;
constexpr int kRemarkLines = 4;
const QColor kRuleColour{96, 96, 96};

QTextCharFormat textFormat(const QFont &font) {
  QTextCharFormat format;
  format.setFont(font);
  format.setForeground(QColor(Qt::black));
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
  format.setBorderBrush(QColor(Qt::black));
  format.setBorderCollapse(true);
  format.setCellSpacing(0);
  format.setCellPadding(4);
  format.setTopMargin(4);
  format.setBottomMargin(4);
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

void writeSummary(SheetWriter &out, const SummarySnapshot &snapshot) {
  const QTextCharFormat caption = arabic(kBodyPoints, true), value = arabic(kBodyPoints, false);
  out.paragraph(toQString(content::kSheetScoresHeading), arabic(kHeadingPoints, true), block(Qt::AlignRight, 12, 2));
  QTextTable *table = out.table(6, 5);
  SheetWriter::cell(table, 0, 0, toQString(content::kSummaryTestHeader), caption);
  for (int q = 0; q < 4; ++q)
    SheetWriter::cell(table, 0, q + 1, QString(QLatin1Char(quadrantLetter(kQuadrants[static_cast<std::size_t>(q)]))),
                      caption);
  for (std::size_t t = 0; t < 3; ++t) {
    const int row = static_cast<int>(t) + 1;
    SheetWriter::cell(table, row, 0, toQString(content::kSummaryTestNames[t]), caption);
    for (std::size_t q = 0; q < 4; ++q)
      SheetWriter::cell(table, row, static_cast<int>(q) + 1, QString::fromStdString(snapshot.cells[q][t]), value);
  }
  SheetWriter::cell(table, 4, 0, toQString(content::kSummaryTotalCaption), caption);
  for (std::size_t q = 0; q < 4; ++q)
    SheetWriter::cell(table, 4, static_cast<int>(q) + 1, QString::fromStdString(snapshot.totalTexts[q]), value);
  SheetWriter::cell(table, 5, 0, toQString(content::kTopResultCaption), caption);
  // The code takes the width of the four quadrant columns, the four left-most.
  table->mergeCells(5, 0, 1, 4);
  SheetWriter::cell(table, 5, 1, QString::fromStdString(snapshot.code), caption);
}

void writeList(SheetWriter &out, const std::optional<RecommendationList> &list) {
  out.paragraph(toQString(content::kGridHeading), arabic(kHeadingPoints, true), block(Qt::AlignRight, 14, 2));
  const std::vector<std::string_view> entries = list ? distinctEntries(*list) : std::vector<std::string_view>{};
  if (entries.empty()) {
    out.paragraph(toQString(content::kNoListNotice), arabic(kBodyPoints, false), block(Qt::AlignRight, 4));
    return;
  }
  const int count = static_cast<int>(entries.size());
  const int rows = (count + kListColumns - 1) / kListColumns;
  QTextTable *table = out.table(rows, kListColumns);
  const QTextCharFormat format = arabic(kListPoints, false);
  // No empty cell: the last entry takes what is left of its row, up to the left edge.
  if (const int used = count % kListColumns; used != 0) table->mergeCells(rows - 1, 0, 1, kListColumns - used + 1);
  for (int i = 0; i < count; ++i)
    SheetWriter::cell(table, i / kListColumns, i % kListColumns, toQString(entries[static_cast<std::size_t>(i)]),
                      format);
}

void writeWishes(SheetWriter &out, const std::vector<std::string> &wishes) {
  out.paragraph(toQString(content::kWishesCaption).simplified(), arabic(kHeadingPoints, true),
                block(Qt::AlignRight, 14, 2));
  for (const std::string &wish : wishes) {
    const QString text = QString::fromStdString(wish).trimmed();
    if (!text.isEmpty()) out.paragraph(text, arabic(kBodyPoints, false), block(Qt::AlignRight, 1, 1));
  }
}

void writeLinesToFillIn(SheetWriter &out) {
  const QTextCharFormat caption = arabic(kBodyPoints, true);
  out.paragraph(toQString(content::kSheetStudentName), caption, block(Qt::AlignRight, 22));
  out.rule(14);
  out.paragraph(toQString(content::kSheetCounsellorRemarks), caption, block(Qt::AlignRight, 18));
  for (int line = 0; line < kRemarkLines; ++line) out.rule(line == 0 ? 14 : 22);
}

QAbstractTextDocumentLayout::PaintContext printContext() {
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  context.palette.setColor(QPalette::Dark, kRuleColour); // the ruled lines
  return context;
}

/// Lays `document` out on pages of `page` (device pixels) for `device`.
void layOut(QTextDocument &document, QPaintDevice &device, const QSizeF &page) {
  document.documentLayout()->setPaintDevice(&device);
  document.setPageSize(page);
}

/// Draws page `index` of a laid-out document with its top left at `origin`.
void drawPage(QTextDocument &document, QPainter &painter, QPointF origin, int index) {
  const QSizeF page = document.pageSize();
  QAbstractTextDocumentLayout::PaintContext context = printContext();
  context.clip = QRectF(QPointF(0, index * page.height()), page);
  painter.save();
  painter.translate(origin.x(), origin.y() - index * page.height());
  painter.setClipRect(context.clip);
  document.documentLayout()->draw(&painter, context);
  painter.restore();
}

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

/// The preview's Print action, found by the caption Qt gives it.
QAction *printActionOf(QPrintPreviewDialog &preview) {
  const QString caption = QCoreApplication::translate("QPrintPreviewDialog", "Print");
  for (QAction *action : preview.findChildren<QAction *>())
    if (action->text() == caption) return action;
  return nullptr;
}

/// Opens the preview wide enough for its whole tool bar, as far as the screen allows: at a large
/// scale its own size would hide the last buttons, Print among them, behind the bar's overflow.
void fitToToolBar(QPrintPreviewDialog &preview) {
  auto *bar = preview.findChild<QToolBar *>();
  const QScreen *screen = preview.parentWidget() ? preview.parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (!bar || !screen) return;
  const QRect room = screen->availableGeometry();
  preview.adjustSize();
  const QSize wanted(bar->sizeHint().width() + 2 * preview.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 16,
                     room.height() * 9 / 10);
  preview.resize(wanted.boundedTo(room.size() * 95 / 100).expandedTo(preview.size().boundedTo(room.size())));
}

} // namespace

std::unique_ptr<QTextDocument> makeResultSheet(const ResultSheet &sheet) {
  auto document = std::make_unique<QTextDocument>();
  document->setUndoRedoEnabled(false);
  document->setDocumentMargin(0); // the page's margins are the sheet's
  QFont body = arabicFont(kBodyPoints);
  body.setBold(false);
  document->setDefaultFont(body);
  QTextOption option = document->defaultTextOption();
  option.setTextDirection(Qt::RightToLeft);
  option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  document->setDefaultTextOption(option);

  SheetWriter out(*document);
  out.paragraph(toQString(content::kProgramTitle), textFormat(latinTextFont(arabicFont(kTitlePoints))),
                block(Qt::AlignHCenter, 0, 2));
  // The left-to-right mark keeps the date one left-to-right run: after Arabic letters its three
  // numbers would otherwise be laid out right to left, as 17-12-2026.
  out.paragraph(toQString(content::kSheetPrintedOn) + QStringLiteral(" \u200E") + sheet.printedOn.toString(Qt::ISODate),
                arabic(kBodyPoints, false), block(Qt::AlignRight));
  writeSummary(out, sheet.snapshot);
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

void previewResultSheet(QWidget *parent, const ResultSheet &sheet) {
  // The preview needs no printer. Until the print server has answered a question put on a thread
  // of its own, this thread's questions about printers fail at once: a server that never answers
  // would hold the screens for minutes.
  PrintServer &server = PrintServer::instance();
  server.ask();
  PrintServer::reachFromThisThread(false);

  const std::unique_ptr<QTextDocument> document = makeResultSheet(sheet);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(resultSheetPageLayout());
  printer.setDocName(toQString(content::kProgramTitle));
  QPrintPreviewDialog preview(&printer, parent);
  preview.setObjectName(QStringLiteral("PrintPreview"));
  dressQtDialog(preview, parent);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [&document](QPrinter *target) { printResultSheet(*document, *target); });

  // Printing waits for the server's answer, in the event loop.
  if (QAction *print = printActionOf(preview)) {
    QObject::disconnect(print, &QAction::triggered, &preview, nullptr);
    auto *widget = preview.findChild<QPrintPreviewWidget *>();
    const auto printNow = [&preview, &printer, &server, widget] {
      const bool reach = server.state() == PrintServer::State::Answered;
      if (!reach) showPrintServerSilent(&preview);
      PrintServer::reachFromThisThread(reach);
      // The preview's printer writes PDF; with the server reached it takes the default printer.
      if (reach) printer.setOutputFormat(QPrinter::NativeFormat);
      QPrintDialog dialog(&printer, &preview);
      dialog.setObjectName(QStringLiteral("PrintDialog"));
      dressQtDialog(dialog, &preview);
      const bool accepted = dialog.exec() == QDialog::Accepted;
      PrintServer::reachFromThisThread(false);
      if (accepted && widget) {
        widget->print();
        preview.accept();
      }
    };
    QObject::connect(print, &QAction::triggered, &preview, [&server, &preview, print, printNow] {
      if (server.state() != PrintServer::State::Asking) return printNow();
      // Pressed before the server has answered: the dialog follows the answer.
      print->setEnabled(false);
      preview.setCursor(Qt::BusyCursor);
      QObject::connect(
          &server, &PrintServer::settled, &preview,
          [&preview, print, printNow] {
            print->setEnabled(true);
            preview.unsetCursor();
            printNow();
          },
          Qt::SingleShotConnection);
    });
  }
  fitToToolBar(preview);
  preview.exec();
}

} // namespace zelmora::ui
