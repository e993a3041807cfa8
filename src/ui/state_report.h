#pragma once
// What the keyboard changed, written out for a test that drives the real program from outside.

namespace zelmora::ui {

class ScreenFlow;

/// Writes one line of JSON to standard output each time a key is released in any window, the
/// active window changes or the flow shows a screen: the screen shown and the active window, the
/// zoom, the control in focus, an open message box's text, the look, the ticked boxes, the totals
/// and counters, and the wishes. Nothing is read and nothing else is written. Only main turns it
/// on, and only when ZELMORA_TEST_REPORT is 1: a test's window into the program, never the
/// student's.
void reportStateForTests(ScreenFlow &flow);

} // namespace zelmora::ui
