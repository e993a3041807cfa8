#pragma once
// The subject sheet Form5 and the job sheet Form6.

#include "core/choice_sheet.h"
#include "ui/screen_window.h"

#include <array>
#include <vector>

namespace zelmora::ui {

class Cell;
class FaceButton;

enum class SheetKind { Subjects, Jobs };

/// A choice sheet screen: four framed groups of push-like boxes, five counters, next and back.
/// Every click goes to the sheet's counting rule; the screen only shows what the rule answers.
class ChoiceSheetScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ChoiceSheetScreen)
public:
  ChoiceSheetScreen(Screen which, SheetKind kind, ChoiceSheet &sheet);

  /// Shows the sheet as the record holds it: every box and the five counters.
  void shownByFlow() override;

private slots:
  void nextClicked();
  void backClicked();

private:
  /// A box switched, whichever way: the sheet's rule decides, unless the sheet already holds it.
  void boxToggled(Quadrant group, int item, bool on);
  void boxClicked(Quadrant group, int item);
  void showBoxes();
  void showCounters();

  ChoiceSheet &m_sheet;
  std::array<std::vector<FaceButton *>, 4> m_boxes; // by group A..D, then item index
  std::array<Cell *, 4> m_counters{}; // Aa, Bb, Cc, Dd
  Cell *m_total = nullptr;
};

} // namespace zelmora::ui
