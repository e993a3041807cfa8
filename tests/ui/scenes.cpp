// The scene registry and the Shooter: what runs the scenes decides where their pictures go.

#include "screenshots.h"

#include "expected_boxes.h"

#include "core/result.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace zelmora::shots {

namespace {
std::vector<std::pair<QString, Scene>> &registry() {
  static std::vector<std::pair<QString, Scene>> all;
  return all;
}
} // namespace

bool addScene(const char *name, Scene scene) {
  registry().emplace_back(QString::fromUtf8(name), std::move(scene));
  return true;
}

const std::vector<std::pair<QString, Scene>> &scenes() { return registry(); }

void runScene(const Scene &scene, Shooter &shooter, double zoom, std::optional<QRect> workArea) {
  programRandom() = HintRandom{};
  ui::ScreenFlow flow;
  if (workArea) flow.setWorkArea(*workArea);
  flow.setZoom(zoom);
  scene(flow, shooter);
}

std::span<const ReferenceZoom> referenceZooms() {
  static const ReferenceZoom zooms[]{
      {1.5, QRect(0, 0, 4000, 3000), "-zoom150"},
      {2.0, QRect(0, 0, 4000, 3000), "-zoom200"},
      {1.0, QRect(0, 32, 911, 480), "-zoom-fitted"},
  };
  return zooms;
}

std::span<const char *const> zoomedReferenceScenes() {
  // Every kind of control and every length set in pixels: legend lines with their digit squares,
  // ticked and marked boxes, a message box, group frames, the grid and the notice of the summary,
  // a three-quadrant grid, the wishes' entry and list.
  static const char *const scenes[]{
      "framing-instructions", "statement-a-marked", "sheets-subjects-ten", "summary-B",
      "summary-AC",           "three-quadrant-ABC", "wishes-few",          "help",
  };
  return scenes;
}

void renderReferencePictures(const ReferenceSink &sink) {
  for (const auto &[name, scene] : scenes()) {
    Shooter shooter([&, &name = name](const QString &picture, const QImage &image) { sink(name, picture, image); });
    runScene(scene, shooter);
  }
  for (const ReferenceZoom &zoom : referenceZooms())
    for (const char *wanted : zoomedReferenceScenes()) {
      const QString name = QString::fromUtf8(wanted);
      const auto found = std::find_if(scenes().begin(), scenes().end(), [&](const auto &s) { return s.first == name; });
      if (found == scenes().end()) {
        std::fprintf(stderr, "no scene %s to draw at zoom\n", wanted);
        continue;
      }
      const QString suffix = QString::fromLatin1(zoom.suffix);
      Shooter shooter([&](const QString &picture, const QImage &image) { sink(name, picture + suffix, image); });
      runScene(found->second, shooter, zoom.zoom, zoom.workArea);
    }
}

void Shooter::save(QWidget *window, const QString &name) {
  if (!window) {
    std::fprintf(stderr, "no window for %s\n", qPrintable(name));
    return;
  }
  QApplication::processEvents();
  // A window the flow activated shows its focus once it is active. The offscreen platform
  // activates it in the first pass of the event loop, but not always under a platform theme
  // that brings an event loop of its own (GTK's): a few passes more, never a wait.
  for (int pass = 0; pass < 8 && window->isVisible() && !window->isActiveWindow(); ++pass)
    QApplication::processEvents();
  m_sink(name, window->grab().toImage());
}

void Shooter::saveMessage(const std::function<void()> &action, const QString &name, int button) {
  const test::ExpectBoxes expected;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    save(box, name);
    if (auto *b = box->button(static_cast<QMessageBox::StandardButton>(button)))
      b->click();
    else
      box->reject();
  });
  poll.start();
  action();
}

QPalette darkDesktopPalette() {
  // The colours of a typical dark desktop theme: light text on dark windows and buttons.
  QPalette dark;
  const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230), button(60, 60, 64);
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, text);
    dark.setColor(group, QPalette::Base, base);
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, text);
    dark.setColor(group, QPalette::Button, button);
    dark.setColor(group, QPalette::ButtonText, text);
    dark.setColor(group, QPalette::ToolTipBase, base);
    dark.setColor(group, QPalette::ToolTipText, text);
    dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(group, QPalette::HighlightedText, QColor(0, 0, 0));
    dark.setColor(group, QPalette::Light, QColor(80, 80, 84));
    dark.setColor(group, QPalette::Midlight, QColor(70, 70, 74));
    dark.setColor(group, QPalette::Mid, QColor(40, 40, 42));
    dark.setColor(group, QPalette::Dark, QColor(20, 20, 22));
    dark.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
  }
  return dark;
}

} // namespace zelmora::shots
