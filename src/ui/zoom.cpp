/*
 * Turns a window's zoom into pixel geometry: stepping between the fixed zoom levels, scaling
 * lengths, sizes, margins, rectangles and fonts, and choosing frame widths in whole device pixels.
 * All integer scaling goes through the int overload of zoomed, so every shape rounds the same way.
 */
#include "ui/zoom.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace zelmora::ui {

// The 1e-9 tolerance treats a zoom already on a step as that step: up from 1.25 gives 1.5, down
// from 1.3 gives 1.25, and 2.0 up or 1.0 down stays put.
double nextZoomStep(double zoom, int direction) {
  if (direction > 0) {
    for (const double step : kZoomSteps)
      if (step > zoom + 1e-9) return step;
    return kZoomSteps.back();
  }
  double below = kZoomSteps.front();
  for (const double step : kZoomSteps)
    if (step < zoom - 1e-9) below = step;
  return below;
}

// A window that is not a ZoomedWindow counts as zoom 1.
double zoomOf(const QWidget &widget) {
  const auto *window = dynamic_cast<const ZoomedWindow *>(widget.window());
  return window ? window->zoom() : 1.0;
}

int zoomed(int length, double zoom) { return static_cast<int>(std::lround(length * zoom)); }

QSize zoomed(QSize size, double zoom) { return {zoomed(size.width(), zoom), zoomed(size.height(), zoom)}; }

QMargins zoomed(const QMargins &margins, double zoom) {
  return {zoomed(margins.left(), zoom), zoomed(margins.top(), zoom), zoomed(margins.right(), zoom),
          zoomed(margins.bottom(), zoom)};
}

QFont zoomed(QFont font, double zoom) {
  if (zoom != 1) font.setPointSizeF(font.pointSizeF() * zoom);
  return font;
}

// Each edge is rounded on its own: x 3, width 3 at 1.5 gives left 5 and right 9 (width 4), while a
// neighbour at x 6 also starts at 9.
QRect zoomed(const QRect &rect, double zoom) {
  const int left = zoomed(rect.x(), zoom), top = zoomed(rect.y(), zoom);
  const int right = zoomed(rect.x() + rect.width(), zoom), bottom = zoomed(rect.y() + rect.height(), zoom);
  return {left, top, right - left, bottom - top};
}

// Zoom 1.25 at ratio 2 gives round(2.5) = 3 device pixels, so 1.5 logical pixels.
double crispWidth(double zoom, double devicePixelRatio) {
  const double devicePixels = std::max(1.0, std::round(zoom * devicePixelRatio));
  return devicePixels / devicePixelRatio;
}

void drawFrame(QPainter &painter, const QRect &rect, double width, const QColor &colour) {
  if (width == 1.0 && painter.device()->devicePixelRatioF() == 1.0) {
    // The plain case, pixel for pixel as a one-pixel outline.
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen's rectangle covers one pixel past its width and height, so it is shrunk to
    // stay inside rect.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    return;
  }
  // QRectF's right and bottom are the far edges, one past QRect's last pixel.
  const QRectF r(rect);
  painter.fillRect(QRectF(r.left(), r.top(), r.width(), width), colour);
  painter.fillRect(QRectF(r.left(), r.bottom() - width, r.width(), width), colour);
  painter.fillRect(QRectF(r.left(), r.top(), width, r.height()), colour);
  painter.fillRect(QRectF(r.right() - width, r.top(), width, r.height()), colour);
}

double fittingZoom(QSize base, QMargins frame, QSize area, double wanted) {
  const int roomWidth = area.width() - frame.left() - frame.right();
  const int roomHeight = area.height() - frame.top() - frame.bottom();
  // Example: base width 600 in 800 pixels of room, wanted 2, gives 1.333, floored to 1.33; 600 ×
  // 1.33 = 798 fits.
  if (base.isEmpty() || roomWidth <= 0 || roomHeight <= 0) return wanted;
  double zoom = std::min({wanted, double(roomWidth) / base.width(), double(roomHeight) / base.height()});
  // In whole hundredths, and checked as the window will be sized: rounded pixels must still fit.
  zoom = std::floor(zoom * 100 + 1e-9) / 100;
  // Steps down a hundredth at a time while rounded pixels overshoot, stopping at 0.25.
  while (zoom > 0.25 && (zoomed(base.width(), zoom) > roomWidth || zoomed(base.height(), zoom) > roomHeight))
    zoom -= 0.01;
  return zoom;
}

} // namespace zelmora::ui
