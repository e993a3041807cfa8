#include "ui/choice_sheet_screen.h"

namespace zelmora::ui {

ChoiceSheetScreen::ChoiceSheetScreen(ScreenFlow &flow, SheetKind kind) : ScreenWindow(flow, kind == SheetKind::Subjects ? Screen::Form5 : Screen::Form6) {}

} // namespace zelmora::ui
