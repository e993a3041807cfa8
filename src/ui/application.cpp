#include "ui/application.h"

#include "ui/look.h"

#include <QApplication>
#include <QStyleFactory>

namespace zelmora::ui {

void setUpApplication(QApplication &app) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setLayoutDirection(Qt::RightToLeft);
  QApplication::setApplicationName(QStringLiteral("Zelmora"));
  // Closing any window ends the program through the flow, which also hides the rest.
  app.setQuitOnLastWindowClosed(false);
  registerFontSubstitutions();
}

} // namespace zelmora::ui
