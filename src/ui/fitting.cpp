#include "ui/fitting.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace zelmora::ui {

QFont fittedFont(const QFont &stated, const FitLimits &limits, const std::function<bool(const QFont &)> &fits) {
  Q_ASSERT(limits.stretchStep > 0 && limits.sizeStep > 0);
  const int widest = stated.stretch() == QFont::AnyStretch ? 100 : stated.stretch();
  const int stretches = widest > limits.narrowestStretch ? (widest - limits.narrowestStretch) / limits.stretchStep : 0;
  const qreal size = stated.pointSizeF();
  // A hair over the quotient, so that a floor the steps reach exactly counts however it rounds.
  const int sizes = size > limits.smallestPointSize
                        ? static_cast<int>(std::floor((size - limits.smallestPointSize) / limits.sizeStep + 1e-6))
                        : 0;
  // Candidate 0 is the stated font, 1 to `stretches` narrow it, the rest make it smaller.
  auto candidate = [&](int i) {
    QFont f = stated;
    if (i == 0) return f;
    if (stretches > 0) f.setStretch(widest - std::min(i, stretches) * limits.stretchStep);
    if (i > stretches) f.setPointSizeF(size - (i - stretches) * limits.sizeStep);
    return f;
  };
  if (fits(stated)) return stated;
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

FitLimits textLimits(const QFont &stated) {
  return {.narrowestStretch = 80, .stretchStep = 5, .smallestPointSize = stated.pointSizeF() / 2, .sizeStep = 0.25};
}

} // namespace zelmora::ui
