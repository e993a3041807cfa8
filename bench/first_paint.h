#pragma once
// Ends a benchmark program right after a window's first paint.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace zelmora::bench {

/// Watches every object for its first paint event and quits right after it has been handled.
/// At that moment, when the picture has been painted and handed to the window system, it
/// prints the monotonic clock ("first_paint_monotonic SECONDS"), so that the runner can tell
/// the time to the first picture apart from the time the program takes to end.
class QuitOnFirstPaint final : public QObject {
public:
  explicit QuitOnFirstPaint(QString windowName) : m_windowName(std::move(windowName)) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (!m_seen && event->type() == QEvent::Paint && watched->objectName() == m_windowName) {
      m_seen = true;
      QTimer::singleShot(0, qApp, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first_paint_monotonic %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

private:
  QString m_windowName;
  bool m_seen = false;
};

} // namespace zelmora::bench
