#include "ui/print_server.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPointer>

#include <cups/cups.h>

#include <thread>
#include <type_traits>

namespace zelmora::ui {

namespace {

// A server that answers at all does so in milliseconds; the library waits this long for each
// part of the exchange before it gives up.
constexpr double kWaitSeconds = 2;
constexpr int kConnectMilliseconds = 2000;
// The question is given up on after this long whatever the thread is doing, for the library can
// also wait on a name lookup, which no time limit of its own covers.
constexpr int kLimitMilliseconds = 8000;
constexpr int kPollMilliseconds = 50;

// No socket can exist below a device file: connecting there fails at once.
constexpr const char *kNowhere = "/dev/null/print-server";

/// The printing library's functions used here. It is loaded when printing first asks for it, as
/// Qt's own print support loads it: linked in, it and the libraries it needs (TLS, Kerberos,
/// Avahi) were loaded and relocated before every first screen, about 5 ms.
struct Cups {
  decltype(&httpConnect2) connect = nullptr;
  decltype(&cupsServer) server = nullptr;
  decltype(&ippPort) port = nullptr;
  decltype(&cupsEncryption) encryption = nullptr;
  decltype(&httpSetTimeout) setTimeout = nullptr;
  decltype(&cupsGetDests2) getDests = nullptr;
  decltype(&cupsFreeDests) freeDests = nullptr;
  decltype(&httpClose) close = nullptr;
  decltype(&cupsSetServer) setServer = nullptr;

  [[nodiscard]] bool complete() const {
    return connect && server && port && encryption && setTimeout && getDests && freeDests && close && setServer;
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
    resolve(found.getDests, "cupsGetDests2");
    resolve(found.freeDests, "cupsFreeDests");
    resolve(found.close, "httpClose");
    resolve(found.setServer, "cupsSetServer");
    return found.complete() ? found : Cups{};
  }();
  return functions;
}

/// Asks the print server for its printers, as the print dialog will, and says whether it
/// answered. Runs on the asking thread.
bool serverAnswers() {
  const Cups &c = cups();
  if (!c.complete()) return true; // no printing library: the dialog has no server to wait on either
  http_t *http = c.connect(c.server(), c.port(), nullptr, AF_UNSPEC, c.encryption(), 1, kConnectMilliseconds, nullptr);
  if (!http) return true; // nothing listens: the dialog's own questions fail at once as well
  bool gaveUp = false;
  c.setTimeout(
      http, kWaitSeconds,
      [](http_t *, void *flag) {
        *static_cast<bool *>(flag) = true;
        return 0; // stop waiting
      },
      &gaveUp);
  cups_dest_t *destinations = nullptr;
  const int count = c.getDests(http, &destinations);
  c.freeDests(count, destinations);
  c.close(http);
  return !gaveUp;
}

QPointer<PrintServer> theServer;

} // namespace

PrintServer::PrintServer(QObject *parent) : QObject(parent) {
  m_poll.setInterval(kPollMilliseconds);
  connect(&m_poll, &QTimer::timeout, this, &PrintServer::look);
  m_deadline.setSingleShot(true);
  m_deadline.setInterval(kLimitMilliseconds);
  connect(&m_deadline, &QTimer::timeout, this, &PrintServer::look);
}

PrintServer &PrintServer::instance() {
  if (!theServer) theServer = new PrintServer(QCoreApplication::instance());
  return *theServer;
}

void PrintServer::ask() {
  if (m_state == State::Asking) return;
  m_state = State::Asking;
  m_report = std::make_shared<Report>();
  // Detached: a thread stuck in a name lookup must not hold up the end of the program. It only
  // touches the report it shares, never a Qt object.
  std::thread([report = m_report] {
    report->answered = serverAnswers();
    report->done = true;
  }).detach();
  m_poll.start();
  m_deadline.start();
}

void PrintServer::look() {
  if (m_state != State::Asking) return;
  const bool done = m_report->done;
  if (!done && m_deadline.isActive()) return;
  m_poll.stop();
  m_deadline.stop();
  m_state = done && m_report->answered ? State::Answered : State::Silent;
  m_report.reset();
  emit settled();
}

void PrintServer::reachFromThisThread(bool reach) {
  if (const Cups &c = cups(); c.complete()) c.setServer(reach ? nullptr : kNowhere);
}

} // namespace zelmora::ui
