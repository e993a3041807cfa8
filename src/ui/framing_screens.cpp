#include "ui/framing_screens.h"

namespace zelmora::ui {

CreditsScreen::CreditsScreen(ScreenFlow &flow) : ScreenWindow(flow, Screen::Form10) {}
InstructionsScreen::InstructionsScreen(ScreenFlow &flow) : ScreenWindow(flow, Screen::Form15) {}
FarewellScreen::FarewellScreen(ScreenFlow &flow) : ScreenWindow(flow, Screen::Form16) {}

} // namespace zelmora::ui
