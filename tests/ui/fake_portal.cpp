// A stand-in for the desktop's settings portal on a private session bus, for the tests that read
// the desktop's preferences: it answers as the real portal does, with the values it is given.
//
// usage: fake_portal BUS-ADDRESS [--without-read-one] [NAMESPACE/KEY=true|false ...]
//   --without-read-one  answers Read alone, as portals before version 2 of the interface do
// Prints "ready" once the portal's name is on the bus, then answers until it is ended.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QHash>
#include <QObject>
#include <QTextStream>

#include <cstdio>

namespace {

class FakeSettings final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
  FakeSettings(QDBusConnection bus, QHash<QString, bool> values, bool readOne)
      : m_bus(std::move(bus)), m_values(std::move(values)), m_readOne(readOne) {}

public slots:
  // The older call: the value comes wrapped in one variant more.
  QDBusVariant Read(const QString &space, const QString &key, const QDBusMessage &message) {
    const QDBusVariant value = answer(space, key, message);
    return QDBusVariant(QVariant::fromValue(value));
  }
  QDBusVariant ReadOne(const QString &space, const QString &key, const QDBusMessage &message) {
    if (!m_readOne) {
      refuse(message, QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
      return {};
    }
    return answer(space, key, message);
  }

private:
  QDBusVariant answer(const QString &space, const QString &key, const QDBusMessage &message) {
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
};

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.isEmpty()) return 2;
  QDBusConnection bus = QDBusConnection::connectToBus(arguments.takeFirst(), QStringLiteral("fake-portal"));
  const bool readOne = !arguments.removeOne(QStringLiteral("--without-read-one"));
  QHash<QString, bool> values;
  for (const QString &argument : arguments) {
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals < 0) return 2;
    values.insert(argument.left(equals), argument.mid(equals + 1) == QLatin1String("true"));
  }
  FakeSettings settings(bus, values, readOne);
  if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settings,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
    return 1;
  std::puts("ready");
  std::fflush(stdout);
  return QCoreApplication::exec();
}

#include "fake_portal.moc"
