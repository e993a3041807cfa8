// Zelmora: a wizard that helps a secondary-school student choose a university specialisation.

#include "ui/application.h"
#include "ui/screen_flow.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  zelmora::ui::setUpApplication(app);
  zelmora::ui::ScreenFlow flow;
  flow.start();
  return QApplication::exec();
}
