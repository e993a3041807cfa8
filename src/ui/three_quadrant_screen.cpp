#include "ui/three_quadrant_screen.h"

#include "content/screen_texts.h"
#include "ui/look.h"
#include "ui/widgets.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>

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
    if (line.naturalTextWidth() > inside.width())
      lines.fits = false;
    if (place)
      line.setPosition(QPointF(inside.left(), blockTop + n * lines.pitch - lines.inkTop - line.ascent()));
  }
  layout.endLayout();
  lines.count = n;
  if (n * lines.pitch - 1 > inside.height())
    lines.fits = false;
  return lines;
}

/// The largest size from 12 pt down at which `text` fits `inside`.
qreal fittedPointSize(const QString &text, const QRectF &inside) {
  if (text.trimmed().isEmpty())
    return kGridPointSize;
  QFont font = arabicFont(kGridPointSize);
  for (qreal size = kGridPointSize; size > kSmallestPointSize; size -= 0.25) {
    font.setPointSizeF(size);
    QTextLayout layout(text, font);
    if (layOut(layout, inside, false).fits)
      return size;
  }
  return kSmallestPointSize;
}

/// Where each three-quadrant screen puts its controls, in twips, as laid out for it.
struct Places {
  Screen form;
  QPoint heading, code;
  int gridRight, gridTop; // left edge of the right-most column; top of row 1
  QPoint caption, box, hint, button;
  int hintPeriodMs;
};

const Places &placesOf(ThreeQuadrantScreen code) {
  static const std::array<Places, 4> places{{
      {Screen::Form11, {5400, 240}, {3960, 240}, 8880, 960, {6960, 6360}, {1080, 6960}, {720, 7800}, {8400, 8640}, 900},
      {Screen::Form12, {5160, 360}, {3720, 360}, 8640, 1080, {6720, 6480}, {840, 7080}, {480, 8040}, {8160, 8880}, 900},
      {Screen::Form13, {5280, 240}, {3840, 240}, 8760, 960, {6840, 6360}, {960, 6960}, {600, 7920}, {8280, 8760}, 900},
      {Screen::Form14, {5160, 360}, {3720, 360}, 8640, 1080, {6720, 6480}, {840, 7080}, {480, 7920}, {8160, 8760}, 800},
  }};
  return places[static_cast<std::size_t>(code)];
}

/// One grid row: the index in the right-most place and the step to the next place leftwards.
struct GridRow {
  int first;
  int step;
};

// Twelve rows, top to bottom. Each further row stands directly below the fixed row it belongs
// with (rows 4, 8 and 9), so the cells of one list stay together.
constexpr std::array<GridRow, 12> kRowsAbcAcd{{
    {0, 1},
    {11, -1},
    {17, -1},
    {23, -1},
    {29, -1},
    {59, -1},
    {48, 1},
    {42, 1},
    {36, 1},
    {30, 1},
    {66, 1},
    {60, 1},
}};
constexpr std::array<GridRow, 12> kRowsAbdBcd{{
    {0, 1},
    {11, -1},
    {17, -1},
    {29, -1},
    {23, -1},
    {59, -1},
    {48, 1},
    {42, 1},
    {30, 1},
    {36, 1},
    {60, 1},
    {66, 1},
}};

constexpr int kColumnPitch = 1560;
// Nine rows 600 apart leave no room for three more. At 480 the cells of neighbouring rows share
// their border line, as the summary table's do, and twelve rows take only 480 twips more than
// the nine did.
constexpr int kRowPitch = 480;
constexpr int kFixedRowPitch = 600;
constexpr int kCellWidth = 1455;
constexpr int kCellHeight = 495;
constexpr int kWishesBoxWidth = 9255;
// The controls below the grid move down by what the three further rows add, and the window
// grows by as much, so their order and spacing stay as laid out.
constexpr int kMoveDown = 11 * kRowPitch - 8 * kFixedRowPitch;

QPoint below(QPoint p) { return {p.x(), p.y() + kMoveDown}; }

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
  QFont face = font();
  const int room = height() - 2 * frameWidth() - 2;
  while (face.pointSizeF() > kSmallestPointSize && QFontMetrics(face).lineSpacing() > room)
    face.setPointSizeF(face.pointSizeF() - 0.25);
  setFont(face);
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
  setAccessibleName(qs(content::kWishesCaption).simplified());
}

void WishesBox::setLine(const std::string &line) {
  setPlainText(QString::fromStdString(line));
  verticalScrollBar()->setValue(0);
}

ResultCell::ResultCell(QWidget *parent, int index, const QRect &geometry)
    : QLabel(parent), m_pointSize(kGridPointSize) {
  setObjectName(QStringLiteral("Label7(%1)").arg(index));
  setGeometry(geometry);
  setFont(arabicFont(kGridPointSize));
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  QPalette p = palette();
  p.setColor(QPalette::Window, colour::kResultCell);
  setPalette(p);
  setAutoFillBackground(true);
  setAccessibleName(qs(content::kSpokenEmptyCell));
}

void ResultCell::setEntry(std::string_view text) {
  const QString shown = qs(text);
  setText(shown);
  const QString spoken = shown.trimmed();
  setToolTip(spoken);
  setAccessibleName(spoken.isEmpty() ? qs(content::kSpokenEmptyCell) : spoken);
  m_pointSize = fittedPointSize(shown, inside());
  update();
}

QRectF ResultCell::inside() const { return QRectF(rect()).adjusted(3, 1, -3, -1); }

void ResultCell::resizeEvent(QResizeEvent *event) {
  QLabel::resizeEvent(event);
  m_pointSize = fittedPointSize(text(), inside());
}

bool ResultCell::textFits() const {
  if (text().trimmed().isEmpty())
    return true;
  QTextLayout layout(text(), arabicFont(m_pointSize));
  return layOut(layout, inside(), false).fits;
}

void ResultCell::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setPen(QPen(colour::kBlack, 1));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (text().trimmed().isEmpty())
    return;
  painter.setClipRect(rect().adjusted(1, 1, -1, -1));
  QTextLayout layout(text(), arabicFont(m_pointSize));
  layOut(layout, inside(), true);
  painter.setPen(palette().color(QPalette::WindowText));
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
  return new Cell(parent, QStringLiteral("Label1(3)"), qs(content::kHintLine), geometry,
                  {.font = arabicFont(18),
                   .text = colour::kWhite,
                   .alignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                   .keepLayout = true});
}

ThreeQuadrantResultScreen::ThreeQuadrantResultScreen(ScreenFlow &flow, ThreeQuadrantScreen code)
    : ScreenWindow(flow, placesOf(code).form) {
  const Places &at = placesOf(code);
  setFixedSize(twips(kClientWidthTwips), twips(kClientHeightTwips + kMoveDown));

  makeTitle(this, QStringLiteral("Label1(0)"), qs(content::kGridHeading),
            twipsRect(at.heading.x(), at.heading.y(), 4935, 495));
  makeTitle(this, QStringLiteral("Label1(1)"), qs(threeQuadrantCode(code)),
            twipsRect(at.code.x(), at.code.y(), 1455, 495));

  const auto &rows = (code == ThreeQuadrantScreen::Abc || code == ThreeQuadrantScreen::Acd) ? kRowsAbcAcd : kRowsAbdBcd;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int top = at.gridTop + static_cast<int>(r) * kRowPitch;
    for (int place = 0; place < 6; ++place) {
      const int index = rows[r].first + rows[r].step * place;
      m_cells[static_cast<std::size_t>(index)] =
          new ResultCell(this, index, twipsRect(at.gridRight - place * kColumnPitch, top, kCellWidth, kCellHeight));
    }
  }

  const QPoint caption = below(at.caption), box = below(at.box), hint = below(at.hint), button = below(at.button);
  makeTitle(this, QStringLiteral("Label1(2)"), qs(content::kWishesCaption),
            twipsRect(caption.x(), caption.y(), 3375, 495));
  m_wishes = new WishesBox(this, twipsRect(box.x(), box.y(), kWishesBoxWidth, 615));
  m_hint = makeHint(this, twipsRect(hint.x(), hint.y(), 9735, 495));
  auto *matters = makeStandardButton(this, QStringLiteral("Command3"), qs(content::kMattersButton),
                                     twipsRect(button.x(), button.y(), 1935, 495));
  connect(matters, &QPushButton::clicked, this, [this] { this->flow().switchScreen(which(), Screen::Form9); });
  setTabOrder(m_wishes, matters);
  matters->setFocus(); // the one way on is where the keyboard starts

  m_timer1 = new QTimer(this);
  m_timer1->setObjectName(QStringLiteral("Timer1"));
  connect(m_timer1, &QTimer::timeout, this, &ThreeQuadrantResultScreen::timer1Tick);

  // The one-time set-up, in its order: the hint timer, the background (ScreenWindow paints it),
  // the list, then the wishes as they are now; the wishes line is never rebuilt afterwards.
  m_timer1->start(at.hintPeriodMs);
  const RecommendationList list = threeQuadrantList(code);
  for (std::size_t i = 0; i < list.size() && i < m_cells.size(); ++i)
    if (list[i])
      m_cells[i]->setEntry(*list[i]);
  m_wishes->setLine(wishesLine(this->flow().record().wishes));
}

void ThreeQuadrantResultScreen::timer1Tick() { showNextHintColour(*m_hint); }

} // namespace zelmora::ui
