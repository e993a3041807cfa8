#pragma once
// The names of the sixteen screens, shared by the flow and the screens themselves.

#include <QString>

namespace zelmora::ui {

/// The sixteen screens, by their form names (each window's objectName), and the same screens by
/// role, for code that reads in the order of a run.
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
  Form16,

  Credits = Form10,
  Instructions = Form15,
  TestA = Form1,
  TestB = Form2,
  TestC = Form3,
  TestD = Form4,
  Subjects = Form5,
  Jobs = Form6,
  Wishes = Form8,
  Summary = Form7,
  ResultAbc = Form11,
  ResultAbd = Form12,
  ResultAcd = Form13,
  ResultBcd = Form14,
  Considerations = Form9,
  Farewell = Form16,
};

/// "Form1" .. "Form16": the screen window's objectName.
QString screenName(Screen screen);

} // namespace zelmora::ui
