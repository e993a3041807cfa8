#pragma once
// Zoom: every screen is laid out at zoom 1 in twips and drawn larger or smaller as a whole.

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSize>

#include <array>

class QPainter;
class QWidget;

namespace zelmora::ui {

/// A window drawn at a zoom of its own, as every screen is: what zoomOf asks its controls' window.
class ZoomedWindow {
public:
  /// The zoom the window is drawn at (1 is the layout as stated).
  virtual double zoom() const = 0;

protected:
  ZoomedWindow() = default;
  ~ZoomedWindow() = default;
  Q_DISABLE_COPY_MOVE(ZoomedWindow)
};

/// The zoom of the window `widget` is in (1 where that window has none). A control derives every
/// length it sets in pixels (a margin, a pen, word spacing) from it, in its own resize or
/// font-change event: a zoom step gives every control a new size and font.
double zoomOf(const QWidget &widget);

/// The zooms a student can choose with Ctrl+Plus and Ctrl+Minus: 100 % to 200 %.
inline constexpr std::array<double, 5> kZoomSteps{1.0, 1.25, 1.5, 1.75, 2.0};

/// The next step up or down from `zoom` (`direction` +1 or -1), staying within the steps.
double nextZoomStep(double zoom, int direction);

/// The largest zoom, not above `wanted`, at which a window of `base` size (at zoom 1) with its
/// frame fits `area`. Below 1 when even zoom 1 does not fit.
double fittingZoom(QSize base, QMargins frame, QSize area, double wanted);

/// `rect` at `zoom`, its edges rounded each on its own, so that neighbouring controls stay
/// neighbours and a control's far edge lands where a neighbour's near edge does.
QRect zoomed(const QRect &rect, double zoom);
QSize zoomed(QSize size, double zoom);
QMargins zoomed(const QMargins &margins, double zoom);
int zoomed(int length, double zoom);
/// `font` at `zoom`: its point size scaled, all else kept.
QFont zoomed(QFont font, double zoom);

/// A line `zoom` pixels wide, as drawn on a device of `devicePixelRatio`: whole device pixels, at
/// least one, so that a border is as wide on every side (in logical pixels).
double crispWidth(double zoom, double devicePixelRatio);
/// A frame `width` logical pixels wide just inside `rect`, drawn as four filled bands.
void drawFrame(QPainter &painter, const QRect &rect, double width, const QColor &colour);

} // namespace zelmora::ui
