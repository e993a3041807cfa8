#include "ui/considerations_screen.h"

namespace zelmora::ui {

ConsiderationsScreen::ConsiderationsScreen(ScreenFlow &flow) : ScreenWindow(flow, Screen::Form9) {}

} // namespace zelmora::ui
