#include "ui/widgets.h"

#include "ui/fitting.h"
#include "ui/look.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace zelmora::ui {

namespace {
// Fitting a very long text is slow and pointless: such texts are read through their accessible
// name or a scrolling view, not squeezed into a cell.
constexpr qsizetype kLongestFittedText = 2000;
} // namespace

QRectF lineInk(const QFontMetricsF &metrics, const QString &text) {
  const QRectF own = metrics.tightBoundingRect(text);
  if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) return own;
  return metrics.tightBoundingRect(QStringLiteral("\u0623\u0625\u0644\u0643\u062C\u064A\u0646()")).united(own);
}

Lines layOut(QTextLayout &layout, const QRectF &inside, bool place, double zoom) {
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WordWrap);
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  // The ink of letters that reach highest and lowest, so every cell of one size shares its
  // baseline; united with the text's own ink so that nothing is cut.
  const QFontMetricsF metrics(layout.font());
  const QRectF ink = lineInk(metrics, layout.text());
  Lines lines;
  lines.pitch = ink.height() + zoom;
  lines.inkTop = ink.top();
  if (place) {
    // First count the lines, then centre the block of ink in the cell.
    QTextLayout counter(layout.text(), layout.font());
    lines.count = layOut(counter, inside, false, zoom).count;
  }
  const qreal blockTop = inside.top() + (inside.height() - (lines.count * lines.pitch - zoom)) / 2;
  layout.beginLayout();
  int n = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++n) {
    line.setLineWidth(inside.width());
    if (line.naturalTextWidth() > inside.width()) lines.fits = false;
    if (place) line.setPosition(QPointF(inside.left(), blockTop + n * lines.pitch - lines.inkTop - line.ascent()));
  }
  layout.endLayout();
  lines.count = n;
  if (n * lines.pitch - zoom > inside.height()) lines.fits = false;
  return lines;
}

QString indexedName(const char *array, std::size_t index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

void setTabOrder(const std::vector<QWidget *> &controls) {
  for (std::size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void centreInk(Cell &cell) { cell.setInkCentred(); }

void Cell::centreInkNow() {
  const QFontMetrics metrics(font());
  const QRect ink = metrics.tightBoundingRect(text());
  const int edge = this->edge();
  const int inner = height() - 2 * edge; // inside the margin every cell keeps
  const int baseline = edge + (inner - metrics.height()) / 2 + metrics.ascent();
  const int wanted = (height() - ink.top() - ink.bottom()) / 2;
  const int shift = wanted - baseline;
  const QMargins m = contentsMargins();
  setContentsMargins(m.left(), edge + shift, m.right(), edge - shift);
}

QString spokenCaption(const QString &caption) {
  QString spoken = caption;
  spoken.remove(QLatin1Char('<'));
  spoken.remove(QLatin1Char('>'));
  return spoken.simplified();
}

namespace {
/// Names a button by its caption without the arrows, where it has any.
void nameWithoutArrows(QPushButton &button) {
  const QString spoken = spokenCaption(button.text());
  if (spoken != button.text().simplified()) button.setAccessibleName(spoken);
}
} // namespace

void fitCaption(QPushButton &button, double zoom) {
  // Room for the bevel and the focus ring on either side.
  const int room = button.width() - zoomed(12, zoom);
  const QString caption = button.text();
  const QFont stated = button.font();
  // The limits of the caption as stated, at zoom 1, taken to the window's zoom.
  const FitLimits limits = atZoom(textLimits(zoomed(stated, 1 / zoom)), zoom);
  button.setFont(fittedFont(stated, limits, [&](const QFont &candidate) {
    return QFontMetricsF(candidate).horizontalAdvance(caption) <= room;
  }));
}

namespace {
/// A standard push button whose caption is fitted again in the window's font whenever the window
/// gives it a new size or font, as at a zoom step.
class StandardButton final : public QPushButton {
public:
  StandardButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}
  /// Fits the caption in the window's font at its zoom.
  void fit() {
    const std::tuple<double, QSize, QFont> now{zoomOf(*this), size(), window()->font()};
    if (now == m_fittedFor && font() == m_fitted) return;
    m_fitting = true;
    setFont(std::get<2>(now));
    fitCaption(*this, std::get<0>(now));
    m_fitting = false;
    m_fittedFor = now;
    m_fitted = font();
  }

protected:
  void resizeEvent(QResizeEvent *event) override {
    QPushButton::resizeEvent(event);
    fit();
  }
  void changeEvent(QEvent *event) override {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_fitting) fit();
  }

private:
  bool m_fitting = false;
  std::tuple<double, QSize, QFont> m_fittedFor;
  QFont m_fitted;
};
} // namespace

QPushButton *makeStandardButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry) {
  auto *button = new StandardButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  // Enter presses the focused button, as Space does, also outside a dialog.
  button->setAutoDefault(true);
  nameWithoutArrows(*button);
  button->fit();
  return button;
}

Cell::Cell(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry, const Look &look)
    : Cell(parent, objectName, text, geometry, look, textLimits(look.font)) {}

Cell::Cell(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry, const Look &look,
           const FitLimits &limits)
    : QLabel(text, parent), m_border(look.border), m_limits(limits) {
  setObjectName(objectName);
  setGeometry(geometry);
  setFont(look.font);
  m_statedFont = font();
  setAlignment(look.alignment);
  setWordWrap(look.wrap);
  setTextFormat(Qt::PlainText);
  setTextColour(look.text);
  if (look.background) setBackgroundColour(*look.background);
  m_relayingOut = false; // built: from here on a new size or font lays the cell out again
  relayOut();
}

void Cell::showText(const QString &text) {
  QLabel::setText(text);
  relayOut();
}

void Cell::setPadding(const QMargins &padding) {
  m_padding = padding;
  relayOut();
}

void Cell::setInkCentred() {
  m_inkCentred = true;
  centreInkNow();
}

int Cell::edge() const { return qCeil(crispWidth(m_zoom, devicePixelRatioF())); }

void Cell::relayOut() {
  if (m_relayingOut) return;
  m_relayingOut = true;
  m_zoom = zoomOf(*this);
  keepInsideWindow();
  fitText();
  if (m_inkCentred) centreInkNow();
  m_laidOutGeometry = geometry();
  m_laidOutFont = font();
  m_relayingOut = false;
}

void Cell::resizeEvent(QResizeEvent *event) {
  QLabel::resizeEvent(event);
  if (!m_relayingOut && (geometry() != m_laidOutGeometry || zoomOf(*this) != m_zoom)) relayOut();
}

void Cell::changeEvent(QEvent *event) {
  QLabel::changeEvent(event);
  // The window gives every control its font at a new zoom (also while the cell is hidden, when no
  // resize event comes); a cell fits its stated text itself.
  if (event->type() == QEvent::FontChange && !m_relayingOut && font() != m_laidOutFont) relayOut();
}

void Cell::keepInsideWindow() {
  // Part of a cell may lie past the window's edge; keep the text in the part that shows.
  // A centred text keeps its centre, so both sides give up the same room.
  const int frame = m_border ? edge() : 0;
  QMargins inside(frame, frame, frame, frame);
  if (m_padding) inside = zoomed(*m_padding, m_zoom);
  int left = inside.left(), right = inside.right();
  if (const QWidget *window = parentWidget()) {
    const int pastLeft = std::max(0, -x());
    const int pastRight = std::max(0, x() + width() - window->width());
    if (alignment() & Qt::AlignHCenter) {
      left += std::max(pastLeft, pastRight);
      right += std::max(pastLeft, pastRight);
    } else {
      left += pastLeft;
      right += pastRight;
    }
  }
  setContentsMargins(left, inside.top(), right, inside.bottom());
}

void Cell::fitText() {
  // The stated size and the limits, at the zoom: each text on its own, so that a row of short
  // names keeps its size beside one long name.
  const QFont stated = zoomed(m_statedFont, m_zoom);
  const FitLimits limits = atZoom(m_limits, m_zoom);
  const QString shown = text();
  if (shown.isEmpty() || shown.size() > kLongestFittedText) {
    setFont(stated);
    return;
  }
  setFont(fittedFont(stated, limits, [this](const QFont &candidate) { return measureWith(candidate); }));
}

LegendLine::LegendLine(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry,
                       const Look &look)
    // It starts empty: its text is fitted once the square it lies under is known.
    : Cell(parent, objectName, QString(), geometry, look, textLimits(look.font)), m_text(text) {
  m_digitAt = std::find_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }) - text.begin();
  if (m_digitAt == text.size()) {
    m_digitAt = -1;
    return;
  }
  // The words before the digit, the blanks beside it, the words after it.
  m_beforeEnd = m_digitAt;
  m_afterStart = m_digitAt + 1;
  while (m_beforeEnd > 0 && text.at(m_beforeEnd - 1).isSpace()) --m_beforeEnd;
  while (m_afterStart < text.size() && text.at(m_afterStart).isSpace()) ++m_afterStart;
}

void LegendLine::setSquare(QWidget *square) {
  if (m_square) m_square->removeEventFilter(this);
  m_square = square;
  if (square) square->installEventFilter(this);
  showText(m_text);
}

LegendLine::Placed LegendLine::place(const QFont &font) const {
  Placed at;
  if (!m_square || m_digitAt < 0) return at;
  const QString &t = m_text;
  const qsizetype beforeEnd = m_beforeEnd, afterStart = m_afterStart;
  const QFontMetricsF m(font);
  const qreal digitHalf = m.horizontalAdvance(t.at(m_digitAt)) / 2;
  // The square in the line's own pixels; the letters keep half a blank clear of it.
  const QRectF square = QRectF(m_square->geometry()).translated(-pos());
  const qreal clear = m.horizontalAdvance(QLatin1Char(' ')) / 2;
  const QRectF room = contentsRect();
  const qreal right = room.right() + 1;
  at.digitCentre = square.center().x();
  const qreal beforeLeft = right - m.horizontalAdvance(t.left(beforeEnd));
  // Each side's blanks at their own width at least, more where the square needs the room.
  const qreal beforeGap = m.horizontalAdvance(t.mid(beforeEnd, m_digitAt - beforeEnd)) + digitHalf;
  const qreal afterGap = m.horizontalAdvance(t.mid(m_digitAt + 1, afterStart - m_digitAt - 1)) + digitHalf;
  at.afterRight = std::min(at.digitCentre - afterGap, square.left() - clear);
  const bool beforeClear = beforeLeft >= std::max(at.digitCentre + beforeGap, square.right() + 1 + clear);
  const bool afterInside = at.afterRight - m.horizontalAdvance(t.mid(afterStart)) >= room.left();
  at.fits = beforeClear && afterInside;
  return at;
}

bool LegendLine::eventFilter(QObject *watched, QEvent *event) {
  // A zoom step places the square after or before the line: the line follows either way.
  if (watched == m_square && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) relayOut();
  return Cell::eventFilter(watched, event);
}

Fit LegendLine::measureWith(const QFont &candidate) const {
  if (m_digitAt < 0) return Cell::measureWith(candidate);
  const QFontMetricsF m(candidate);
  return {.width = place(candidate).fits, .height = lineInk(m, m_text).height() <= height()};
}

void LegendLine::paintText(QPaintEvent *event) {
  if (m_digitAt < 0 || !m_square) {
    Cell::paintText(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(textColour());
  painter.setLayoutDirection(Qt::RightToLeft);
  const QFontMetricsF m(font());
  const Placed at = place(font());
  const QString &t = m_text;
  // The ink of the whole line centred in its height, on whole pixels.
  const qreal baseline = std::round(height() / 2.0 - lineInk(m, t).center().y());
  const QString before = t.left(m_beforeEnd), digit = t.at(m_digitAt), after = t.mid(m_afterStart);
  painter.drawText(QPointF(std::round(contentsRect().right() + 1 - m.horizontalAdvance(before)), baseline), before);
  painter.drawText(QPointF(std::round(at.digitCentre - m.horizontalAdvance(digit) / 2), baseline), digit);
  painter.drawText(QPointF(std::round(at.afterRight - m.horizontalAdvance(after)), baseline), after);
}

Fit Cell::measureWith(const QFont &candidate) const {
  const QFontMetricsF m(candidate);
  const QRectF room = contentsRect();
  if (!wordWrap()) {
    const qreal width = m.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextSingleLine | Qt::TextExpandTabs, text()).width();
    // The ink is centred in the cell (centreInk), whatever the margins say about the line box; it
    // may touch the border line, as a parenthesis does, but not pass it.
    return {.width = width <= room.width(), .height = m.tightBoundingRect(text()).height() <= height()};
  }
  // Line breaks at the end of a text hung from the top draw nothing and take no room.
  QString drawn = text();
  if (alignment() & Qt::AlignTop)
    while (drawn.endsWith(QLatin1Char('\n'))) drawn.chop(1);
  const QRectF needed =
      m.boundingRect(room, static_cast<int>(alignment()) | Qt::TextWordWrap | Qt::TextExpandTabs, drawn);
  return {.width = needed.width() <= room.width(), .height = needed.height() <= room.height()};
}

void Cell::setTextColour(const QColor &colour) {
  QPalette p = contrast::normalPalette(*this);
  p.setColor(QPalette::WindowText, colour);
  contrast::setPalette(*this, p);
}

QColor Cell::textColour() const { return palette().color(QPalette::WindowText); }

void Cell::setBackgroundColour(const QColor &colour) {
  QPalette p = contrast::normalPalette(*this);
  p.setColor(QPalette::Window, colour);
  contrast::setPalette(*this, p);
  setAutoFillBackground(true);
}

bool Cell::liesOverShape() const {
  const QWidget *parent = parentWidget();
  if (!parent) return false;
  // Siblings come in the order they are stacked: those before this cell lie under it.
  for (const QObject *sibling : parent->children()) {
    if (sibling == this) return false;
    const auto *shape = qobject_cast<const ui::Shape *>(sibling);
    // A rectangle's lines run along its edges, clear of the texts set inside it (a title band).
    if (shape && shape->look().kind != ui::Shape::Kind::Rectangle && shape->isVisible() &&
        shape->geometry().intersects(geometry()))
      return true;
  }
  return false;
}

void Cell::paintEvent(QPaintEvent *event) {
  if (contrast::high() && !autoFillBackground() && !text().isEmpty() && liesOverShape()) {
    // Light letters over a light line would vanish: in high contrast they keep the dark ground
    // right behind them.
    // One line is covered by its ink alone: its line box can be taller than a band it sits in.
    QPainter ground(this);
    const QFontMetrics metrics(font());
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    QRect behind = metrics.boundingRect(contentsRect(), flags, text());
    if (behind.height() < 2 * metrics.height()) {
      const QRect ink = metrics.tightBoundingRect(text());
      const int baseline = behind.top() + metrics.ascent();
      behind.setTop(baseline + ink.top());
      behind.setBottom(baseline + ink.bottom());
    }
    ground.fillRect(behind.adjusted(-2, -2, 2, 2), contrast::kGround);
  }
  paintText(event);
  // In high contrast a cell with a ground of its own has a rim: grounds are all dark there.
  const bool rim = m_border || (contrast::high() && autoFillBackground());
  if (!rim && !hasFocus()) return;
  QPainter painter(this);
  const double width = crispWidth(m_zoom, devicePixelRatioF());
  // The border is always black (light in high contrast), whatever colour the text has.
  if (rim) ui::drawFrame(painter, rect(), width, contrast::high() ? contrast::kText : colour::kBlack);
  // A cell the keyboard reads (a result, a score) shows the focus inside its border; in high
  // contrast the frame is wider.
  if (hasFocus()) {
    const int inset = qCeil(2 * width);
    const double frame = (contrast::high() ? 3 : 2) * width;
    ui::drawFrame(painter, rect().adjusted(inset, inset, -inset, -inset), frame, palette().color(QPalette::Highlight));
  }
}

void Cell::paintText(QPaintEvent *event) { QLabel::paintEvent(event); }

namespace {
/// The face of a ticked box of face colour `face`: a deep shade of it.
QColor tickedFace(const QColor &face) { return face.darker(170); }

/// Black or white, whichever reads better on `face`.
QColor captionColourOn(const QColor &face) {
  // Black or white, whichever stands out more from the face (relative luminance).
  const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const double luminance =
      0.2126 * channel(face.redF()) + 0.7152 * channel(face.greenF()) + 0.0722 * channel(face.blueF());
  return (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05) ? colour::kBlack : colour::kWhite;
}
} // namespace

FaceButton::FaceButton(QWidget *parent, const QString &objectName, const QString &caption, const QRect &geometry,
                       const QFont &font, const QColor &face)
    : QPushButton(caption, parent), m_face(face) {
  setObjectName(objectName);
  setGeometry(geometry);
  setFont(font);
  setFocusPolicy(Qt::StrongFocus);
  // Enter presses a focused button as Space does, also outside a dialog.
  setAutoDefault(true);
  nameWithoutArrows(*this);
}

void FaceButton::keyPressEvent(QKeyEvent *event) {
  // A box pressed by Enter would take back a tick the student meant to keep (press 3, then Enter
  // to go on); Enter goes to the window instead, which does nothing with it.
  if (isCheckable() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    event->ignore();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void FaceButton::setFaceColour(const QColor &colour) {
  if (m_face == colour) return;
  m_face = colour;
  update();
}

Fit FaceButton::measureCaption(const QFont &candidate, const QRect &room) const {
  const QFontMetricsF m(candidate);
  // A caption on one line is measured by its ink: a digit is far lower than the face's line box.
  if (m.horizontalAdvance(text()) <= room.width())
    return {.width = true, .height = lineInk(m, text()).height() <= room.height()};
  // A command button's caption stays on one line; a box's may wrap, its lines set close.
  if (!isCheckable()) return {.width = false, .height = true};
  QTextLayout layout(text(), candidate);
  const bool fits = layOut(layout, QRectF(room), false, zoomOf(*this)).fits;
  return {.width = fits, .height = fits};
}

bool FaceButton::captionFits() const {
  const QRect room = captionRoom();
  return measureCaption(captionFont(room), room).whole();
}

QRect FaceButton::captionRoom() const { return rect() - zoomed(QMargins(3, 2, 3, 2), zoomOf(*this)); }

QFont FaceButton::captionFont(const QRect &room) const {
  // The font steps down only when the stand-in face would cut the caption off.
  auto fittingFor = std::make_tuple(text(), room.size(), isCheckable(), font());
  if (m_fittedFor != fittingFor) {
    m_fittedFor = std::move(fittingFor);
    m_fittedFont =
        fittedFont(font(), textLimits(font()), [&](const QFont &candidate) { return measureCaption(candidate, room); });
  }
  return m_fittedFont;
}

void FaceButton::setMarked(bool marked) {
  if (m_marked == marked) return;
  m_marked = marked;
  update();
}

void FaceButton::drawCaption(QPainter &p, const QRect &textRect) const {
  const QFont caption = captionFont(textRect);
  p.setFont(caption);
  p.setLayoutDirection(layoutDirection());
  const QFontMetricsF m(caption);
  if (m.horizontalAdvance(text()) <= textRect.width()) {
    // One line, its ink in the middle of the room: the face's line box would push a low caption
    // off centre, into the bevel.
    const QRectF ink = lineInk(m, text());
    const QPointF baseline(textRect.center().x() + 0.5 - ink.center().x(),
                           textRect.center().y() + 0.5 - ink.center().y());
    p.drawText(QPointF(std::round(baseline.x()), std::round(baseline.y())), text());
  } else {
    QTextLayout layout(text(), caption);
    layOut(layout, QRectF(textRect), true, zoomOf(*this));
    layout.draw(&p, QPointF(0, 0));
  }
}

void FaceButton::paintHighContrast(QPainter &p) const {
  // Told apart by more than colour: a ticked box has a light face and a rim twice as heavy; a
  // marked one (a row left unanswered) a dashed yellow rim; a plain one a thin light rim.
  const QRect r = rect();
  const bool ticked = isChecked();
  p.fillRect(r, ticked ? contrast::kAccent : contrast::kGround);
  const int rimWidth = ticked ? 4 : m_marked ? 3 : 2;
  QPen rimPen(m_marked && !ticked ? contrast::kAccent : contrast::kText, rimWidth);
  if (m_marked && !ticked) rimPen.setDashPattern({2, 1.5});
  rimPen.setJoinStyle(Qt::MiterJoin);
  p.setPen(rimPen);
  p.setBrush(Qt::NoBrush);
  const qreal half = rimWidth / 2.0;
  p.drawRect(QRectF(r).adjusted(half, half, -half, -half));
  if (ticked) {
    // A dark line between the light rim and the light face keeps the rim seen as a rim.
    p.setPen(QPen(contrast::kGround, 1));
    p.drawRect(QRectF(r).adjusted(rimWidth + 0.5, rimWidth + 0.5, -rimWidth - 0.5, -rimWidth - 0.5));
  }

  QRect textRect = captionRoom();
  if (ticked) {
    // The caption keeps the normal look's margins from the line around the face, three pixels
    // above and two below, clear of the focus frame: one that would reach it is drawn smaller.
    const double zoom = zoomOf(*this);
    textRect.setTop(std::max(textRect.top(), r.top() + rimWidth + zoomed(3, zoom)));
    textRect.setBottom(std::min(textRect.bottom(), r.bottom() - rimWidth - zoomed(2, zoom)));
  }
  if (isDown()) textRect.translate(1, 1);
  p.setPen(!isEnabled() ? contrast::kDimText : ticked ? contrast::kGround : contrast::kText);
  drawCaption(p, textRect);

  if (hasFocus()) {
    // A strong focus frame just inside the rim, dark on a light face and yellow on a dark one.
    QPen focusPen(ticked ? contrast::kGround : contrast::kAccent, 2);
    focusPen.setJoinStyle(Qt::MiterJoin);
    p.setPen(focusPen);
    p.drawRect(QRectF(r).adjusted(rimWidth + 1, rimWidth + 1, -rimWidth - 1, -rimWidth - 1));
  }
}

void FaceButton::paintEvent(QPaintEvent *) {
  QPainter p(this);
  if (contrast::high()) {
    paintHighContrast(p);
    return;
  }
  const QRect r = rect();
  // A ticked box is pressed in: its face a deep shade of its own colour, seen at a glance on any
  // background and under any row mark.
  const QColor face = !isEnabled() ? m_face.darker(110) : isChecked() ? tickedFace(m_face) : m_face;
  p.fillRect(r, face);

  const bool sunken = isDown() || isChecked();
  const QColor &light = colour::kWhite, &shade = colour::kShadow, &dark = colour::kBlack;
  const QColor outerTopLeft = sunken ? dark : light;
  const QColor outerBottomRight = sunken ? light : dark;
  const QColor innerTopLeft = sunken ? shade : m_face.lighter(115);
  const QColor innerBottomRight = sunken ? face.lighter(115) : shade;
  // Whole device pixels, one at zoom 1 on any screen and as many more as the zoom makes, the same
  // on all four sides, the outer one on the control's last pixel so that no strip of face shows
  // outside it.
  const double zoom = zoomOf(*this);
  const double dpr = devicePixelRatioF();
  const double line = std::max(1.0, std::round(zoom)) / dpr;
  auto bevel = [&p, line](const QRect &b, const QColor &tl, const QColor &br) {
    const QRectF f(b);
    p.fillRect(QRectF(f.left(), f.top(), f.width(), line), tl);
    p.fillRect(QRectF(f.left(), f.top(), line, f.height()), tl);
    p.fillRect(QRectF(f.left(), f.bottom() - line, f.width(), line), br);
    p.fillRect(QRectF(f.right() - line, f.top(), line, f.height()), br);
  };
  const int step = qCeil(line);
  if (isChecked()) {
    // Pressed deeper than a button held down: a heavy dark rim, then a shaded bevel inside it.
    p.setPen(QPen(dark, 2 * line));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(line, line, -line, -line));
    bevel(r.adjusted(2 * step, 2 * step, -2 * step, -2 * step), shade, face.lighter(115));
  } else {
    bevel(r, outerTopLeft, outerBottomRight);
    bevel(r.adjusted(step, step, -step, -step), innerTopLeft, innerBottomRight);
  }

  QRect textRect = captionRoom();
  if (sunken) textRect.translate(step, step);
  p.setPen(!isEnabled() ? shade : isChecked() ? captionColourOn(face) : colour::buttonText());
  drawCaption(p, textRect);

  if (hasFocus()) {
    // A clear, dotted focus ring inside the bevel: keyboard users must see where they are.
    QPen focusPen(colour::kBlack, step, Qt::DotLine);
    p.setPen(focusPen);
    p.setBrush(Qt::NoBrush);
    const int inset = zoomed(4, zoom);
    p.drawRect(r.adjusted(inset, inset, -inset - step, -inset - step));
  }
}

Shape::Shape(QWidget *parent, const QString &objectName, const QRect &geometry, const Look &look)
    : QWidget(parent), m_look(look) {
  setObjectName(objectName);
  setGeometry(geometry);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Shape::setFill(const QColor &colour) {
  m_look.fill = colour;
  update();
}

void Shape::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, m_look.kind != Kind::Rectangle && m_look.kind != Kind::VerticalLine);
  // In high contrast a shape is a light line on the dark ground, and hatching stays grey.
  Look look = m_look;
  if (contrast::high()) {
    look.pen = contrast::kText;
    if (look.fill) look.fill = look.fillStyle == Qt::SolidPattern ? contrast::kGround : contrast::kHatch;
  }
  // An oval whose inside has its rim's colour is one filled ellipse: stroking its rim as well
  // would cost the first picture of a run a fortieth more.
  if (look.kind == Kind::Oval && look.fill == look.pen && look.fillStyle == Qt::SolidPattern) {
    p.setPen(Qt::NoPen);
    p.setBrush(look.pen);
    p.drawEllipse(QRectF(rect()));
    return;
  }
  const double zoom = zoomOf(*this);
  const double penWidth = look.penWidth * crispWidth(zoom, devicePixelRatioF());
  QPen pen(look.pen, penWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(look.fill ? QBrush(*look.fill, look.fillStyle) : QBrush(Qt::NoBrush));
  // Keep the whole pen inside the widget: a wide pen is centred on the outline.
  const double half = penWidth / 2;
  const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
  switch (look.kind) {
  case Kind::Rectangle: p.drawRect(box); break;
  case Kind::RoundedRectangle: p.drawRoundedRect(box, 12 * zoom, 12 * zoom); break;
  case Kind::Oval: p.drawEllipse(box); break;
  case Kind::VerticalLine: p.drawLine(QPointF(width() / 2.0, 0), QPointF(width() / 2.0, height())); break;
  }
}

} // namespace zelmora::ui
