#include "ui/desktop_preferences.h"

#ifdef ZELMORA_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QVariant>

#include <chrono>
#endif

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QString>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#ifdef _WIN32
// Last, and without its min and max macros, which would rewrite the standard library's names.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace zelmora::ui {

namespace {
struct Key {
  const char *schema;
  const char *name;
  std::optional<bool> DesktopPreferences::*field;
};
// GNOME's keys, which the settings portal hands on under the same names.
constexpr Key kKeys[]{
    {"org.gnome.desktop.a11y.interface", "high-contrast", &DesktopPreferences::highContrast},
    {"org.gnome.desktop.interface", "enable-animations", &DesktopPreferences::animations},
};
// Desktops that keep their settings in GSettings under GNOME's keys, as XDG_CURRENT_DESKTOP
// names them (lower case, any part of it).
constexpr const char *kGSettingsDesktops[]{"gnome", "unity", "budgie", "cinnamon", "mate", "pantheon"};

#ifdef ZELMORA_HAVE_GSETTINGS
/// GIO's C interface, with opaque handles: what the read and the watcher call.
struct Gio {
  using ChangeHandler = void (*)(void *settings, const char *key, void *data);
  void *(*schemaSourceGetDefault)() = nullptr;
  void *(*schemaSourceLookup)(void *source, const char *schema, int recursive) = nullptr;
  int (*schemaHasKey)(void *schema, const char *key) = nullptr;
  void (*schemaUnref)(void *schema) = nullptr;
  void *(*settingsNewFull)(void *schema, void *backend, const char *path) = nullptr;
  int (*settingsGetBoolean)(void *settings, const char *key) = nullptr;
  void (*objectUnref)(void *object) = nullptr;
  unsigned long (*signalConnectData)(void *instance, const char *signal, ChangeHandler handler, void *data,
                                     void *destroyData, int flags) = nullptr;
  void (*signalHandlerDisconnect)(void *instance, unsigned long handler) = nullptr;
};

/// GIO, loaded the first time GSettings is asked and resolved once for the read and the watcher
/// alike; null where GIO or one of its functions is missing. It is loaded only then, and stays
/// loaded, as GLib must: linked in, every start would pay for it, while most desktops answer
/// through the portal.
const Gio *gio() {
  static const std::optional<Gio> resolved = []() -> std::optional<Gio> {
    QLibrary library(QStringLiteral("gio-2.0"), 0);
    Gio g;
    const auto take = [&library](auto &function, const char *name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
      return function != nullptr;
    };
    const bool complete =
        take(g.schemaSourceGetDefault, "g_settings_schema_source_get_default") &&
        take(g.schemaSourceLookup, "g_settings_schema_source_lookup") &&
        take(g.schemaHasKey, "g_settings_schema_has_key") && take(g.schemaUnref, "g_settings_schema_unref") &&
        take(g.settingsNewFull, "g_settings_new_full") && take(g.settingsGetBoolean, "g_settings_get_boolean") &&
        take(g.objectUnref, "g_object_unref") && take(g.signalConnectData, "g_signal_connect_data") &&
        take(g.signalHandlerDisconnect, "g_signal_handler_disconnect");
    if (!complete) return std::nullopt;
    return g;
  }();
  return resolved ? &*resolved : nullptr;
}

/// Calls `use(key, schema)` for each of GNOME's keys that the installed schemas have. GSettings
/// ends the program on a schema or key it does not know: both are looked up first.
template <typename Use> void forEachInstalledKey(const Gio &g, Use use) {
  void *schemas = g.schemaSourceGetDefault();
  if (!schemas) return;
  for (const Key &key : kKeys) {
    void *schema = g.schemaSourceLookup(schemas, key.schema, 1);
    if (!schema) continue;
    if (g.schemaHasKey(schema, key.name)) use(key, schema);
    g.schemaUnref(schema);
  }
}
#endif
} // namespace

#ifdef ZELMORA_HAVE_DBUS
namespace {
/// How long the whole portal read may take: a portal that runs answers at once, and one that hangs
/// must not hold the first screen back.
constexpr std::chrono::milliseconds kPortalBudget{300};

/// The portal's reply to `method` for one key, waiting until `deadline` at most.
QDBusMessage askPortal(const QDBusConnection &bus, const QString &method, const Key &key,
                       const QDeadlineTimer &deadline) {
  QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                                     QStringLiteral("/org/freedesktop/portal/desktop"),
                                                     QStringLiteral("org.freedesktop.portal.Settings"), method);
  call << QString::fromLatin1(key.schema) << QString::fromLatin1(key.name);
  // At least a millisecond: QtDBus takes 0 as its own default of 25 seconds.
  const int wait = static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
  return bus.call(call, QDBus::Block, wait);
}

/// The value of a portal reply taken out of the variants it comes in (the older Read wraps it once
/// more than ReadOne); empty unless it is a truth value.
std::optional<bool> truthIn(const QDBusMessage &reply) {
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
  QVariant value = reply.arguments().constFirst();
  while (value.userType() == qMetaTypeId<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
  if (value.userType() != QMetaType::Bool) return std::nullopt;
  return value.toBool();
}

bool isError(const QDBusMessage &reply, QDBusError::ErrorType error) {
  return reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == QDBusError::errorString(error);
}
} // namespace

DesktopPreferences readPortalPreferences(const QDBusConnection &bus) {
  DesktopPreferences preferences;
  // Only a portal that already runs: starting one by bus activation can take seconds.
  if (!bus.isConnected() || !bus.interface() ||
      !bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop")))
    return preferences;
  const QDeadlineTimer deadline(kPortalBudget);
  for (const Key &key : kKeys) {
    if (deadline.hasExpired()) break;
    // ReadOne where the portal has it; Read, which every version has, only where it has not. A
    // portal that did not answer in time is not asked again.
    QDBusMessage reply = askPortal(bus, QStringLiteral("ReadOne"), key, deadline);
    if (isError(reply, QDBusError::UnknownMethod) && !deadline.hasExpired())
      reply = askPortal(bus, QStringLiteral("Read"), key, deadline);
    if (isError(reply, QDBusError::NoReply) || isError(reply, QDBusError::Timeout)) break;
    preferences.*key.field = truthIn(reply);
  }
  return preferences;
}
#endif

DesktopPreferences readGSettingsPreferences() {
  DesktopPreferences preferences;
#ifdef ZELMORA_HAVE_GSETTINGS
  const Gio *g = gio();
  if (!g) return preferences;
  forEachInstalledKey(*g, [&](const Key &key, void *schema) {
    void *settings = g->settingsNewFull(schema, nullptr, nullptr);
    preferences.*key.field = g->settingsGetBoolean(settings, key.name) != 0;
    g->objectUnref(settings);
  });
#endif
  return preferences;
}

#ifdef ZELMORA_HAVE_DBUS
namespace {
/// Hands the portal's SettingChanged signals for GNOME's keys to the watcher.
class PortalListener final : public QObject {
  Q_OBJECT
public:
  explicit PortalListener(DesktopPreferencesWatcher &watcher) : m_watcher(watcher) {
    QDBusConnection::sessionBus().connect(QStringLiteral("org.freedesktop.portal.Desktop"),
                                          QStringLiteral("/org/freedesktop/portal/desktop"),
                                          QStringLiteral("org.freedesktop.portal.Settings"),
                                          QStringLiteral("SettingChanged"), this, SLOT(settingChanged(QDBusMessage)));
  }

private slots:
  void settingChanged(const QDBusMessage &message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 3) return;
    QVariant value = arguments.at(2);
    while (value.userType() == qMetaTypeId<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    if (value.userType() != QMetaType::Bool) return;
    for (const Key &key : kKeys)
      if (arguments.at(0).toString() == QLatin1String(key.schema) &&
          arguments.at(1).toString() == QLatin1String(key.name))
        m_watcher.take(key.field, value.toBool());
  }

private:
  DesktopPreferencesWatcher &m_watcher;
};
} // namespace
#endif

/// Where the watcher hears the desktop: the portal, or GSettings objects whose "changed" signal
/// GLib delivers on the main thread's loop (Qt's event dispatcher runs it).
struct DesktopPreferencesWatcher::Sources {
#ifdef ZELMORA_HAVE_DBUS
  std::unique_ptr<QObject> portal;
#endif
#ifdef ZELMORA_HAVE_GSETTINGS
  struct Watched {
    void *settings;
    const Key *key;
    DesktopPreferencesWatcher *watcher;
  };
  std::vector<std::unique_ptr<Watched>> gsettings;
  std::vector<unsigned long> handlers;
#endif
};

DesktopPreferencesWatcher::DesktopPreferencesWatcher(const DesktopPreferences &known, QObject *parent)
    : QObject(parent), m_known(known), m_sources(std::make_unique<Sources>()) {
#ifdef ZELMORA_HAVE_DBUS
  if (sessionBusAnnounced()) {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface() &&
        bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"))) {
      m_sources->portal = std::make_unique<PortalListener>(*this);
      return;
    }
  }
#endif
#ifdef ZELMORA_HAVE_GSETTINGS
  if (!qEnvironmentVariableIsSet("GSETTINGS_BACKEND") &&
      !keepsGSettings(QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP"))))
    return;
  const Gio *g = gio();
  if (!g) return;
  const Gio::ChangeHandler onChange = [](void *settings, const char *name, void *data) {
    const auto *watched = static_cast<Sources::Watched *>(data);
    watched->watcher->take(watched->key->field, gio()->settingsGetBoolean(settings, name) != 0);
  };
  forEachInstalledKey(*g, [&](const Key &key, void *schema) {
    auto watched =
        std::make_unique<Sources::Watched>(Sources::Watched{g->settingsNewFull(schema, nullptr, nullptr), &key, this});
    const QByteArray signal = QByteArrayLiteral("changed::") + key.name;
    m_sources->handlers.push_back(
        g->signalConnectData(watched->settings, signal.constData(), onChange, watched.get(), nullptr, 0));
    // GSettings tells of a key only after it was read once.
    g->settingsGetBoolean(watched->settings, key.name);
    m_sources->gsettings.push_back(std::move(watched));
  });
#endif
}

DesktopPreferencesWatcher::~DesktopPreferencesWatcher() {
#ifdef ZELMORA_HAVE_GSETTINGS
  // Only a watcher that found GIO holds settings.
  for (std::size_t i = 0; i < m_sources->gsettings.size(); ++i) {
    gio()->signalHandlerDisconnect(m_sources->gsettings[i]->settings, m_sources->handlers[i]);
    gio()->objectUnref(m_sources->gsettings[i]->settings);
  }
#endif
}

void DesktopPreferencesWatcher::take(std::optional<bool> DesktopPreferences::*field, bool value) {
  if (m_known.*field == value) return;
  m_known.*field = value;
  DesktopPreferences change;
  change.*field = value;
  emit changed(change);
}

bool keepsGSettings(const QString &currentDesktop) {
  const QString desktop = currentDesktop.toLower();
  return std::any_of(std::begin(kGSettingsDesktops), std::end(kGSettingsDesktops),
                     [&](const char *name) { return desktop.contains(QLatin1String(name)); });
}

bool sessionBusAnnounced() {
#ifdef _WIN32
  return false;
#else
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
         (!runtime.isEmpty() && QFileInfo::exists(QFile::decodeName(runtime) + QStringLiteral("/bus")));
#endif
}

DesktopPreferences readDesktopPreferences() {
#ifdef _WIN32
  HIGHCONTRASTW highContrast{};
  highContrast.cbSize = sizeof highContrast;
  BOOL animations = TRUE;
  DesktopPreferences preferences;
  if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, highContrast.cbSize, &highContrast, 0))
    preferences.highContrast = (highContrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
  if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0))
    preferences.animations = animations != FALSE;
  return preferences;
#else
  DesktopPreferences preferences;
#ifdef ZELMORA_HAVE_DBUS
  // Without a session bus to go to, asking for one would start a bus launcher.
  if (sessionBusAnnounced()) preferences = readPortalPreferences(QDBusConnection::sessionBus());
#endif
  // GSettings holds GNOME's keys where a desktop of GNOME's family keeps its settings there, or
  // where a store is named for it. Elsewhere its start (it loads every GIO module installed)
  // would cost the first screen two megabytes for nothing.
  const bool gsettingsDesktop = qEnvironmentVariableIsSet("GSETTINGS_BACKEND") ||
                                keepsGSettings(QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP")));
  if (gsettingsDesktop && (!preferences.highContrast || !preferences.animations)) {
    const DesktopPreferences stored = readGSettingsPreferences();
    if (!preferences.highContrast) preferences.highContrast = stored.highContrast;
    if (!preferences.animations) preferences.animations = stored.animations;
  }
  return preferences;
#endif
}

} // namespace zelmora::ui

#ifdef ZELMORA_HAVE_DBUS
#include "desktop_preferences.moc"
#endif
