#pragma once
// What the read-aloud mode speaks through: the speech engine, or a recording in tests.

#include <QObject>
#include <QString>

namespace zelmora::ui {

/// Says texts aloud, one after the other. Never blocks: an engine slow to start says them later,
/// and one that cannot speak says so once, through unavailable().
class Speaker : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(Speaker)
public:
  using QObject::QObject;
  ~Speaker() override = default;

  /// Says `text` after whatever is being said and waits.
  virtual void enqueue(const QString &text) = 0;
  /// Stops what is being said and drops what waits.
  virtual void stop() = 0;
  /// The speed from -1 (the slowest the engine allows) to 1 (the fastest); 0 is its own.
  virtual void setRate(double rate) = 0;

signals:
  /// There is no speech service or no sound device: nothing said will be heard.
  void unavailable();
};

} // namespace zelmora::ui
