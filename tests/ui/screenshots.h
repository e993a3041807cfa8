#pragma once
// The scenes: every screen in its telling states, each rendered to named pictures, which the
// screenshot program writes to PNG files for people to look at. Each family of screens adds its
// scenes in a shots_*.cpp file of its own.

#include "ui/screen_flow.h"

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <span>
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

/// Runs a scene on a fresh flow drawn at `zoom`, its windows fitted to `workArea` where one is
/// given (else to the screen's free area). The hint colours' generator starts over first, as in a
/// fresh run of the program: a scene's pictures do not depend on the scenes before it.
void runScene(const Scene &scene, Shooter &shooter, double zoom = 1, std::optional<QRect> workArea = std::nullopt);

/// A zoom the reference pictures are also drawn at: the zoom asked for, the free area the windows
/// are fitted to, and the ending of those pictures' names.
struct ReferenceZoom {
  double zoom;
  QRect workArea;
  const char *suffix;
};
/// 150 % and 200 % with room to spare, and the zoom each window is fitted to on a 1366 x 768
/// laptop at 150 % under a 32-pixel panel (911 x 480 logical pixels free): below 1.
std::span<const ReferenceZoom> referenceZooms();
/// The scenes whose pictures are also kept at every reference zoom.
std::span<const char *const> zoomedReferenceScenes();

/// Takes a reference picture: the scene that drew it, its name (a file name without `.png`), the
/// picture.
using ReferenceSink = std::function<void(const QString &scene, const QString &name, const QImage &picture)>;
/// Renders every reference picture: every scene's at zoom 1 on the platform's screen, then the
/// zoomed scenes' at every reference zoom, each named with the zoom's ending.
void renderReferencePictures(const ReferenceSink &sink);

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
