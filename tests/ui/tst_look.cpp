// The program keeps its look against a desktop theme's. A platform theme (GTK, qt6ct, KDE) hands
// widget classes palettes of their own: while the application is made, before the program sets
// its look up, and again on a theme change. None of their colours may reach a control of a screen
// or a message box, in the normal look or in high contrast, and a switch of look reaches every
// control. The theme here sets its class palettes as Qt's platform themes do, through
// QApplication::setPalette(palette, className), with colours the program never uses.

#include "ui_test_support.h"

#include "ui/look.h"
#include "ui/messages.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace zelmora;
using ui::Screen;
using ui::ScreenFlow;
namespace contrast = ui::contrast;

namespace {

/// The classes Qt hands a platform theme's palettes to (QPlatformTheme::Palette), by name.
constexpr const char *kThemeClasses[]{
    "QToolButton",      "QAbstractButton", "QCheckBox", "QRadioButton", "QHeaderView", "QAbstractItemView",
    "QMessageBoxLabel", "QTabBar",         "QLabel",    "QGroupBox",    "QMenu",       "QMenuBar",
    "QTextEdit",        "QTextControl",    "QLineEdit"};

/// A dark theme's palette, every role and group set, each colour of its own and none the program
/// draws with: dark blue-grey shades the named colours and the standard palette do not have.
QPalette themePalette() {
  QPalette dark;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (int role = 0; role < QPalette::NColorRoles; ++role)
      dark.setColor(group, QPalette::ColorRole(role), QColor(20 + role, 30 + int(group), 45));
  return dark;
}

bool isThemeColour(const QColor &c) {
  return c.blue() == 45 && c.red() >= 20 && c.red() < 20 + QPalette::NColorRoles && c.green() >= 30 && c.green() < 33;
}

void giveClassesThemePalette() {
  const QPalette dark = themePalette();
  for (const char *name : kThemeClasses) QApplication::setPalette(dark, name);
}

/// How many colours of `widget`'s palette, over every role and group, came from the theme.
int themeColoursOf(const QWidget &widget) {
  int found = 0;
  const QPalette p = widget.palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (int role = 0; role < QPalette::NColorRoles; ++role)
      if (role != QPalette::NoRole && isThemeColour(p.color(group, QPalette::ColorRole(role)))) ++found;
  return found;
}

/// Where a control of `window` (the window itself included) draws with a theme's colour, or, in
/// high contrast, with a ground other than black or a text other than white.
QStringList wrongColours(QWidget *window) {
  QStringList wrong;
  QList<QWidget *> widgets = window->findChildren<QWidget *>();
  widgets.prepend(window);
  for (QWidget *w : widgets) {
    // As it is shown: a widget takes its class's palette only once it is polished.
    w->ensurePolished();
    const QString where = QLatin1String(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    if (const int theme = themeColoursOf(*w)) wrong << where + QStringLiteral(": %1 colours of the theme's").arg(theme);
    if (!contrast::high()) continue;
    const QPalette p = w->palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
      if (p.color(QPalette::Active, role) != contrast::kGround)
        wrong << where + QStringLiteral(": ground %1 is %2").arg(int(role)).arg(p.color(QPalette::Active, role).name());
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      if (p.color(QPalette::Active, role) != contrast::kText)
        wrong << where + QStringLiteral(": text %1 is %2").arg(int(role)).arg(p.color(QPalette::Active, role).name());
  }
  return wrong;
}

/// How the theme comes back after set-up.
enum class Arrival { AtStart, ThemeChange, PaletteChange };

void themeArrives(Arrival arrival) {
  if (arrival == Arrival::AtStart) return; // given before set-up, in main()
  giveClassesThemePalette();
  QEvent changed(arrival == Arrival::ThemeChange ? QEvent::ThemeChange : QEvent::ApplicationPaletteChange);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
}

/// Puts the normal look back when a test ends, whatever it asserted.
struct NormalLookAfter {
  NormalLookAfter() = default;
  NormalLookAfter(const NormalLookAfter &) = delete;
  NormalLookAfter &operator=(const NormalLookAfter &) = delete;
  ~NormalLookAfter() { contrast::setHigh(false); }
};

} // namespace

Q_DECLARE_METATYPE(Arrival)

class LookTest final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { test::setUpOnce(); }

  void screensKeepTheProgramsColours_data() {
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<bool>("high");
    QTest::addColumn<bool>("switchAfter"); // the screens made first, the look switched afterwards
    const std::pair<const char *, Arrival> arrivals[]{{"theme at start", Arrival::AtStart},
                                                      {"theme change", Arrival::ThemeChange},
                                                      {"palette change", Arrival::PaletteChange}};
    for (const auto &[name, arrival] : arrivals) {
      QTest::newRow(qPrintable(QStringLiteral("%1, normal").arg(QLatin1String(name)))) << arrival << false << false;
      QTest::newRow(qPrintable(QStringLiteral("%1, high contrast").arg(QLatin1String(name))))
          << arrival << true << false;
      QTest::newRow(qPrintable(QStringLiteral("%1, switched to high contrast").arg(QLatin1String(name))))
          << arrival << true << true;
    }
  }

  // The screens with every kind of control: buttons, tick boxes, push-like boxes, labels, an
  // entry line, a list, answer boxes and result cells.
  void screensKeepTheProgramsColours() {
    QFETCH(Arrival, arrival);
    QFETCH(bool, high);
    QFETCH(bool, switchAfter);
    const NormalLookAfter normal;
    if (high && !switchAfter) contrast::setHigh(true);
    themeArrives(arrival);
    ScreenFlow flow;
    const Screen screens[]{Screen::Instructions, Screen::TestA,          Screen::Subjects,
                           Screen::Wishes,       Screen::Considerations, Screen::Summary};
    for (const Screen s : screens) flow.jumpTo(s);
    if (switchAfter) contrast::setHigh(true);
    // Each kind the theme addresses is there to be checked.
    for (const char *kind : {"QPushButton", "QLabel", "QLineEdit", "QListWidget"})
      QVERIFY2(std::any_of(std::begin(screens), std::end(screens),
                           [&](Screen s) {
                             const QList<QWidget *> all = flow.screen(s)->findChildren<QWidget *>();
                             return std::any_of(all.begin(), all.end(), [&](QWidget *w) { return w->inherits(kind); });
                           }),
               kind);
    for (const Screen s : screens) {
      ui::ScreenWindow *window = flow.screen(s);
      QStringList wrong = wrongColours(window);
      // The windows of its own a control opens: a combo box's list, an entry line's menu.
      for (QComboBox *box : window->findChildren<QComboBox *>()) wrong << wrongColours(box->view()->window());
      for (QLineEdit *entry : window->findChildren<QLineEdit *>()) {
        const std::unique_ptr<QMenu> menu(entry->createStandardContextMenu());
        wrong << wrongColours(menu.get());
      }
      QVERIFY2(wrong.isEmpty(), qPrintable(ui::screenName(s) + QLatin1Char('\n') + wrong.join(QLatin1Char('\n'))));
    }
  }

  void messageBoxKeepsTheProgramsColours_data() {
    QTest::addColumn<bool>("high");
    QTest::newRow("normal") << false;
    QTest::newRow("high contrast") << true;
  }

  void messageBoxKeepsTheProgramsColours() {
    QFETCH(bool, high);
    const NormalLookAfter normal;
    contrast::setHigh(high);
    themeArrives(Arrival::ThemeChange);
    ScreenFlow flow;
    flow.jumpTo(Screen::TestA);
    const test::ExpectBoxes expected;
    QStringList wrong;
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box) return;
      poll.stop();
      seen = true;
      wrong = wrongColours(box);
      box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    ui::showMessage(flow.current(), ui::Message::Incomplete);
    QVERIFY(seen);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
  }
};

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  // As a platform theme does while the application is made.
  giveClassesThemePalette();
  LookTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_look.moc"
