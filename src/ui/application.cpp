#include "ui/application.h"

#include "ui/contrast.h"
#include "ui/desktop_preferences.h"
#include "ui/look.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>

#include <algorithm>
#include <future>
#include <iterator>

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

/// Every class a platform theme hands a palette of its own (GTK, qt6ct and KDE do): Qt looks a
/// widget's class up here before it takes the application's palette.
constexpr const char *kThemedPaletteClasses[]{
    "QToolButton",      "QAbstractButton", "QCheckBox", "QRadioButton", "QHeaderView", "QAbstractItemView",
    "QMessageBoxLabel", "QTabBar",         "QLabel",    "QGroupBox",    "QMenu",       "QMenuBar",
    "QTextEdit",        "QTextControl",    "QLineEdit"};
/// Every class, and pseudo-class, a platform theme hands a font of its own.
constexpr const char *kThemedFontClasses[]{
    "QMenu",        "QMenuBar",         "QMenuItem",         "QMessageBox",
    "QLabel",       "QTipLabel",        "QStatusBar",        "QMdiSubWindowTitleBar",
    "QTitleBar",    "QDockWidgetTitle", "QPushButton",       "QCheckBox",
    "QRadioButton", "QToolButton",      "QAbstractItemView", "QListView",
    "QHeaderView",  "QListBox",         "QComboMenuItem",    "QComboLineEdit",
    "QSmallFont",   "QMiniFont"};

/// Whether `a` draws with the colours `b` sets. Not QPalette's ==, which also compares the
/// brush of QPalette::NoRole: that one comes from the theme and draws nothing.
bool sameColours(const QPalette &a, const QPalette &b) {
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (int role = 0; role < QPalette::NColorRoles; ++role)
      if (role != QPalette::NoRole &&
          a.brush(group, QPalette::ColorRole(role)) != b.brush(group, QPalette::ColorRole(role)))
        return false;
  return true;
}

bool ownsTheLook() {
  const QPalette app = QApplication::palette();
  if (!sameColours(app, contrast::shown(colour::standardPalette())) || QApplication::font() != defaultFont())
    return false;
  const QFont font = QApplication::font();
  return std::all_of(std::begin(kThemedPaletteClasses), std::end(kThemedPaletteClasses),
                     [&](const char *name) { return sameColours(QApplication::palette(name), app); }) &&
         std::all_of(std::begin(kThemedFontClasses), std::end(kThemedFontClasses),
                     [&](const char *name) { return QApplication::font(name) == font; });
}

/// Fusion with what a platform theme would otherwise decide: dialog buttons without stock icons
/// and in one order, and message boxes with Qt's own icons rather than the desktop's icon theme
/// (Adwaita's are half as large again), as on the offscreen platform the pictures are drawn on.
class OwnStyle final : public QProxyStyle {
public:
  OwnStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override {
    switch (which) {
    case SP_MessageBoxInformation:
    case SP_MessageBoxWarning:
    case SP_MessageBoxCritical:
    case SP_MessageBoxQuestion: return QIcon(baseStyle()->standardPixmap(which, option, widget));
    default: return QProxyStyle::standardIcon(which, option, widget);
    }
  }
  int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                QStyleHintReturn *returned) const override {
    switch (hint) {
    case SH_DialogButtonBox_ButtonsHaveIcons: return 0;
    case SH_DialogButtonLayout: return QDialogButtonBox::WinLayout;
    default: return QProxyStyle::styleHint(hint, option, widget, returned);
    }
  }
};

/// Puts the program's palette and font back when a platform theme sets its own later: qt6ct sets
/// the desktop's font once the event loop runs, and again when its settings change, last through
/// QGuiApplication, which tells no widget but the application object; GTK sets its palette on a
/// theme change. It watches the application object's events for those changes.
class LookKeeper final : public QObject {
public:
  explicit LookKeeper(QObject *parent) : QObject(parent) {}

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    switch (e->type()) {
    case QEvent::ApplicationPaletteChange:
    case QEvent::ApplicationFontChange:
    case QEvent::ThemeChange:
      if (watched == QCoreApplication::instance() && !m_busy) {
        m_busy = true;
        ownTheLook();
        m_busy = false;
      }
      break;
    default: break;
    }
    return false;
  }

private:
  bool m_busy = false;
};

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

/// A class gets the application's own palette and font objects: Qt then treats its widgets as it
/// treats those of a class without an entry, and a theme's entry is gone.
void ownTheLook() {
  if (ownsTheLook()) return;
  QApplication::setPalette(contrast::shown(colour::standardPalette()));
  QApplication::setFont(defaultFont());
  const QPalette palette = QApplication::palette();
  for (const char *name : kThemedPaletteClasses) QApplication::setPalette(palette, name);
  const QFont font = QApplication::font();
  for (const char *name : kThemedFontClasses) QApplication::setFont(font, name);
  QToolTip::setPalette(palette);
}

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
  // Fusion with the program's own dialog hints, which draws strong rims and focus frames in high
  // contrast.
  QApplication::setStyle(contrast::makeStyle(new OwnStyle));
  QApplication::setLayoutDirection(Qt::RightToLeft);
  QApplication::setApplicationName(QStringLiteral("Zelmora"));
  // The desktop matches our windows to the installed desktop entry by this id (Wayland app id).
  QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  // Closing any window ends the program through the flow, which also hides the rest.
  app.setQuitOnLastWindowClosed(false);
}

/// The faces, the program's palette and font for every part of it, and Qt's Arabic buttons.
void setUpLook(QApplication &app) {
  registerFontSubstitutions();
  // The desktop's colour scheme and fonts stop here: every part of the program takes Fusion's own
  // colours and the Arabic face, whatever the platform theme says, now and later.
  ownTheLook();
  app.installEventFilter(new LookKeeper(&app));
  installArabicStandardButtons(app);
}
} // namespace

ProgramStart::ProgramStart(int &argc, char **argv) {
  chooseWindowSystem();
  settleSessionBus();
  m_application = std::make_unique<QApplication>(argc, argv);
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
  setUpLook(*m_application);
  const DesktopPreferences known = m_preferences.get();
  contrast::follow(known);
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
