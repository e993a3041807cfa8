#pragma once
// The subject sheet Form5 and the job sheet Form6.

#include "ui/screen_window.h"

namespace zelmora::ui {

enum class SheetKind { Subjects, Jobs };

/// A choice sheet screen.
class ChoiceSheetScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ChoiceSheetScreen)
public:
  ChoiceSheetScreen(ScreenFlow &flow, SheetKind kind);
};

} // namespace zelmora::ui
