#pragma once
// Between the program and its speech module, which alone links Qt's speech library and is
// loaded only when the read-aloud mode first speaks. Qt Core only: the module includes it too.

#include <QString>
#include <QStringList>

#include <functional>

namespace zelmora::speech {

/// What the engine is doing, as the module tells it.
enum class EngineState { Ready, Speaking, Failed };

/// The speech engine inside the module. Made, used and destroyed on one thread (not the screens').
class Engine {
public:
  Engine() = default;
  Engine(const Engine &) = delete;
  Engine &operator=(const Engine &) = delete;
  virtual ~Engine() = default;

  /// The names of the Arabic voices the engine has.
  virtual QStringList voices() const = 0;
  virtual void useVoice(const QString &name) = 0;
  /// Starts saying `text`, in place of anything said before.
  virtual void say(const QString &text) = 0;
  virtual void stop() = 0;
  /// -1 to 1, as the engine takes it.
  virtual void setRate(double rate) = 0;
};

/// Called on the engine's thread whenever its state changes.
using StateChanged = std::function<void(EngineState)>;
/// The module's one entry point, resolved by the name kMakeEngine: makes the engine on the calling
/// thread, which may take seconds; nullptr when no speech service is there.
using MakeEngine = Engine *(*)(const StateChanged &changed);
inline constexpr const char *kMakeEngine = "zelmoraMakeSpeechEngine";

/// The voice to speak Arabic with, of `voices` (names): an MBROLA Arabic voice where one is
/// installed, whose recorded sounds read far more naturally; else espeak-ng's own "Arabic"; else
/// the first. Empty when there is none.
QString bestVoice(const QStringList &voices);

} // namespace zelmora::speech
