#pragma once
// The print server, asked away from the screens.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace zelmora::ui {

/// A printer the print server offers, as it stood when it was asked.
struct Printer {
  enum class State {
    Ready, ///< takes jobs and prints them
    Paused, ///< takes jobs and holds them until someone starts it again
    Refusing, ///< takes no job
  };
  QString name;
  State state = State::Ready;
  bool isDefault = false;
};

/// What became of a sheet sent to a printer. Only Sent and Waiting mean the server took it.
enum class JobOutcome {
  Sent, ///< the server took the job and is printing it, or has printed it
  Waiting, ///< the server took the job, but the printer is paused: it waits there
  Refused, ///< the printer takes no job, or the server turned this one down
  Gone, ///< no such printer (any more)
  Stopped, ///< taken, then stopped or cancelled before it printed
  Silent, ///< the server did not answer in time, or nothing listens where it should be
};

/// How long the printing library waits on one exchange with the print server before it gives up,
/// and how long the screens wait on a question whatever the asking thread is doing (a name lookup,
/// which no time limit of the library covers).
struct PrintLimits {
  std::chrono::milliseconds libraryWait{2000};
  std::chrono::milliseconds question{4000};
};

/// The print server. A server that accepts a connection and then says nothing (a school's print
/// server when it is down) holds whoever asks it inside the printing library for a minute or more
/// per try. So everything that reaches the server (the list of printers, a job, the job's state)
/// runs on one thread of this object's own, each exchange with a time limit, and the screens
/// learn the outcome from a signal: the screens' thread never waits on the server.
class PrintServer final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(PrintServer)

public:
  enum class State {
    NotAsked, ///< before the first question
    Asking, ///< a question is out
    Answered, ///< the server answered: printers() is its list
    Absent, ///< nothing listens where the server should be
    Silent, ///< no answer within the time limit
  };

  explicit PrintServer(QObject *parent, PrintLimits limits = {});
  /// Stops the thread's exchange where it stands and waits for the thread to end.
  ~PrintServer() override;

  /// The one print server of the program (it belongs to the application object).
  static PrintServer &instance();

  /// Asks the server for its printers afresh, unless a question is still out; settled() follows.
  void ask();
  State state() const { return m_state; }
  /// The printers as the server last listed them (empty unless state() is Answered).
  const QList<Printer> &printers() const { return m_printers; }

  /// Sends `pdf` to `printer` as one job, and follows it for a moment; jobSettled() follows. A
  /// job still out is not doubled: this does nothing then.
  void send(const QString &printer, const QByteArray &pdf);
  bool sending() const { return m_jobAsked != m_jobSettledAt; }

  /// Lets the calling thread's printing library reach the print server, or sends its questions to
  /// a place where nothing listens, so that they fail at once. The library keeps the server's
  /// address per thread: the screens' thread stays away, while this object's thread asks.
  static void reachFromThisThread(bool reach);

signals:
  /// The question put by ask() has its outcome: state() is Answered, Absent or Silent.
  void settled();
  /// The job put by send() has its outcome.
  void jobSettled(zelmora::ui::JobOutcome outcome, const QString &printer);

private:
  struct Listing;
  void run(std::function<void()> task);
  void listingArrived(quint64 question, const Listing &listing);
  void questionTimedOut();
  void jobTaken(quint64 job);
  void jobArrived(quint64 job, zelmora::ui::JobOutcome outcome);
  void jobTimedOut();

  PrintLimits m_limits;
  State m_state = State::NotAsked;
  QList<Printer> m_printers;
  quint64 m_question = 0; // the question out, or the last one settled
  quint64 m_jobAsked = 0, m_jobSettledAt = 0;
  QString m_jobPrinter;
  bool m_jobTaken = false; // the server took the job out: it is only followed now
  QTimer m_questionLimit, m_jobLimit;

  // The thread and its work: one thread for the object's life, whatever the server does.
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::function<void()>> m_tasks;
  bool m_ending = false;
  std::atomic<bool> m_stop{false}; // read by the library's waits: the object ends
  std::thread m_thread;
};

} // namespace zelmora::ui
