#pragma once
// The scenes: every screen in its telling states, each rendered to named pictures, which the
// screenshot program writes to PNG files for people to look at. Each family of screens adds its
// scenes in a shots_*.cpp file of its own.

#include "ui/screen_flow.h"

#include <QImage>
#include <QPalette>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace zelmora::shots {

/// Renders windows and hands each picture, with its name, to whoever runs the scenes.
class Shooter {
public:
  /// Takes a rendered picture and its name (a file name without `.png`).
  using Sink = std::function<void(const QString &name, const QImage &picture)>;

  explicit Shooter(Sink sink) : m_sink(std::move(sink)) {}
  /// Renders a window (a screen, or an open message box) as picture `name`.
  void save(QWidget *window, const QString &name);
  /// Hands on a picture drawn otherwise than from a window (a printed page) as picture `name`.
  void save(const QImage &picture, const QString &name) { m_sink(name, picture); }
  /// Runs `action`, which opens a modal message box, renders the box as picture `name`, then
  /// answers it with `button` (a QMessageBox::StandardButton).
  void saveMessage(const std::function<void()> &action, const QString &name, int button);

private:
  Sink m_sink;
};

/// The colours of a typical dark desktop theme, to check that none of them reaches a screen.
QPalette darkDesktopPalette();

/// One scene: a fresh flow, driven to some state, then pictured.
using Scene = std::function<void(ui::ScreenFlow &flow, Shooter &shooter)>;

/// Registers a scene at start-up; use through ZELMORA_SCENE.
bool addScene(const char *name, Scene scene);

/// Every registered scene with its name, in the order they were registered.
const std::vector<std::pair<QString, Scene>> &scenes();

/// Runs a scene on a fresh flow drawn at `zoom`. The hint colours' generator starts over first,
/// as in a fresh run of the program: a scene's pictures do not depend on the scenes before it.
void runScene(const Scene &scene, Shooter &shooter, double zoom = 1);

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
