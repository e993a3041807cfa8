#pragma once
// Which message boxes a test is ready for. A test that answers boxes says so for as long as it
// waits for them; a box that opens while nothing waits fails the test (ui_test_support.h).

#include <QtGlobal>

namespace zelmora::test {

/// How many answerers wait for a message box just now.
inline int &boxesAwaited() {
  static int awaited = 0;
  return awaited;
}

/// While it lives, the message boxes that open are the test's own to answer.
class ExpectBoxes final {
public:
  ExpectBoxes() { ++boxesAwaited(); }
  ~ExpectBoxes() { --boxesAwaited(); }
  Q_DISABLE_COPY_MOVE(ExpectBoxes)
};

} // namespace zelmora::test
