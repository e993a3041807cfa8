#include "ui/wishes_screen.h"

namespace zelmora::ui {

WishesScreen::WishesScreen(ScreenFlow &flow) : ScreenWindow(flow, Screen::Form8) {}

} // namespace zelmora::ui
