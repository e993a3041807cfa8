#pragma once
// The print server, asked away from the screens.

#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>

namespace zelmora::ui {

/// Whether the print server answers. A server that accepts a connection and then says nothing (a
/// school's print server when it is down) holds whoever asks it inside the printing library for a
/// minute or more per try. So the server is asked on a thread of its own, with a time limit, and
/// the screens' thread talks to it only after it has answered.
class PrintServer final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(PrintServer)

public:
  enum class State {
    NotAsked, ///< before the first question
    Asking, ///< a question is out
    Answered, ///< the server answered, or nothing listens there (the library then fails at once)
    Silent, ///< no answer within the time limit
  };

  /// The one print server of the program (it belongs to the application object).
  static PrintServer &instance();

  /// Asks the server afresh, unless a question is still out; settled() follows.
  void ask();
  State state() const { return m_state; }

  /// Lets the calling thread's printing library reach the print server, or sends its questions to
  /// a place where nothing listens, so that they fail at once. The library keeps the server's
  /// address per thread: the screens' thread stays away while the asking thread asks.
  static void reachFromThisThread(bool reach);

signals:
  /// The question put by ask() has its outcome: state() is Answered or Silent.
  void settled();

private:
  explicit PrintServer(QObject *parent);
  void look();

  /// What the asking thread reports; shared, as the thread may outlive a question given up on.
  struct Report {
    std::atomic<bool> done{false};
    std::atomic<bool> answered{false};
  };

  State m_state = State::NotAsked;
  std::shared_ptr<Report> m_report;
  QTimer m_poll;
  QTimer m_deadline;
};

} // namespace zelmora::ui
