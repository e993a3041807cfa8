#include "ui/screen_window.h"

#include "content/screen_texts.h"
#include "ui/look.h"

#include <QCloseEvent>

namespace zelmora::ui {

ScreenWindow::ScreenWindow(Screen which) : QWidget(nullptr), m_which(which) {
  // A fixed-size window: the title bar, its menu, minimise and close, and no maximise button
  // that would do nothing.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setObjectName(screenName(which));
  setWindowTitle(qs(content::kProgramTitle));
  setLayoutDirection(Qt::RightToLeft);
  setFixedSize(twips(kClientWidthTwips), twips(kClientHeightTwips));
  QPalette p = palette();
  p.setColor(QPalette::Window, colour::kBackground);
  setPalette(p);
  setAutoFillBackground(true);
}

ScreenWindow::~ScreenWindow() = default;

void ScreenWindow::hideAndRelease() {
  hide();
  // A hidden window would otherwise keep a full-size pixel buffer for the rest of the run;
  // with sixteen screens that is most of the program's memory.
  destroy(true, true);
}

void ScreenWindow::closeEvent(QCloseEvent *event) {
  event->accept();
  emit closed();
}

} // namespace zelmora::ui
