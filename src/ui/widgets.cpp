#include "ui/widgets.h"

#include "ui/fitting.h"
#include "ui/look.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace zelmora::ui {

namespace {
// Fitting a very long text is slow and pointless: such texts are read through their accessible
// name or a scrolling view, not squeezed into a cell.
constexpr qsizetype kLongestFittedText = 2000;
} // namespace

void putDigitUnderBox(Cell &line, qreal boxCentre) {
  const QString text = line.text();
  qsizetype at = 0;
  while (at < text.size() && !text.at(at).isDigit()) ++at;
  if (at == text.size()) return;
  // In a right-to-left line the words before the digit run from the right end up to it.
  auto digitCentre = [&](const QFont &font) {
    const QFontMetricsF m(font);
    return m.horizontalAdvance(text.left(at)) + m.horizontalAdvance(text.at(at)) / 2;
  };
  // Only the letters narrow, a per cent at a time; the size stays the line's.
  line.setFont(fittedFont(line.font(), {.narrowestStretch = QFont::ExtraCondensed, .stretchStep = 1},
                          [&](const QFont &candidate) { return digitCentre(candidate) <= boxCentre - 1; }));
  const QMargins m = line.contentsMargins();
  line.setContentsMargins(m.left(), m.top(), std::max(0, qRound(boxCentre - digitCentre(line.font()))), m.bottom());
}

void centreInk(Cell &cell) {
  const QFontMetrics metrics(cell.font());
  const QRect ink = metrics.tightBoundingRect(cell.text());
  const int height = cell.height();
  const int inner = height - 2; // inside the one-pixel margin every cell keeps
  const int baseline = 1 + (inner - metrics.height()) / 2 + metrics.ascent();
  const int wanted = (height - ink.top() - ink.bottom()) / 2;
  const int shift = wanted - baseline;
  const QMargins m = cell.contentsMargins();
  cell.setContentsMargins(m.left(), 1 + shift, m.right(), 1 - shift);
}

void fitCaption(QPushButton &button) {
  // Room for the bevel and the focus ring on either side.
  const int room = button.width() - 12;
  const QString caption = button.text();
  const QFont stated = button.font();
  button.setFont(fittedFont(stated, textLimits(stated), [&](const QFont &candidate) {
    return QFontMetricsF(candidate).horizontalAdvance(caption) <= room;
  }));
}

namespace {
/// A standard push button whose caption is fitted again in the window's font at every zoom.
class StandardButton final : public QPushButton, public ZoomAware {
public:
  StandardButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}
  void zoomChanged(double) override {
    setFont(window()->font());
    fitCaption(*this);
  }
};
} // namespace

QPushButton *makeStandardButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry) {
  auto *button = new StandardButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  // Enter presses the focused button, as Space does, also outside a dialog.
  button->setAutoDefault(true);
  fitCaption(*button);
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
  keepInsideWindow();
  fitText();
}

void Cell::showText(const QString &text) {
  QLabel::setText(text);
  fitText();
}

void Cell::keepInsideWindow() {
  // Part of a cell may lie past the window's edge; keep the text in the part that shows.
  // A centred text keeps its centre, so both sides give up the same room.
  const int frame = m_border ? 1 : 0;
  int left = frame, right = frame;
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
  setContentsMargins(left, frame, right, frame);
}

void Cell::fitText() {
  // The stated size and the smallest one at the window's zoom.
  QFont stated = m_statedFont;
  FitLimits limits = m_limits;
  if (m_zoom != 1) {
    stated.setPointSizeF(m_statedFont.pointSizeF() * m_zoom);
    limits.smallestPointSize *= m_zoom;
  }
  const QString shown = text();
  if (shown.isEmpty() || shown.size() > kLongestFittedText) {
    setFont(stated);
    return;
  }
  setFont(fittedFont(stated, limits, [this](const QFont &candidate) { return textFitsWith(candidate); }));
}

void Cell::zoomChanged(double zoom) {
  m_zoom = zoom;
  // The window has given the cell its font as fitted at zoom 1, zoomed, with its margins: a legend
  // line keeps its digit under its square that way. Only where the zoomed text no longer fits is
  // it fitted again.
  if (!textFits()) fitText();
  update();
}

bool Cell::textFitsWith(const QFont &candidate) const {
  const QFontMetricsF m(candidate);
  const QRectF room = contentsRect();
  if (!wordWrap())
    return m.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextSingleLine | Qt::TextExpandTabs, text()).width() <=
           room.width();
  const QRectF needed =
      m.boundingRect(room, static_cast<int>(alignment()) | Qt::TextWordWrap | Qt::TextExpandTabs, text());
  return needed.height() <= room.height() && needed.width() <= room.width();
}

void Cell::setTextColour(const QColor &colour) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
}

QColor Cell::textColour() const { return palette().color(QPalette::WindowText); }

void Cell::setBackgroundColour(const QColor &colour) {
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
  setAutoFillBackground(true);
}

void Cell::paintEvent(QPaintEvent *event) {
  paintText(event);
  if (!m_border) return;
  // The border is always black, whatever colour the text has.
  QPainter painter(this);
  ui::drawFrame(painter, rect(), crispWidth(m_zoom, devicePixelRatioF()), colour::kBlack);
}

void Cell::paintText(QPaintEvent *event) { QLabel::paintEvent(event); }

FaceButton::FaceButton(QWidget *parent, const QString &objectName, const QString &caption, const QRect &geometry,
                       const QFont &font, const QColor &face)
    : QPushButton(caption, parent), m_face(face) {
  setObjectName(objectName);
  setGeometry(geometry);
  setFont(font);
  setFocusPolicy(Qt::StrongFocus);
  // Enter presses a focused button as Space does, also outside a dialog.
  setAutoDefault(true);
}

void FaceButton::setFaceColour(const QColor &colour) {
  if (m_face == colour) return;
  m_face = colour;
  update();
}

bool FaceButton::captionFitsWith(const QFont &candidate, const QRect &room) const {
  // A box's caption may wrap onto a second line; a command button's stays on one. Measured as it
  // will be drawn: wrapped within the room.
  const QFontMetricsF m(candidate);
  const QRectF needed = m.boundingRect(QRectF(room), Qt::AlignCenter | Qt::TextWordWrap, text());
  const qreal height = isCheckable() ? room.height() : m.lineSpacing() * 1.5;
  return needed.height() <= height && needed.width() <= room.width();
}

bool FaceButton::captionFits() const {
  const QRect room = captionRoom();
  return captionFitsWith(captionFont(room), room);
}

QRect FaceButton::captionRoom() const { return rect().adjusted(3, 2, -3, -2); }

QFont FaceButton::captionFont(const QRect &room) const {
  // The font steps down only when the stand-in face would cut the caption off.
  auto fittingFor = std::make_tuple(text(), room.size(), isCheckable(), font());
  if (m_fittedFor != fittingFor) {
    m_fittedFor = std::move(fittingFor);
    m_fittedFont = fittedFont(font(), textLimits(font()),
                              [&](const QFont &candidate) { return captionFitsWith(candidate, room); });
  }
  return m_fittedFont;
}

void FaceButton::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, isEnabled() ? m_face : m_face.darker(110));

  const bool sunken = isDown() || isChecked();
  const QColor &light = colour::kWhite, &shade = colour::kShadow, &dark = colour::kBlack;
  const QColor outerTopLeft = sunken ? dark : light;
  const QColor outerBottomRight = sunken ? light : dark;
  const QColor innerTopLeft = sunken ? shade : m_face.lighter(115);
  const QColor innerBottomRight = sunken ? m_face.lighter(115) : shade;
  // One device pixel at every zoom and scale, the same on all four sides.
  auto bevel = [&p](const QRect &b, const QColor &tl, const QColor &br) {
    p.setPen(QPen(tl, 0));
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(QPen(br, 0));
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
  };
  if (isChecked()) {
    // A ticked box stays pressed; a heavier dark rim tells it from an unticked one at a glance
    // while the face keeps its colour.
    p.setPen(QPen(dark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
    bevel(r.adjusted(2, 2, -3, -3), shade, m_face.lighter(115));
  } else {
    bevel(r.adjusted(0, 0, -1, -1), outerTopLeft, outerBottomRight);
    bevel(r.adjusted(1, 1, -2, -2), innerTopLeft, innerBottomRight);
  }

  QRect textRect = captionRoom();
  if (sunken) textRect.translate(1, 1);
  p.setPen(isEnabled() ? colour::buttonText() : shade);
  p.setFont(captionFont(textRect));
  p.setLayoutDirection(layoutDirection());
  p.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());

  if (hasFocus()) {
    // A clear, dotted focus ring inside the bevel: keyboard users must see where they are.
    QPen focusPen(colour::kBlack, 1, Qt::DotLine);
    p.setPen(focusPen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(4, 4, -5, -5));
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

void Shape::zoomChanged(double zoom) {
  m_zoom = zoom;
  update();
}

void Shape::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, m_look.kind != Kind::Rectangle && m_look.kind != Kind::VerticalLine);
  // An oval whose inside has its rim's colour is one filled ellipse: stroking its rim as well
  // would cost the first picture of a run a fortieth more.
  if (m_look.kind == Kind::Oval && m_look.fill == m_look.pen && m_look.fillStyle == Qt::SolidPattern) {
    p.setPen(Qt::NoPen);
    p.setBrush(m_look.pen);
    p.drawEllipse(QRectF(rect()));
    return;
  }
  const double penWidth = m_look.penWidth * crispWidth(m_zoom, devicePixelRatioF());
  QPen pen(m_look.pen, penWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(m_look.fill ? QBrush(*m_look.fill, m_look.fillStyle) : QBrush(Qt::NoBrush));
  // Keep the whole pen inside the widget: a wide pen is centred on the outline.
  const double half = penWidth / 2;
  const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
  switch (m_look.kind) {
  case Kind::Rectangle: p.drawRect(box); break;
  case Kind::RoundedRectangle: p.drawRoundedRect(box, 12 * m_zoom, 12 * m_zoom); break;
  case Kind::Oval: p.drawEllipse(box); break;
  case Kind::VerticalLine: p.drawLine(QPointF(width() / 2.0, 0), QPointF(width() / 2.0, height())); break;
  }
}

} // namespace zelmora::ui
