#include "ui/contrast.h"

#include "content/screen_texts.h"
#include "ui/application.h"
#include "ui/desktop_preferences.h"
#include "ui/look.h"
#include "ui/screen_window.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace zelmora::ui::contrast {

namespace {
struct State {
  bool high = false;
  bool desktopAsksCalm = false;
};
State &state() {
  static State now;
  return now;
}

// Where a widget keeps the palette it has in the normal look.
constexpr char kNormalPalette[] = "zelmoraNormalPalette";

/// A role's colour in high contrast: grounds dark, texts and lines light, the highlight yellow.
QColor highColour(QPalette::ColorGroup group, QPalette::ColorRole role) {
  switch (role) {
  case QPalette::Window:
  case QPalette::Base:
  case QPalette::AlternateBase:
  case QPalette::Button:
  case QPalette::ToolTipBase:
  case QPalette::HighlightedText: return kGround;
  case QPalette::Highlight: return kAccent;
  case QPalette::Link: return {128, 224, 255};
  case QPalette::LinkVisited: return {255, 176, 255};
  case QPalette::Light:
  case QPalette::Midlight:
  case QPalette::Mid:
  case QPalette::Dark:
  case QPalette::Shadow: return kText; // bevels and frame lines
  default: return group == QPalette::Disabled ? kDimText : kText;
  }
}

/// A rim `width` pixels wide just inside `rect`.
void drawRim(QPainter &painter, const QRect &rect, int width, const QColor &colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  QPainterPath rim;
  rim.addRect(rect);
  rim.addRect(rect.adjusted(width, width, -width, -width));
  painter.drawPath(rim); // odd-even fill: the band between the two rectangles
  painter.restore();
}

/// The rim of a control: light, and yellow and wider where the keyboard is.
void drawControlRim(QPainter &painter, const QStyleOption &option) {
  const bool focused = option.state & QStyle::State_HasFocus;
  drawRim(painter, option.rect, focused ? 3 : 2, focused ? kAccent : kText);
}

/// A solid triangle pointing the way `type` says, in the middle of `box`.
void drawArrow(QPainter &painter, const QRectF &box, Qt::ArrowType type, const QColor &colour) {
  const qreal half = std::max(2.0, std::min(box.width(), box.height()) / 4);
  const QPointF c = box.center();
  QPolygonF arrow;
  switch (type) {
  case Qt::UpArrow:
    arrow << c + QPointF(-half, half / 2) << c + QPointF(half, half / 2) << c + QPointF(0, -half / 2);
    break;
  case Qt::LeftArrow:
    arrow << c + QPointF(half / 2, -half) << c + QPointF(half / 2, half) << c + QPointF(-half / 2, 0);
    break;
  case Qt::RightArrow:
    arrow << c + QPointF(-half / 2, -half) << c + QPointF(-half / 2, half) << c + QPointF(half / 2, 0);
    break;
  default: arrow << c + QPointF(-half, -half / 2) << c + QPointF(half, -half / 2) << c + QPointF(0, half / 2); break;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPolygon(arrow);
  painter.restore();
}

/// Fusion in the normal look; in high contrast, strong light rims where Fusion draws its edges a
/// shade darker than the window (black on black), a yellow focus frame, and light icons.
class ContrastStyle final : public QProxyStyle {
public:
  explicit ContrastStyle(QStyle *fusion) : QProxyStyle(fusion) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
    if (!high()) return QProxyStyle::drawPrimitive(element, option, painter, widget);
    switch (element) {
    case PE_PanelButtonCommand:
      painter->fillRect(option->rect, option->palette.button());
      drawControlRim(*painter, *option);
      return;
    case PE_PanelButtonTool:
      // A tool button shows a panel only when it is pressed, ticked or under the mouse.
      if (option->state & (State_Sunken | State_On | State_MouseOver)) {
        painter->fillRect(option->rect, option->palette.button());
        drawRim(*painter, option->rect, 2, kText);
        // Ticked: a light band along the foot as well. Never yellow, which is the keyboard's frame.
        if (option->state & State_On) {
          const QRect &r = option->rect;
          painter->fillRect(QRect(r.left(), r.bottom() - 3, r.width(), 4), kText);
        }
      }
      return;
    case PE_FrameFocusRect: drawRim(*painter, option->rect, 2, kAccent); return;
    case PE_PanelLineEdit:
      painter->fillRect(option->rect, option->palette.base());
      drawControlRim(*painter, *option);
      return;
    case PE_FrameLineEdit:
    case PE_Frame:
    case PE_FrameMenu:
    case PE_FrameDockWidget:
    case PE_FrameGroupBox:
    case PE_FrameWindow: drawRim(*painter, option->rect, 1, kText); return;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton: {
      // Ticked: a yellow face; unticked: a light rim on the ground.
      const bool on = option->state & State_On;
      painter->fillRect(option->rect, on ? kAccent : kGround);
      drawRim(*painter, option->rect, on ? 3 : 2, kText);
      return;
    }
    case PE_IndicatorArrowDown: drawArrow(*painter, option->rect, Qt::DownArrow, kText); return;
    case PE_IndicatorArrowUp: drawArrow(*painter, option->rect, Qt::UpArrow, kText); return;
    case PE_IndicatorArrowLeft: drawArrow(*painter, option->rect, Qt::LeftArrow, kText); return;
    case PE_IndicatorArrowRight: drawArrow(*painter, option->rect, Qt::RightArrow, kText); return;
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                          const QWidget *widget) const override {
    if (!high()) return QProxyStyle::drawComplexControl(control, option, painter, widget);
    switch (control) {
    case CC_ComboBox: {
      painter->fillRect(option->rect, option->palette.button());
      drawControlRim(*painter, *option);
      const QRect arrow = subControlRect(control, option, SC_ComboBoxArrow, widget);
      drawArrow(*painter, arrow, Qt::DownArrow, kText);
      return;
    }
    case CC_ScrollBar: {
      // A light slider on the ground, inside a light rim, and light arrows.
      painter->fillRect(option->rect, kGround);
      drawRim(*painter, option->rect, 1, kText);
      const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
      const bool vertical = bar && bar->orientation == Qt::Vertical;
      const QRect slider = subControlRect(control, option, SC_ScrollBarSlider, widget);
      painter->fillRect(slider.adjusted(2, 2, -2, -2), kDimText);
      drawArrow(*painter, subControlRect(control, option, SC_ScrollBarSubLine, widget),
                vertical ? Qt::UpArrow : Qt::LeftArrow, kText);
      drawArrow(*painter, subControlRect(control, option, SC_ScrollBarAddLine, widget),
                vertical ? Qt::DownArrow : Qt::RightArrow, kText);
      return;
    }
    default: QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
  }

  void drawItemPixmap(QPainter *painter, const QRect &rect, int alignment, const QPixmap &pixmap) const override {
    if (!high()) return QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
    // The toolkit's icons are drawn for a light ground: on the dark one every colour is drawn in
    // the light part of its range (each channel at 153 or more, 7:1 on the ground), keeping their
    // shades apart.
    QImage light = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < light.height(); ++y) {
      auto *line = reinterpret_cast<QRgb *>(light.scanLine(y));
      for (int x = 0; x < light.width(); ++x) {
        const auto lift = [](int c) { return 255 - (255 - c) * 2 / 5; };
        line[x] = qRgba(lift(qRed(line[x])), lift(qGreen(line[x])), lift(qBlue(line[x])), qAlpha(line[x]));
      }
    }
    QPixmap shownPixmap = QPixmap::fromImage(light);
    shownPixmap.setDevicePixelRatio(pixmap.devicePixelRatio());
    QProxyStyle::drawItemPixmap(painter, rect, alignment, shownPixmap);
  }
};

/// Shows every window in the current look: each palette kept for the normal look, shown anew;
/// every widget drawn again, as the screens' own widgets draw by the look.
void restyleEverything() {
  // The application and every widget class a desktop theme addresses take the program's palette
  // in the new look, from the one place that owns it.
  ownTheLook();
  for (QWidget *widget : QApplication::allWidgets()) {
    const QVariant normal = widget->property(kNormalPalette);
    if (normal.isValid()) widget->setPalette(shown(normal.value<QPalette>()));
  }
  for (QWidget *widget : QApplication::allWidgets()) widget->update();
}
} // namespace

bool high() { return state().high; }
bool calm() { return state().high || state().desktopAsksCalm; }

void setHigh(bool on) {
  if (state().high == on) return;
  state().high = on;
  if (qApp) restyleEverything();
}

void setDesktopAsksCalm(bool asks) { state().desktopAsksCalm = asks; }

void follow(const DesktopPreferences &preferences) {
  if (preferences.animations) setDesktopAsksCalm(!*preferences.animations);
  if (preferences.highContrast) setHigh(*preferences.highContrast);
}

void addSwitchKey(QWidget &window) {
  auto *key = new QShortcut(kSwitchKey, &window);
  QObject::connect(key, &QShortcut::activated, &window, [&window] {
    setHigh(!high());
    // Said by the screen: a message box speaks through the screen it stands over.
    for (QWidget *w = &window; w; w = w->parentWidget())
      if (auto *screen = qobject_cast<ScreenWindow *>(w)) {
        screen->say(toQString(high() ? content::kSpokenHighContrast : content::kSpokenNormalColours));
        return;
      }
  });
}

QStyle *makeStyle(QStyle *fusion) { return new ContrastStyle(fusion); }

void setPalette(QWidget &widget, const QPalette &normal) {
  widget.setProperty(kNormalPalette, QVariant::fromValue(normal));
  widget.setPalette(shown(normal));
}

QPalette normalPalette(const QWidget &widget) {
  const QVariant normal = widget.property(kNormalPalette);
  if (normal.isValid()) return normal.value<QPalette>();
  // A widget made in high contrast has no normal colours of its own yet: none, so that every role
  // it does not set follows its window in either look.
  return high() ? QPalette() : widget.palette();
}

QPalette shown(const QPalette &normal) {
  if (!high()) return normal;
  QPalette out = normal;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      if (role != QPalette::NoRole && normal.isBrushSet(group, role))
        out.setColor(group, role, highColour(group, role));
    }
  return out;
}

} // namespace zelmora::ui::contrast
