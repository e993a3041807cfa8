#pragma once
// The four statement test screens, Form1 to Form4.

#include "ui/screen_window.h"

namespace zelmora::ui {

/// One statement test (A on Form1 .. D on Form4).
class StatementTestScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(StatementTestScreen)
public:
  StatementTestScreen(ScreenFlow &flow, Quadrant quadrant);
};

} // namespace zelmora::ui
