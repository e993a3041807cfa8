// Scenes of the framing screens: credits, instructions and farewell.

#include "screenshots.h"

#include "ui/screen_window.h"

using zelmora::ui::Screen;

ZELMORA_SCENE("framing-credits") {
  // The credits are saved right after start(), with no jump, from the screen start() has built.
  flow.start();
  shooter.save(flow.screen(Screen::Form10), QStringLiteral("form10-credits"));
}

ZELMORA_SCENE("framing-instructions") {
  // The run is started as in the credits scene before jumping on; the farewell scene below jumps
  // without starting.
  flow.start();
  flow.jumpTo(Screen::Form15);
  shooter.save(flow.screen(Screen::Form15), QStringLiteral("form15-instructions"));
}

ZELMORA_SCENE("framing-farewell") {
  flow.jumpTo(Screen::Form16);
  shooter.save(flow.screen(Screen::Form16), QStringLiteral("form16-farewell"));
}
