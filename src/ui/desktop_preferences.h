#pragma once
// What the student's desktop asks of every program's look: high contrast, and whether things may
// move on their own.

#include <QObject>

#include <memory>
#include <optional>

class QString;

#ifdef ZELMORA_HAVE_DBUS
class QDBusConnection;
#endif

namespace zelmora::ui {

/// The desktop's look preferences; a preference the desktop does not state is left empty.
struct DesktopPreferences {
  std::optional<bool> highContrast;
  std::optional<bool> animations;

  bool operator==(const DesktopPreferences &) const = default;
};

/// The preferences as the desktop states them: through the settings portal where one runs on the
/// session bus, else through GSettings; on Windows, the system's own flags.
DesktopPreferences readDesktopPreferences();

#ifdef ZELMORA_HAVE_DBUS
/// GNOME's preferences as the settings portal on `bus` states them: empty where no portal runs
/// there (one is never started for this) or where it does not know a key.
DesktopPreferences readPortalPreferences(const QDBusConnection &bus);
#endif

/// GNOME's preferences as GSettings holds them: empty where their schemas are not installed.
DesktopPreferences readGSettingsPreferences();

/// Whether the desktop named by `currentDesktop` (XDG_CURRENT_DESKTOP: names separated by colons,
/// "ubuntu:GNOME") keeps its settings in GSettings under GNOME's keys.
bool keepsGSettings(const QString &currentDesktop);

/// Tells of the desktop's preferences as they change while the program runs: through the settings
/// portal's SettingChanged where a portal runs on the session bus, else through GSettings' change
/// notification where the desktop keeps its settings there.
class DesktopPreferencesWatcher final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(DesktopPreferencesWatcher)
public:
  /// Starts from `known`, the preferences as the desktop stated them at start-up.
  explicit DesktopPreferencesWatcher(const DesktopPreferences &known, QObject *parent = nullptr);
  ~DesktopPreferencesWatcher() override;

  /// Takes the desktop's new value of one preference; `changed` follows where it differs from the
  /// value the desktop stated before. For the notifications, not for callers.
  void take(std::optional<bool> DesktopPreferences::*field, bool value);

signals:
  /// The preferences the desktop changed, alone stated; a key written again with the value it had
  /// is no change (a look the student chose with its key stays until the desktop really changes).
  void changed(const DesktopPreferences &change);

private:
  struct Sources;
  DesktopPreferences m_known;
  std::unique_ptr<Sources> m_sources;
};

/// Whether the session announces a session bus (DBUS_SESSION_BUS_ADDRESS, or a bus in
/// XDG_RUNTIME_DIR). Elsewhere, asking D-Bus for the session bus starts a bus of its own that
/// outlives the program (X11 autolaunch).
bool sessionBusAnnounced();

} // namespace zelmora::ui
