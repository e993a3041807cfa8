#include "ui/application.h"

#include "ui/desktop_preferences.h"
#include "ui/look.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <future>

namespace zelmora::ui {

namespace {

/// The application icon, in the sizes window managers ask for. Each picture is read as PNG and
/// nothing else: left to guess, the reader would first load and ask every image plugin installed.
QIcon applicationIcon() {
  QIcon icon;
  for (const int side : {16, 24, 32, 48, 64}) {
    QImageReader reader(QStringLiteral(":/icons/%1-%2.png").arg(QString::fromLatin1(kApplicationId)).arg(side), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

/// Qt's own Arabic words for its standard buttons (نعم, لا, موافق), whatever the desktop's
/// language: every box of the program asks in Arabic. Without the translation installed the
/// buttons stay in English and the program runs on.
void installArabicStandardButtons(QApplication &app) {
  auto *translator = new QTranslator(&app);
  if (translator->load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

/// Marks a step of the start on standard output, with the steady clock's reading in seconds, where
/// ZELMORA_TRACE_START is set: `make bench` reads the steps to show where the start's time goes.
void markStep(const char *step) {
  static const bool traced = qEnvironmentVariableIsSet("ZELMORA_TRACE_START");
  if (!traced) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("zelmora-step %s %.6f\n", step, std::chrono::duration<double>(now).count());
  std::fflush(stdout);
}

/// Runs `then` once, from the event loop, after the first paint of any window.
template <typename Then> void afterFirstPaint(QApplication &app, Then then) {
  class Watch final : public QObject {
  public:
    Watch(QObject *parent, Then then) : QObject(parent), m_then(std::move(then)) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
      if (e->type() == QEvent::Paint && !m_done && watched->isWidgetType() &&
          static_cast<QWidget *>(watched)->isWindow()) {
        m_done = true;
        QTimer::singleShot(0, this, [this] {
          markStep("first-paint");
          m_then();
          deleteLater();
        });
      }
      return false;
    }

  private:
    Then m_then;
    bool m_done = false;
  };
  app.installEventFilter(new Watch(&app, std::move(then)));
}

} // namespace

void chooseWindowSystem() {
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                       qgetenv("XDG_SESSION_TYPE").compare("wayland", Qt::CaseInsensitive) == 0;
  if (wayland && !qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void settleSessionBus() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
  // An address no transport takes: every attempt fails at once, and nothing is launched.
  if (!sessionBusAnnounced()) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

QObject *followDesktopChanges(const DesktopPreferences &known) {
  auto *watcher = new DesktopPreferencesWatcher(known, QCoreApplication::instance());
  QObject::connect(watcher, &DesktopPreferencesWatcher::changed, watcher,
                   [](const DesktopPreferences &change) { contrast::follow(change); });
  return watcher;
}

namespace {
/// What a window needs before it shows: the style it is polished with, the reading direction, and
/// the names the window system takes from the application when the window is made.
void setUpBeforeWindows(QApplication &app) {
  takeOverTheStyle();
  QApplication::setLayoutDirection(Qt::RightToLeft);
  QApplication::setApplicationName(QStringLiteral("Zelmora"));
  // The desktop matches our windows to the installed desktop entry by this id (Wayland app id).
  QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  // Closing any window ends the program through the flow, which also hides the rest.
  app.setQuitOnLastWindowClosed(false);
}

/// The faces, the program's palette and font for every part of it, and Qt's Arabic buttons.
void setUpLook(QApplication &app) {
  // The program's own faces, palette and font, whatever the platform theme says.
  takeOverTheLook(app);
  installArabicStandardButtons(app);
}
} // namespace

ProgramStart::ProgramStart(int &argc, char **argv) {
  markStep("start");
  chooseWindowSystem();
  settleSessionBus();
  m_application = std::make_unique<QApplication>(argc, argv);
  markStep("application");
  // High contrast and calm motion where the desktop asks for them. The desktop answers over the
  // session bus; the question runs while the first window is made and shown.
  m_preferences = std::async(std::launch::async, readDesktopPreferences);
  chooseFacesMeanwhile();
  setUpBeforeWindows(*m_application);
}

ProgramStart::~ProgramStart() {
  // The faces may still be being chosen: the font database must outlive the question.
  if (!m_finished) registerFontSubstitutions();
}

void ProgramStart::finish() {
  if (m_finished) return;
  m_finished = true;
  markStep("window-shown");
  setUpLook(*m_application);
  markStep("look");
  const DesktopPreferences known = m_preferences.get();
  contrast::follow(known);
  markStep("preferences");
  // What the first screen does not show waits until it has been painted: the window icon (the
  // window manager takes it whenever it comes) and the watch on the desktop's preferences.
  afterFirstPaint(*m_application, [known] {
    QApplication::setWindowIcon(applicationIcon());
    followDesktopChanges(known);
  });
}

void setUpApplication(QApplication &app) {
  setUpBeforeWindows(app);
  // Every screen is a top-level window and takes this icon, in the sizes window managers ask for.
  QApplication::setWindowIcon(applicationIcon());
  setUpLook(app);
}

} // namespace zelmora::ui
