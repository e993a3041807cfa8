#include "ui/print_server.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPointer>

#include <cups/cups.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

namespace zelmora::ui {

namespace {

using Clock = std::chrono::steady_clock;

// The library looks in this often on its waits, so that a wait gives up on time and ends with the
// object at once.
constexpr double kLookSeconds = 0.1;
// A job is followed this long after the server took it: long enough to see it start, or see it
// held in a paused queue.
constexpr std::chrono::milliseconds kFollowJob{3000};
constexpr std::chrono::milliseconds kFollowStep{150};

// No socket can exist below a device file: connecting there fails at once.
constexpr const char *kNowhere = "/dev/null/print-server";

/// The printing library's functions used here. It is loaded when printing first asks for it, as
/// Qt's own print support loads it: linked in, it and the libraries it needs (TLS, Kerberos,
/// Avahi) would be loaded and relocated before every first screen.
struct Cups {
  decltype(&httpConnect2) connect = nullptr;
  decltype(&cupsServer) server = nullptr;
  decltype(&ippPort) port = nullptr;
  decltype(&cupsEncryption) encryption = nullptr;
  decltype(&httpSetTimeout) setTimeout = nullptr;
  decltype(&httpClose) close = nullptr;
  decltype(&cupsSetServer) setServer = nullptr;
  decltype(&cupsLastError) lastError = nullptr;
  decltype(&cupsGetDests2) getDests = nullptr;
  decltype(&cupsFreeDests) freeDests = nullptr;
  decltype(&cupsGetOption) option = nullptr;
  decltype(&cupsCreateJob) createJob = nullptr;
  decltype(&cupsStartDocument) startDocument = nullptr;
  decltype(&cupsWriteRequestData) writeData = nullptr;
  decltype(&cupsFinishDocument) finishDocument = nullptr;
  decltype(&cupsGetJobs2) getJobs = nullptr;
  decltype(&cupsFreeJobs) freeJobs = nullptr;

  [[nodiscard]] bool complete() const {
    return connect && server && port && encryption && setTimeout && close && setServer && lastError && getDests &&
           freeDests && option && createJob && startDocument && writeData && finishDocument && getJobs && freeJobs;
  }
};

/// The library's functions, all of them or none (the library missing).
const Cups &cups() {
  static const Cups functions = [] {
    QLibrary library(QStringLiteral("cups"), 2);
    Cups found;
    const auto resolve = [&library](auto &function, const char *name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
    };
    resolve(found.connect, "httpConnect2");
    resolve(found.server, "cupsServer");
    resolve(found.port, "ippPort");
    resolve(found.encryption, "cupsEncryption");
    resolve(found.setTimeout, "httpSetTimeout");
    resolve(found.close, "httpClose");
    resolve(found.setServer, "cupsSetServer");
    resolve(found.lastError, "cupsLastError");
    resolve(found.getDests, "cupsGetDests2");
    resolve(found.freeDests, "cupsFreeDests");
    resolve(found.option, "cupsGetOption");
    resolve(found.createJob, "cupsCreateJob");
    resolve(found.startDocument, "cupsStartDocument");
    resolve(found.writeData, "cupsWriteRequestData");
    resolve(found.finishDocument, "cupsFinishDocument");
    resolve(found.getJobs, "cupsGetJobs2");
    resolve(found.freeJobs, "cupsFreeJobs");
    return found.complete() ? found : Cups{};
  }();
  return functions;
}

/// One connection to the server, on the server's thread, each exchange on it given up after the
/// library's wait or as soon as the object ends.
class Connection {
public:
  Connection(const Cups &c, std::chrono::milliseconds wait, const std::atomic<bool> &stop)
      : m_c(c), m_wait(wait), m_stop(stop) {
    // The server as the environment and the settings name it now, not as this thread first read it.
    c.setServer(nullptr);
    m_http =
        c.connect(c.server(), c.port(), nullptr, AF_UNSPEC, c.encryption(), 1, static_cast<int>(wait.count()), nullptr);
    if (m_http) c.setTimeout(m_http, kLookSeconds, &Connection::stillWaiting, this);
  }
  ~Connection() {
    if (m_http) m_c.close(m_http);
  }
  Connection(const Connection &) = delete;
  Connection &operator=(const Connection &) = delete;

  http_t *http() const { return m_http; }
  /// Starts the clock of the next exchange.
  http_t *exchange() {
    m_started = Clock::now();
    return m_http;
  }
  /// Whether an exchange was given up on: the server did not answer.
  bool gaveUp() const { return m_gaveUp; }

private:
  static int stillWaiting(http_t *, void *self) {
    auto *connection = static_cast<Connection *>(self);
    if (!connection->m_stop && Clock::now() - connection->m_started < connection->m_wait) return 1;
    connection->m_gaveUp = true;
    return 0;
  }

  const Cups &m_c;
  std::chrono::milliseconds m_wait;
  const std::atomic<bool> &m_stop;
  http_t *m_http = nullptr;
  Clock::time_point m_started = Clock::now();
  bool m_gaveUp = false;
};

Printer::State stateOf(const Cups &c, const cups_dest_t &d) {
  const char *accepting = c.option("printer-is-accepting-jobs", d.num_options, d.options);
  if (accepting && std::strcmp(accepting, "false") == 0) return Printer::State::Refusing;
  const char *state = c.option("printer-state", d.num_options, d.options);
  if (state && std::atoi(state) == IPP_PSTATE_STOPPED) return Printer::State::Paused;
  return Printer::State::Ready;
}

/// The server's printers, each once (instances of a printer are one printer to the student).
QList<Printer> printersOf(const Cups &c, Connection &connection, bool &answered) {
  cups_dest_t *destinations = nullptr;
  const int count = c.getDests(connection.exchange(), &destinations);
  // An empty list is an answer only when the server gave it (it says "not found" then), not when
  // the connection dropped.
  answered = !connection.gaveUp() && (count > 0 || c.lastError() != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
  QList<Printer> printers;
  for (int i = 0; i < count; ++i) {
    const cups_dest_t &d = destinations[i];
    const QString name = QString::fromUtf8(d.name);
    auto same = [&name](const Printer &p) { return p.name == name; };
    if (auto it = std::find_if(printers.begin(), printers.end(), same); it != printers.end()) {
      it->isDefault = it->isDefault || d.is_default;
      continue;
    }
    printers.append({name, stateOf(c, d), d.is_default != 0});
  }
  c.freeDests(count, destinations);
  return printers;
}

/// What became of job `id` on `printer`, followed a moment.
JobOutcome followJob(const Cups &c, Connection &connection, const QByteArray &printer, int id) {
  const Clock::time_point until = Clock::now() + kFollowJob;
  ipp_jstate_t state = IPP_JSTATE_PENDING;
  for (;;) {
    cups_job_t *jobs = nullptr;
    const int count = c.getJobs(connection.exchange(), &jobs, printer.constData(), 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < count; ++i)
      if (jobs[i].id == id) state = jobs[i].state;
    c.freeJobs(count, jobs);
    // The job was taken: a server that falls silent now leaves it taken.
    if (connection.gaveUp()) return JobOutcome::Sent;
    if (state == IPP_JSTATE_ABORTED || state == IPP_JSTATE_CANCELED) return JobOutcome::Stopped;
    if (state == IPP_JSTATE_PROCESSING || state == IPP_JSTATE_COMPLETED) return JobOutcome::Sent;
    bool answered = false;
    for (const Printer &p : printersOf(c, connection, answered))
      if (p.name == QString::fromUtf8(printer) && p.state == Printer::State::Paused) return JobOutcome::Waiting;
    if (state == IPP_JSTATE_HELD) return JobOutcome::Waiting;
    // Pending behind other jobs: it is in the queue.
    if (Clock::now() >= until) return JobOutcome::Sent;
    std::this_thread::sleep_for(kFollowStep);
  }
}

JobOutcome sendJob(const Cups &c, Connection &connection, const QByteArray &printer, const QByteArray &pdf,
                   const std::function<void()> &taken) {
  // Turned down: by a printer no longer there, or by one there that refuses.
  const auto failed = [&c, &connection, &printer] {
    if (connection.gaveUp() || c.lastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) return JobOutcome::Silent;
    bool answered = false;
    const QList<Printer> printers = printersOf(c, connection, answered);
    if (!answered) return JobOutcome::Silent;
    const bool there = std::any_of(printers.begin(), printers.end(),
                                   [name = QString::fromUtf8(printer)](const Printer &p) { return p.name == name; });
    return there ? JobOutcome::Refused : JobOutcome::Gone;
  };
  const char *title = "Zelmora";
  const int id = c.createJob(connection.exchange(), printer.constData(), title, 0, nullptr);
  if (id <= 0) return failed();
  if (c.startDocument(connection.exchange(), printer.constData(), id, title, CUPS_FORMAT_PDF, 1) !=
      HTTP_STATUS_CONTINUE)
    return failed();
  if (c.writeData(connection.exchange(), pdf.constData(), static_cast<size_t>(pdf.size())) != HTTP_STATUS_CONTINUE)
    return failed();
  if (c.finishDocument(connection.exchange(), printer.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE) return failed();
  taken();
  return followJob(c, connection, printer, id);
}

QPointer<PrintServer> theServer;

} // namespace

struct PrintServer::Listing {
  State state = State::Absent;
  QList<Printer> printers;
};

PrintServer::PrintServer(QObject *parent, PrintLimits limits) : QObject(parent), m_limits(limits) {
  m_questionLimit.setSingleShot(true);
  m_questionLimit.setInterval(m_limits.question);
  connect(&m_questionLimit, &QTimer::timeout, this, &PrintServer::questionTimedOut);
  // Sending a job is held to the same limit as a question; once the server has taken it, it is
  // followed a moment more.
  m_jobLimit.setSingleShot(true);
  connect(&m_jobLimit, &QTimer::timeout, this, &PrintServer::jobTimedOut);
  m_thread = std::thread([this] {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_ending || !m_tasks.empty(); });
        if (m_ending) return;
        task = std::move(m_tasks.front());
        m_tasks.pop_front();
      }
      task();
    }
  });
}

PrintServer::~PrintServer() {
  {
    const std::lock_guard lock(m_mutex);
    m_ending = true;
    m_tasks.clear();
  }
  m_stop = true;
  m_wake.notify_all();
  m_thread.join();
}

PrintServer &PrintServer::instance() {
  if (!theServer) theServer = new PrintServer(QCoreApplication::instance());
  return *theServer;
}

void PrintServer::run(std::function<void()> task) {
  {
    const std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
  }
  m_wake.notify_one();
}

void PrintServer::ask() {
  if (m_state == State::Asking) return;
  m_state = State::Asking;
  m_printers.clear();
  const quint64 question = ++m_question;
  m_questionLimit.start();
  run([this, question] {
    Listing listing;
    if (const Cups &c = cups(); c.complete()) {
      Connection connection(c, m_limits.libraryWait, m_stop);
      if (connection.http()) {
        bool answered = false;
        listing.printers = printersOf(c, connection, answered);
        listing.state = answered ? State::Answered : State::Silent;
      }
    }
    // Handed to the screens' thread; dropped there if the question was given up on meanwhile.
    QMetaObject::invokeMethod(
        this, [this, question, listing] { listingArrived(question, listing); }, Qt::QueuedConnection);
  });
}

void PrintServer::listingArrived(quint64 question, const Listing &listing) {
  if (question != m_question || m_state != State::Asking) return;
  m_questionLimit.stop();
  m_state = listing.state;
  m_printers = listing.printers;
  emit settled();
}

void PrintServer::questionTimedOut() {
  if (m_state != State::Asking) return;
  m_state = State::Silent;
  emit settled();
}

void PrintServer::send(const QString &printer, const QByteArray &pdf) {
  if (sending()) return;
  const quint64 job = ++m_jobAsked;
  m_jobPrinter = printer;
  m_jobTaken = false;
  m_jobLimit.start(m_limits.question);
  run([this, job, name = printer.toUtf8(), pdf] {
    JobOutcome outcome = JobOutcome::Silent;
    if (const Cups &c = cups(); c.complete()) {
      Connection connection(c, m_limits.libraryWait, m_stop);
      const auto taken = [this, job] {
        QMetaObject::invokeMethod(
            this, [this, job] { jobTaken(job); }, Qt::QueuedConnection);
      };
      if (connection.http()) outcome = sendJob(c, connection, name, pdf, taken);
    }
    QMetaObject::invokeMethod(
        this, [this, job, outcome] { jobArrived(job, outcome); }, Qt::QueuedConnection);
  });
}

void PrintServer::jobArrived(quint64 job, JobOutcome outcome) {
  if (job != m_jobAsked || !sending()) return;
  m_jobLimit.stop();
  m_jobSettledAt = job;
  emit jobSettled(outcome, m_jobPrinter);
}

void PrintServer::jobTaken(quint64 job) {
  if (job != m_jobAsked || !sending()) return;
  m_jobTaken = true;
  m_jobLimit.start(kFollowJob + kFollowStep * 4);
}

void PrintServer::jobTimedOut() {
  if (!sending()) return;
  m_jobSettledAt = m_jobAsked;
  // A job the server took stays taken, whatever it says after.
  emit jobSettled(m_jobTaken ? JobOutcome::Sent : JobOutcome::Silent, m_jobPrinter);
}

void PrintServer::reachFromThisThread(bool reach) {
  if (const Cups &c = cups(); c.complete()) c.setServer(reach ? nullptr : kNowhere);
}

} // namespace zelmora::ui
