#pragma once
// The considerations screen Form9: six yes/no questions and the prayer for guidance.

#include "ui/screen_window.h"

namespace zelmora::ui {

/// The considerations screen; its answers are for the student alone, and "خروج" leads to the farewell.
class ConsiderationsScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ConsiderationsScreen)
public:
  ConsiderationsScreen();
};

} // namespace zelmora::ui
