#pragma once
// The considerations screen Form9.

#include "ui/screen_window.h"

namespace zelmora::ui {

/// The considerations screen.
class ConsiderationsScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ConsiderationsScreen)
public:
  ConsiderationsScreen(ScreenFlow &flow);
};

} // namespace zelmora::ui
