// Renders every screen in its telling states to PNG files:
//   zelmora_screenshots OUTDIR [scene-name-filter] [--zoom Z] [--dark]
//   zelmora_screenshots OUTDIR --reference
// --zoom draws every screen at zoom Z (as Ctrl+Plus would); --dark puts a dark desktop palette in
// place before any screen is built, as a dark desktop theme would; --reference draws the reference
// pictures tst_reference compares with (every scene, and some again at other zooms). Run on the
// offscreen platform (make screenshots does), whose screens a configuration file can set:
//   QT_QPA_PLATFORM=offscreen:configfile=tests/ui/screens/laptop-150.json

#include "screenshots.h"

#include "ui/application.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <vector>

namespace {

QtMessageHandler qtHandler = nullptr;

/// The offscreen platform warns once a window that it cannot pass a window's size limits on, which
/// says nothing about the pictures: that one warning is dropped, every other one is passed on.
void withoutSizeHintsWarning(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
  qtHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[]) {
  qtHandler = qInstallMessageHandler(withoutSizeHintsWarning);
  QApplication app(argc, argv);
  zelmora::ui::setUpApplication(app);
  QStringList args = QCoreApplication::arguments();
  double zoom = 1;
  if (const qsizetype at = args.indexOf(QStringLiteral("--zoom")); at > 0 && at + 1 < args.size()) {
    zoom = args.at(at + 1).toDouble();
    args.remove(at, 2);
  }
  if (args.removeAll(QStringLiteral("--dark")) > 0) QApplication::setPalette(zelmora::shots::darkDesktopPalette());
  const bool reference = args.removeAll(QStringLiteral("--reference")) > 0;
  if (args.size() < 2 || zoom <= 0) {
    std::fprintf(stderr, "usage: zelmora_screenshots OUTDIR [scene-filter] [--zoom Z] [--dark]\n");
    return 2;
  }
  QDir().mkpath(args.at(1));
  const QString filter = args.size() > 2 ? args.at(2) : QString();
  const QDir dir(args.at(1));
  std::vector<QString> saved;
  zelmora::shots::Shooter shooter([&](const QString &name, const QImage &picture) {
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (picture.save(path))
      saved.push_back(path);
    else
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
  });
  if (reference) {
    zelmora::shots::renderReferencePictures(
        [&](const QString &, const QString &name, const QImage &picture) { shooter.save(picture, name); });
  } else {
    for (const auto &[name, scene] : zelmora::shots::scenes()) {
      if (!filter.isEmpty() && !name.contains(filter)) continue;
      zelmora::shots::runScene(scene, shooter, zoom);
    }
  }
  for (const QString &path : saved) std::printf("%s\n", qPrintable(path));
  return saved.empty() ? 1 : 0;
}
