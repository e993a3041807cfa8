// Scenes of the help window F1 opens, over test A.

#include "screenshots.h"

#include "ui/help_window.h"
#include "ui/look.h"
#include "ui/screen_window.h"

#include <QApplication>
#include <QTimer>

using zelmora::ui::Screen;

namespace {
/// Opens the help over test A as F1 does, keeps its picture as `name`, and closes it.
void shootHelp(zelmora::ui::ScreenFlow &flow, zelmora::shots::Shooter &shooter, const QString &name) {
  flow.jumpTo(Screen::Form1);
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto *help = qobject_cast<zelmora::ui::HelpWindow *>(QApplication::activeModalWidget());
    if (!help) return;
    poll.stop();
    shooter.save(help, name);
    help->accept();
  });
  poll.start();
  zelmora::ui::showHelp(flow.screen(Screen::Form1));
}
} // namespace

ZELMORA_SCENE("help") { shootHelp(flow, shooter, QStringLiteral("help")); }

ZELMORA_SCENE("hc-help") {
  zelmora::ui::contrast::setHigh(true);
  shootHelp(flow, shooter, QStringLiteral("hc-help"));
  zelmora::ui::contrast::setHigh(false);
}
