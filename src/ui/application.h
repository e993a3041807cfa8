#pragma once
// Program-wide set-up shared by the program, its tests and its benchmarks.

class QApplication;

namespace zelmora::ui {

/// Fusion style, right-to-left layout, font substitutions; the flow decides when the program ends.
void setUpApplication(QApplication &app);

} // namespace zelmora::ui
