// Scenes of the considerations screen: as it opens, and with some answers.

#include "screenshots.h"

#include "ui/screen_window.h"

#include <QComboBox>

using zelmora::ui::Screen;

// The considerations screen as it first opens, saved with nothing chosen in any of its combo
// boxes.
ZELMORA_SCENE("considerations-open") {
  flow.jumpTo(Screen::Form9);
  shooter.save(flow.screen(Screen::Form9), QStringLiteral("form9-considerations"));
}

ZELMORA_SCENE("considerations-answered") {
  flow.jumpTo(Screen::Form9);
  QWidget *screen = flow.screen(Screen::Form9);
  // Only combos 0, 2 and 4 are answered. Combos 0 and 2 are set by list index, and combo 4 by
  // typed text through its edit field. The odd-numbered combos stay empty beside them.
  screen->findChild<QComboBox *>(QStringLiteral("Combo1(0)"))->setCurrentIndex(0);
  screen->findChild<QComboBox *>(QStringLiteral("Combo1(2)"))->setCurrentIndex(1);
  screen->findChild<QComboBox *>(QStringLiteral("Combo1(4)"))->setEditText(QString::fromUtf8("ربما"));
  shooter.save(screen, QStringLiteral("form9-considerations-answered"));
}
