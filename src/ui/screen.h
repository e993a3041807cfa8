#pragma once
// The names of the sixteen screens, shared by the flow and the screens themselves.

#include <QString>

namespace zelmora::ui {

/// The sixteen screens, by their form names.
enum class Screen {
  Form1,
  Form2,
  Form3,
  Form4,
  Form5,
  Form6,
  Form7,
  Form8,
  Form9,
  Form10,
  Form11,
  Form12,
  Form13,
  Form14,
  Form15,
  Form16
};

/// "Form1" .. "Form16": the screen window's objectName.
QString screenName(Screen screen);

} // namespace zelmora::ui
