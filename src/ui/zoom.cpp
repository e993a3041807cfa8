#include "ui/zoom.h"

#include <algorithm>
#include <cmath>

namespace zelmora::ui {

double nextZoomStep(double zoom, int direction) {
  if (direction > 0) {
    for (const double step : kZoomSteps)
      if (step > zoom + 1e-9) return step;
    return kZoomSteps.back();
  }
  for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step)
    if (*step < zoom - 1e-9) return *step;
  return kZoomSteps.front();
}

int zoomed(int length, double zoom) { return static_cast<int>(std::lround(length * zoom)); }

QSize zoomed(QSize size, double zoom) { return {zoomed(size.width(), zoom), zoomed(size.height(), zoom)}; }

QRect zoomed(const QRect &rect, double zoom) {
  const int left = zoomed(rect.x(), zoom), top = zoomed(rect.y(), zoom);
  const int right = zoomed(rect.x() + rect.width(), zoom), bottom = zoomed(rect.y() + rect.height(), zoom);
  return {left, top, right - left, bottom - top};
}

double fittingZoom(QSize base, QMargins frame, QSize area, double wanted) {
  const int roomWidth = area.width() - frame.left() - frame.right();
  const int roomHeight = area.height() - frame.top() - frame.bottom();
  if (base.isEmpty() || roomWidth <= 0 || roomHeight <= 0) return wanted;
  double zoom = std::min({wanted, double(roomWidth) / base.width(), double(roomHeight) / base.height()});
  // In whole hundredths, and checked as the window will be sized: rounded pixels must still fit.
  zoom = std::floor(zoom * 100 + 1e-9) / 100;
  while (zoom > 0.25 && (zoomed(base.width(), zoom) > roomWidth || zoomed(base.height(), zoom) > roomHeight))
    zoom -= 0.01;
  return zoom;
}

} // namespace zelmora::ui
