// The program-wide set-up as the desktop sees it: the application icon drawn from the
// program's resources, the desktop id, and the icon on the window of every screen.

// ui_test_support.h uses QPushButton without including it.
#include <QPushButton>

#include "ui_test_support.h"

#include "ui/application.h"

#include <QIcon>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>

using namespace zelmora;

namespace {

/// The icon drawn at `side` pixels square, as 32-bit ARGB for pixel checks.
QImage drawn(const QIcon &icon, int side) {
  return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool near(QColor got, QColor want) {
  return qAbs(got.red() - want.red()) <= 6 && qAbs(got.green() - want.green()) <= 6 &&
         qAbs(got.blue() - want.blue()) <= 6 && got.alpha() >= 250;
}

} // namespace

class ApplicationTest final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { zelmora::test::setUpOnce(); }

  // In a Wayland session with XWayland the program runs through XWayland, natively if that
  // fails; whatever platform the user chose stands, and an X11 session is left alone.
  void windowSystemFollowsTheSession_data() {
    QTest::addColumn<QStringList>("session"); // NAME=VALUE, or NAME alone for unset
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM after the choice; "-" for unset
    const QStringList unset{QStringLiteral("QT_QPA_PLATFORM")};
    QTest::newRow("GNOME on Wayland with XWayland")
        << unset + QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-0"), QStringLiteral("DISPLAY=:0"),
                               QStringLiteral("XDG_SESSION_TYPE=wayland")}
        << QStringLiteral("xcb;wayland");
    QTest::newRow("Wayland display only, with XWayland")
        << unset + QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-1"), QStringLiteral("DISPLAY=:1"),
                               QStringLiteral("XDG_SESSION_TYPE")}
        << QStringLiteral("xcb;wayland");
    QTest::newRow("Wayland named by the session type alone")
        << unset + QStringList{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("DISPLAY=:0"),
                               QStringLiteral("XDG_SESSION_TYPE=wayland")}
        << QStringLiteral("xcb;wayland");
    QTest::newRow("Wayland without XWayland")
        << unset + QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-0"), QStringLiteral("DISPLAY"),
                               QStringLiteral("XDG_SESSION_TYPE=wayland")}
        << QStringLiteral("-");
    QTest::newRow("the user chose Wayland")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"), QStringLiteral("WAYLAND_DISPLAY=wayland-0"),
                       QStringLiteral("DISPLAY=:0")}
        << QStringLiteral("wayland");
    QTest::newRow("X11 session") << unset + QStringList{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("DISPLAY=:0"),
                                                        QStringLiteral("XDG_SESSION_TYPE=x11")}
                                 << QStringLiteral("-");
  }
  void windowSystemFollowsTheSession() {
    QFETCH(QStringList, session);
    QFETCH(QString, platform);
    QList<std::pair<QByteArray, std::optional<QByteArray>>> saved;
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_TYPE"})
      saved.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    for (const QString &setting : session) {
      const QByteArray name = setting.section(QLatin1Char('='), 0, 0).toUtf8();
      if (setting.contains(QLatin1Char('=')))
        qputenv(name.constData(), setting.section(QLatin1Char('='), 1).toUtf8());
      else
        qunsetenv(name.constData());
    }
    ui::chooseWindowSystem();
    const QString chosen =
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qEnvironmentVariable("QT_QPA_PLATFORM") : QStringLiteral("-");
    for (const auto &[name, value] : saved)
      if (value)
        qputenv(name.constData(), *value);
      else
        qunsetenv(name.constData());
    QCOMPARE(chosen, platform);
  }

  void desktopIdIsTheApplicationId() {
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.zelmora.Zelmora"));
  }

  // A null icon here means the icon pictures are missing from the resources.
  void windowIconDrawsTheFourQuadrants_data() {
    QTest::addColumn<int>("side");
    QTest::newRow("menu 32") << 32;
    QTest::newRow("dock 64") << 64;
    QTest::newRow("menu 48") << 48;
    QTest::newRow("between two pictures, 40") << 40;
    QTest::newRow("larger than every picture, 128") << 128;
  }
  void windowIconDrawsTheFourQuadrants() {
    QFETCH(int, side);
    const QIcon icon = QApplication::windowIcon();
    QVERIFY2(!icon.isNull(), "the window icon did not load: resource missing");
    const QImage image = drawn(icon, side);
    // Asked for more than the largest picture, the icon gives that picture.
    const int shown = std::min(side, 64);
    QCOMPARE(image.size(), QSize(shown, shown));

    // Tile centres of the 128-unit drawing, at (37, 37), (91, 37), (37, 91) and (91, 91).
    const auto at = [&](int x, int y) { return image.pixelColor(x * shown / 128, y * shown / 128); };
    QVERIFY(near(at(37, 37), QColor(0x7f, 0xcf, 0x7f)));
    QVERIFY(near(at(91, 37), QColor(0xc0, 0xff, 0xc0)));
    QVERIFY(near(at(37, 91), QColor(0x2f, 0x8f, 0x4a)));
    QVERIFY(near(at(91, 91), QColor(0xff, 0xff, 0xc0)));
    QVERIFY(near(at(64, 64), QColor(0x4f, 0x5d, 0x2f))); // the frame between the tiles
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0); // rounded corner: transparent
  }

  // X11 window managers take every size the icon offers, each at exactly that size.
  void windowIconOffersEveryPictureSize() {
    const QIcon icon = QApplication::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize &size : sizes) {
      const QPixmap picture = icon.pixmap(size);
      QCOMPARE(picture.size(), size);
      QCOMPARE(picture.toImage().pixelColor(size.width() / 2, size.height() / 2).alpha(), 255);
    }
  }

  void iconResourceIsNamedByTheApplicationId() {
    for (const int side : {16, 24, 32, 48, 64}) {
      const QIcon icon(QStringLiteral(":/icons/%1-%2.png").arg(QString::fromLatin1(ui::kApplicationId)).arg(side));
      QVERIFY2(!icon.isNull(), qPrintable(QString::number(side)));
    }
  }

  // Each screen is a top-level window of its own; none may show another icon or none, and none
  // offers a maximise button that its fixed size would ignore.
  void everyScreenIsAFixedWindowWithTheApplicationIcon() {
    const QImage expected = drawn(QApplication::windowIcon(), 32);
    ui::ScreenFlow flow;
    flow.start();
    ui::Screen from = ui::Screen::Form10;
    for (int i = 0; i < 16; ++i) {
      const auto to = static_cast<ui::Screen>(i);
      if (to != from) flow.jumpTo(to);
      from = to;
      QWidget *window = flow.current();
      QVERIFY(window);
      QVERIFY2(window->isWindow(), qPrintable(window->objectName()));
      QVERIFY2(drawn(window->windowIcon(), 32) == expected, qPrintable(window->objectName()));
      const Qt::WindowFlags flags = window->windowFlags();
      QVERIFY2(!flags.testFlag(Qt::WindowMaximizeButtonHint), qPrintable(window->objectName()));
      QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint) && flags.testFlag(Qt::WindowCloseButtonHint));
      QCOMPARE(window->minimumSize(), window->maximumSize());
      if (flow.hasEnded()) break;
    }
  }
};

QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"
