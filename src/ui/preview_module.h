#pragma once
// Between the program and its preview module, which alone links Qt's printing library and is
// loaded only when a sheet is first previewed. Qt Gui and Widgets only: the module includes it too.

#include <QPageLayout>
#include <QString>

#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace zelmora::preview {

/// What the preview shows, and what it asks of the program: the module knows nothing of the
/// sheet, the print server or the look but what these give it.
struct Sheet {
  QPageLayout page;
  /// The document's name the printer is given.
  QString name;
  /// Paints the whole sheet on `device` (the preview's printer), page after page.
  std::function<void(QPagedPaintDevice &device)> paint;
  /// What Print does: opens the program's print window over `preview`; true when the sheet went
  /// somewhere, and the preview closes.
  std::function<bool(QWidget &preview)> print;
  /// Dresses a Qt dialog as the program's own windows look.
  std::function<void(QDialog &dialog)> dress;
  /// Gives a window the key that switches the look.
  std::function<void(QWidget &window)> addSwitchKey;
};

/// The module's one entry point, resolved by the name kShowPreview: shows the preview of `sheet`
/// over `parent`, modal, and returns once it is closed.
using ShowPreview = void (*)(QWidget *parent, const Sheet &sheet);
inline constexpr const char *kShowPreview = "zelmoraShowPreview";

} // namespace zelmora::preview
