// The preview module: Qt's print preview dialog, dressed and wired as the program wants it. Built
// as a library of its own, loaded when a sheet is first previewed: linked into the program, Qt's
// printing library would load at every start.

#include "ui/preview_module.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include <utility>

namespace zelmora::preview {
namespace {

/// The preview's Print action, found by the caption Qt gives it.
QAction *printActionOf(QPrintPreviewDialog &preview) {
  const QString caption = QCoreApplication::translate("QPrintPreviewDialog", "Print");
  for (QAction *action : preview.findChildren<QAction *>())
    if (action->text() == caption) return action;
  return nullptr;
}

/// The preview's tool bar in Qt's own pictures, built into its library, whatever icon theme the
/// desktop has: on a dark desktop a theme's printer looks disabled. Right to left the arrows point
/// the way the pages turn, as Qt draws them.
void ownToolBarIcons(QPrintPreviewDialog &preview) {
  const bool mirrored = preview.isRightToLeft();
  const std::pair<const char *, const char *> pictures[]{
      {"Next page", mirrored ? "go-previous" : "go-next"},
      {"Previous page", mirrored ? "go-next" : "go-previous"},
      {"First page", mirrored ? "go-last" : "go-first"},
      {"Last page", mirrored ? "go-first" : "go-last"},
      {"Fit width", "zoom-fit-width"},
      {"Fit page", "zoom-fit-page"},
      {"Zoom in", "zoom-in"},
      {"Zoom out", "zoom-out"},
      {"Portrait", "layout-portrait"},
      {"Landscape", "layout-landscape"},
      {"Show single page", "view-pages-single"},
      {"Show facing pages", "view-pages-facing"},
      {"Show overview of all pages", "view-pages-overview"},
      {"Print", "printer"},
      {"Page setup", "page-setup"},
  };
  for (QAction *action : preview.findChildren<QAction *>())
    for (const auto &[caption, picture] : pictures)
      if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", caption)) {
        QIcon icon;
        for (const int size : {24, 32})
          icon.addFile(QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/%1-%2.png")
                           .arg(QLatin1String(picture))
                           .arg(size),
                       QSize(size, size));
        action->setIcon(icon);
      }
}

/// Opens the preview wide enough for its whole tool bar, as far as the screen allows: at a large
/// scale its own size would hide the last buttons, Print among them, behind the bar's overflow.
void fitToToolBar(QPrintPreviewDialog &preview) {
  auto *bar = preview.findChild<QToolBar *>();
  const QScreen *screen = preview.parentWidget() ? preview.parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (!bar || !screen) return;
  const QRect room = screen->availableGeometry();
  const int frame = 2 * preview.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 16;
  // On a screen too narrow even so, the buttons this sheet has no use for give way first: it is
  // made for A4 portrait, and its page is set up already.
  if (bar->sizeHint().width() + frame > room.width() * 95 / 100)
    for (const char *caption : {"Portrait", "Landscape", "Page setup"})
      for (QAction *action : preview.findChildren<QAction *>())
        if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", caption)) action->setVisible(false);
  preview.adjustSize();
  const QSize wanted(bar->sizeHint().width() + frame, room.height() * 9 / 10);
  preview.resize(wanted.boundedTo(room.size() * 95 / 100).expandedTo(preview.size().boundedTo(room.size())));
}

} // namespace
} // namespace zelmora::preview

extern "C" Q_DECL_EXPORT void zelmoraShowPreview(QWidget *parent, const zelmora::preview::Sheet &sheet) {
  using namespace zelmora::preview;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageLayout(sheet.page);
  printer.setDocName(sheet.name);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setObjectName(QStringLiteral("PrintPreview"));
  sheet.dress(preview);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [&sheet](QPrinter *target) { sheet.paint(*target); });

  // Print opens the program's own print window in place of Qt's dialog, which would ask the
  // server from this thread. (Were Qt's caption for Print ever not found, its own Print would
  // stay, and its dialog would offer the PDF file alone.)
  if (QAction *print = printActionOf(preview)) {
    QObject::disconnect(print, &QAction::triggered, &preview, nullptr);
    QObject::connect(print, &QAction::triggered, &preview, [&preview, &sheet] {
      if (sheet.print(preview)) preview.accept();
    });
  }
  ownToolBarIcons(preview);
  // The look switches while the preview is open, too.
  sheet.addSwitchKey(preview);
  fitToToolBar(preview);
  preview.exec();
}
