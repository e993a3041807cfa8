#pragma once
// The wishes screen Form8.

#include "ui/screen_window.h"

namespace zelmora::ui {

/// The wishes screen.
class WishesScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(WishesScreen)
public:
  WishesScreen(ScreenFlow &flow);
};

} // namespace zelmora::ui
