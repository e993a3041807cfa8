// The desktop's look preferences as the program reads them at start-up and follows them while it
// runs: from a settings portal on a private session bus of the test's own, and from GSettings kept
// in memory.

#include "ui/application.h"
#include "ui/desktop_preferences.h"
#include "ui/look.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <tuple>

using zelmora::ui::DesktopPreferences;

Q_DECLARE_METATYPE(DesktopPreferences)

namespace {

const QString kHighContrast = QStringLiteral("org.gnome.desktop.a11y.interface/high-contrast");
const QString kAnimations = QStringLiteral("org.gnome.desktop.interface/enable-animations");

QString stated(const std::optional<bool> &value) {
  return value ? (*value ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("unstated");
}

/// Writes GNOME's two keys into GSettings (the memory backend this test runs with), through GIO
/// loaded as the program loads it: the test needs no GLib headers to build.
void storeInGSettings(bool highContrast, bool animations) {
  QLibrary gio(QStringLiteral("gio-2.0"), 0);
  using New = void *(*)(const char *);
  using SetBoolean = int (*)(void *, const char *, int);
  using Unref = void (*)(void *);
  const auto make = reinterpret_cast<New>(gio.resolve("g_settings_new"));
  const auto set = reinterpret_cast<SetBoolean>(gio.resolve("g_settings_set_boolean"));
  const auto unref = reinterpret_cast<Unref>(gio.resolve("g_object_unref"));
  QVERIFY2(make && set && unref, qPrintable(gio.errorString()));
  for (const auto &[schema, key, value] :
       {std::tuple{"org.gnome.desktop.a11y.interface", "high-contrast", highContrast},
        std::tuple{"org.gnome.desktop.interface", "enable-animations", animations}}) {
    void *settings = make(schema);
    QVERIFY(settings);
    QVERIFY(set(settings, key, value ? 1 : 0));
    unref(settings);
  }
}

} // namespace

namespace QTest {
template <> char *toString(const DesktopPreferences &p) {
  return qstrdup(QStringLiteral("{high contrast %1, animations %2}")
                     .arg(stated(p.highContrast), stated(p.animations))
                     .toUtf8()
                     .constData());
}
} // namespace QTest

class TestDesktopPreferences : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void cleanupTestCase();
  void cleanup();

  void portalAnswers_data();
  void portalAnswers();
  void hungPortalIsAskedOnce();
  void noPortalIsNoAnswerAndNoWait();
  void desktopsThatKeepGSettings_data();
  void desktopsThatKeepGSettings();
  void gsettingsHoldsTheKeys();
  void portalFirstThenGSettings();
  void lookFollowsThePortalsChanges();
  void lookFollowsGSettingsChanges();

private:
  /// Starts the fake portal on the private bus with `arguments`; it answers until cleanup.
  void startPortal(const QStringList &arguments);
  /// The reads the fake portal was asked so far, in order. Asked on the same connection as the
  /// reads, so every read sent before has arrived.
  static QStringList portalCalls();
  /// Has the fake portal's desktop change `setting` (NAMESPACE/KEY=true|false).
  void desktopChanges(const QString &setting);

  QProcess m_bus;
  QString m_address;
  std::unique_ptr<QProcess> m_portal;
};

void TestDesktopPreferences::initTestCase() {
  // GSettings as a store in memory: the developer's own settings are never read or written.
  qputenv("GSETTINGS_BACKEND", "memory");
  const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
  QVERIFY2(!daemon.isEmpty(), "dbus-daemon is missing: scripts/install-deps installs it");
  m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
  QVERIFY(m_bus.waitForStarted());
  QVERIFY(m_bus.waitForReadyRead(10000));
  m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
  QVERIFY(!m_address.isEmpty());
  // The program's own session bus is the private one (never the developer's desktop bus).
  qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
  QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TestDesktopPreferences::cleanupTestCase() {
  m_bus.kill();
  m_bus.waitForFinished();
}

void TestDesktopPreferences::startPortal(const QStringList &arguments) {
  m_portal = std::make_unique<QProcess>();
  m_portal->start(QCoreApplication::applicationDirPath() + QStringLiteral("/fake_portal"),
                  QStringList{m_address} + arguments);
  QVERIFY(m_portal->waitForReadyRead(10000));
  QCOMPARE(m_portal->readLine().trimmed(), QByteArray("ready"));
}

QStringList TestDesktopPreferences::portalCalls() {
  const QDBusMessage reply = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("CallsSoFar")));
  return reply.arguments().value(0).toStringList();
}

void TestDesktopPreferences::desktopChanges(const QString &setting) {
  m_portal->write((setting + QLatin1Char('\n')).toUtf8());
  QVERIFY(m_portal->waitForBytesWritten());
}

void TestDesktopPreferences::cleanup() {
  zelmora::ui::contrast::setHigh(false);
  zelmora::ui::contrast::setDesktopAsksCalm(false);
  if (!m_portal) return;
  m_portal->kill();
  m_portal->waitForFinished();
  m_portal.reset();
  // Its name leaves the bus with it.
  QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
      QStringLiteral("org.freedesktop.portal.Desktop")));
}

void TestDesktopPreferences::portalAnswers_data() {
  QTest::addColumn<QStringList>("portal");
  QTest::addColumn<DesktopPreferences>("expected");
  QTest::addColumn<QStringList>("calls"); // the reads the portal is asked, in order
  const QString readOneContrast = QStringLiteral("ReadOne ") + kHighContrast;
  const QString readOneAnimations = QStringLiteral("ReadOne ") + kAnimations;
  const QStringList readOneEach{readOneContrast, readOneAnimations};
  QTest::newRow("high contrast on, animations off")
      << QStringList{kHighContrast + QStringLiteral("=true"), kAnimations + QStringLiteral("=false")}
      << DesktopPreferences{true, false} << readOneEach;
  QTest::newRow("high contrast off, animations on")
      << QStringList{kHighContrast + QStringLiteral("=false"), kAnimations + QStringLiteral("=true")}
      << DesktopPreferences{false, true} << readOneEach;
  // Read only after ReadOne is refused as unknown.
  QTest::newRow("an older portal, Read alone")
      << QStringList{QStringLiteral("--without-read-one"), kHighContrast + QStringLiteral("=true"),
                     kAnimations + QStringLiteral("=false")}
      << DesktopPreferences{true, false}
      << QStringList{readOneContrast, QStringLiteral("Read ") + kHighContrast, readOneAnimations,
                     QStringLiteral("Read ") + kAnimations};
  // A key the portal does not know is not asked again with Read.
  QTest::newRow("a portal that knows one key")
      << QStringList{kAnimations + QStringLiteral("=false")} << DesktopPreferences{std::nullopt, false} << readOneEach;
  QTest::newRow("a portal that knows neither") << QStringList{} << DesktopPreferences{} << readOneEach;
}

void TestDesktopPreferences::portalAnswers() {
  QFETCH(QStringList, portal);
  QFETCH(DesktopPreferences, expected);
  QFETCH(QStringList, calls);
  startPortal(portal);
  QCOMPARE(zelmora::ui::readPortalPreferences(QDBusConnection::sessionBus()), expected);
  QCOMPARE(portalCalls(), calls);
}

// A portal that never answers holds the read for one call's time limit: nothing is asked after it.
void TestDesktopPreferences::hungPortalIsAskedOnce() {
  startPortal({QStringLiteral("--hang"), kHighContrast + QStringLiteral("=true")});
  QCOMPARE(zelmora::ui::readPortalPreferences(QDBusConnection::sessionBus()), DesktopPreferences{});
  QCOMPARE(portalCalls(), QStringList{QStringLiteral("ReadOne ") + kHighContrast});
}

void TestDesktopPreferences::noPortalIsNoAnswerAndNoWait() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  QCOMPARE(zelmora::ui::readPortalPreferences(bus), DesktopPreferences{});
  // Nothing is started on the bus: a portal started by asking it can keep the first screen waiting.
  QVERIFY(bus.isConnected());
  QVERIFY(!bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop")));
  // No bus at all: no answer either, and no crash.
  QCOMPARE(zelmora::ui::readPortalPreferences(QDBusConnection(QStringLiteral("never connected"))),
           DesktopPreferences{});
}

// XDG_CURRENT_DESKTOP lists names separated by colons; a desktop of GNOME's family may come
// second ("ubuntu:GNOME") and in any case.
void TestDesktopPreferences::desktopsThatKeepGSettings_data() {
  QTest::addColumn<QString>("desktop");
  QTest::addColumn<bool>("keeps");
  for (const char *name : {"GNOME", "ubuntu:GNOME", "GNOME-Classic:GNOME", "pop:GNOME", "Budgie:GNOME", "Unity",
                           "X-Cinnamon", "MATE", "Pantheon"})
    QTest::newRow(name) << QString::fromLatin1(name) << true;
  for (const char *name : {"KDE", "XFCE", "LXQt", "sway", ""})
    QTest::newRow(*name ? name : "unset") << QString::fromLatin1(name) << false;
}

void TestDesktopPreferences::desktopsThatKeepGSettings() {
  QFETCH(QString, desktop);
  QFETCH(bool, keeps);
  QCOMPARE(zelmora::ui::keepsGSettings(desktop), keeps);
}

void TestDesktopPreferences::gsettingsHoldsTheKeys() {
  storeInGSettings(true, false);
  QCOMPARE(zelmora::ui::readGSettingsPreferences(), (DesktopPreferences{true, false}));
  storeInGSettings(false, true);
  QCOMPARE(zelmora::ui::readGSettingsPreferences(), (DesktopPreferences{false, true}));
}

void TestDesktopPreferences::portalFirstThenGSettings() {
  storeInGSettings(true, false);
  // No portal: GSettings alone answers.
  QCOMPARE(zelmora::ui::readDesktopPreferences(), (DesktopPreferences{true, false}));
  // A portal answers for what it knows, GSettings for the rest.
  startPortal({kHighContrast + QStringLiteral("=false")});
  QCOMPARE(zelmora::ui::readDesktopPreferences(), (DesktopPreferences{false, false}));
}

// The desktop turns high contrast on and off while the program runs; a look the student chose with
// its key stays until the desktop changes the setting again, not when it writes the same value.
void TestDesktopPreferences::lookFollowsThePortalsChanges() {
  using namespace zelmora::ui;
  startPortal({kHighContrast + QStringLiteral("=false"), kAnimations + QStringLiteral("=true")});
  const DesktopPreferences known = readDesktopPreferences();
  contrast::follow(known);
  const std::unique_ptr<QObject> watcher(followDesktopChanges(known));
  QVERIFY(!contrast::high());
  desktopChanges(kHighContrast + QStringLiteral("=true"));
  QTRY_VERIFY(contrast::high());
  contrast::setHigh(false); // the student's Ctrl+Shift+H
  desktopChanges(kAnimations + QStringLiteral("=false"));
  QTRY_VERIFY(contrast::calm());
  QVERIFY(!contrast::high());
  // Signals arrive in order: once the animations are back, the key written again was heard.
  desktopChanges(kHighContrast + QStringLiteral("=true"));
  desktopChanges(kAnimations + QStringLiteral("=true"));
  QTRY_VERIFY(!contrast::calm());
  QVERIFY(!contrast::high());
  desktopChanges(kHighContrast + QStringLiteral("=false"));
  desktopChanges(kHighContrast + QStringLiteral("=true"));
  QTRY_VERIFY(contrast::high());
}

// Where no portal runs, GSettings tells of the change.
void TestDesktopPreferences::lookFollowsGSettingsChanges() {
  using namespace zelmora::ui;
  storeInGSettings(false, true);
  const DesktopPreferences known = readDesktopPreferences();
  QCOMPARE(known, (DesktopPreferences{false, true}));
  const std::unique_ptr<QObject> watcher(followDesktopChanges(known));
  storeInGSettings(true, true);
  QTRY_VERIFY(contrast::high());
  storeInGSettings(false, false);
  QTRY_VERIFY(!contrast::high());
  QVERIFY(contrast::calm());
}

QTEST_MAIN(TestDesktopPreferences)
#include "tst_desktop_preferences.moc"
