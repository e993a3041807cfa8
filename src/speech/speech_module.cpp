// The speech module: Qt's speech engine (speech-dispatcher on Linux) behind the program's own
// small interface. Built as a library of its own, loaded when the read-aloud mode first speaks:
// linked into the program, Qt's speech library and what it needs would load at every start.

#include "ui/speech_module.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

#include <memory>

namespace zelmora::speech {
namespace {

class QtEngine final : public Engine {
public:
  explicit QtEngine(const StateChanged &changed)
      : m_speech(QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")) ? QStringLiteral("speechd")
                                                                                       : QString()) {
    QObject::connect(&m_speech, &QTextToSpeech::stateChanged, [changed](QTextToSpeech::State state) {
      switch (state) {
      case QTextToSpeech::Ready: changed(EngineState::Ready); break;
      case QTextToSpeech::Speaking:
      case QTextToSpeech::Paused: changed(EngineState::Speaking); break;
      case QTextToSpeech::Error: changed(EngineState::Failed); break;
      }
    });
    if (!failed()) m_speech.setLocale(QLocale(QLocale::Arabic));
  }

  bool failed() const { return m_speech.state() == QTextToSpeech::Error || m_speech.engine().isEmpty(); }

  QStringList voices() const override {
    QStringList names;
    for (const QVoice &voice : m_speech.availableVoices()) names << voice.name();
    return names;
  }
  void useVoice(const QString &name) override {
    for (const QVoice &voice : m_speech.availableVoices())
      if (voice.name() == name) {
        m_speech.setVoice(voice);
        return;
      }
  }
  void say(const QString &text) override { m_speech.say(text); }
  void stop() override { m_speech.stop(); }
  void setRate(double rate) override { m_speech.setRate(rate); }

private:
  QTextToSpeech m_speech;
};

} // namespace
} // namespace zelmora::speech

extern "C" Q_DECL_EXPORT zelmora::speech::Engine *
zelmoraMakeSpeechEngine(const zelmora::speech::StateChanged &changed) {
  auto engine = std::make_unique<zelmora::speech::QtEngine>(changed);
  return engine->failed() ? nullptr : engine.release();
}
