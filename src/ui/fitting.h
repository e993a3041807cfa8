#pragma once
// The one rule by which a text's font gives way to the room it is drawn in.

#include <QFont>

#include <functional>
#include <limits>

namespace zelmora::ui {

/// How far a font may give way. By default it gives none: each caller says what it allows.
struct FitLimits {
  /// Letters are narrowed down to this stretch (per cent of their own width), `stretchStep` at a
  /// time; at or above the font's own stretch they are never narrowed.
  int narrowestStretch = 100;
  int stretchStep = 1;
  /// Then the size steps down to this, `sizeStep` at a time; at or above the stated size it stays.
  qreal smallestPointSize = std::numeric_limits<qreal>::infinity();
  qreal sizeStep = 0.25;
};

/// How a text measures in a font: whether its width and its height fit the room.
struct Fit {
  bool width = true;
  bool height = true;
  bool whole() const { return width && height; }
};

/// No text is drawn smaller than this at zoom 1: smaller Arabic letters lose their dots.
inline constexpr double kSmallestReadablePointSize = 9;
/// Nor are its letters narrowed further than this: Arabic letters squeezed further look wrong.
inline constexpr int kNarrowestReadableStretch = 90;

/// The first font that `fits`, in this order: `stated` as it is; its letters narrowed from its own
/// stretch (100 where it sets none) down to the narrowest; then, so narrowed, its size stepped down
/// to the smallest. Where none fits, the last of them. Each candidate is taken to fit whenever the
/// one before it does, so a binary search finds the first while trying only a handful: every
/// size or stretch tried loads a font engine, which is what costs.
QFont fittedFont(const QFont &stated, const FitLimits &limits, const std::function<bool(const QFont &)> &fits);
/// As above, for a text measured both ways: where only its height is tight, its letters are never
/// narrowed, since narrower letters are no lower.
QFont fittedFont(const QFont &stated, const FitLimits &limits, const std::function<Fit(const QFont &)> &measure);

/// The limits of a text cell's or a button's caption: letters narrowed to 90 % in steps of 5
/// (Arabic letters squeezed further look wrong), then the size stepped down by a quarter point,
/// never below 9 points (or the stated size, where that is smaller).
FitLimits textLimits(const QFont &stated);

/// `limits` for a text drawn at `zoom`: the smallest size scales with it. At any other zoom than 1
/// a control's edges, margins and line gaps are rounded to whole pixels, so a text that only just
/// fitted at zoom 1 may lose a pixel of room more than its letters grow or shrink: it may shrink a
/// point further.
FitLimits atZoom(FitLimits limits, double zoom);

} // namespace zelmora::ui
