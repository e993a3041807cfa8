// The credits, instructions and farewell screens: their timers, their one button, closing them,
// and what is drawn in front of what.

#include <QPushButton> // before the support header, which needs it complete

#include "ui_test_support.h"

#include "content/screen_texts.h"
#include "ui/look.h"
#include "ui/widgets.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using namespace zelmora;
using zelmora::test::control;

Q_DECLARE_METATYPE(zelmora::ui::Screen)

class FramingTest final : public QObject {
  Q_OBJECT

private:
  /// The screen's timer; a screen without one fails the test loudly.
  static QTimer *timer1(QWidget *screen, const std::source_location &where = std::source_location::current()) {
    return control<QTimer>(screen, QStringLiteral("Timer1"), where);
  }

  /// Builds the screen the way the run reaches it.
  static QWidget *reach(ui::ScreenFlow &flow, ui::Screen which) {
    switch (which) {
    case ui::Screen::Form10: flow.start(); break;
    case ui::Screen::Form15:
      flow.start();
      flow.jumpTo(ui::Screen::Form15);
      break;
    default: flow.jumpTo(which); break;
    }
    return flow.screen(which);
  }

private slots:
  void initTestCase() { zelmora::test::setUpOnce(); }

  void creditsGiveWayToTheInstructionsAfter1200ms() {
    ui::ScreenFlow flow;
    flow.start();
    QWidget *credits = flow.screen(ui::Screen::Form10);
    QVERIFY(credits && credits->isVisible());
    QTimer *timer = timer1(credits);
    QCOMPARE(timer->interval(), 1200);
    QVERIFY(timer->isSingleShot());
    QVERIFY(timer->isActive());
    QCOMPARE(flow.screen(ui::Screen::Form15), nullptr);

    // The real timer: the instructions come by themselves, with its tick and not before.
    QSignalSpy ticked(timer, &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(flow.current() == flow.screen(ui::Screen::Form15) && flow.current(), 4000);
    QCOMPARE(ticked.count(), 1);
    QVERIFY(!credits->isVisible());
    QVERIFY(flow.screen(ui::Screen::Form15)->isVisible());

    // The credits are never shown again: nothing is left to tick, and the instructions stay.
    QVERIFY(!timer->isActive());
    QCOMPARE(flow.current(), flow.screen(ui::Screen::Form15));
  }

  // The run's first window is on the screen before its controls are built, while the rest of the
  // program's set-up runs; once they are, each stands where, and draws as, it would on credits
  // built whole, also where a small desktop draws the window smaller.
  void creditsAreBuiltOnceTheirWindowShows_data() {
    QTest::addColumn<QRect>("workArea");
    QTest::newRow("room for the window") << QRect(0, 0, 8000, 8000);
    QTest::newRow("a small desktop") << QRect(0, 0, 560, 480);
  }
  void creditsAreBuiltOnceTheirWindowShows() {
    QFETCH(QRect, workArea);
    ui::ScreenFlow flow;
    flow.setWorkArea(workArea);
    bool shownFirst = false;
    qsizetype controlsFirst = -1;
    flow.start([&] {
      QWidget *window = flow.screen(ui::Screen::Form10);
      shownFirst = window && window->isVisible();
      controlsFirst = window ? window->findChildren<ui::Cell *>().size() : -1;
    });
    QVERIFY(shownFirst);
    QCOMPARE(controlsFirst, 0);
    auto *credits = flow.current();
    QVERIFY(credits);
    if (workArea.width() < 700) QVERIFY(credits->zoom() < 1);

    // The same screen with its controls at zoom 1, then drawn at the first one's zoom.
    ui::ScreenFlow whole;
    whole.setWorkArea(QRect(0, 0, 8000, 8000));
    whole.start();
    whole.current()->setZoom(credits->zoom());
    QCOMPARE(credits->size(), whole.current()->size());
    QCOMPARE(credits->font(), whole.current()->font());
    const QList<QWidget *> expected = whole.current()->findChildren<QWidget *>();
    QVERIFY(expected.size() >= 10);
    for (QWidget *want : expected) {
      if (want->isWindow()) continue;
      auto *got = control<QWidget>(credits, want->objectName());
      // The credits hide nothing: every line, oval and text shows with the window.
      QVERIFY2(got->isVisible(), qPrintable(want->objectName()));
      QCOMPARE(got->geometry(), want->geometry());
      QCOMPARE(got->font(), want->font());
    }
    flow.endProgram();
    whole.endProgram();
  }

  void creditsTickMovesOnAndStops() {
    ui::ScreenFlow flow;
    QWidget *credits = reach(flow, ui::Screen::Form10);
    QVERIFY(QMetaObject::invokeMethod(credits, "timerTick"));
    QCOMPARE(flow.current(), flow.screen(ui::Screen::Form15));
    QVERIFY(!credits->isVisible());
    QVERIFY(!timer1(credits)->isActive());
    QVERIFY(!flow.hasEnded());
  }

  // The Arabic face draws a full stop raised; in the e-mail address it must sit on the line,
  // while the Arabic lines keep the Arabic face.
  void contactAddressKeepsItsFullStopOnTheLine() {
    ui::ScreenFlow flow;
    flow.start();
    QWidget *credits = flow.screen(ui::Screen::Form10);
    QVERIFY(credits);
    auto *contact = control<ui::Cell>(credits, QStringLiteral("Label2(1)"));
    // The lowest point of the full stop's outline in "x.x", drawn on the line y = 0, as the
    // cell's font draws it and as the bare Arabic face of the same size would.
    const auto fullStopBottom = [](const QFont &font) {
      QPainterPath path;
      path.addText(0, 0, font, QStringLiteral("x.x"));
      QList<QPolygonF> outlines = path.toSubpathPolygons();
      if (outlines.size() != 3) return -1000.0; // the two crosses and the stop
      std::sort(outlines.begin(), outlines.end(), [](const QPolygonF &a, const QPolygonF &b) {
        return a.boundingRect().left() < b.boundingRect().left();
      });
      return outlines[1].boundingRect().bottom();
    };
    const qreal onLine = fullStopBottom(contact->font());
    QFont arabic = ui::arabicFont(18);
    arabic.setPointSizeF(contact->font().pointSizeF());
    const qreal raised = fullStopBottom(arabic);
    const QString both = QStringLiteral("address %1, Arabic face %2").arg(onLine).arg(raised);
    QVERIFY2(qAbs(onLine) < 1.0, qPrintable(both));
    // The check can tell the two apart: the stand-in Arabic face installed with the program
    // raises its stop.
    if (QFontInfo(arabic).family() == QStringLiteral("Noto Naskh Arabic UI")) QVERIFY2(raised < -2.0, qPrintable(both));
    flow.endProgram();
  }

  void closingTheCreditsEndsTheRunBeforeTheInstructions() {
    ui::ScreenFlow flow;
    QWidget *credits = reach(flow, ui::Screen::Form10);
    QVERIFY(credits->close());
    QVERIFY(flow.hasEnded());
    QVERIFY(!credits->isVisible());
    QVERIFY(!timer1(credits)->isActive());
    // A tick that was already on its way must not bring the instructions up.
    QVERIFY(QMetaObject::invokeMethod(credits, "timerTick"));
    QCOMPARE(flow.screen(ui::Screen::Form15), nullptr);
    QCOMPARE(flow.current(), nullptr);
  }

  void startOpensTestA_data() {
    QTest::addColumn<int>("key"); // 0: the mouse
    QTest::newRow("mouse") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }

  void startOpensTestA() {
    QFETCH(int, key);
    ui::ScreenFlow flow;
    QWidget *instructions = reach(flow, ui::Screen::Form15);
    auto *start = control<QPushButton>(instructions, QStringLiteral("Command1"));
    QCOMPARE(start->text(), ui::toQString(content::kStartButton));
    // The instructions wait, however long it takes: nothing of theirs ticks.
    for (const QTimer *timer : instructions->findChildren<QTimer *>()) QVERIFY(!timer->isActive());
    QCOMPARE(flow.current(), instructions);

    if (key == 0) {
      zelmora::test::click(start);
    } else {
      // The button has the focus when the screen shows: the key goes wherever the focus is.
      QVERIFY(QTest::qWaitForWindowActive(instructions));
      QCOMPARE(QApplication::focusWidget(), start);
      QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key(key));
    }
    QVERIFY(flow.current());
    QCOMPARE(flow.current()->objectName(), QStringLiteral("Form1"));
    QVERIFY(!instructions->isVisible());
  }

  void startButtonIsReadAloud() {
    ui::ScreenFlow flow;
    QWidget *instructions = reach(flow, ui::Screen::Form15);
    QAccessibleInterface *a = zelmora::test::accessible(control<QPushButton>(instructions, QStringLiteral("Command1")));
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), ui::toQString(content::kStartButton));
    QVERIFY(a->state().focusable);
  }

  void farewellEndsTheProgramAfter1400ms() {
    ui::ScreenFlow flow;
    QWidget *farewell = reach(flow, ui::Screen::Form16);
    QVERIFY(farewell && farewell->isVisible());
    QTimer *timer = timer1(farewell);
    QCOMPARE(timer->interval(), 1400);
    QVERIFY(timer->isActive());
    QVERIFY(!flow.hasEnded());

    // The real timer: the run ends with its tick and not before.
    QSignalSpy ticked(timer, &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(flow.hasEnded(), 4000);
    QCOMPARE(ticked.count(), 1);
    QVERIFY(!timer->isActive());
    QVERIFY(!farewell->isVisible());
    QCOMPARE(flow.current(), nullptr);
  }

  void farewellTickStopsAndEnds() {
    ui::ScreenFlow flow;
    QWidget *farewell = reach(flow, ui::Screen::Form16);
    QSignalSpy ended(&flow, &ui::ScreenFlow::ended);
    QVERIFY(QMetaObject::invokeMethod(farewell, "timerTick"));
    QVERIFY(flow.hasEnded());
    QCOMPARE(ended.count(), 1);
    QVERIFY(!timer1(farewell)->isActive());
  }

  void closingAFramingWindowEndsTheRunAtOnce_data() {
    QTest::addColumn<ui::Screen>("which");
    QTest::newRow("credits") << ui::Screen::Form10;
    QTest::newRow("instructions") << ui::Screen::Form15;
    QTest::newRow("farewell") << ui::Screen::Form16;
  }

  void closingAFramingWindowEndsTheRunAtOnce() {
    QFETCH(ui::Screen, which);
    ui::ScreenFlow flow;
    QWidget *screen = reach(flow, which);
    QVERIFY(screen && screen->isVisible());
    QVERIFY(screen->close());
    QVERIFY(flow.hasEnded());
    QCOMPARE(flow.current(), nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
      QVERIFY2(!w->isVisible() || !w->objectName().startsWith(QStringLiteral("Form")), qPrintable(w->objectName()));
    if (auto *timer = screen->findChild<QTimer *>(QStringLiteral("Timer1"))) QVERIFY(!timer->isActive());
  }

  void farewellPanelsAreFilledWhenBuilt() {
    ui::ScreenFlow flow;
    QWidget *farewell = reach(flow, ui::Screen::Form16);
    auto *front = control<ui::Shape>(farewell, QStringLiteral("Sh1"));
    auto *shadow = control<ui::Shape>(farewell, QStringLiteral("Sh2"));
    QCOMPARE(front->look().fill, QColor(192, 186, 160));
    QCOMPARE(shadow->look().fill, QColor(192, 186, 170));
    // The shadow lies 120 twips (8 px) left of and below the front panel, at the same size.
    QCOMPARE(shadow->geometry(), front->geometry().translated(-8, 8));
    auto *caption = control<QLabel>(farewell, QStringLiteral("Label1"));
    QVERIFY(caption->wordWrap());
    QCOMPARE(caption->text().size(), 82);
  }

  // An oval's rim and inside are filled as areas; they must cover what a wide pen stroking the
  // outline (half the rim inside the line, half outside) would, in the same colours.
  void ovalLooksLikeAStrokedOutline_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rim");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QColor>("inside");
    QTest::newRow("credits ring, no inside") << QSize(513, 409) << 10 << false << QColor();
    QTest::newRow("credits oval, inside as the rim") << QSize(529, 425) << 10 << true << QColor(192, 255, 192);
    QTest::newRow("other inside colour") << QSize(200, 120) << 6 << true << QColor(0, 0, 255);
    QTest::newRow("thin rim") << QSize(80, 60) << 1 << true << QColor(255, 255, 0);
  }
  void ovalLooksLikeAStrokedOutline() {
    QFETCH(QSize, size);
    QFETCH(int, rim);
    QFETCH(bool, filled);
    QFETCH(QColor, inside);
    const QColor rimColour = filled && inside == QColor(192, 255, 192) ? inside : QColor(192, 0, 0);
    const QColor ground(255, 255, 255);

    QWidget host;
    host.resize(size);
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, ground);
    host.setPalette(palette);
    auto *oval = new ui::Shape(&host, QStringLiteral("Oval"), QRect(QPoint(0, 0), size),
                               {ui::Shape::Kind::Oval, rimColour, rim,
                                filled ? std::optional<QColor>(inside) : std::nullopt, Qt::SolidPattern});
    Q_UNUSED(oval);
    const QImage drawn = host.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QImage expected(size, QImage::Format_RGB32);
    expected.fill(ground);
    {
      QPainter p(&expected);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(rimColour, rim));
      p.setBrush(filled ? QBrush(inside) : QBrush(Qt::NoBrush));
      const qreal half = rim / 2.0;
      p.drawEllipse(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(half, half, -half, -half));
    }

    // Edge pixels may be shaded a little differently; no pixel may take another colour.
    int off = 0;
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        const QColor a = drawn.pixelColor(x, y);
        const QColor b = expected.pixelColor(x, y);
        const int d = qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
        QVERIFY2(d <= 96, qPrintable(QStringLiteral("pixel %1,%2 differs by %3").arg(x).arg(y).arg(d)));
        if (d > 16) ++off;
      }
    }
    // Only the pixels along the edges (about twice the circumference) may differ at all.
    QVERIFY2(off <= (size.width() + size.height()) * 4, qPrintable(QString::number(off)));
    // And the middle of a wide rim at the top, and the very centre, are what they should be.
    if (rim >= 4) QCOMPARE(drawn.pixelColor(size.width() / 2, rim / 2), rimColour);
    QCOMPARE(drawn.pixelColor(size.width() / 2, size.height() / 2), filled ? inside : ground);
  }

  void stackingOrder_data() {
    QTest::addColumn<ui::Screen>("which");
    QTest::addColumn<QStringList>("frontToBack");
    QTest::newRow("credits") << ui::Screen::Form10
                             << QStringList{QStringLiteral("Label2(1)"), QStringLiteral("Label1(2)"),
                                            QStringLiteral("Label1(1)"), QStringLiteral("Label1(0)"),
                                            QStringLiteral("Sh1"),       QStringLiteral("Label2(7)"),
                                            QStringLiteral("Label2(6)"), QStringLiteral("Label2(4)"),
                                            QStringLiteral("Label2(2)"), QStringLiteral("Label2(0)"),
                                            QStringLiteral("Sh2"),       QStringLiteral("Line1")};
    QTest::newRow("instructions") << ui::Screen::Form15
                                  << QStringList{QStringLiteral("Command1"),  QStringLiteral("Line1(1)"),
                                                 QStringLiteral("Label4(3)"), QStringLiteral("Label4(4)"),
                                                 QStringLiteral("Label4(5)"), QStringLiteral("Label4(0)"),
                                                 QStringLiteral("Label4(1)"), QStringLiteral("Label4(2)"),
                                                 QStringLiteral("Label4(6)"), QStringLiteral("Line1(0)"),
                                                 QStringLiteral("Shape1")};
    QTest::newRow("farewell") << ui::Screen::Form16
                              << QStringList{QStringLiteral("Label1"), QStringLiteral("Sh1"), QStringLiteral("Sh2")};
  }

  void stackingOrder() {
    QFETCH(ui::Screen, which);
    QFETCH(QStringList, frontToBack);
    ui::ScreenFlow flow;
    QWidget *screen = reach(flow, which);
    // Among siblings, a later child is drawn in front of an earlier one.
    QStringList backToFront;
    for (QObject *child : screen->children())
      if (child->isWidgetType() && frontToBack.contains(child->objectName())) backToFront.prepend(child->objectName());
    QCOMPARE(backToFront, frontToBack);
  }
};

QTEST_MAIN(FramingTest)
#include "tst_framing.moc"
