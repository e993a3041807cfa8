#pragma once
// The screens that frame a run: credits (Form10), instructions (Form15) and farewell (Form16).

#include "ui/screen_window.h"

class QTimer;

namespace zelmora::ui {

/// The credits screen, shown at start; gives way to the instructions after 1200 ms.
class CreditsScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(CreditsScreen)
public:
  explicit CreditsScreen(ScreenFlow &flow);

private slots:
  void timer1Tick();

private:
  QTimer *m_timer1;
};

/// The instructions screen; "ابدأ" opens test A.
class InstructionsScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(InstructionsScreen)
public:
  explicit InstructionsScreen(ScreenFlow &flow);

  void shownByFlow() override;

private slots:
  void command1Click();

private:
  QWidget *m_start;
};

/// The farewell screen; ends the program 1400 ms after it shows.
class FarewellScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(FarewellScreen)
public:
  explicit FarewellScreen(ScreenFlow &flow);

private slots:
  void timer1Tick();

private:
  QTimer *m_timer1;
};

} // namespace zelmora::ui
