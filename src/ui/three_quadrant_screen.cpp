#include "ui/three_quadrant_screen.h"

namespace zelmora::ui {

ThreeQuadrantResultScreen::ThreeQuadrantResultScreen(ScreenFlow &flow, ThreeQuadrantScreen code) : ScreenWindow(flow, static_cast<Screen>(static_cast<int>(Screen::Form11) + static_cast<int>(code))) {}

} // namespace zelmora::ui
