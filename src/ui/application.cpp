#include "ui/application.h"

#include "ui/look.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

namespace zelmora::ui {

void setUpApplication(QApplication &app) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setLayoutDirection(Qt::RightToLeft);
  QApplication::setApplicationName(QStringLiteral("Zelmora"));
  // The desktop matches our windows to the installed desktop entry by this id (Wayland app id).
  QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  // Every screen is a top-level window and takes this icon; drawing it needs Qt's SVG plugins.
  QApplication::setWindowIcon(
      QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(kApplicationId))));
  // Closing any window ends the program through the flow, which also hides the rest.
  app.setQuitOnLastWindowClosed(false);
  registerFontSubstitutions();
}

} // namespace zelmora::ui
