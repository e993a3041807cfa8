// Every screen on the desktops students have. The offscreen platform's screen is what the test
// is run with (tests/ui/screens/*.json: laptops, a laptop scaled 150 %, large monitors), with a
// taskbar along its bottom; on each, every window fits the free area with every text whole, at
// every zoom the student can choose, and a dark desktop palette changes nothing.

#include "ui_test_support.h"

#include "core/assessment.h"
#include "ui/fitting.h"
#include "ui/result_widgets.h"
#include "ui/widgets.h"
#include "ui/zoom.h"

#include <QComboBox>
#include <QGlyphRun>
#include <QLineEdit>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextLayout>

#include <algorithm>

using namespace zelmora;
using test::control;
using ui::Screen;
using ui::ScreenFlow;

namespace {

/// The screen's free area, less a taskbar 48 pixels high along the bottom.
QRect workArea() {
  QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  area.setBottom(area.bottom() - 48);
  return area;
}

/// Every text on `screen` that does not lie whole inside its control, as "name: text".
QStringList cutTexts(QWidget *screen) {
  QStringList cut;
  for (auto *cell : screen->findChildren<ui::Cell *>())
    if (!cell->textFits()) cut << cell->objectName() + QStringLiteral(": ") + cell->text();
  for (auto *button : screen->findChildren<ui::FaceButton *>())
    if (!button->captionFits()) cut << button->objectName() + QStringLiteral(": ") + button->text();
  for (auto *button : screen->findChildren<QPushButton *>()) {
    if (qobject_cast<ui::FaceButton *>(button)) continue;
    if (QFontMetricsF(button->font()).horizontalAdvance(button->text()) > button->width() - 8)
      cut << button->objectName() + QStringLiteral(": ") + button->text();
  }
  return cut;
}

/// The sixteen screens in a row of test data.
void addEveryScreen() {
  QTest::addColumn<Screen>("screen");
  for (int s = 0; s < 16; ++s) {
    const auto which = static_cast<Screen>(s);
    // The farewell ends the run by itself; its picture is the same as any other's.
    QTest::newRow(qPrintable(ui::screenName(which))) << which;
  }
}

/// What a student has put on the screens a zoom change must keep.
struct Answers {
  QList<bool> boxes;
  QString typed;
  QString answer;
};

} // namespace

class DesktopsTest final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    test::setUpOnce();
    qInfo("desktop %s: %dx%d at %.2f, work area %dx%d", qPrintable(QGuiApplication::primaryScreen()->name()),
          QGuiApplication::primaryScreen()->geometry().width(), QGuiApplication::primaryScreen()->geometry().height(),
          QGuiApplication::primaryScreen()->devicePixelRatio(), workArea().width(), workArea().height());
  }

  void everyScreenFitsTheWorkArea_data() { addEveryScreen(); }
  void everyScreenFitsTheWorkArea() {
    QFETCH(Screen, screen);
    ScreenFlow flow;
    flow.setWorkArea(workArea());
    flow.start();
    flow.jumpTo(Screen::Form15); // a screen shown first tells the flow its frame
    flow.jumpTo(screen);
    ui::ScreenWindow *window = flow.current();
    QVERIFY(window);
    QVERIFY2(workArea().contains(window->frameGeometry()), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                                          .arg(window->frameGeometry().x())
                                                                          .arg(window->frameGeometry().y())
                                                                          .arg(window->frameGeometry().width())
                                                                          .arg(window->frameGeometry().height())));
    qInfo("%s at zoom %.2f", qPrintable(ui::screenName(screen)), window->zoom());
    // Zoom 1 where it fits, and only as much less as it must.
    const QSize layout = window->layoutSize();
    if (window->zoom() < 1) QVERIFY(ui::zoomed(layout, window->zoom() + 0.02).height() + 4 > workArea().height());
    QCOMPARE(cutTexts(window).join(QStringLiteral(" | ")), QString());
  }

  // At zoom 1 no text is drawn below 9 points, nor narrowed below 90 %: smaller Arabic letters
  // lose their dots, narrower ones look wrong. The smallest size on each screen is reported.
  void noTextIsDrawnSmallOrNarrow_data() { addEveryScreen(); }
  void noTextIsDrawnSmallOrNarrow() {
    QFETCH(Screen, screen);
    ScreenFlow flow;
    flow.jumpTo(screen);
    ui::ScreenWindow *window = flow.current();
    if (screen == Screen::Form7) test::click(control(window, QStringLiteral("Command2")));
    if (window->zoom() != 1) QSKIP("this desktop draws the screen smaller than stated");
    QList<std::pair<QString, QFont>> drawn;
    for (auto *cell : window->findChildren<ui::Cell *>())
      if (!cell->text().trimmed().isEmpty()) drawn.append({cell->objectName(), cell->font()});
    for (auto *button : window->findChildren<ui::FaceButton *>())
      drawn.append({button->objectName(), button->captionFont()});
    for (auto *button : window->findChildren<QPushButton *>())
      if (!qobject_cast<ui::FaceButton *>(button)) drawn.append({button->objectName(), button->font()});
    double smallest = 100;
    QStringList faults;
    for (const auto &[name, font] : drawn) {
      smallest = std::min(smallest, font.pointSizeF());
      const int stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
      if (font.pointSizeF() < ui::kSmallestReadablePointSize || stretch < 90)
        faults << QStringLiteral("%1 at %2 pt, %3 %").arg(name).arg(font.pointSizeF()).arg(stretch);
    }
    qInfo("%s: smallest text %.2f pt", qPrintable(ui::screenName(screen)), smallest);
    QCOMPARE(faults.join(QStringLiteral(" | ")), QString());
  }

  // A message box opens over the tallest screen inside the work area, at the screen's zoom.
  void aMessageBoxFitsTheWorkArea() {
    ScreenFlow flow;
    flow.setWorkArea(workArea());
    flow.jumpTo(Screen::Form1);
    flow.jumpTo(Screen::Form7);
    QRect boxFrame;
    const test::ExpectBoxes expected;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [&] {
      if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        boxFrame = box->frameGeometry();
        box->button(QMessageBox::No)->click();
      }
    });
    poll.start();
    test::click(control(flow.current(), QStringLiteral("Command4")));
    QVERIFY(!boxFrame.isNull());
    QVERIFY(workArea().contains(boxFrame));
  }

  void textsStayWholeAtEveryZoom_data() { addEveryScreen(); }
  void textsStayWholeAtEveryZoom() {
    QFETCH(Screen, screen);
    ScreenFlow flow;
    flow.setWorkArea(workArea());
    flow.jumpTo(screen);
    ui::ScreenWindow *window = flow.current();
    for (const double zoom : ui::kZoomSteps) {
      flow.setZoom(zoom);
      QVERIFY(window->zoom() <= zoom);
      QVERIFY2(workArea().contains(window->frameGeometry()), qPrintable(QString::number(zoom)));
      const QString at = QStringLiteral("at %1: ").arg(window->zoom());
      QCOMPARE(at + cutTexts(window).join(QStringLiteral(" | ")), at);
    }
  }

  // Ctrl+Plus however the keyboard makes the plus, Ctrl+Minus and Ctrl+0, with a test half
  // answered, a wish half typed and a question answered: nothing is lost.
  void zoomKeysKeepEveryAnswer_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Ctrl+Shift+=") << int(Qt::Key_Plus)
                                  << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Ctrl and keypad plus")
        << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier);
  }
  void zoomKeysKeepEveryAnswer() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ScreenFlow flow;
    flow.setWorkArea(workArea());

    flow.jumpTo(Screen::Form8);
    auto *entry = control<QLineEdit>(flow.current(), QStringLiteral("Text1"));
    entry->setText(QString::fromUtf8("مهندس"));
    flow.jumpTo(Screen::Form9);
    auto *answerBox = control<QComboBox>(flow.current(), QStringLiteral("Combo1(2)"));
    answerBox->setCurrentIndex(1);
    flow.jumpTo(Screen::Form1);
    QWidget *test = flow.current();
    // Keys reach the window the student works in: the active one.
    QVERIFY(QTest::qWaitForWindowActive(test));
    for (int row : {0, 3, 7}) test::click(control(test, QStringLiteral("Check3(%1)").arg(row)));
    const auto boxes = [&] {
      QList<bool> ticked;
      for (auto *box : test->findChildren<ui::FaceButton *>()) ticked << box->isChecked();
      return ticked;
    };
    const QList<bool> before = boxes();
    const int total = statementTotal(flow.record().tests[0]);
    const QString spoken = test::accessibleName(control(test, QStringLiteral("Check3(0)")));
    const auto fitting = [&](QWidget *w, double wanted) {
      const QRect client = w->geometry(), frame = w->frameGeometry();
      const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                             frame.bottom() - client.bottom());
      return ui::fittingZoom(static_cast<ui::ScreenWindow *>(w)->layoutSize(), margins, workArea().size(), wanted);
    };

    QWidget *focus = control(test, QStringLiteral("Check1(0)"));
    QTest::keyClick(focus, Qt::Key(key), modifiers);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
    // 150 %, or as much of it as the screen shown can be drawn at.
    const double fits = fitting(test, 1.5);
    QCOMPARE(flow.zoom(), std::max(1.0, fits));
    QCOMPARE(static_cast<ui::ScreenWindow *>(test)->zoom(), fits);
    QCOMPARE(boxes(), before);
    QCOMPARE(statementTotal(flow.record().tests[0]), total);
    QCOMPARE(entry->text(), QString::fromUtf8("مهندس"));
    QCOMPARE(answerBox->currentIndex(), 1);
    QCOMPARE(cutTexts(test).join(QStringLiteral(" | ")), QString());
    QCOMPARE(test::accessibleName(control(test, QStringLiteral("Check3(0)"))), spoken);

    QTest::keyClick(focus, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(flow.zoom() < 1.5);
    QTest::keyClick(focus, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(flow.zoom(), 1.0);
    QCOMPARE(test->size(), ui::zoomed(static_cast<ui::ScreenWindow *>(test)->layoutSize(),
                                      static_cast<ui::ScreenWindow *>(test)->zoom()));
    QCOMPARE(boxes(), before);
    // Later screens open at the zoom of the run.
    QTest::keyClick(focus, Qt::Key_Plus, Qt::ControlModifier);
    flow.jumpTo(Screen::Form15);
    QCOMPARE(flow.current()->zoom(), fitting(flow.current(), flow.zoom()));
  }

  // Every zoom key works wherever the focus is on the screen shown, from 150 %, on a desktop with
  // room for 200 %: in a text entry, a list, a combo box, a read-only text, on a box or a button.
  void zoomKeysWorkWhereverTheFocusIs_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<double>("zoom");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ControlModifier | Qt::ShiftModifier,
                                keypad = Qt::ControlModifier | Qt::KeypadModifier;
    QTest::newRow("Ctrl+Plus, statement box") << Screen::Form1 << "Check3(4)" << int(Qt::Key_Plus) << ctrl << 1.75;
    QTest::newRow("Ctrl+=, wish entry") << Screen::Form8 << "Text1" << int(Qt::Key_Equal) << ctrl << 1.75;
    QTest::newRow("Ctrl+Shift+=, wishes list") << Screen::Form8 << "List1" << int(Qt::Key_Plus) << shift << 1.75;
    QTest::newRow("keypad plus, summary wishes") << Screen::Form7 << "Label8" << int(Qt::Key_Plus) << keypad << 1.75;
    QTest::newRow("Ctrl+Minus, combo box") << Screen::Form9 << "Combo1(2)" << int(Qt::Key_Minus) << ctrl << 1.25;
    QTest::newRow("keypad minus, sheet box") << Screen::Form5 << "Check1(0)" << int(Qt::Key_Minus) << keypad << 1.25;
    QTest::newRow("Ctrl+_, wish entry") << Screen::Form8 << "Text1" << int(Qt::Key_Underscore) << shift << 1.25;
    QTest::newRow("Ctrl+0, instructions") << Screen::Form15 << "Command1" << int(Qt::Key_0) << ctrl << 1.0;
    QTest::newRow("keypad 0, result grid") << Screen::Form11 << "Command3" << int(Qt::Key_0) << keypad << 1.0;
    QTest::newRow("Ctrl+Shift+0, wish entry") << Screen::Form8 << "Text1" << int(Qt::Key_ParenRight) << shift << 1.0;
  }
  void zoomKeysWorkWhereverTheFocusIs() {
    QFETCH(Screen, screen);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(double, zoom);
    ScreenFlow flow;
    flow.setWorkArea(QRect(0, 0, 4000, 3000));
    flow.setZoom(1.5);
    flow.jumpTo(screen);
    QVERIFY(QTest::qWaitForWindowActive(flow.current()));
    QWidget *target = control(flow.current(), focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QCOMPARE(flow.zoom(), zoom);
    QCOMPARE(flow.current()->zoom(), zoom);
    // The key only zooms: what the control holds stays.
    if (auto *entry = qobject_cast<QLineEdit *>(target)) QCOMPARE(entry->text(), QString());
  }

  // A zoom step grows or shrinks the window about its middle: a centred window stays centred, one
  // the student moved stays where it was put, and the window shown later opens centred.
  void aZoomStepKeepsTheWindowsMiddle_data() {
    QTest::addColumn<bool>("moved");
    QTest::newRow("centred") << false;
    QTest::newRow("moved by the student") << true;
  }
  void aZoomStepKeepsTheWindowsMiddle() {
    QFETCH(bool, moved);
    const QRect area(0, 0, 2400, 2000);
    ScreenFlow flow;
    flow.setWorkArea(area);
    flow.jumpTo(Screen::Form15);
    flow.jumpTo(Screen::Form1);
    QWidget *window = flow.current();
    if (moved) window->move(700, 650);
    const QPoint middle = window->frameGeometry().center();
    if (!moved) QVERIFY((middle - area.center()).manhattanLength() <= 2);
    for (const int step : {1, 1, -1, 1, 0}) {
      flow.stepZoom(step);
      QVERIFY2((window->frameGeometry().center() - middle).manhattanLength() <= 2,
               qPrintable(QStringLiteral("at %1 the middle moved from %2,%3 to %4,%5")
                              .arg(flow.zoom())
                              .arg(middle.x())
                              .arg(middle.y())
                              .arg(window->frameGeometry().center().x())
                              .arg(window->frameGeometry().center().y())));
      QVERIFY(area.contains(window->frameGeometry()));
    }
    flow.stepZoom(1);
    flow.jumpTo(Screen::Form7);
    QVERIFY((flow.current()->frameGeometry().center() - area.center()).manhattanLength() <= 2);
  }

  // A wish mixing Latin words and digits into Arabic: wherever a wish is shown, its Latin run is
  // drawn in one face, its digits standing on the baseline the Arabic letters stand on, and its
  // Arabic letters keep the Arabic face.
  void latinRunsStandOnTheArabicBaseline_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wish");
    const QString pilot = QString::fromUtf8("طيار Pilot A380");
    const QString scientist = QString::fromUtf8("عالم بيانات Data scientist 2030");
    QTest::newRow("entry line, pilot") << Screen::Form8 << QStringLiteral("Text1") << pilot;
    QTest::newRow("wishes list, scientist") << Screen::Form8 << QStringLiteral("List1") << scientist;
    QTest::newRow("summary's wishes, pilot") << Screen::Form7 << QStringLiteral("Label8") << pilot;
    QTest::newRow("summary's wishes, scientist") << Screen::Form7 << QStringLiteral("Label8") << scientist;
  }
  void latinRunsStandOnTheArabicBaseline() {
    QFETCH(Screen, screen);
    QFETCH(QString, name);
    QFETCH(QString, wish);
    ScreenFlow flow;
    flow.jumpTo(screen);
    QTextLayout layout(wish, control(flow.current(), name)->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const auto faces = [&](qsizetype from, qsizetype length) {
      QStringList names;
      for (const QGlyphRun &run : layout.glyphRuns(int(from), int(length)))
        if (!names.contains(run.rawFont().familyName())) names << run.rawFont().familyName();
      return names;
    };
    const qsizetype latin = wish.indexOf(QRegularExpression(QStringLiteral("[A-Za-z]")));
    const QStringList latinFaces = faces(latin, wish.size() - latin);
    QCOMPARE(latinFaces.size(), 1);
    QVERIFY(!faces(0, wish.indexOf(QLatin1Char(' '))).contains(latinFaces.front())); // the first Arabic word
    // The digits' ink ends on the baseline, as the Latin letters' does.
    const qsizetype digits = wish.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
    for (const QGlyphRun &run : layout.glyphRuns(int(digits), int(wish.size() - digits))) {
      QRectF ink;
      for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
        ink |= run.rawFont().boundingRect(run.glyphIndexes()[i]).translated(run.positions()[i]);
      QVERIFY2(
          qAbs(ink.bottom() - line.ascent()) < 0.6,
          qPrintable(QStringLiteral("digits end at %1, the baseline is at %2").arg(ink.bottom()).arg(line.ascent())));
    }
  }

  // A dark desktop palette installed before the screens are built changes no pixel of them.
  void aDarkDesktopChangesNoPixel_data() {
    QTest::addColumn<Screen>("screen");
    for (Screen s : {Screen::Form1, Screen::Form5, Screen::Form7, Screen::Form8, Screen::Form9, Screen::Form15})
      QTest::newRow(qPrintable(ui::screenName(s))) << s;
  }
  void aDarkDesktopChangesNoPixel() {
    QFETCH(Screen, screen);
    const auto picture = [&] {
      ScreenFlow flow;
      flow.jumpTo(screen);
      QApplication::processEvents();
      return flow.current()->grab().toImage();
    };
    // Large letters on a 200 % screen are drawn a shade differently the first time, before their
    // glyphs are cached: the pictures compared are the second and the third.
    picture();
    const QImage light = picture();
    const QPalette before = QApplication::palette();
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
      dark.setColor(role, QColor(40, 40, 44));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      dark.setColor(role, QColor(235, 235, 235));
    QApplication::setPalette(dark);
    const QImage underDark = picture();
    QApplication::setPalette(before);
    QVERIFY(light == underDark);
  }
};

QTEST_MAIN(DesktopsTest)
#include "tst_desktops.moc"
