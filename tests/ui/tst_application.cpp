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
