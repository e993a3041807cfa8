#pragma once
// Ends a benchmark program right after a window's first paint.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace zelmora::bench {

/// Watches every object for its first paint event and quits right after it has been handled.
class QuitOnFirstPaint final : public QObject {
public:
  explicit QuitOnFirstPaint(QString windowName) : m_windowName(std::move(windowName)) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (!m_seen && event->type() == QEvent::Paint && watched->objectName() == m_windowName) {
      m_seen = true;
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return false;
  }

private:
  QString m_windowName;
  bool m_seen = false;
};

} // namespace zelmora::bench
