#include "ui/statement_test_screen.h"

namespace zelmora::ui {

StatementTestScreen::StatementTestScreen(ScreenFlow &flow, Quadrant quadrant) : ScreenWindow(flow, static_cast<Screen>(quadrantIndex(quadrant))) {}

} // namespace zelmora::ui
