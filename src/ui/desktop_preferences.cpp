// GLib's headers name a member `signals`, which Qt's headers turn into a keyword: GLib comes first.
#ifdef ZELMORA_HAVE_GSETTINGS
#include <gio/gio.h>
#endif

#include "ui/desktop_preferences.h"

#ifdef ZELMORA_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>
#endif

#ifdef _WIN32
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
} // namespace

#ifdef ZELMORA_HAVE_DBUS
namespace {
// A portal that runs answers at once; one that hangs must not hold the first screen back for long.
constexpr int kPortalTimeoutMs = 500;

/// The portal's answer to `method` for one key, its value taken out of the variants it comes in
/// (the older Read wraps it once more than ReadOne).
std::optional<bool> askPortal(const QDBusConnection &bus, const QString &method, const Key &key) {
  QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                                     QStringLiteral("/org/freedesktop/portal/desktop"),
                                                     QStringLiteral("org.freedesktop.portal.Settings"), method);
  call << QString::fromLatin1(key.schema) << QString::fromLatin1(key.name);
  const QDBusMessage reply = bus.call(call, QDBus::Block, kPortalTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
  QVariant value = reply.arguments().constFirst();
  while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
    value = value.value<QDBusVariant>().variant();
  if (value.userType() != QMetaType::Bool) return std::nullopt;
  return value.toBool();
}
} // namespace

DesktopPreferences readPortalPreferences(const QDBusConnection &bus) {
  DesktopPreferences preferences;
  // Only a portal that already runs: starting one by bus activation can take seconds.
  if (!bus.isConnected() || !bus.interface() ||
      !bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop")))
    return preferences;
  for (const Key &key : kKeys) {
    // ReadOne where the portal has it, else Read, which every version has.
    std::optional<bool> value = askPortal(bus, QStringLiteral("ReadOne"), key);
    if (!value) value = askPortal(bus, QStringLiteral("Read"), key);
    preferences.*key.field = value;
  }
  return preferences;
}
#endif

DesktopPreferences readGSettingsPreferences() {
  DesktopPreferences preferences;
#ifdef ZELMORA_HAVE_GSETTINGS
  GSettingsSchemaSource *source = g_settings_schema_source_get_default();
  if (!source) return preferences;
  for (const Key &key : kKeys) {
    // GSettings ends the program on a schema or key it does not know: both are looked up first.
    GSettingsSchema *schema = g_settings_schema_source_lookup(source, key.schema, TRUE);
    if (!schema) continue;
    if (g_settings_schema_has_key(schema, key.name)) {
      GSettings *settings = g_settings_new_full(schema, nullptr, nullptr);
      preferences.*key.field = g_settings_get_boolean(settings, key.name) != FALSE;
      g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
  }
#endif
  return preferences;
}

DesktopPreferences readDesktopPreferences() {
#ifdef _WIN32
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  BOOL animations = TRUE;
  DesktopPreferences preferences;
  if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, contrast.cbSize, &contrast, 0))
    preferences.highContrast = (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
  if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0))
    preferences.animations = animations != FALSE;
  return preferences;
#else
  DesktopPreferences preferences;
#ifdef ZELMORA_HAVE_DBUS
  preferences = readPortalPreferences(QDBusConnection::sessionBus());
#endif
  if (!preferences.highContrast || !preferences.animations) {
    const DesktopPreferences stored = readGSettingsPreferences();
    if (!preferences.highContrast) preferences.highContrast = stored.highContrast;
    if (!preferences.animations) preferences.animations = stored.animations;
  }
  return preferences;
#endif
}

} // namespace zelmora::ui
