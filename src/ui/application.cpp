#include "ui/application.h"

#include "ui/contrast.h"
#include "ui/look.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QStyleFactory>
#include <QTranslator>

namespace zelmora::ui {

namespace {

/// The application icon, in the sizes window managers ask for. Each picture is read as PNG and
/// nothing else: left to guess, the reader would first load and ask every image plugin installed.
QIcon applicationIcon() {
  QIcon icon;
  for (const int side : {16, 24, 32, 48, 64}) {
    QImageReader reader(QStringLiteral(":/icons/%1-%2.png").arg(QString::fromLatin1(kApplicationId)).arg(side), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

/// Qt's own Arabic words for its standard buttons (نعم, لا, موافق), whatever the desktop's
/// language: every box of the program asks in Arabic. Without the translation installed the
/// buttons stay in English and the program runs on.
void installArabicStandardButtons(QApplication &app) {
  auto *translator = new QTranslator(&app);
  if (translator->load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

} // namespace

void setUpApplication(QApplication &app) {
  // Fusion, which draws strong rims and focus frames in high contrast.
  QApplication::setStyle(contrast::makeStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
  // The desktop's colour scheme stops here: every part of the program takes Fusion's own colours.
  QApplication::setPalette(colour::standardPalette());
  QApplication::setLayoutDirection(Qt::RightToLeft);
  QApplication::setApplicationName(QStringLiteral("Zelmora"));
  // The desktop matches our windows to the installed desktop entry by this id (Wayland app id).
  QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  // Every screen is a top-level window and takes this icon, in the sizes window managers ask for.
  QApplication::setWindowIcon(applicationIcon());
  // Closing any window ends the program through the flow, which also hides the rest.
  app.setQuitOnLastWindowClosed(false);
  registerFontSubstitutions();
  // Not the desktop's default font, which differs from one desktop to the next.
  QApplication::setFont(defaultFont());
  installArabicStandardButtons(app);
}

} // namespace zelmora::ui
