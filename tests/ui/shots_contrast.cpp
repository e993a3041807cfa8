// Scenes in high contrast: the telling states of every kind of screen and of a message box, each
// picture named as its normal one with "hc-" before it. (The print preview shows today's date on
// its page, so it is measured in tst_contrast rather than kept as a picture.)

#include "screenshots.h"

#include "ui/look.h"
#include "ui/screen_window.h"

#include <initializer_list>

using zelmora::ui::Screen;
namespace contrast = zelmora::ui::contrast;

namespace {

/// High contrast for as long as it lives, whatever happens in between.
struct HighContrast {
  HighContrast() { contrast::setHigh(true); }
  ~HighContrast() { contrast::setHigh(false); }
  HighContrast(const HighContrast &) = delete;
  HighContrast &operator=(const HighContrast &) = delete;
};

/// Runs the scenes `names` in high contrast, each on a fresh flow at the zoom of `flow`.
void inHighContrast(const zelmora::ui::ScreenFlow &flow, zelmora::shots::Shooter &shooter,
                    std::initializer_list<const char *> names) {
  const HighContrast high;
  zelmora::shots::Shooter renamed([&shooter](const QString &picture, const QImage &image) {
    shooter.save(image, QStringLiteral("hc-") + picture);
  });
  for (const char *name : names)
    for (const auto &[sceneName, scene] : zelmora::shots::scenes())
      if (sceneName == QLatin1String(name)) zelmora::shots::runScene(scene, renamed, flow.zoom());
}

} // namespace

ZELMORA_SCENE("hc-framing") {
  inHighContrast(flow, shooter, {"framing-credits", "framing-instructions", "framing-farewell"});
}

ZELMORA_SCENE("hc-statement-tests") {
  inHighContrast(flow, shooter, {"statement-a-first", "statement-a-marked", "statement-c-answered"});
}

ZELMORA_SCENE("hc-sheets") { inHighContrast(flow, shooter, {"sheets-subjects-ten", "sheets-jobs-limit"}); }

ZELMORA_SCENE("hc-wishes-and-considerations") {
  inHighContrast(flow, shooter, {"wishes-few", "wishes-delete-question", "considerations-answered"});
}

ZELMORA_SCENE("hc-results") {
  inHighContrast(flow, shooter, {"summary-A", "summary-grid-keyboard", "summary-long-wishes", "three-quadrant-ABC"});
}
