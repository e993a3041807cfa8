#pragma once
// The window every screen is: fixed client area, caption "Zelmora", right to left, its background.

#include "ui/screen_flow.h"

#include <QWidget>

namespace zelmora::ui {

/// Base of every screen. Built at its first showing, hidden (never destroyed) when left.
class ScreenWindow : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ScreenWindow)
public:
  ScreenWindow(ScreenFlow &flow, Screen which);
  ~ScreenWindow() override;

  Screen which() const { return m_which; }

  /// Runs every time the flow shows this screen (after the first-time build).
  virtual void shownByFlow() {}

  /// Hides the screen and gives back its window-system surface and pixel buffer; every control
  /// and answer stays, and the next show makes a new surface.
  void hideAndRelease();

protected:
  ScreenFlow &flow() const { return m_flow; }
  void closeEvent(QCloseEvent *event) override;

private:
  ScreenFlow &m_flow;
  Screen m_which;
};

} // namespace zelmora::ui
