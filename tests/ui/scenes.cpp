// The scene registry and the Shooter: what runs the scenes decides where their pictures go.

#include "screenshots.h"

#include "core/result.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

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

void runScene(const Scene &scene, Shooter &shooter, double zoom) {
  programRandom() = HintRandom{};
  ui::ScreenFlow flow;
  flow.setZoom(zoom);
  scene(flow, shooter);
}

void Shooter::save(QWidget *window, const QString &name) {
  if (!window) {
    std::fprintf(stderr, "no window for %s\n", qPrintable(name));
    return;
  }
  QApplication::processEvents();
  m_sink(name, window->grab().toImage());
}

void Shooter::saveMessage(const std::function<void()> &action, const QString &name, int button) {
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
