#pragma once
// The three-quadrant result screens Form11 to Form14.

#include "ui/screen_window.h"
#include "core/result.h"

namespace zelmora::ui {

/// The result screen of a three-letter code.
class ThreeQuadrantResultScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ThreeQuadrantResultScreen)
public:
  ThreeQuadrantResultScreen(ScreenFlow &flow, ThreeQuadrantScreen code);
};

} // namespace zelmora::ui
