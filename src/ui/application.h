#pragma once
// Program-wide set-up shared by the program, its tests and its benchmarks.

class QApplication;

namespace zelmora::ui {

/// The application id the desktop knows Zelmora by: the name of its desktop entry, icon and
/// AppStream metadata (packaging/), and of the icon in the program's resources.
inline constexpr char kApplicationId[] = "org.zelmora.Zelmora";

/// Fusion style, right-to-left layout, font substitutions, Qt's Arabic standard buttons, the
/// window icon and the desktop id; the flow decides when the program ends.
void setUpApplication(QApplication &app);

} // namespace zelmora::ui
