#include "ui/result_widgets.h"

#include "content/screen_texts.h"
#include "core/result.h"
#include "ui/fitting.h"
#include "ui/look.h"
#include "ui/widgets.h"
#include "ui/zoom.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QtMath>

#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

namespace zelmora::ui {

namespace {

constexpr qreal kGridPointSize = 12;
// An entry never shrinks below the smallest readable size; at that size it has three lines.
constexpr qreal kSmallestPointSize = kSmallestReadablePointSize;

} // namespace

WishesBox::WishesBox(QWidget *parent, const QRect &geometry) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("Label8"));
  setGeometry(geometry);
  setFont(typedTextFont(arabicFont(14.25)));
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
  contrast::setPalette(*this, p);
  setAccessibleName(toQString(content::kWishesCaption).simplified());
  showWholeLines();
}

void WishesBox::showWholeLines() {
  // Only when what it depends on changed: laying the view out again would move the text.
  const double zoom = zoomOf(*this);
  const std::tuple<double, int, int, QFont> key{zoom, height(), frameWidth(), font()};
  if (m_arranging || key == m_arrangedFor) return;
  m_arranging = true;
  // A border as wide as a result cell's beside it, whole pixels.
  if (const int border = qCeil(crispWidth(zoom, devicePixelRatioF())); border != lineWidth()) setLineWidth(border);
  if (const int margin = zoomed(1, zoom); margin != document()->documentMargin()) document()->setDocumentMargin(margin);
  const int line = static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing()));
  const int margins = 2 * static_cast<int>(document()->documentMargin());
  const int inner = height() - 2 * frameWidth();
  // Whole pixels above the face's line spacing, and a pixel more than the lines need, or the view
  // counts the last one as cut.
  const int spare = std::max(0, inner - margins - std::max(1, (inner - margins - 1) / line) * line - 1);
  // The view scrolls a line at a time, so whole lines are all it ever shows.
  setViewportMargins(0, spare / 2, 0, spare - spare / 2);
  m_arrangedFor = {zoom, height(), frameWidth(), font()};
  m_arranging = false;
}

void WishesBox::resizeEvent(QResizeEvent *event) {
  QPlainTextEdit::resizeEvent(event);
  showWholeLines();
}

void WishesBox::changeEvent(QEvent *event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) showWholeLines();
}

void WishesBox::setLine(const std::string &line) {
  setPlainText(QString::fromStdString(line));
  verticalScrollBar()->setValue(0);
}

ResultCell::ResultCell(QWidget *parent, int index, const QRect &geometry)
    // As every text: narrowed to 90 % at most, then smaller, never below the readable size.
    : Cell(parent, indexedName("Label7", index), QString(), geometry,
           {.font = arabicFont(kGridPointSize),
            .text = colour::windowText(),
            .background = colour::kResultCell,
            .border = true},
           {.narrowestStretch = kNarrowestReadableStretch, .stretchStep = 5, .smallestPointSize = kSmallestPointSize}) {
  setAccessibleName(toQString(content::kSpokenEmptyCell));
}

void ResultCell::setEntry(std::string_view text) {
  const QString shown = toQString(text);
  showText(shown);
  const QString spoken = shown.trimmed();
  setToolTip(spoken);
  setAccessibleName(spoken.isEmpty() ? toQString(content::kSpokenEmptyCell) : spoken);
}

QRectF ResultCell::inside() const {
  const double z = zoom();
  return QRectF(rect()).adjusted(3 * z, z, -3 * z, -z);
}

Fit ResultCell::measureWith(const QFont &candidate) const {
  if (text().trimmed().isEmpty()) return {};
  QTextLayout layout(text(), candidate);
  const bool fits = layOut(layout, inside(), false, zoom()).fits;
  return {.width = fits, .height = fits};
}

void ResultCell::paintText(QPaintEvent *) {
  if (text().trimmed().isEmpty()) return;
  QPainter painter(this);
  // The text stays inside the border line.
  painter.setClipRect(rect() - QMargins(edge(), edge(), edge(), edge()));
  QTextLayout layout(text(), font());
  layOut(layout, inside(), true, zoom());
  painter.setPen(textColour());
  layout.draw(&painter, QPointF(0, 0));
}

Cell *makeTitle(QWidget *parent, const QString &name, const QString &text, const QRect &geometry) {
  return new Cell(parent, name, text, geometry, {.font = arabicFont(21.75), .text = colour::kPlum});
}

void showNextHintColour(Cell &hint) {
  // Calm motion: the hint stands still, in one colour that reads on the screen.
  if (contrast::calm()) {
    hint.setTextColour(contrast::kCalmHint);
    return;
  }
  const Rgb c = pickHintColour();
  hint.setTextColour(QColor(c.r, c.g, c.b));
}

Cell *makeHint(QWidget *parent, const QRect &geometry) {
  // Its glyphs are kept: it is repainted on every tick of the hint timer.
  return new Cell(parent, QStringLiteral("Label1(3)"), toQString(content::kHintLine), geometry,
                  {.font = arabicFont(18),
                   .text = contrast::calm() ? contrast::kCalmHint : colour::kWhite,
                   .alignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter});
}

QPushButton *makePrintButton(QWidget *parent, const QRect &geometry) {
  const QString caption = toQString(content::kPrintButton);
  QPushButton *button = makeStandardButton(parent, QStringLiteral("PrintResult"), caption, geometry);
  button->setAccessibleName(caption);
  // The button's own shortcut: a disabled button ignores it, and a screen reader names it.
  button->setShortcut(QKeySequence::Print);
  return button;
}

QString spokenFirstEntries(const RecommendationList &list) {
  QStringList first;
  for (const std::string_view entry : distinctEntries(list)) {
    first << toQString(entry);
    if (first.size() == 6) break;
  }
  return toQString(content::kSpokenResultIs) + first.join(QStringLiteral("\u060C "));
}

CellGroup::CellGroup(QObject *parent, std::vector<Cell *> cells) : QObject(parent), m_cells(std::move(cells)) {
  std::erase(m_cells, nullptr);
  for (Cell *cell : m_cells) {
    cell->setFocusPolicy(Qt::NoFocus);
    cell->installEventFilter(this);
  }
  setReachable(true);
}

bool CellGroup::readable(const Cell *cell) { return !cell->isHidden() && !cell->text().trimmed().isEmpty(); }

void CellGroup::setReachable(bool reachable) {
  m_reachable = reachable;
  if (!m_current || !readable(m_current)) {
    const auto first = std::find_if(m_cells.begin(), m_cells.end(), [this](Cell *c) { return readable(c); });
    m_current = first == m_cells.end() ? nullptr : *first;
  }
  makeCurrent(m_current);
}

void CellGroup::takeFocus() {
  if (m_reachable && m_current) m_current->setFocus(Qt::OtherFocusReason);
}

void CellGroup::makeCurrent(Cell *cell) {
  m_current = cell;
  for (Cell *c : m_cells)
    if (c) c->setFocusPolicy(m_reachable && c == cell ? Qt::TabFocus : Qt::NoFocus);
}

Cell *CellGroup::stepped(Step step) const {
  std::vector<Cell *> readableCells;
  std::copy_if(m_cells.begin(), m_cells.end(), std::back_inserter(readableCells),
               [this](Cell *c) { return readable(c); });
  if (readableCells.empty() || !m_current) return nullptr;
  const auto at = std::find(readableCells.begin(), readableCells.end(), m_current);
  if (at == readableCells.end()) return readableCells.front();
  switch (step) {
  case Step::Next: return std::next(at) == readableCells.end() ? nullptr : *std::next(at);
  case Step::Previous: return at == readableCells.begin() ? nullptr : *std::prev(at);
  case Step::First: return readableCells.front();
  case Step::Last: return readableCells.back();
  case Step::Below:
  case Step::Above: break;
  }
  // The nearest cell, by its middle across, of the nearest row below (or above).
  const QRect here = m_current->geometry();
  const bool below = step == Step::Below;
  Cell *best = nullptr;
  for (Cell *c : readableCells) {
    const QRect there = c->geometry();
    const bool inRow = below ? there.top() >= here.bottom() : there.bottom() <= here.top();
    if (!inRow) continue;
    if (!best) {
      best = c;
      continue;
    }
    const QRect b = best->geometry();
    const int rowGap = below ? there.top() - b.top() : b.bottom() - there.bottom();
    if (rowGap < 0 || (rowGap == 0 &&
                       std::abs(there.center().x() - here.center().x()) < std::abs(b.center().x() - here.center().x())))
      best = c;
  }
  return best;
}

bool CellGroup::eventFilter(QObject *watched, QEvent *event) {
  auto *cell = qobject_cast<Cell *>(watched);
  if (!cell) return false;
  switch (event->type()) {
  case QEvent::FocusIn:
  case QEvent::FocusOut:
    cell->update(); // the focus frame
    return false;
  case QEvent::KeyPress: {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    std::optional<Step> step;
    switch (key->key()) {
    case Qt::Key_Left: step = Step::Next; break;
    case Qt::Key_Right: step = Step::Previous; break;
    case Qt::Key_Down: step = Step::Below; break;
    case Qt::Key_Up: step = Step::Above; break;
    case Qt::Key_Home: step = Step::First; break;
    case Qt::Key_End: step = Step::Last; break;
    default: return false;
    }
    // At an edge the keyboard stays where it is.
    if (Cell *to = stepped(*step)) {
      makeCurrent(to);
      to->setFocus(Qt::OtherFocusReason);
    }
    return true;
  }
  default: return false;
  }
}

} // namespace zelmora::ui
