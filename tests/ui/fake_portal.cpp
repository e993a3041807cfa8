// A stand-in for the desktop's settings portal on a private session bus, for the tests that read
// the desktop's preferences: it answers as the real portal does, with the values it is given.
//
// usage: fake_portal BUS-ADDRESS [--without-read-one] [--hang] [NAMESPACE/KEY=true|false ...]
//   --without-read-one  answers Read alone, as portals before version 2 of the interface do
//   --hang              never answers a read, as a portal stuck on its desktop
// Prints "ready" once the portal's name is on the bus, then answers until it is ended. Each line
// NAMESPACE/KEY=true|false read on its standard input changes that setting, as the desktop would,
// and the portal signals it (SettingChanged). CallsSoFar, not a portal method, lists the reads it
// was asked, in order ("ReadOne NAMESPACE/KEY"), to the test that drives it.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QHash>
#include <QObject>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>

#include <unistd.h>

namespace {

class FakeSettings final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
  FakeSettings(QDBusConnection bus, QHash<QString, bool> values, bool readOne, bool hang)
      : m_bus(std::move(bus)), m_values(std::move(values)), m_readOne(readOne), m_hang(hang) {}

  /// Takes NAMESPACE/KEY=true|false as the desktop's new value, and says so on the bus.
  bool change(const QString &setting) {
    const qsizetype slash = setting.indexOf(QLatin1Char('/'));
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    if (slash < 0 || equals < slash) return false;
    const bool value = setting.mid(equals + 1) == QLatin1String("true");
    m_values.insert(setting.left(equals), value);
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                   QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
    signal << setting.left(slash) << setting.mid(slash + 1, equals - slash - 1)
           << QVariant::fromValue(QDBusVariant(value));
    return m_bus.send(signal);
  }

public slots:
  // The older call: the value comes wrapped in one variant more.
  QDBusVariant Read(const QString &space, const QString &key, const QDBusMessage &message) {
    m_calls.append(QStringLiteral("Read ") + space + QLatin1Char('/') + key);
    const QDBusVariant value = answer(space, key, message);
    return QDBusVariant(QVariant::fromValue(value));
  }
  QDBusVariant ReadOne(const QString &space, const QString &key, const QDBusMessage &message) {
    m_calls.append(QStringLiteral("ReadOne ") + space + QLatin1Char('/') + key);
    if (!m_readOne) {
      refuse(message, QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
      return {};
    }
    return answer(space, key, message);
  }
  QStringList CallsSoFar() const { return m_calls; }

private:
  QDBusVariant answer(const QString &space, const QString &key, const QDBusMessage &message) {
    if (m_hang) {
      message.setDelayedReply(true); // and no reply ever comes
      return {};
    }
    const auto found = m_values.constFind(space + QLatin1Char('/') + key);
    if (found == m_values.constEnd()) {
      refuse(message, QStringLiteral("org.freedesktop.portal.Error.NotFound"));
      return {};
    }
    return QDBusVariant(*found);
  }
  void refuse(const QDBusMessage &message, const QString &error) {
    message.setDelayedReply(true);
    m_bus.send(message.createErrorReply(error, QStringLiteral("not here")));
  }

  QDBusConnection m_bus;
  QHash<QString, bool> m_values;
  bool m_readOne;
  bool m_hang;
  QStringList m_calls;
};

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.isEmpty()) return 2;
  QDBusConnection bus = QDBusConnection::connectToBus(arguments.takeFirst(), QStringLiteral("fake-portal"));
  const bool readOne = !arguments.removeOne(QStringLiteral("--without-read-one"));
  const bool hang = arguments.removeOne(QStringLiteral("--hang"));
  QHash<QString, bool> values;
  for (const QString &argument : arguments) {
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals < 0) return 2;
    values.insert(argument.left(equals), argument.mid(equals + 1) == QLatin1String("true"));
  }
  FakeSettings settings(bus, values, readOne, hang);
  if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settings,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
    return 1;
  // Read unbuffered: several lines may come at once.
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QByteArray pending;
  QObject::connect(&input, &QSocketNotifier::activated, &settings, [&] {
    char chunk[512];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
      input.setEnabled(false); // the test closed its end
      return;
    }
    pending.append(chunk, got);
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
      const QString line = QString::fromUtf8(pending.left(end)).trimmed();
      pending.remove(0, end + 1);
      if (!settings.change(line)) std::fprintf(stderr, "fake_portal: not a setting: %s\n", qPrintable(line));
    }
  });
  std::puts("ready");
  std::fflush(stdout);
  return QCoreApplication::exec();
}

#include "fake_portal.moc"
