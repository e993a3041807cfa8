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
  // Every screen is a top-level window and takes this icon. The pictures are decoded at once,
  // before the first window shows: the sizes window managers ask for, and no larger.
  QIcon icon;
  for (const int side : {16, 24, 32, 48, 64})
    icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QString::fromLatin1(kApplicationId)).arg(side),
                 QSize(side, side));
  QApplication::setWindowIcon(icon);
  // Closing any window ends the program through the flow, which also hides the rest.
  app.setQuitOnLastWindowClosed(false);
  registerFontSubstitutions();
}

} // namespace zelmora::ui
