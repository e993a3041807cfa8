// The desktop's platform theme changes nothing the program draws. The real themes are loaded: the
// GTK theme with Adwaita dark, and qt6ct with its dark colour scheme and DejaVu Sans 11 as the
// general font. A theme is chosen when the application starts, so each run is a program of its
// own: this test starts itself once without a theme and once under each theme, on the offscreen
// platform, and compares what each run reports of every control on the screens with the most
// kinds of control and on a refusal box. GTK needs a display: run under xvfb-run.
//   tst_themes                         the test
//   tst_themes --controls              one run's report, under whatever theme the session sets

#include "ui_test_support.h"

#include "ui/look.h"
#include "ui/widgets.h"

#include <QFontInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include <cstdio>

using namespace zelmora;
using ui::Screen;

namespace {

/// What a control draws with: its colours for every role a control of ours paints with, and the
/// face, size and weight it is drawn in.
QString describe(const QString &where, QWidget *w) {
  const QPalette p = w->palette();
  QStringList colours;
  for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button,
                          QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText, QPalette::Light,
                          QPalette::Dark, QPalette::Mid, QPalette::Shadow})
    colours << p.color(QPalette::Active, role).name(QColor::HexArgb);
  QFont font = w->font();
  if (auto *face = qobject_cast<ui::FaceButton *>(w)) font = face->captionFont();
  const QFontInfo drawn(font);
  QString line = QStringLiteral("%1 %2 [%3] %4 %5pt %6")
                     .arg(where, QLatin1String(w->metaObject()->className()), colours.join(QLatin1Char(' ')),
                          drawn.family(), QString::number(font.pointSizeF()), QString::number(drawn.weight()));
  if (auto *button = qobject_cast<QAbstractButton *>(w))
    line += button->icon().isNull() ? QStringLiteral(" no-icon") : QStringLiteral(" icon");
  if (auto *label = qobject_cast<QLabel *>(w); label && label->pixmap().width() > 0)
    line += QStringLiteral(" picture %1x%2").arg(label->pixmap().width()).arg(label->pixmap().height());
  return line;
}

/// Every control of a window, in the order they were made, each named by its objectName where it
/// has one and otherwise by its place among its siblings.
void describeAll(const QString &prefix, QWidget *window, QStringList &out) {
  out << describe(prefix, window);
  const QList<QWidget *> children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
  for (qsizetype i = 0; i < children.size(); ++i) {
    QWidget *child = children[i];
    const QString name = child->objectName().isEmpty() ? QString::number(i) : child->objectName();
    describeAll(prefix + QLatin1Char('/') + name, child, out);
  }
}

/// A few passes of the event loop: a theme sets its font and palette once the loop runs.
void settle() {
  for (int pass = 0; pass < 5; ++pass) QApplication::processEvents();
}

/// The report of one run: the desktop's own window colour before the program set its look up,
/// then every control of the screens and the box.
int reportControls(QApplication &app) {
  std::printf("desktop window %s\n", qPrintable(QApplication::palette().color(QPalette::Window).name()));
  test::setUpOnce();
  Q_UNUSED(app);
  settle();
  QStringList lines;
  ui::ScreenFlow flow;
  // The instructions, a statement test, the subject sheet, the wishes, the considerations and
  // the summary: buttons of every kind, tick boxes, push-like boxes, labels, an entry line, a
  // list, answer boxes and result cells.
  for (const Screen s : {Screen::Form15, Screen::Form1, Screen::Form5, Screen::Form8, Screen::Form9, Screen::Form7}) {
    flow.jumpTo(s);
    settle();
    describeAll(ui::screenName(s), flow.current(), lines);
  }
  // The refusal of test A, left unanswered.
  flow.jumpTo(Screen::Form1);
  settle();
  const test::ExpectBoxes expected;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    settle();
    describeAll(QStringLiteral("refusal"), box, lines);
    box->button(QMessageBox::Ok)->click();
  });
  poll.start();
  test::click(test::control(flow.current(), QStringLiteral("Command2")));
  for (const QString &line : lines) std::printf("%s\n", qPrintable(line));
  return 0;
}

struct Run {
  QString desktopWindow;
  QStringList controls;
  QString errors;
};

/// This program run again with `--controls` in `environment`.
Run runUnder(const QProcessEnvironment &environment) {
  QProcess child;
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--controls")});
  Run run;
  if (!child.waitForFinished(120000) || child.exitCode() != 0) {
    run.errors = QString::fromLocal8Bit(child.readAllStandardError());
    return run;
  }
  QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (!lines.isEmpty()) run.desktopWindow = lines.takeFirst().section(QLatin1Char(' '), 2);
  run.controls = lines;
  return run;
}

/// The session without any platform theme or desktop settings.
QProcessEnvironment plainSession() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"QT_QPA_PLATFORMTHEME", "GTK_THEME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                           "QT_STYLE_OVERRIDE", "QT_FONT_DPI", "QT_SCALE_FACTOR"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

} // namespace

class ThemesTest final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
      QSKIP("the GTK theme needs a display: run under xvfb-run -a, as make test does");
    m_plain = runUnder(plainSession());
    QVERIFY2(m_plain.errors.isEmpty(), qPrintable(m_plain.errors));
    QVERIFY(m_plain.controls.size() > 100);
  }

  void everyControlKeepsItsColoursAndFont_data() {
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QStringList>("settings"); // NAME=VALUE
    QTest::newRow("GTK, Adwaita dark") << QStringLiteral("gtk3")
                                       << QStringList{QStringLiteral("GTK_THEME=Adwaita:dark")};
    // qt6ct reads its settings from XDG_CONFIG_HOME/qt6ct/qt6ct.conf: the dark scheme and
    // DejaVu Sans 11 as the general font.
    QTest::newRow("qt6ct, dark, DejaVu Sans 11")
        << QStringLiteral("qt6ct") << QStringList{QStringLiteral("XDG_CONFIG_HOME=" ZELMORA_THEME_SETTINGS_DIR)};
  }
  void everyControlKeepsItsColoursAndFont() {
    QFETCH(QString, theme);
    QFETCH(QStringList, settings);
    QProcessEnvironment env = plainSession();
    env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), theme);
    for (const QString &setting : settings)
      env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    const Run themed = runUnder(env);
    QVERIFY2(themed.errors.isEmpty(), qPrintable(themed.errors));
    // The theme did load, and it is dark: otherwise this test would compare two plain runs.
    QVERIFY2(QColor(themed.desktopWindow).lightness() < 100,
             qPrintable(QStringLiteral("the %1 theme did not load (its window colour is %2): is its Qt plugin "
                                       "installed? scripts/install-deps installs it")
                            .arg(theme, themed.desktopWindow)));
    QCOMPARE(themed.controls.size(), m_plain.controls.size());
    QStringList differences;
    for (qsizetype i = 0; i < themed.controls.size(); ++i)
      if (themed.controls[i] != m_plain.controls[i])
        differences << QStringLiteral("\n  plain: %1\n  %2: %3").arg(m_plain.controls[i], theme, themed.controls[i]);
    QVERIFY2(
        differences.isEmpty(),
        qPrintable(QStringLiteral("%1 of %2 controls differ:").arg(differences.size()).arg(themed.controls.size()) +
                   differences.mid(0, 12).join(QString())));
  }

private:
  Run m_plain;
};

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  if (QCoreApplication::arguments().contains(QStringLiteral("--controls"))) return reportControls(app);
  ThemesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_themes.moc"
