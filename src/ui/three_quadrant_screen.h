#pragma once
// The three-quadrant result screens Form11 to Form14.

#include "core/result.h"
#include "ui/screen_window.h"

#include <array>

class QTimer;

namespace zelmora::ui {

class Cell;
class ResultCell;
class WishesBox;

/// The result screen of a three-letter code.
class ThreeQuadrantResultScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ThreeQuadrantResultScreen)
public:
  ThreeQuadrantResultScreen(ScreenFlow &flow, ThreeQuadrantScreen code);

  static constexpr int kCells = 72;

private slots:
  void timer1Tick();

private:
  QTimer *m_timer1 = nullptr;
  Cell *m_hint = nullptr;
  WishesBox *m_wishes = nullptr;
  std::array<ResultCell *, kCells> m_cells{};
};

} // namespace zelmora::ui
