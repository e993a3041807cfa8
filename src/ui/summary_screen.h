#pragma once
// The summary and result screen Form7.

#include "ui/screen_window.h"

namespace zelmora::ui {

/// The summary and result screen.
class SummaryScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(SummaryScreen)
public:
  SummaryScreen(ScreenFlow &flow);
};

} // namespace zelmora::ui
