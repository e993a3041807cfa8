/*
 * Lists a module's two candidate files, in search order: beside the executable, then under the
 * configured module folder.
 */
#include "ui/module_files.h"

#include <QCoreApplication>
#include <QDir>

namespace zelmora::ui {

QStringList moduleFiles(const QString &module) {
  const QString dir = QCoreApplication::applicationDirPath();
  // cleanPath folds away any . or .. steps the configured folder adds after the program's folder.
  return {dir + QLatin1Char('/') + module, QDir::cleanPath(dir + QStringLiteral("/" ZELMORA_MODULE_DIR "/") + module)};
}

} // namespace zelmora::ui
