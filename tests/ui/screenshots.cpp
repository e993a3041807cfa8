// Renders every screen in its telling states to PNG files:
//   zelmora_screenshots OUTDIR [scene-name-filter] [--zoom Z] [--dark]
// --zoom draws every screen at zoom Z (as Ctrl+Plus would); --dark puts a dark desktop palette in
// place before any screen is built, as a dark desktop theme would. Run on the offscreen platform
// (make screenshots does), whose screens a configuration file can set:
//   QT_QPA_PLATFORM=offscreen:configfile=tests/ui/screens/laptop-150.json

#include "screenshots.h"

#include "ui/application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace zelmora::shots {

namespace {
std::vector<std::pair<QString, Scene>> &scenes() {
  static std::vector<std::pair<QString, Scene>> all;
  return all;
}
} // namespace

bool addScene(const char *name, Scene scene) {
  scenes().emplace_back(QString::fromUtf8(name), std::move(scene));
  return true;
}

void Shooter::save(QWidget *window, const QString &name) {
  if (!window) {
    std::fprintf(stderr, "no window for %s\n", qPrintable(name));
    return;
  }
  QApplication::processEvents();
  const QString path = QDir(m_dir).filePath(name + QStringLiteral(".png"));
  if (window->grab().save(path))
    m_saved.push_back(path);
  else
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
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

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  zelmora::ui::setUpApplication(app);
  QStringList args = QCoreApplication::arguments();
  double zoom = 1;
  if (const qsizetype at = args.indexOf(QStringLiteral("--zoom")); at > 0 && at + 1 < args.size()) {
    zoom = args.at(at + 1).toDouble();
    args.remove(at, 2);
  }
  if (args.removeAll(QStringLiteral("--dark")) > 0) QApplication::setPalette(zelmora::shots::darkDesktopPalette());
  if (args.size() < 2 || zoom <= 0) {
    std::fprintf(stderr, "usage: zelmora_screenshots OUTDIR [scene-filter] [--zoom Z] [--dark]\n");
    return 2;
  }
  QDir().mkpath(args.at(1));
  const QString filter = args.size() > 2 ? args.at(2) : QString();
  zelmora::shots::Shooter shooter(args.at(1));
  for (auto &[name, scene] : zelmora::shots::scenes()) {
    if (!filter.isEmpty() && !name.contains(filter)) continue;
    zelmora::ui::ScreenFlow flow;
    flow.setZoom(zoom);
    scene(flow, shooter);
  }
  for (const QString &path : shooter.saved()) std::printf("%s\n", qPrintable(path));
  return shooter.saved().empty() ? 1 : 0;
}
