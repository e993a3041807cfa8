// Printing against a real print server: a private cupsd of the test's own, with queues that write
// each job to a file. Whatever the server does (answers, falls silent, dies, pauses or refuses a
// queue, loses a printer) and whatever the disk does, the screens keep answering, the student is
// told in Arabic what became of the sheet, and nothing is told as done that was not.
//
// Every case starts its own cupsd and points this program's printing library at it afresh
// (init), so no case depends on another or on the order they run in.

#include "answers.h"
#include "ui_test_support.h"

#include "content/screen_texts.h"
#include "ui/print_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/resource.h>

using namespace zelmora;
using ui::JobOutcome;
using ui::PrintServer;
using ui::Screen;
using ui::ScreenFlow;

namespace {

// The longest the screens may be held. Under the sanitizers the screens' own work (laying out and
// drawing the sheet) runs many times slower; the bound there still fails a wait on a silent server,
// which lasts a minute.
constexpr qint64 kLongestHoldMs = test::kSanitized ? 15000 : 1000;

QString q(std::string_view text) { return ui::toQString(text); }

/// The output of a command the fixture runs; one that fails fails the test.
QString run(const QString &program, const QStringList &arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    test::stop(QStringLiteral("%1 %2 failed: %3")
                   .arg(program, arguments.join(u' '), QString::fromUtf8(process.readAllStandardError())));
  return QString::fromUtf8(process.readAllStandardOutput());
}

/// A private print server: cupsd with its own folders in a temporary folder, listening on a Unix
/// socket there alone, and the printing library of this program pointed at it through
/// CUPS_SERVER. Its queues are raw and hand each job to a backend that writes it to a file; it is
/// stopped by its process id.
class PrivateCupsd {
public:
  PrivateCupsd() {
    m_dir.setAutoRemove(true);
    const QDir root(m_dir.path());
    for (const char *folder : {"conf", "spool", "cache", "state", "log", "bin/backend", "out"})
      root.mkpath(QLatin1String(folder));
    // The backend writes where the queue's device says, as the user the server runs it as.
    QFile::setPermissions(root.filePath(QStringLiteral("out")), QFileDevice::Permissions(0x7777));
    QFile::link(QStringLiteral("/usr/lib/cups/daemon"), root.filePath(QStringLiteral("bin/daemon")));
    write(QStringLiteral("bin/backend/pagefile"),
          "#!/bin/sh\n"
          "# Writes each job to the file its queue's device names: pagefile:/path\n"
          "if [ $# -eq 0 ]; then echo 'file pagefile \"Unknown\" \"Job to a file\"'; exit 0; fi\n"
          "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"${DEVICE_URI#pagefile:}\"\n");
    // Run as its owner alone: cupsd started as root runs such a backend as root.
    QFile::setPermissions(root.filePath(QStringLiteral("bin/backend/pagefile")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    write(QStringLiteral("conf/cupsd.conf"),
          QStringLiteral("Listen %1\n"
                         "LogLevel warn\n"
                         "Browsing No\n"
                         "WebInterface No\n"
                         "DefaultAuthType None\n"
                         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                         "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
              .arg(socket())
              .toUtf8());
    QString files;
    const std::pair<const char *, const char *> places[]{{"ServerRoot", "conf"}, {"RequestRoot", "spool"},
                                                         {"TempDir", "spool"},   {"CacheDir", "cache"},
                                                         {"StateDir", "state"},  {"ServerBin", "bin"}};
    for (const auto &[directive, folder] : places)
      files += QStringLiteral("%1 %2\n").arg(QLatin1String(directive), root.filePath(QLatin1String(folder)));
    files += QStringLiteral("DataDir /usr/share/cups\n");
    for (const char *log : {"AccessLog", "ErrorLog", "PageLog"})
      files +=
          QStringLiteral("%1 %2\n").arg(QLatin1String(log), root.filePath(QStringLiteral("log/") + QLatin1String(log)));
    write(QStringLiteral("conf/cups-files.conf"), files.toUtf8());
  }

  ~PrivateCupsd() { stop(); }
  PrivateCupsd(const PrivateCupsd &) = delete;
  PrivateCupsd &operator=(const PrivateCupsd &) = delete;

  static QString program() {
    return QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
  }

  /// Starts the server and waits until it answers.
  bool start() {
    m_server.setProgram(program());
    m_server.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("conf/cupsd.conf")),
                           QStringLiteral("-s"), path(QStringLiteral("conf/cups-files.conf"))});
    m_server.start();
    if (!m_server.waitForStarted()) return false;
    qputenv("CUPS_SERVER", socket().toUtf8());
    for (int tries = 0; tries < 200; ++tries) {
      QProcess status;
      status.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
      status.waitForFinished();
      if (status.readAllStandardOutput().startsWith("scheduler is running")) return true;
      QTest::qWait(50);
    }
    return false;
  }

  /// Adds a queue `name` that writes each job to output(name).
  void addQueue(const QString &name, bool isDefault) {
    run(QStringLiteral("lpadmin"),
        {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
         QStringLiteral("pagefile:") + output(name), QStringLiteral("-m"), QStringLiteral("raw")});
    if (isDefault) run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
  }

  QString output(const QString &queue) const { return path(QStringLiteral("out/") + queue + QStringLiteral(".pdf")); }
  QString socket() const { return path(QStringLiteral("cups.sock")); }
  qint64 pid() const { return m_server.processId(); }

  void signal(int number) const {
    if (pid() > 0) ::kill(static_cast<pid_t>(pid()), number);
  }

  void stop() {
    if (m_server.state() == QProcess::NotRunning) return;
    signal(SIGKILL); // stopped or not
    m_server.waitForFinished();
  }

private:
  QString path(const QString &relative) const { return QDir(m_dir.path()).filePath(relative); }
  void write(const QString &relative, const QByteArray &text) const {
    QFile file(path(relative));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
      test::stop(QStringLiteral("cannot write ") + relative);
  }

  QTemporaryDir m_dir;
  QProcess m_server;
};

/// The number of threads this program runs now.
qsizetype threadCount() {
  return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

/// What a case does to the server or the disk.
enum class Fault { None, Stop, Kill, Pause, Refuse, DeleteDefault, FullDisk, NoFolder };
/// When it does it: as the preview opens, once the print window has listed the printers (the
/// student has chosen), or just as the student presses Print.
enum class Moment { BeforePreview, AfterPreview, AfterChoice, AsPrintPressed };

struct Row {
  const char *name;
  Fault fault;
  Moment moment;
  /// Where the student sends the sheet: a queue's name, or empty for the PDF file.
  const char *choice;
  /// The messages the student sees, in order, each a text and the printer or file it names.
  QStringList (*messages)(const QString &file);
  /// The window's own line about the server once it has listed the printers, if a case has one.
  std::optional<std::string_view> status;
  bool printedOnLab; // whether the lab's queue wrote the job out
  bool fileWritten; // whether the PDF file exists afterwards
};

QStringList none(const QString &) { return {}; }
QStringList sent(const QString &) { return {q(content::kPrintSent).arg(QStringLiteral("lab"))}; }
QStringList waiting(const QString &) { return {q(content::kPrintWaiting).arg(QStringLiteral("lab"))}; }
QStringList refused(const QString &) { return {q(content::kPrintRefused).arg(QStringLiteral("lab"))}; }
QStringList gone(const QString &) { return {q(content::kPrintGone).arg(QStringLiteral("lab"))}; }
QStringList jobSilent(const QString &) { return {q(content::kPrintJobSilent)}; }
QStringList fileWritten(const QString &file) { return {q(content::kPdfWritten).arg(file)}; }
QStringList fileNotWritten(const QString &file) { return {q(content::kPdfNotWritten).arg(file)}; }
QStringList silentThenFile(const QString &file) {
  return {q(content::kPrintServerSilent), q(content::kPdfWritten).arg(file)};
}

const Row kRows[]{
    {"plain print", Fault::None, Moment::AfterChoice, "lab", sent, std::nullopt, true, false},
    {"to a PDF file", Fault::None, Moment::AfterChoice, "", fileWritten, std::nullopt, false, true},
    {"server stopped before the preview", Fault::Stop, Moment::BeforePreview, "", silentThenFile,
     content::kPrintServerSilent, false, true},
    {"server stopped after the preview opened", Fault::Stop, Moment::AfterPreview, "", silentThenFile,
     content::kPrintServerSilent, false, true},
    {"server stopped after the printer was chosen", Fault::Stop, Moment::AfterChoice, "lab", jobSilent, std::nullopt,
     false, false},
    {"server stopped as the job is sent", Fault::Stop, Moment::AsPrintPressed, "lab", jobSilent, std::nullopt, false,
     false},
    {"server killed", Fault::Kill, Moment::AfterPreview, "", fileWritten, content::kPrintServerAbsent, false, true},
    {"queue paused", Fault::Pause, Moment::AfterChoice, "lab", waiting, std::nullopt, false, false},
    {"queue refusing", Fault::Refuse, Moment::AfterChoice, "lab", refused, std::nullopt, false, false},
    {"default printer deleted after the preview opened", Fault::DeleteDefault, Moment::AfterPreview, nullptr, none,
     std::nullopt, false, false},
    {"default printer deleted once listed", Fault::DeleteDefault, Moment::AfterChoice, "lab", gone, std::nullopt, false,
     false},
    {"PDF file on a full disk", Fault::FullDisk, Moment::AfterChoice, "", fileNotWritten, std::nullopt, false, false},
    {"PDF file in a removed folder", Fault::NoFolder, Moment::AfterChoice, "", fileNotWritten, std::nullopt, false,
     false},
};

/// The pages pdfinfo reads in `pdf`.
int pagesIn(const QString &pdf) {
  const QString info = run(QStringLiteral("pdfinfo"), {pdf});
  const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
  return at < 0 ? 0 : info.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

} // namespace

class TestPrinting final : public QObject {
  Q_OBJECT

  std::unique_ptr<PrivateCupsd> m_cupsd;
  QTemporaryDir m_files; // where PDF files are written
  rlimit m_fileLimit{};

private slots:
  void initTestCase() {
    test::setUpOnce();
    if (PrivateCupsd::program().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("lpadmin")).isEmpty())
      QSKIP("cupsd and lpadmin (Debian packages cups-daemon, cups-client) are not installed: scripts/install-deps");
    getrlimit(RLIMIT_FSIZE, &m_fileLimit);
    // A write past the file size limit fails with an error instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
  }

  void init() {
    m_cupsd = std::make_unique<PrivateCupsd>();
    QVERIFY(m_cupsd->start());
    m_cupsd->addQueue(QStringLiteral("lab"), true);
    m_cupsd->addQueue(QStringLiteral("library"), false);
    // The screens' thread starts each case reaching the server, as at the program's start.
    PrintServer::reachFromThisThread(true);
  }

  void cleanup() {
    setrlimit(RLIMIT_FSIZE, &m_fileLimit);
    m_cupsd.reset();
  }

  void theStudentIsToldWhatBecameOfTheSheet_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < std::size(kRows); ++i) QTest::newRow(kRows[i].name) << static_cast<int>(i);
  }

  void theStudentIsToldWhatBecameOfTheSheet() {
    QFETCH(int, row);
    const Row &r = kRows[row];
    PrivateCupsd &cupsd = *m_cupsd;
    const QString folder = r.fault == Fault::NoFolder ? m_files.filePath(QStringLiteral("removed")) : m_files.path();
    const QString file = QDir(folder).filePath(QStringLiteral("%1.pdf").arg(row));

    ScreenFlow flow;
    if (!test::answer(flow.record(), test::kCodeB)) test::stop(QStringLiteral("the answers cannot be given"));
    flow.jumpTo(Screen::Form7);
    ui::ScreenWindow *summary = flow.current();
    test::click(test::control(summary, QStringLiteral("Command2")));

    const auto applyFault = [&] {
      switch (r.fault) {
      case Fault::None: break;
      case Fault::Stop: cupsd.signal(SIGSTOP); break;
      case Fault::Kill: cupsd.stop(); break;
      case Fault::Pause: run(QStringLiteral("cupsdisable"), {QStringLiteral("lab")}); break;
      case Fault::Refuse: run(QStringLiteral("cupsreject"), {QStringLiteral("lab")}); break;
      case Fault::DeleteDefault: run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("lab")}); break;
      case Fault::FullDisk: {
        // A disk with room for a few kilobytes: the sheet is larger.
        rlimit small = m_fileLimit;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        break;
      }
      case Fault::NoFolder: break; // the folder was never made
      }
    };

    // A beat on the screens' thread: the longest gap between two beats is the longest the screens
    // were held. It also plays the student, from whatever window is open.
    QElapsedTimer sinceBeat, sincePrint;
    qint64 longestGap = 0, firstWordAfter = -1;
    QStringList seen, offered;
    QString status, preselected = QStringLiteral("-");
    bool printPressed = false, done = false;
    const zelmora::test::ExpectBoxes expected;
    QTimer beat;
    beat.setInterval(20);
    QObject::connect(&beat, &QTimer::timeout, [&] {
      longestGap = std::max(longestGap, sinceBeat.restart());
      QWidget *modal = QApplication::activeModalWidget();
      if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        if (firstWordAfter < 0) firstWordAfter = sincePrint.elapsed();
        seen << box->text();
        box->accept();
      } else if (auto *window = qobject_cast<QDialog *>(modal); window && window->objectName() == u"PrintWindow") {
        auto *list = window->findChild<QListWidget *>(QStringLiteral("Printers"));
        if (!list->isEnabled()) return; // the sheet is on its way
        if (printPressed) {
          window->reject(); // told, and not printed: the student gives up
          return;
        }
        const QString now = window->findChild<QLabel *>(QStringLiteral("PrintStatus"))->text();
        if (now == q(content::kPrintAsking)) return; // the printers are being asked for
        if (offered.isEmpty()) {
          status = now;
          for (int i = 0; i < list->count(); ++i) offered << list->item(i)->text();
          preselected = list->currentItem() ? list->currentItem()->text() : QString();
          if (r.moment == Moment::AfterChoice) applyFault();
        }
        if (!r.choice) {
          window->reject();
          return;
        }
        const QString wanted = QLatin1String(r.choice);
        for (int i = 0; i < list->count(); ++i)
          if (wanted.isEmpty() ? i == list->count() - 1 : list->item(i)->text().startsWith(wanted + u' '))
            list->setCurrentRow(i);
        window->findChild<QLineEdit *>(QStringLiteral("FileName"))->setText(file);
        printPressed = true;
        sincePrint.start();
        // Pressed from the event loop: writing a file shows its message at once, and the beat must
        // go on to answer it.
        QTimer::singleShot(0, window, [&, print = window->findChild<QPushButton *>(QStringLiteral("PrintNow"))] {
          print->click();
          if (r.moment == Moment::AsPrintPressed) applyFault();
        });
      } else if (auto *preview = qobject_cast<QPrintPreviewDialog *>(modal)) {
        if (!preview->isVisible()) return;
        if (done || printPressed || !seen.isEmpty()) {
          preview->reject();
          return;
        }
        done = true;
        if (r.moment == Moment::AfterPreview) applyFault();
        const QString caption = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction *action : preview->findChildren<QAction *>())
          if (action->text() == caption) QTimer::singleShot(0, action, &QAction::trigger);
      } else if (modal) {
        seen << QStringLiteral("unexpected window: ") + modal->objectName();
        modal->close();
      }
    });
    if (r.moment == Moment::BeforePreview) applyFault();
    sinceBeat.start();
    beat.start();
    // Returns once the preview is closed: every window was answered from the beat.
    test::click(test::control(summary, QStringLiteral("PrintResult")));
    beat.stop();
    setrlimit(RLIMIT_FSIZE, &m_fileLimit);
    qInfo("%s: longest freeze %lld ms, first word %lld ms after Print", r.name, longestGap, firstWordAfter);

    QVERIFY2(longestGap < kLongestHoldMs, qPrintable(QStringLiteral("the screens were held %1 ms").arg(longestGap)));
    QCOMPARE(seen, r.messages(file));
    if (r.status) QCOMPARE(status, q(*r.status));
    if (r.fault == Fault::DeleteDefault && r.moment == Moment::AfterPreview) {
      // The printers as they are now, and no guess at which one the sheet should go to.
      QVERIFY2(!offered.join(u'|').contains(QStringLiteral("lab")), qPrintable(offered.join(u'|')));
      QVERIFY(offered.join(u'|').contains(QStringLiteral("library")));
      QCOMPARE(preselected, QString());
    }
    if (r.fault == Fault::Stop) cupsd.signal(SIGCONT);
    // What the lab's queue wrote, once it has had the time to: one A4 page, or nothing.
    if (r.printedOnLab) {
      QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(cupsd.output(QStringLiteral("lab"))).size() > 0, 10000);
      QCOMPARE(pagesIn(cupsd.output(QStringLiteral("lab"))), 1);
    } else {
      QVERIFY(!QFileInfo::exists(cupsd.output(QStringLiteral("lab"))));
    }
    QVERIFY(!QFileInfo::exists(cupsd.output(QStringLiteral("library"))));
    // A file whole, or none at all: nothing half-written is left in the folder.
    QCOMPARE(QFileInfo::exists(file), r.fileWritten);
    if (r.fileWritten) QCOMPARE(pagesIn(file), 1);
    const QStringList left = QDir(folder).entryList(QDir::Files);
    QCOMPARE(left, r.fileWritten ? QStringList{QFileInfo(file).fileName()} : QStringList());
    QFile::remove(file);
    QCOMPARE(flow.current(), summary);
  }

  void theServerIsGivenATimeLimit_data() {
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("libraryWait");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("expected");
    // A library that waits longer than the screens do is cut short by the limit; a limit longer
    // than the library's wait never decides.
    QTest::newRow("answered") << false << 2000 << 60000 << static_cast<int>(PrintServer::State::Answered);
    QTest::newRow("gave up") << true << 200 << 60000 << static_cast<int>(PrintServer::State::Silent);
    QTest::newRow("never returned") << true << 60000 << 300 << static_cast<int>(PrintServer::State::Silent);
  }

  void theServerIsGivenATimeLimit() {
    QFETCH(bool, silent);
    QFETCH(int, libraryWait);
    QFETCH(int, limit);
    QFETCH(int, expected);
    const qsizetype threadsBefore = threadCount();
    {
      PrintServer server(nullptr, {std::chrono::milliseconds(libraryWait), std::chrono::milliseconds(limit)});
      if (silent) m_cupsd->signal(SIGSTOP);
      QSignalSpy settled(&server, &PrintServer::settled);
      server.ask();
      QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, 10000);
      QCOMPARE(static_cast<int>(server.state()), expected);
      if (!silent) {
        QCOMPARE(server.printers().size(), 2);
        QCOMPARE(server.printers().value(0).name, QStringLiteral("lab"));
        QVERIFY(server.printers().value(0).isDefault);
      }
      // Asked again and again while the server says nothing: one thread does it all.
      for (int i = 0; i < 3; ++i) {
        server.ask();
        QTRY_VERIFY_WITH_TIMEOUT(server.state() != PrintServer::State::Asking, 10000);
      }
      QVERIFY2(threadCount() <= threadsBefore + 1, qPrintable(QString::number(threadCount() - threadsBefore)));
    }
    // Its thread ends with it, even held by a server that never answers.
    QCOMPARE(threadCount(), threadsBefore);
  }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
