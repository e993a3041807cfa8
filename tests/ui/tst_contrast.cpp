// Calm motion: the hint that stands still, and the desktop's preferences followed.

#include "ui_test_support.h"

#include "core/statement_test.h"
#include "ui/contrast.h"
#include "ui/desktop_preferences.h"
#include "ui/look.h"
#include "ui/widgets.h"

#include <QTest>

#include <cmath>

using namespace zelmora;
using test::control;
using ui::Screen;
using ui::ScreenFlow;
namespace contrast = ui::contrast;

namespace {

/// WCAG 2.x relative luminance of a colour.
double luminance(const QColor &c) {
  const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

/// WCAG 2.x contrast ratio of two colours, 1 to 21.
double ratio(const QColor &a, const QColor &b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// A flow with test A answered so that the summary shows a list (code A), and a wish.
void answerForCodeA(ScreenFlow &flow) {
  for (int row = 0; row < StatementTest::kRows; ++row) clickBox(flow.record().tests[0], row, Rating::Three);
  appendWish(flow.record(), "طبيب");
}

/// The look of the run back to normal when a test ends, however it ends.
struct NormalLookAfter {
  ~NormalLookAfter() {
    contrast::setHigh(false);
    contrast::setDesktopAsksCalm(false);
  }
};

} // namespace

class TestContrast final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { test::setUpOnce(); }
  void cleanup() {
    contrast::setHigh(false);
    contrast::setDesktopAsksCalm(false);
  }

  void calmHintStandsStill_data() {
    QTest::addColumn<bool>("high");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QColor>("still");
    const int summary = static_cast<int>(Screen::Form7), threeQuadrant = static_cast<int>(Screen::Form11);
    QTest::newRow("summary, animations off") << false << summary << contrast::kCalmHint;
    QTest::newRow("three quadrants, animations off") << false << threeQuadrant << contrast::kCalmHint;
  }

  void calmHintStandsStill() {
    QFETCH(bool, high);
    QFETCH(int, screen);
    QFETCH(QColor, still);
    const NormalLookAfter normal;
    if (high)
      contrast::setHigh(true);
    else
      contrast::follow({.highContrast = std::nullopt, .animations = false});
    QVERIFY(contrast::calm());
    ScreenFlow flow;
    answerForCodeA(flow);
    flow.jumpTo(static_cast<Screen>(screen));
    ui::ScreenWindow *window = flow.current();
    if (screen == static_cast<int>(Screen::Form7)) test::click(control(window, QStringLiteral("Command2")));
    auto *hint = control<ui::Cell>(window, QStringLiteral("Label1(3)"));
    QVERIFY(hint->isVisible());
    // Readable from the start, and the same after each of three ticks.
    const QColor ground = window->palette().color(QPalette::Window);
    for (int tick = 0; tick <= 3; ++tick) {
      if (tick > 0) QVERIFY(QMetaObject::invokeMethod(window, "timerTick"));
      QCOMPARE(hint->palette().color(QPalette::WindowText), still);
      QVERIFY2(ratio(still, ground) >= 7, qPrintable(QString::number(ratio(still, ground))));
    }
  }

  void desktopPreferencesAreFollowed_data() {
    QTest::addColumn<ui::DesktopPreferences>("preferences");
    QTest::addColumn<bool>("high");
    QTest::addColumn<bool>("calm");
    QTest::newRow("high contrast") << ui::DesktopPreferences{true, true} << true << true;
    QTest::newRow("animations off") << ui::DesktopPreferences{false, false} << false << true;
    QTest::newRow("neither") << ui::DesktopPreferences{false, true} << false << false;
    QTest::newRow("nothing stated") << ui::DesktopPreferences{} << false << false;
  }

  void desktopPreferencesAreFollowed() {
    QFETCH(ui::DesktopPreferences, preferences);
    QFETCH(bool, high);
    QFETCH(bool, calm);
    const NormalLookAfter normal;
    contrast::follow(preferences);
    QCOMPARE(contrast::high(), high);
    QCOMPARE(contrast::calm(), calm);
  }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
