// Renders every screen in its telling states to PNG files:
//   zelmora_screenshots OUTDIR [scene-name-filter]
// Run on the offscreen platform (make screenshots does).

#include "screenshots.h"

#include "ui/application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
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

} // namespace zelmora::shots

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  zelmora::ui::setUpApplication(app);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: zelmora_screenshots OUTDIR [scene-filter]\n");
    return 2;
  }
  QDir().mkpath(args.at(1));
  const QString filter = args.size() > 2 ? args.at(2) : QString();
  zelmora::shots::Shooter shooter(args.at(1));
  for (auto &[name, scene] : zelmora::shots::scenes()) {
    if (!filter.isEmpty() && !name.contains(filter)) continue;
    zelmora::ui::ScreenFlow flow;
    scene(flow, shooter);
  }
  for (const QString &path : shooter.saved()) std::printf("%s\n", qPrintable(path));
  return shooter.saved().empty() ? 1 : 0;
}
