#include "ui/result_widgets.h"

#include "content/screen_texts.h"
#include "core/result.h"
#include "ui/fitting.h"
#include "ui/look.h"
#include "ui/widgets.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextOption>

namespace zelmora::ui {

namespace {

constexpr qreal kGridPointSize = 12;
// Below this an entry stops being comfortable to read; its tool tip and accessible name still
// carry it whole.
constexpr qreal kSmallestPointSize = 6.5;

/// How a text falls into lines in a cell.
struct Lines {
  bool fits = true;
  qreal pitch = 0;
  qreal inkTop = 0;
  int count = 0;
};

/// Breaks the layout's text at blanks to the width of `inside`, lines set one ink height plus a
/// pixel apart rather than the stand-in face's much taller line box, so two lines fit where the
/// face's own spacing leaves room for one. With `place`, centres the lines in `inside`.
Lines layOut(QTextLayout &layout, const QRectF &inside, bool place) {
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WordWrap);
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  // The ink of letters that reach highest and lowest, so every cell of one size shares its
  // baseline; united with the text's own ink so that nothing is cut.
  const QFontMetricsF metrics(layout.font());
  const QRectF ink = metrics.tightBoundingRect(QStringLiteral("\u0623\u0625\u0644\u0643\u062C\u064A\u0646()"))
                         .united(metrics.tightBoundingRect(layout.text()));
  Lines lines;
  lines.pitch = ink.height() + 1;
  lines.inkTop = ink.top();
  if (place) {
    // First count the lines, then centre the block of ink in the cell.
    QTextLayout counter(layout.text(), layout.font());
    lines.count = layOut(counter, inside, false).count;
  }
  const qreal blockTop = inside.top() + (inside.height() - (lines.count * lines.pitch - 1)) / 2;
  layout.beginLayout();
  int n = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++n) {
    line.setLineWidth(inside.width());
    if (line.naturalTextWidth() > inside.width()) lines.fits = false;
    if (place) line.setPosition(QPointF(inside.left(), blockTop + n * lines.pitch - lines.inkTop - line.ascent()));
  }
  layout.endLayout();
  lines.count = n;
  if (n * lines.pitch - 1 > inside.height()) lines.fits = false;
  return lines;
}

} // namespace

WishesBox::WishesBox(QWidget *parent, const QRect &geometry) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("Label8"));
  setGeometry(geometry);
  setFont(arabicFont(14.25));
  setReadOnly(true);
  // Readable with the keyboard too: arrows move through the text, Tab moves on.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setTabChangesFocus(true);
  setFocusPolicy(Qt::StrongFocus);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  document()->setDocumentMargin(1);
  // One whole line must show in the box: the stand-in face's line box is taller than the one
  // the box was sized for, so the size steps down until a line fits.
  const int room = height() - 2 * frameWidth() - 2;
  setFont(fittedFont(font(), {.smallestPointSize = kSmallestPointSize},
                     [&](const QFont &candidate) { return QFontMetrics(candidate).lineSpacing() <= room; }));
  // Right-aligned whatever the wishes' script; a wish with no blank still breaks at the edge.
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  option.setTextDirection(Qt::RightToLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document()->setDefaultTextOption(option);
  QPalette p = palette();
  p.setColor(QPalette::Base, colour::kResultCell);
  p.setColor(QPalette::Window, colour::kResultCell);
  p.setColor(QPalette::Text, colour::windowText());
  p.setColor(QPalette::WindowText, colour::kBlack);
  setPalette(p);
  setAccessibleName(toQString(content::kWishesCaption).simplified());
}

void WishesBox::setLine(const std::string &line) {
  setPlainText(QString::fromStdString(line));
  verticalScrollBar()->setValue(0);
}

ResultCell::ResultCell(QWidget *parent, int index, const QRect &geometry)
    // Only the size gives way: narrowed Arabic letters in a grid of short entries look wrong.
    : Cell(parent, QStringLiteral("Label7(%1)").arg(index), QString(), geometry,
           {.font = arabicFont(kGridPointSize),
            .text = colour::windowText(),
            .background = colour::kResultCell,
            .border = true},
           {.smallestPointSize = kSmallestPointSize}) {
  setAccessibleName(toQString(content::kSpokenEmptyCell));
}

void ResultCell::setEntry(std::string_view text) {
  const QString shown = toQString(text);
  showText(shown);
  const QString spoken = shown.trimmed();
  setToolTip(spoken);
  setAccessibleName(spoken.isEmpty() ? toQString(content::kSpokenEmptyCell) : spoken);
}

QRectF ResultCell::inside() const { return QRectF(rect()).adjusted(3, 1, -3, -1); }

void ResultCell::resizeEvent(QResizeEvent *event) {
  Cell::resizeEvent(event);
  fitText();
}

bool ResultCell::textFitsWith(const QFont &candidate) const {
  if (text().trimmed().isEmpty()) return true;
  QTextLayout layout(text(), candidate);
  return layOut(layout, inside(), false).fits;
}

void ResultCell::paintText(QPaintEvent *) {
  if (text().trimmed().isEmpty()) return;
  QPainter painter(this);
  // The text stays inside the border line.
  painter.setClipRect(rect().adjusted(1, 1, -1, -1));
  QTextLayout layout(text(), font());
  layOut(layout, inside(), true);
  painter.setPen(textColour());
  layout.draw(&painter, QPointF(0, 0));
}

Cell *makeTitle(QWidget *parent, const QString &name, const QString &text, const QRect &geometry) {
  return new Cell(parent, name, text, geometry, {.font = arabicFont(21.75), .text = QColor(64, 0, 64)});
}

void showNextHintColour(Cell &hint) {
  const Rgb c = pickHintColour();
  hint.setTextColour(QColor(c.r, c.g, c.b));
}

Cell *makeHint(QWidget *parent, const QRect &geometry) {
  // Its glyphs are kept: it is repainted on every tick of the hint timer.
  return new Cell(parent, QStringLiteral("Label1(3)"), toQString(content::kHintLine), geometry,
                  {.font = arabicFont(18),
                   .text = colour::kWhite,
                   .alignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter});
}

} // namespace zelmora::ui
