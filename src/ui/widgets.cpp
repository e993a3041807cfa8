#include "ui/widgets.h"

#include "ui/fitting.h"
#include "ui/look.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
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

QPushButton *makeStandardButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry) {
  auto *button = new QPushButton(caption, parent);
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
  if (look.keepLayout) {
    m_staticText.emplace();
    m_staticText->setPerformanceHint(QStaticText::AggressiveCaching);
  }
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
  const QString shown = text();
  if (shown.isEmpty() || shown.size() > kLongestFittedText) {
    setFont(m_statedFont);
    return;
  }
  setFont(fittedFont(m_statedFont, m_limits, [this](const QFont &candidate) { return textFitsWith(candidate); }));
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

void Cell::changeEvent(QEvent *event) {
  QLabel::changeEvent(event);
  // Glyphs laid out for another font or direction are laid out again at the next paint.
  if (m_staticText && (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange))
    m_staticText->setText(QString());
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
  painter.setPen(QPen(colour::kBlack, 1));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Cell::paintText(QPaintEvent *event) {
  if (m_staticText) {
    if (m_staticText->text() != text()) {
      QTextOption option;
      option.setTextDirection(layoutDirection());
      option.setWrapMode(QTextOption::NoWrap);
      m_staticText->setTextOption(option);
      m_staticText->setText(text());
      m_staticText->prepare(QTransform(), font());
    }
    // Placed as the label would place it: the line's box aligned in the contents rectangle.
    const QRectF room = contentsRect();
    const QSizeF size = m_staticText->size();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal x = room.left(), y = room.top();
    if (align & Qt::AlignRight)
      x = room.right() + 1 - size.width();
    else if (align & Qt::AlignHCenter)
      x = room.left() + (room.width() - size.width()) / 2;
    if (align & Qt::AlignBottom)
      y = room.bottom() + 1 - size.height();
    else if (align & Qt::AlignVCenter)
      y = room.top() + (room.height() - size.height()) / 2;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(textColour());
    painter.drawStaticText(QPointF(x, y), *m_staticText);
  } else {
    QLabel::paintEvent(event);
  }
}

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

QFont FaceButton::captionFont(const QRect &room) const {
  // A box's caption may wrap onto a second line; a command button's stays on one. Either way
  // the font steps down only when the stand-in face would cut the caption off.
  const QString caption = text();
  const bool wrap = isCheckable();
  auto fittingFor = std::make_tuple(caption, room.size(), wrap, font());
  if (m_fittedFor != fittingFor) {
    m_fittedFor = std::move(fittingFor);
    m_fittedFont = fittedFont(font(), textLimits(font()), [&](const QFont &candidate) {
      // Measured as it will be drawn: wrapped within the room.
      const QFontMetricsF m(candidate);
      const QRectF needed = m.boundingRect(QRectF(room), Qt::AlignCenter | Qt::TextWordWrap, caption);
      const qreal height = wrap ? room.height() : m.lineSpacing() * 1.5;
      return needed.height() <= height && needed.width() <= room.width();
    });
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
  auto bevel = [&p](const QRect &b, const QColor &tl, const QColor &br) {
    p.setPen(tl);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(br);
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

  QRect textRect = r.adjusted(3, 2, -3, -2);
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

void Shape::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, m_look.kind != Kind::Rectangle && m_look.kind != Kind::VerticalLine);
  if (m_look.kind == Kind::Oval) {
    paintOval(p);
    return;
  }
  QPen pen(m_look.pen, m_look.penWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(m_look.fill ? QBrush(*m_look.fill, m_look.fillStyle) : QBrush(Qt::NoBrush));
  // Keep the whole pen inside the widget: a wide pen is centred on the outline.
  const qreal half = m_look.penWidth / 2.0;
  const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
  switch (m_look.kind) {
  case Kind::Rectangle: p.drawRect(box); break;
  case Kind::RoundedRectangle: p.drawRoundedRect(box, 12, 12); break;
  case Kind::Oval: break; // see paintOval
  case Kind::VerticalLine: p.drawLine(QPointF(width() / 2.0, 0), QPointF(width() / 2.0, height())); break;
  }
}

/// An oval with a wide rim, drawn as filled areas: the inside, then the rim as the ring between
/// the outer and the inner ellipse. It looks the same as stroking the outline with a wide pen,
/// which on a large oval costs the raster engine several times as much. Where the inside has
/// the rim's colour the two are one ellipse.
void Shape::paintOval(QPainter &p) {
  const QRectF outer = rect();
  const qreal w = m_look.penWidth;
  const QRectF inner = outer.adjusted(w, w, -w, -w);
  p.setPen(Qt::NoPen);
  const bool sameAsRim = m_look.fill && m_look.fillStyle == Qt::SolidPattern && *m_look.fill == m_look.pen;
  if (sameAsRim || !inner.isValid()) {
    p.setBrush(QBrush(m_look.pen));
    p.drawEllipse(outer);
    return;
  }
  if (m_look.fill) {
    // The inside reaches the middle of the rim, as a stroked outline's fill would.
    p.setBrush(QBrush(*m_look.fill, m_look.fillStyle));
    p.drawEllipse(outer.adjusted(w / 2, w / 2, -w / 2, -w / 2));
  }
  QPainterPath ring;
  ring.setFillRule(Qt::OddEvenFill);
  ring.addEllipse(outer);
  ring.addEllipse(inner);
  p.setBrush(QBrush(m_look.pen));
  p.drawPath(ring);
}

} // namespace zelmora::ui
