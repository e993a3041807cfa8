// The presentation layer on its own: the one rule by which texts give way to their room, and
// where a message box puts its text.

#include <QPushButton> // before the support header, which needs it complete

#include "ui_test_support.h"

#include "ui/fitting.h"
#include "ui/messages.h"
#include "ui/widgets.h"

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace zelmora;

namespace {

constexpr qreal kNoFloor = std::numeric_limits<qreal>::infinity();

/// A text that needs `budget` of room, counted as stretch (per cent) times point size: it fits
/// a font whose letters are narrowed or whose size is smaller in proportion. Every font the rule
/// tries is recorded.
struct ModelText {
  qreal budget;
  int tries = 0;
  int narrowestTried = 100;
  qreal smallestTried = 1e9;

  bool fits(const QFont &font) {
    ++tries;
    const int stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
    narrowestTried = std::min(narrowestTried, stretch);
    smallestTried = std::min(smallestTried, font.pointSizeF());
    return stretch * font.pointSizeF() <= budget + 1e-9;
  }
};

/// Where the ink of a message box's first text line lies across its label, in pixels from each
/// edge, as drawn.
struct FirstLine {
  int fromLeft = -1;
  int fromRight = -1;
};

/// Opens the delete question for `wish` and reads its first line from the box's picture.
FirstLine firstLineOfDeleteQuestion(const QString &wish) {
  FirstLine found;
  const test::ExpectBoxes expected;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    QApplication::processEvents();
    const QImage picture = box->grab().toImage();
    for (const QLabel *label : box->findChildren<QLabel *>()) {
      if (label->text() != box->text()) continue;
      const QRect area = label->geometry();
      auto inked = [&](int x, int y) { return qGray(picture.pixel(area.left() + x, area.top() + y)) < 128; };
      int top = -1;
      for (int y = 0; y < area.height() && top < 0; ++y)
        for (int x = 0; x < area.width() && top < 0; ++x)
          if (inked(x, y)) top = y;
      if (top < 0) break;
      // Half a line down from the first ink, nothing of the second line has begun.
      const int bottom = std::min(area.height(), top + label->fontMetrics().lineSpacing() / 2);
      int left = area.width(), right = -1;
      for (int y = top; y < bottom; ++y)
        for (int x = 0; x < area.width(); ++x)
          if (inked(x, y)) {
            left = std::min(left, x);
            right = std::max(right, x);
          }
      found = {left, area.width() - 1 - right};
    }
    box->reject();
  });
  poll.start();
  ui::showMessage(nullptr, ui::Message::DeleteWish, wish);
  return found;
}

} // namespace

class TestWidgets final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { test::setUpOnce(); }

  void fontGivesWayOnlyAsFarAsNeeded_data() {
    QTest::addColumn<qreal>("size");
    QTest::addColumn<int>("stretch"); // 0: the font sets none
    QTest::addColumn<int>("narrowest");
    QTest::addColumn<int>("stretchStep");
    QTest::addColumn<qreal>("smallest");
    QTest::addColumn<qreal>("budget");
    QTest::addColumn<int>("wantStretch");
    QTest::addColumn<qreal>("wantSize");

    // A caption's limits: narrowed to 80 % by 5, then a quarter point at a time down to half.
    QTest::newRow("fits as stated: untouched") << 14.25 << 0 << 80 << 5 << 7.125 << 1425.0 << 0 << 14.25;
    QTest::newRow("a little too wide: narrowed, same size") << 12.0 << 0 << 80 << 5 << 6.0 << 1140.0 << 95 << 12.0;
    QTest::newRow("narrowed as far as needed, not further") << 12.0 << 0 << 80 << 5 << 6.0 << 1030.0 << 85 << 12.0;
    QTest::newRow("smaller only once fully narrowed") << 12.0 << 0 << 80 << 5 << 6.0 << 900.0 << 80 << 11.25;
    QTest::newRow("nothing fits: the floor") << 12.0 << 0 << 80 << 5 << 6.0 << 1.0 << 80 << 6.0;
    QTest::newRow("narrowing goes on from the font's stretch") << 12.0 << 95 << 80 << 5 << 6.0 << 1080.0 << 90 << 12.0;
    QTest::newRow("a narrower font is not widened") << 12.0 << 70 << 80 << 5 << 6.0 << 700.0 << 70 << 10.0;
    // A result cell or the wishes box: the size alone, down to 6.5 pt.
    QTest::newRow("no narrowing allowed: size only") << 12.0 << 0 << 100 << 1 << 6.5 << 1000.0 << 0 << 10.0;
    QTest::newRow("no narrowing allowed, nothing fits") << 12.0 << 0 << 100 << 1 << 6.5 << 1.0 << 0 << 6.5;
    QTest::newRow("a floor between steps is the last size tried") << 12.0 << 0 << 100 << 1 << 6.6 << 1.0 << 0 << 6.6;
    QTest::newRow("a floor above the stated size") << 6.0 << 0 << 100 << 1 << 6.5 << 1.0 << 0 << 6.0;
    // A legend line: the letters alone, a per cent at a time, down to extra-condensed.
    QTest::newRow("no shrinking allowed: letters only") << 14.25 << 0 << 62 << 1 << kNoFloor << 1268.25 << 89 << 14.25;
    QTest::newRow("no shrinking allowed, nothing fits") << 14.25 << 0 << 62 << 1 << kNoFloor << 1.0 << 62 << 14.25;
  }
  void fontGivesWayOnlyAsFarAsNeeded() {
    QFETCH(qreal, size);
    QFETCH(int, stretch);
    QFETCH(int, narrowest);
    QFETCH(int, stretchStep);
    QFETCH(qreal, smallest);
    QFETCH(qreal, budget);
    QFETCH(int, wantStretch);
    QFETCH(qreal, wantSize);

    QFont stated(QStringLiteral("Sans"));
    stated.setPointSizeF(size);
    if (stretch != 0) stated.setStretch(stretch);
    ModelText text{budget};
    const QFont fitted = ui::fittedFont(
        stated, {.narrowestStretch = narrowest, .stretchStep = stretchStep, .smallestPointSize = smallest},
        [&](const QFont &candidate) { return text.fits(candidate); });

    QCOMPARE(fitted.stretch(), wantStretch);
    QCOMPARE(fitted.pointSizeF(), wantSize);
    QCOMPARE(fitted.family(), stated.family());
    // Nothing tried lies beyond the limits, and no more than a handful is tried: every font tried
    // loads a font engine.
    QVERIFY(text.narrowestTried >= std::min(narrowest, stretch == 0 ? 100 : stretch));
    QVERIFY(text.smallestTried >= std::min(smallest, size));
    QVERIFY2(text.tries <= 7, qPrintable(QString::number(text.tries)));
    if (budget >= (stretch == 0 ? 100 : stretch) * size) QCOMPARE(text.tries, 1);
  }
  // Measured both ways, a text only too tall is made smaller, never narrower: narrower letters
  // are no lower. A text too wide still narrows first.
  void onlyAWidthTooTightNarrowsTheLetters() {
    QFont stated(QStringLiteral("Sans"));
    stated.setPointSizeF(12);
    const ui::FitLimits limits = ui::textLimits(stated);
    const auto stretchOf = [](const QFont &f) { return f.stretch() == QFont::AnyStretch ? 100 : f.stretch(); };
    const QFont tall = ui::fittedFont(stated, limits, [&](const QFont &candidate) {
      return ui::Fit{.width = true, .height = candidate.pointSizeF() <= 10.5};
    });
    QCOMPARE(stretchOf(tall), 100);
    QCOMPARE(tall.pointSizeF(), 10.5);
    const QFont wide = ui::fittedFont(stated, limits, [&](const QFont &candidate) {
      return ui::Fit{.width = stretchOf(candidate) * candidate.pointSizeF() <= 95 * 12, .height = true};
    });
    QCOMPARE(stretchOf(wide), 95);
    QCOMPARE(wide.pointSizeF(), 12.0);
    // Never below 90 %, nor below the smallest readable size.
    const QFont neither = ui::fittedFont(stated, limits, [](const QFont &) { return ui::Fit{.width = false}; });
    QCOMPARE(stretchOf(neither), 90);
    QCOMPARE(neither.pointSizeF(), ui::kSmallestReadablePointSize);
  }

  // The delete question reads left to right, yet its text stands at the right: a first line
  // shorter than the second ends at the label's right edge, not at its left.
  void aMessageTextStandsAtTheRight() {
    const FirstLine line = firstLineOfDeleteQuestion(
        QString::fromUtf8("طبيب\nطبيب أسنان في مستشفى المدينة الكبير ومعلم لغة عربية في مدرسة ثانوية"));
    QVERIFY2(line.fromLeft >= 0, "no text found in the box");
    QVERIFY2(line.fromLeft > 3 * line.fromRight + 40,
             qPrintable(QStringLiteral("first line %1 px from the left, %2 px from the right")
                            .arg(line.fromLeft)
                            .arg(line.fromRight)));
  }

  // A box is drawn to its last pixel: the dark edge of a raised box on its right and bottom rows,
  // with no strip of face outside it. A ticked box stands out from an unticked one by its face,
  // on the sheets' green, on a test row and under a red mark.
  void boxesShowTheirEdgeAndTheirTick_data() {
    QTest::addColumn<QColor>("face");
    QTest::newRow("sheet") << ui::colour::kFace;
    QTest::newRow("test row") << QColor(192, 186, 166);
    QTest::newRow("red mark") << QColor(255, 0, 0);
  }
  void boxesShowTheirEdgeAndTheirTick() {
    QFETCH(QColor, face);
    QWidget window;
    window.resize(200, 100);
    ui::FaceButton box(&window, QStringLiteral("box"), QStringLiteral("1"), QRect(10, 10, 57, 41),
                       ui::arabicFont(14.25), face);
    box.setCheckable(true);
    const QImage up = box.grab().toImage();
    QCOMPARE(up.pixelColor(56, 20), ui::colour::kBlack);
    QCOMPARE(up.pixelColor(20, 40), ui::colour::kBlack);
    QCOMPARE(up.pixelColor(0, 20), ui::colour::kWhite);
    box.setChecked(true);
    const QImage down = box.grab().toImage();
    const QColor upFace = up.pixelColor(8, 8), downFace = down.pixelColor(8, 8);
    QCOMPARE(upFace, face);
    const auto luminance = [](const QColor &c) {
      const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
      return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double contrast = (luminance(upFace) + 0.05) / (luminance(downFace) + 0.05);
    QVERIFY2(contrast >= 2, qPrintable(QString::number(contrast)));
  }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
