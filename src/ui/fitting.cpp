#include "ui/fitting.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace zelmora::ui {

namespace {
/// The first candidate after `stated` that fits, `stated` being known not to.
QFont firstFitting(const QFont &stated, const FitLimits &limits, const std::function<bool(const QFont &)> &fits) {
  Q_ASSERT(limits.stretchStep > 0 && limits.sizeStep > 0);
  const int widest = stated.stretch() == QFont::AnyStretch ? 100 : stated.stretch();
  const int stretches = widest > limits.narrowestStretch ? (widest - limits.narrowestStretch) / limits.stretchStep : 0;
  const qreal size = stated.pointSizeF();
  // A hair over the quotient, so that a floor the steps reach exactly counts however it rounds.
  int sizes = size > limits.smallestPointSize
                  ? static_cast<int>(std::floor((size - limits.smallestPointSize) / limits.sizeStep + 1e-6))
                  : 0;
  // The smallest size itself is the last candidate, also where the steps pass it by (a zoomed size).
  const bool offTheSteps =
      size > limits.smallestPointSize && size - sizes * limits.sizeStep > limits.smallestPointSize + 1e-6;
  if (offTheSteps) ++sizes;
  // Candidate 0 is the stated font, 1 to `stretches` narrow it, the rest make it smaller.
  auto candidate = [&](int i) {
    QFont f = stated;
    if (i == 0) return f;
    if (stretches > 0) f.setStretch(widest - std::min(i, stretches) * limits.stretchStep);
    if (i > stretches) f.setPointSizeF(std::max(limits.smallestPointSize, size - (i - stretches) * limits.sizeStep));
    return f;
  };
  int low = 0, high = stretches + sizes; // low never fits; high is the last resort
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    if (fits(candidate(mid)))
      high = mid;
    else
      low = mid;
  }
  return candidate(high);
}
} // namespace

QFont fittedFont(const QFont &stated, const FitLimits &limits, const std::function<bool(const QFont &)> &fits) {
  return fits(stated) ? stated : firstFitting(stated, limits, fits);
}

QFont fittedFont(const QFont &stated, const FitLimits &limits, const std::function<Fit(const QFont &)> &measure) {
  const Fit asStated = measure(stated);
  if (asStated.whole()) return stated;
  FitLimits kept = limits;
  if (asStated.width) kept.narrowestStretch = 100;
  return firstFitting(stated, kept, [&](const QFont &candidate) { return measure(candidate).whole(); });
}

FitLimits textLimits(const QFont &stated) {
  return {.narrowestStretch = kNarrowestReadableStretch,
          .stretchStep = 5,
          .smallestPointSize = std::min(stated.pointSizeF(), kSmallestReadablePointSize),
          .sizeStep = 0.25};
}

FitLimits atZoom(FitLimits limits, double zoom) {
  if (zoom == 1) return limits;
  limits.smallestPointSize *= zoom;
  limits.smallestPointSize -= 1;
  return limits;
}

} // namespace zelmora::ui
