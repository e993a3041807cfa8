#pragma once
// The screens that frame a run: credits (Form10), instructions (Form15) and farewell (Form16).

#include "ui/screen_window.h"

class QTimer;

namespace zelmora::ui {

/// The credits screen, shown at start; gives way to the instructions after 1200 ms. The first screen
/// of every run: its window is on the screen before its controls are built, at its first showing,
/// so that the window shows while the program's fonts are still being loaded.
class CreditsScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(CreditsScreen)
public:
  CreditsScreen();
  void shownByFlow() override;
  void programEnded() override;

private slots:
  void timerTick();

private:
  QTimer *m_timer = nullptr;
  bool m_built = false;
};

/// The instructions screen; "ابدأ" opens test A.
class InstructionsScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(InstructionsScreen)
public:
  InstructionsScreen();

  void shownByFlow() override;

private:
  QWidget *m_start = nullptr;
};

/// The farewell screen; ends the program 1400 ms after it shows.
class FarewellScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(FarewellScreen)
public:
  FarewellScreen();
  void programEnded() override;

private slots:
  void timerTick();

private:
  QTimer *m_timer = nullptr;
};

} // namespace zelmora::ui
