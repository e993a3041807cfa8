// High contrast and calm motion: the hint that stands still, the desktop's preferences followed,
// Ctrl+Shift+H on every screen of the run, every text at 7:1 or more as drawn, and ticked boxes
// told apart from unticked ones without their hue.

#include "ui_test_support.h"

#include "content/screen_texts.h"
#include "core/assessment.h"
#include "core/statement_test.h"
#include "ui/desktop_preferences.h"
#include "ui/look.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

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

/// The colours drawn in `area` of `picture`: the ground (the colour most pixels have) and the ink
/// (of the colours drawn at least twice, the one that stands out most from the ground: a text's
/// own colour, which its smoothed edges only approach).
struct Drawn {
  QColor ground;
  QColor ink;
  int inkPixels = 0;
};
Drawn drawnIn(const QImage &picture, const QRect &area) {
  QHash<QRgb, int> count;
  const QRect inside = area.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) ++count[picture.pixel(x, y) | 0xff000000u];
  Drawn drawn;
  QRgb ground = 0;
  int most = -1;
  for (auto it = count.cbegin(); it != count.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      ground = it.key();
    }
  drawn.ground = QColor::fromRgb(ground);
  drawn.ink = drawn.ground;
  for (auto it = count.cbegin(); it != count.cend(); ++it)
    if (it.value() >= 2 && ratio(QColor::fromRgb(it.key()), drawn.ground) > ratio(drawn.ink, drawn.ground)) {
      drawn.ink = QColor::fromRgb(it.key());
      drawn.inkPixels = it.value();
    }
  return drawn;
}

/// The text a control shows, if it shows one.
QString shownText(QWidget *w) {
  if (auto *label = qobject_cast<QLabel *>(w)) return label->text().trimmed();
  if (auto *button = qobject_cast<QAbstractButton *>(w)) return button->text().trimmed();
  if (auto *combo = qobject_cast<QComboBox *>(w)) return combo->currentText().trimmed();
  if (auto *edit = qobject_cast<QLineEdit *>(w)) return edit->text().trimmed();
  if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) return plain->toPlainText().trimmed();
  return {};
}

/// Every text `window` shows, measured as drawn: "name: ink on ground, ratio" where the ratio is
/// below 7:1. The rims and focus frames at a control's edge are left out of the measure.
QStringList textsBelowSevenToOne(QWidget *window) {
  QApplication::processEvents();
  const QImage picture = window->grab().toImage();
  const qreal scale = picture.width() / qreal(window->width());
  QStringList low;
  for (QWidget *w : window->findChildren<QWidget *>()) {
    if (!w->isVisible() || w->window() != window || shownText(w).isEmpty()) continue;
    // A list shows its texts on its viewport; a combo box its current one.
    QWidget *drawnOn = w;
    if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) drawnOn = plain->viewport();
    // A tool button that shows its icon alone shows a mark, which needs 3:1.
    const auto *tool = qobject_cast<QToolButton *>(w);
    const bool mark = tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly;
    // Rims and focus frames lie along a control's edge; a plain label has none.
    const int rim = qobject_cast<QLabel *>(w) && !qobject_cast<ui::Cell *>(w) ? 0 : mark ? 2 : 5;
    const QRect place(drawnOn->mapTo(window, QPoint(0, 0)), drawnOn->size());
    const QRect area = QRect(place.topLeft() * scale, place.size() * scale).adjusted(rim, rim, -rim, -rim);
    const Drawn drawn = drawnIn(picture, area);
    const double r = ratio(drawn.ink, drawn.ground);
    if (r < (mark ? 3 : 7))
      low << QStringLiteral("%1 \"%2\": %3 on %4, %5:1 (%6 ink pixels)")
                 .arg(w->objectName(), shownText(w).left(20), drawn.ink.name(), drawn.ground.name())
                 .arg(r, 0, 'f', 2)
                 .arg(drawn.inkPixels);
  }
  for (auto *list : window->findChildren<QListWidget *>()) {
    if (!list->isVisible() || list->count() == 0) continue;
    const QRect item = list->visualItemRect(list->item(0));
    const QRect area(list->viewport()->mapTo(window, item.topLeft()) * scale, item.size() * scale);
    const Drawn drawn = drawnIn(picture, area.adjusted(2, 2, -2, -2));
    if (ratio(drawn.ink, drawn.ground) < 7) low << list->objectName() + QStringLiteral(" first item");
  }
  return low;
}

/// Every control on `window` whose edge does not stand out at 3:1 from the window's ground, as
/// "name: edge colour": a control the student acts on, and a cell with a border or a ground of its
/// own. The edge is the colour most of the control's outermost pixels have.
QStringList edgesBelowThreeToOne(QWidget *window) {
  QApplication::processEvents();
  const QImage picture = window->grab().toImage();
  const qreal scale = picture.width() / qreal(window->width());
  const QColor ground = window->palette().color(QPalette::Window);
  QStringList low;
  for (QWidget *w : window->findChildren<QWidget *>()) {
    if (!w->isVisible() || w->window() != window) continue;
    const auto *cell = qobject_cast<ui::Cell *>(w);
    const bool edged = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
                       qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractScrollArea *>(w) ||
                       (cell && cell->autoFillBackground());
    // A raised-on-hover tool button has no edge of its own, only its mark (measured with texts).
    const auto *tool = qobject_cast<QToolButton *>(w);
    if (!edged || qobject_cast<QScrollBar *>(w) || (tool && tool->autoRaise())) continue;
    const QRect place(w->mapTo(window, QPoint(0, 0)) * scale, w->size() * scale);
    const QRect inside = place.intersected(picture.rect());
    QHash<QRgb, int> count;
    for (int x = inside.left(); x <= inside.right(); ++x) {
      ++count[picture.pixel(x, inside.top()) | 0xff000000u];
      ++count[picture.pixel(x, inside.bottom()) | 0xff000000u];
    }
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      ++count[picture.pixel(inside.left(), y) | 0xff000000u];
      ++count[picture.pixel(inside.right(), y) | 0xff000000u];
    }
    QRgb edge = 0;
    int most = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
      if (it.value() > most) {
        most = it.value();
        edge = it.key();
      }
    if (ratio(QColor::fromRgb(edge), ground) < 3)
      low << QStringLiteral("%1: %2 on %3").arg(w->objectName(), QColor::fromRgb(edge).name(), ground.name());
  }
  return low;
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
    QTest::newRow("summary, high contrast") << true << summary << contrast::kText;
    QTest::newRow("three quadrants, animations off") << false << threeQuadrant << contrast::kCalmHint;
    QTest::newRow("three quadrants, high contrast") << true << threeQuadrant << contrast::kText;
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
    // A screen made now has the look the desktop asked for.
    ScreenFlow flow;
    flow.jumpTo(Screen::Form15);
    QCOMPARE(flow.current()->palette().color(QPalette::Window) == contrast::kGround, high);
  }

  void switchKeyTurnsEveryScreenAndBack() {
    const NormalLookAfter normal;
    ScreenFlow flow;
    answerForCodeA(flow);
    // Screens already made, and the one in front: the instructions.
    for (Screen s : {Screen::Form1, Screen::Form5, Screen::Form7, Screen::Form15}) flow.jumpTo(s);
    std::vector<std::pair<ui::ScreenWindow *, QImage>> before;
    for (Screen s : {Screen::Form1, Screen::Form5, Screen::Form7, Screen::Form15})
      before.emplace_back(flow.screen(s), flow.screen(s)->grab().toImage());
    ui::ScreenWindow *instructions = flow.current();
    QVERIFY(QTest::qWaitForWindowActive(instructions));
    auto *notice = instructions->findChild<QWidget *>(QStringLiteral("SpokenNotice"));
    QVERIFY(!notice);

    QTest::keyClick(instructions, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(contrast::high());
    QVERIFY(contrast::calm());
    notice = control(instructions, QStringLiteral("SpokenNotice"));
    QCOMPARE(test::accessibleName(notice), ui::toQString(content::kSpokenHighContrast));
    for (const auto &[window, picture] : before) {
      QCOMPARE(window->palette().color(QPalette::Window), contrast::kGround);
      QVERIFY2(textsBelowSevenToOne(window).isEmpty(),
               qPrintable(window->objectName() + QLatin1Char(' ') + textsBelowSevenToOne(window).join(u'\n')));
    }
    // A screen made afterwards comes in high contrast too.
    flow.jumpTo(Screen::Form2);
    QCOMPARE(flow.current()->palette().color(QPalette::Window), contrast::kGround);
    QVERIFY(QTest::qWaitForWindowActive(flow.current()));

    QTest::keyClick(flow.current(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!contrast::high());
    QCOMPARE(test::accessibleName(control(flow.current(), QStringLiteral("SpokenNotice"))),
             ui::toQString(content::kSpokenNormalColours));
    // Back to the normal look, pixel for pixel.
    for (const auto &[window, picture] : before) QCOMPARE(window->grab().toImage(), picture);
  }

  void everyTextAndEdgeStandsOut_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("acted"); // the result shown, a box ticked and rows marked
    for (int s = 0; s <= static_cast<int>(Screen::Form16); ++s)
      QTest::newRow(qPrintable(ui::screenName(static_cast<Screen>(s)))) << s << true;
    QTest::newRow("Form7 before the result") << static_cast<int>(Screen::Form7) << false;
    QTest::newRow("Form2 untouched") << static_cast<int>(Screen::Form2) << false;
  }

  void everyTextAndEdgeStandsOut() {
    QFETCH(int, screen);
    QFETCH(bool, acted);
    const NormalLookAfter normal;
    contrast::setHigh(true);
    ScreenFlow flow;
    answerForCodeA(flow);
    flow.record().subjects.setItem(Quadrant::B, 2, true);
    flow.jumpTo(static_cast<Screen>(screen));
    ui::ScreenWindow *window = flow.current();
    // The states that draw differently: a result shown, a box ticked, a row marked.
    if (acted && screen == static_cast<int>(Screen::Form7)) test::click(control(window, QStringLiteral("Command2")));
    if (acted && screen == static_cast<int>(Screen::Form2)) {
      test::click(control(window, QStringLiteral("Check2(0)")));
      test::MessageAnswerer answer(QMessageBox::Ok);
      test::click(control(window, QStringLiteral("Command2")));
    }
    const QStringList low = textsBelowSevenToOne(window) + edgesBelowThreeToOne(window);
    QVERIFY2(low.isEmpty(), qPrintable(low.join(u'\n')));
  }

  // What is made after a switch without a palette of its own (Qt's dialogs, tips, lists that
  // drop down) takes the application's: it follows the look too, and back.
  void whatIsMadeAfterASwitchTakesTheLook() {
    const NormalLookAfter normal;
    contrast::setHigh(true);
    QWidget made;
    QCOMPARE(made.palette().color(QPalette::Window), contrast::kGround);
    QCOMPARE(made.palette().color(QPalette::WindowText), contrast::kText);
    contrast::setHigh(false);
    QWidget madeAfter;
    QCOMPARE(madeAfter.palette().color(QPalette::Window), ui::colour::standardPalette().color(QPalette::Window));
  }

  // A desktop theme hands a class a palette of its own (KDE does, GTK on a theme change): the
  // program takes it back, and a label of that class draws in the program's colours.
  void aThemesPaletteForAClassIsTakenBack() {
    QPalette theme;
    theme.setColor(QPalette::WindowText, QColor(255, 0, 255));
    QApplication::setPalette(theme, "QLabel");
    QEvent changed(QEvent::ThemeChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
    QLabel label;
    QCOMPARE(label.palette().color(QPalette::WindowText), ui::colour::standardPalette().color(QPalette::WindowText));
  }

  void messageBoxSwitchesAndReadsAtSevenToOne() {
    const NormalLookAfter normal;
    ScreenFlow flow;
    flow.jumpTo(Screen::Form1);
    QStringList low{QStringLiteral("no box opened")};
    const test::ExpectBoxes expected;
    // The key pressed while the refusal asks turns the box, and the screens, to high contrast.
    QTimer::singleShot(0, [&low] {
      QTRY_VERIFY(QApplication::activeModalWidget());
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      QVERIFY(QTest::qWaitForWindowActive(box));
      QTest::keyClick(box, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
      low = textsBelowSevenToOne(box) + edgesBelowThreeToOne(box);
      box->button(QMessageBox::Ok)->click();
    });
    test::click(control(flow.current(), QStringLiteral("Command2")));
    QVERIFY(contrast::high());
    QVERIFY2(low.isEmpty(), qPrintable(low.join(u'\n')));
    QCOMPARE(test::accessibleName(control(flow.current(), QStringLiteral("SpokenNotice"))),
             ui::toQString(content::kSpokenHighContrast));
  }

  void printPreviewReadsAtSevenToOne() {
    const NormalLookAfter normal;
    contrast::setHigh(true);
    ScreenFlow flow;
    answerForCodeA(flow);
    flow.jumpTo(Screen::Form7);
    test::click(control(flow.current(), QStringLiteral("Command2")));
    QStringList low{QStringLiteral("no preview opened")};
    QTimer::singleShot(0, [&low] {
      QTRY_VERIFY(qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()));
      auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
      // The toolbar and its controls; the page itself is the printed sheet, black on white.
      low = textsBelowSevenToOne(preview) + edgesBelowThreeToOne(preview);
      if (qEnvironmentVariableIsSet("ZELMORA_CONTRAST_PICTURE"))
        preview->grab().save(qEnvironmentVariable("ZELMORA_CONTRAST_PICTURE"));
      preview->reject();
    });
    test::click(control(flow.current(), QStringLiteral("PrintResult")));
    QVERIFY2(low.isEmpty(), qPrintable(low.join(u'\n')));
  }

  void tickedUntickedAndMarkedDifferWithoutHue() {
    const NormalLookAfter normal;
    contrast::setHigh(true);
    ScreenFlow flow;
    flow.jumpTo(Screen::Form1);
    ui::ScreenWindow *window = flow.current();
    // Row 0 ticked at 3; a refused next marks every other row.
    test::click(control(window, QStringLiteral("Check3(0)")));
    {
      test::MessageAnswerer answer(QMessageBox::Ok);
      test::click(control(window, QStringLiteral("Command2")));
    }
    window->setFocus(); // no box shows the focus frame
    QApplication::processEvents();
    // Each box as a grey picture: what a student who cannot tell hues apart sees.
    const auto grey = [window](const QString &name) {
      return control<ui::FaceButton>(window, name)->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    };
    const QImage ticked = grey(QStringLiteral("Check3(0)")), plain = grey(QStringLiteral("Check1(0)")),
                 marked = grey(QStringLiteral("Check3(1)"));
    QVERIFY(control<ui::FaceButton>(window, QStringLiteral("Check3(1)"))->marked());
    QVERIFY(!control<ui::FaceButton>(window, QStringLiteral("Check1(0)"))->marked());
    // The face: the grey most of the box has, at 3:1 or more between ticked and unticked.
    const auto faceGrey = [](const QImage &box) {
      const Drawn d = drawnIn(box.convertToFormat(QImage::Format_RGB32), box.rect().adjusted(5, 5, -5, -5));
      return d.ground;
    };
    QVERIFY2(ratio(faceGrey(ticked), faceGrey(plain)) >= 3,
             qPrintable(faceGrey(ticked).name() + QLatin1Char(' ') + faceGrey(plain).name()));
    // The rim: how many pixels deep the light edge runs in from the top, half-way along.
    const auto rimDepth = [](const QImage &box) {
      int depth = 0;
      while (depth < box.height() / 2 && qGray(box.pixel(box.width() / 2, depth)) >= 192) ++depth;
      return depth;
    };
    QVERIFY2(rimDepth(ticked) >= rimDepth(plain) + 2,
             qPrintable(QStringLiteral("%1 %2").arg(rimDepth(ticked)).arg(rimDepth(plain))));
    // The ticked digit keeps the normal look's three pixels between the line around its face and
    // its ink, rather than touching the line.
    const int line = rimDepth(ticked);
    const auto inkIn = [&ticked, line](int y) {
      for (int x = line + 2; x < ticked.width() - line - 2; ++x)
        if (qGray(ticked.pixel(x, y)) < 128) return true;
      return false;
    };
    int inkTop = line + 1;
    while (inkTop < ticked.height() / 2 && !inkIn(inkTop)) ++inkTop;
    QVERIFY2(inkTop - line >= 3, qPrintable(QStringLiteral("line at %1, ink from %2").arg(line).arg(inkTop)));
    // A marked box differs from a plain one in grey too: its rim is broken into dashes.
    const auto rimRow = [](const QImage &box) {
      QList<int> row;
      for (int x = 0; x < box.width(); ++x) row << qGray(box.pixel(x, 0));
      return row;
    };
    QVERIFY(rimRow(marked) != rimRow(plain));
    QVERIFY(rimRow(marked).contains(0));
    QVERIFY(!rimRow(plain).contains(0));
  }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
