#pragma once
// The screenshot program: every screen in its telling states, rendered to PNG files for people
// to look at. Each family of screens adds its scenes in a shots_*.cpp file of its own.

#include "ui/screen_flow.h"

#include <QPalette>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace zelmora::shots {

/// Saves pictures into the folder given on the command line.
class Shooter {
public:
  explicit Shooter(QString dir) : m_dir(std::move(dir)) {}
  /// Renders a window (a screen, or an open message box) to `<dir>/<name>.png`.
  void save(QWidget *window, const QString &name);
  /// Runs `action`, which opens a modal message box, renders the box to `<name>.png`, then
  /// answers it with `button` (a QMessageBox::StandardButton).
  void saveMessage(const std::function<void()> &action, const QString &name, int button);
  const std::vector<QString> &saved() const { return m_saved; }

private:
  QString m_dir;
  std::vector<QString> m_saved;
};

/// The colours of a typical dark desktop theme, to check that none of them reaches a screen.
QPalette darkDesktopPalette();

/// One scene: a fresh flow, driven to some state, then pictured.
using Scene = std::function<void(ui::ScreenFlow &flow, Shooter &shooter)>;

/// Registers a scene at start-up; use through ZELMORA_SCENE.
bool addScene(const char *name, Scene scene);

#define ZELMORA_SCENE_CAT2(a, b) a##b
#define ZELMORA_SCENE_CAT(a, b) ZELMORA_SCENE_CAT2(a, b)
/// ZELMORA_SCENE("name") { ... uses flow and shooter ... }
#define ZELMORA_SCENE(name)                                                                                            \
  static void ZELMORA_SCENE_CAT(scene_, __LINE__)(zelmora::ui::ScreenFlow &, zelmora::shots::Shooter &);               \
  static const bool ZELMORA_SCENE_CAT(sceneAdded_, __LINE__) =                                                         \
      zelmora::shots::addScene(name, ZELMORA_SCENE_CAT(scene_, __LINE__));                                             \
  static void ZELMORA_SCENE_CAT(scene_, __LINE__)([[maybe_unused]] zelmora::ui::ScreenFlow & flow,                     \
                                                  [[maybe_unused]] zelmora::shots::Shooter & shooter)

} // namespace zelmora::shots
