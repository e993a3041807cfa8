#pragma once
// Program-wide set-up shared by the program, its tests and its benchmarks.

#include <memory>

class QApplication;
class QObject;

namespace zelmora::ui {
struct DesktopPreferences;
}

namespace zelmora::ui {

/// The application id the desktop knows Zelmora by: the name of its desktop entry, icon and
/// AppStream metadata (packaging/), and of the icon in the program's resources.
inline constexpr char kApplicationId[] = "org.zelmora.Zelmora";

/// In a Wayland session where XWayland is there (DISPLAY set), runs the program through XWayland
/// unless the user chose a platform (QT_QPA_PLATFORM): on native Wayland Qt 6.4 counts the whole
/// monitor as free under GNOME's top bar, cannot centre a window or place a message box over its
/// screen, and offers a maximise button on fixed-size screens. Natively still if XWayland fails.
/// Call before the QApplication is made.
void chooseWindowSystem();

/// Leaves D-Bus no way to start a session bus of its own where the session announces none: Qt's
/// accessibility bridge and the preferences read would otherwise start one through X11 autolaunch,
/// and it would outlive the program. Call before the QApplication is made.
void settleSessionBus();

/// The program's start, in the order it needs, for the program and its start-up benchmark alike:
/// the window system chosen and the session bus settled before the QApplication exists (Qt reads
/// both as it is made), then the set-up, with the desktop's preferences asked meanwhile and
/// followed. `argc` and `argv` must outlive the application.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv);

/// Follows the desktop's high-contrast and animation preferences as they change from `known`, the
/// ones read at start-up, until the returned watcher (the application's child) is deleted.
/// startApplication calls it after the first paint.
QObject *followDesktopChanges(const DesktopPreferences &known);

/// When the windows get the application icon: at once, or from the caller after the first paint.
enum class WindowIcon { Now, AfterFirstPaint };

/// Fusion style, right-to-left layout, font substitutions, Qt's Arabic standard buttons, the
/// window icon (unless the caller gives it later) and the desktop id; the flow decides when the
/// program ends.
void setUpApplication(QApplication &app, WindowIcon icon = WindowIcon::Now);

/// Gives the application, and every widget class a platform theme addresses, the program's
/// palette in the current look (normal or high contrast) and its font. setUpApplication does it,
/// and does it again whenever a theme sets its own; a change of look calls it too.
void ownTheLook();

} // namespace zelmora::ui
