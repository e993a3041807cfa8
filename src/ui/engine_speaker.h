#pragma once
// The speaker the program speaks through: the speech module, loaded and started on a thread of
// its own when the read-aloud mode first speaks.

#include "ui/speaker.h"

#include <QStringList>

class QThread;

namespace zelmora::ui {

class SpeechWorker;

/// Speaks through the speech module (speech-dispatcher). Nothing is loaded and no thread runs
/// until the first thing to say; then the module is loaded and the engine made on a worker thread
/// (seconds, on a busy speech service), and nothing here ever waits for it.
class EngineSpeaker final : public Speaker {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(EngineSpeaker)
public:
  /// Looks for the module in `moduleFiles`, in order; by default beside the program (the build
  /// folder) and in the program's own library folder (installed).
  explicit EngineSpeaker(QStringList moduleFiles = defaultModuleFiles());
  ~EngineSpeaker() override;

  static QStringList defaultModuleFiles();

  void enqueue(const QString &text) override;
  void stop() override;
  void setRate(double rate) override;

  /// Whether the module was loaded (by this run, at some point).
  bool started() const { return m_thread != nullptr; }

private:
  void start();

  QStringList m_moduleFiles;
  QThread *m_thread = nullptr;
  SpeechWorker *m_worker = nullptr;
};

} // namespace zelmora::ui
