// Zelmora: a wizard that helps a secondary-school student choose a university specialisation.

#include "ui/application.h"
#include "ui/contrast.h"
#include "ui/desktop_preferences.h"
#include "ui/screen_flow.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  zelmora::ui::chooseWindowSystem();
  QApplication app(argc, argv);
  zelmora::ui::setUpApplication(app);
  // High contrast and calm motion where the desktop asks for them.
  zelmora::ui::contrast::follow(zelmora::ui::readDesktopPreferences());
  zelmora::ui::ScreenFlow flow;
  QObject::connect(&flow, &zelmora::ui::ScreenFlow::ended, &app, [] { QCoreApplication::exit(0); });
  flow.start();
  return QApplication::exec();
}
