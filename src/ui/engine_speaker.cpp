#include "ui/engine_speaker.h"

#include "ui/module_files.h"
#include "ui/speech_module.h"

#include <QDeadlineTimer>
#include <QLibrary>
#include <QThread>
#include <QTimer>

#include <deque>
#include <memory>

namespace zelmora::speech {

QString bestVoice(const QStringList &voices) {
  for (const QString &voice : voices)
    if (voice.contains(QLatin1String("mbrola"), Qt::CaseInsensitive) ||
        voice.startsWith(QLatin1String("mb-ar"), Qt::CaseInsensitive) ||
        voice.compare(QLatin1String("ar1"), Qt::CaseInsensitive) == 0 ||
        voice.compare(QLatin1String("ar2"), Qt::CaseInsensitive) == 0)
      return voice;
  for (const QString &voice : voices)
    if (voice.compare(QLatin1String("Arabic"), Qt::CaseInsensitive) == 0) return voice;
  return voices.isEmpty() ? QString() : voices.front();
}

} // namespace zelmora::speech

namespace zelmora::ui {

/// Lives on the speaker's thread: loads the module, makes the engine, says one text after the
/// other. Every function runs on that thread.
class SpeechWorker final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(SpeechWorker)
public:
  explicit SpeechWorker(QStringList moduleFiles) : m_moduleFiles(std::move(moduleFiles)) {}
  ~SpeechWorker() override = default; // the engine goes first, on this thread

  void begin() {
    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, [this] { fail(); });
    speech::MakeEngine make = nullptr;
    for (const QString &file : m_moduleFiles) {
      m_library.setFileName(file);
      if (m_library.load()) {
        make = reinterpret_cast<speech::MakeEngine>(m_library.resolve(speech::kMakeEngine));
        if (make) break;
      }
    }
    if (make)
      m_engine.reset(make([this](speech::EngineState state) {
        // From the engine, on this thread, or on the speech library's own: queued to this thread.
        QMetaObject::invokeMethod(
            this, [this, state] { changed(state); }, Qt::QueuedConnection);
      }));
    if (!m_engine) {
      fail();
      return;
    }
    m_engine->useVoice(speech::bestVoice(m_engine->voices()));
    m_engine->setRate(m_rate);
    speakNext();
  }

  void enqueue(const QString &text) {
    if (m_failed) return;
    m_waiting.push_back(text);
    if (!m_speaking) speakNext();
  }
  void stop() {
    m_waiting.clear();
    if (m_engine && m_speaking) m_engine->stop();
    m_speaking = false;
    m_watchdog->stop();
  }
  void setRate(double rate) {
    m_rate = rate;
    if (m_engine) m_engine->setRate(rate);
  }

signals:
  void unavailable();

private:
  void speakNext() {
    if (!m_engine || m_failed || m_waiting.empty()) return;
    const QString text = m_waiting.front();
    m_waiting.pop_front();
    m_speaking = true;
    m_engine->say(text);
    // With no sound device the engine says it is speaking and never comes back, and raises no
    // error: far longer than the slowest voice could take (about a sixth of a second a letter at
    // the slowest, after the service has started its voice) means nothing is heard.
    m_watchdog->start(std::chrono::milliseconds(5000 + 250 * text.size()));
  }
  void changed(speech::EngineState state) {
    if (state == speech::EngineState::Failed) {
      fail();
    } else if (state == speech::EngineState::Ready && m_speaking) {
      m_speaking = false;
      m_watchdog->stop();
      speakNext();
    }
  }
  void fail() {
    if (m_failed) return;
    m_failed = true;
    m_waiting.clear();
    m_watchdog->stop();
    emit unavailable();
  }

  QStringList m_moduleFiles;
  QLibrary m_library; // never unloaded: the engine's code stays until the program ends
  std::unique_ptr<speech::Engine> m_engine;
  std::deque<QString> m_waiting;
  QTimer *m_watchdog = nullptr;
  double m_rate = 0;
  bool m_speaking = false;
  bool m_failed = false;
};

EngineSpeaker::EngineSpeaker(QStringList moduleFiles) : m_moduleFiles(std::move(moduleFiles)) {}

EngineSpeaker::~EngineSpeaker() {
  if (!m_thread) return;
  m_thread->quit();
  // A speech service that is still being asked for its voices may hold the thread for seconds;
  // the windows are gone by now, and the program does not wait longer than that for it.
  if (m_thread->wait(QDeadlineTimer(5000))) {
    delete m_thread;
  } else {
    m_thread->setParent(nullptr); // left to the end of the process
  }
}

QStringList EngineSpeaker::defaultModuleFiles() { return moduleFiles(QStringLiteral("zelmora_speech")); }

void EngineSpeaker::start() {
  if (m_thread) return;
  m_thread = new QThread;
  m_thread->setObjectName(QStringLiteral("speech"));
  m_worker = new SpeechWorker(m_moduleFiles);
  m_worker->moveToThread(m_thread);
  connect(m_thread, &QThread::started, m_worker, &SpeechWorker::begin);
  connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
  connect(m_worker, &SpeechWorker::unavailable, this, &Speaker::unavailable, Qt::QueuedConnection);
  m_thread->start();
}

void EngineSpeaker::enqueue(const QString &text) {
  start();
  QMetaObject::invokeMethod(
      m_worker, [worker = m_worker, text] { worker->enqueue(text); }, Qt::QueuedConnection);
}

void EngineSpeaker::stop() {
  if (!m_thread) return;
  QMetaObject::invokeMethod(
      m_worker, [worker = m_worker] { worker->stop(); }, Qt::QueuedConnection);
}

void EngineSpeaker::setRate(double rate) {
  start();
  QMetaObject::invokeMethod(
      m_worker, [worker = m_worker, rate] { worker->setRate(rate); }, Qt::QueuedConnection);
}

} // namespace zelmora::ui

#include "engine_speaker.moc"
