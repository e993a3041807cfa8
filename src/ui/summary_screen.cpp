#include "ui/summary_screen.h"

namespace zelmora::ui {

SummaryScreen::SummaryScreen(ScreenFlow &flow) : ScreenWindow(flow, Screen::Form7) {}

} // namespace zelmora::ui
