#pragma once
// Program-wide set-up shared by the program, its tests and its benchmarks.

#include "ui/desktop_preferences.h"

#include <future>
#include <memory>

class QApplication;
class QObject;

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

/// The program's start, in the order it needs, for the program and its start-up benchmark alike.
/// Made: the window system chosen and the session bus settled before the QApplication exists (Qt
/// reads both as it is made), then what a window needs before it shows, while the faces are chosen
/// and the desktop's preferences asked on other threads. finish() does the rest of the set-up once
/// the first window is on the screen (ScreenFlow::start runs it): the fonts and the look, with the
/// desktop's preferences followed. `argc` and `argv` must outlive it.
class ProgramStart final {
public:
  ProgramStart(int &argc, char **argv);
  ~ProgramStart();
  ProgramStart(const ProgramStart &) = delete;
  ProgramStart &operator=(const ProgramStart &) = delete;

  QApplication &application() { return *m_application; }
  /// Runs once; later calls do nothing.
  void finish();

private:
  std::unique_ptr<QApplication> m_application;
  std::future<DesktopPreferences> m_preferences;
  bool m_finished = false;
};

/// Follows the desktop's high-contrast and animation preferences as they change from `known`, the
/// ones read at start-up, until the returned watcher (the application's child) is deleted.
/// ProgramStart calls it after the first paint.
QObject *followDesktopChanges(const DesktopPreferences &known);

/// The whole set-up at once, for tests and tools that build screens without the program's start:
/// Fusion style, right-to-left layout, font substitutions, Qt's Arabic standard buttons, the
/// window icon and the desktop id; the flow decides when the program ends.
void setUpApplication(QApplication &app);

} // namespace zelmora::ui
