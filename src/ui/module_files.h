#pragma once
// Where the program looks for its modules, each loaded when first used.

#include <QString>
#include <QStringList>

namespace zelmora::ui {

/// The files `module` (e.g. "zelmora_speech") is looked for in, first found first: beside the
/// program, as in the build folder, then in the program's library folder, as installed.
QStringList moduleFiles(const QString &module);

} // namespace zelmora::ui
