#include "ui/look.h"

#include "content/screen_texts.h"
#include "ui/desktop_preferences.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QShortcut>
#include <QStringList>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <iterator>

#include <future>

namespace zelmora::ui {

namespace {
const QString kArabicFace = QStringLiteral("Arabic Transparent");
const QString kSansFace = QStringLiteral("MS Sans Serif");

// The faces the layouts name are not on free desktops. The UI cut of Noto Naskh Arabic has the
// compact line height the fixed layouts were drawn for; plain Noto Sans Arabic is half as tall
// again and overflows every label at the stated sizes.
const QStringList kArabicStandIns{QStringLiteral("Noto Naskh Arabic UI"), QStringLiteral("Noto Sans Arabic UI"),
                                  QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")};
const QStringList kSansStandIns{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")};
// The Latin face beside the Arabic one: the one fontconfig already lends the Arabic face for
// Latin letters, so that a Latin text keeps its look. Measured against Noto Naskh Arabic UI in
// bold at 9 and 14.25 points, Noto Sans has the same ascent and line height, its digits stand on
// the baseline, it has no Arabic letters, and a line of Arabic words set with it first is within
// 1.5 % of its width; DejaVu Sans has Arabic letters of its own, which would replace the Arabic
// face's, and its line is 15 % shorter.
const QStringList kLatinFaces{QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};

struct Faces {
  QString arabic = kArabicFace;
  QString sans = kSansFace;
  QString latin = kLatinFaces.front();
};

/// The faces being chosen on another thread (chooseFacesMeanwhile), if they are.
std::future<Faces> &facesBeingChosen() {
  static std::future<Faces> pending;
  return pending;
}

Faces &faces() {
  static Faces chosen;
  if (facesBeingChosen().valid()) chosen = facesBeingChosen().get();
  return chosen;
}

/// The installed families, each once, as the font database lists them ("Family [Foundry]" where
/// two foundries share a name). Asking the database about one name at a time would run
/// fontconfig's whole alias substitution for each question.
QStringList installedFamilies() {
  QStringList names = QFontDatabase::families();
  for (QString &name : names) {
    const qsizetype foundry = name.indexOf(QLatin1String(" ["));
    if (foundry > 0) name.truncate(foundry);
  }
  return names;
}

/// The named face where it is installed, else the first stand-in that is.
QString installedFace(const QStringList &installed, const QString &named, const QStringList &standIns) {
  if (installed.contains(named, Qt::CaseInsensitive)) return named;
  for (const QString &face : standIns)
    if (installed.contains(face, Qt::CaseInsensitive)) return face;
  return named; // nothing better: let Qt's own fallback decide
}
} // namespace

QFont arabicFont(qreal pointSize) {
  QFont f(faces().arabic);
  f.setPointSizeF(pointSize);
  f.setBold(true);
  return f;
}

QFont latinTextFont(QFont arabic) {
  arabic.setFamilies({faces().latin});
  // The Latin face has every letter such a text needs; not asking fontconfig for faces to
  // borrow from spares the start-up a whole font sort.
  arabic.setStyleStrategy(QFont::NoFontMerging);
  return arabic;
}

QFont typedTextFont(QFont arabic) {
  if (faces().latin.compare(QStringLiteral("Noto Sans"), Qt::CaseInsensitive) == 0)
    arabic.setFamilies({faces().latin, faces().arabic});
  return arabic;
}

QFont defaultFont() {
  QFont f(faces().arabic);
  f.setPointSizeF(9);
  return f;
}

QFont sansFont(qreal pointSize) {
  QFont f(faces().sans);
  f.setPointSizeF(pointSize);
  f.setBold(true);
  return f;
}

namespace colour {
const QPalette &standardPalette() {
  // Fusion's light colours, written out: Fusion itself takes its colours from the platform
  // theme, so a dark GTK theme would turn the layouts' black captions white on light faces.
  struct RoleColours {
    QPalette::ColorRole role;
    QRgb active, inactive, disabled;
  };
  static constexpr RoleColours kFusionLight[]{
      {QPalette::WindowText, 0xff000000, 0xff000000, 0xffbebebe},
      {QPalette::Button, 0xffefefef, 0xffefefef, 0xffefefef},
      {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff},
      {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffcacaca},
      {QPalette::Dark, 0xff9f9f9f, 0xff9f9f9f, 0xffbebebe},
      {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
      {QPalette::Text, 0xff000000, 0xff000000, 0xffbebebe},
      {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff},
      {QPalette::ButtonText, 0xff000000, 0xff000000, 0xffbebebe},
      {QPalette::Base, 0xffffffff, 0xffffffff, 0xffefefef},
      {QPalette::Window, 0xffefefef, 0xffefefef, 0xffefefef},
      {QPalette::Shadow, 0xff767676, 0xff767676, 0xffb1b1b1},
      {QPalette::Highlight, 0xff308cc6, 0xff308cc6, 0xff919191},
      {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
      {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff0000ff},
      {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xffff00ff},
      {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
      {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc},
      {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000},
      {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
  };
  // Every colour set, so that Qt fills none from the platform theme's palette.
  static const QPalette fixed = [] {
    QPalette owned;
    for (const RoleColours &c : kFusionLight) {
      owned.setColor(QPalette::Active, c.role, QColor::fromRgba(c.active));
      owned.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.inactive));
      owned.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    }
    return owned;
  }();
  return fixed;
}
QColor buttonFace() { return standardPalette().color(QPalette::Button); }
QColor buttonText() { return standardPalette().color(QPalette::ButtonText); }
QColor windowText() { return standardPalette().color(QPalette::WindowText); }
} // namespace colour

QString spokenGroup(Quadrant q) {
  return toQString(content::kSpokenGroup) + QLatin1Char(' ') + QLatin1Char(quadrantLetter(q));
}

QString spokenLines(std::initializer_list<std::string_view> lines) {
  QStringList spoken;
  for (std::string_view line : lines) spoken << toQString(line).simplified();
  return spoken.join(QLatin1Char('\n'));
}

namespace {
void insertSubstitutions() {
  // Without a substitution Qt falls back to a Latin face and borrows Arabic glyphs from elsewhere.
  QFont::insertSubstitutions(kArabicFace, kArabicStandIns);
  QFont::insertSubstitutions(kSansFace, kSansStandIns);
}

/// Every font the screens make names the face chosen here, once: looking a missing face up again
/// for every size and weight would cost far more.
Faces chooseFaces() {
  const QStringList installed = installedFamilies();
  return {installedFace(installed, kArabicFace, kArabicStandIns), installedFace(installed, kSansFace, kSansStandIns),
          installedFace(installed, kLatinFaces.front(), kLatinFaces)};
}
} // namespace

void registerFontSubstitutions() {
  // Faces being chosen meanwhile come with their substitutions inserted already.
  if (facesBeingChosen().valid()) {
    faces();
    return;
  }
  insertSubstitutions();
  faces() = chooseFaces();
}

void chooseFacesMeanwhile() {
  insertSubstitutions();
  // The font database answers any thread; the first question reads every installed font.
  facesBeingChosen() = std::async(std::launch::async, chooseFaces);
}

namespace contrast {

namespace {
struct State {
  bool high = false;
  bool desktopAsksCalm = false;
  SwitchAnnouncer announcer = nullptr;
};
State &state() {
  static State now;
  return now;
}

// Where a widget keeps the palette it has in the normal look.
constexpr char kNormalPalette[] = "zelmoraNormalPalette";

/// A role's colour in high contrast: grounds dark, texts and lines light, the highlight yellow.
QColor highColour(QPalette::ColorGroup group, QPalette::ColorRole role) {
  switch (role) {
  case QPalette::Window:
  case QPalette::Base:
  case QPalette::AlternateBase:
  case QPalette::Button:
  case QPalette::ToolTipBase:
  case QPalette::HighlightedText: return kGround;
  case QPalette::Highlight: return kAccent;
  case QPalette::Link: return kLink;
  case QPalette::LinkVisited: return kVisitedLink;
  case QPalette::Light:
  case QPalette::Midlight:
  case QPalette::Mid:
  case QPalette::Dark:
  case QPalette::Shadow: return kText; // bevels and frame lines
  default: return group == QPalette::Disabled ? kDimText : kText;
  }
}

/// A rim `width` pixels wide just inside `rect`.
void drawRim(QPainter &painter, const QRect &rect, int width, const QColor &colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  QPainterPath rim;
  rim.addRect(rect);
  rim.addRect(rect.adjusted(width, width, -width, -width));
  painter.drawPath(rim); // odd-even fill: the band between the two rectangles
  painter.restore();
}

/// The rim of a control: light, and yellow and wider where the keyboard is.
void drawControlRim(QPainter &painter, const QStyleOption &option) {
  const bool focused = option.state & QStyle::State_HasFocus;
  drawRim(painter, option.rect, focused ? 3 : 2, focused ? kAccent : kText);
}

/// A solid triangle pointing the way `type` says, in the middle of `box`.
void drawArrow(QPainter &painter, const QRectF &box, Qt::ArrowType type, const QColor &colour) {
  const qreal half = std::max(2.0, std::min(box.width(), box.height()) / 4);
  const QPointF c = box.center();
  QPolygonF arrow;
  switch (type) {
  case Qt::UpArrow:
    arrow << c + QPointF(-half, half / 2) << c + QPointF(half, half / 2) << c + QPointF(0, -half / 2);
    break;
  case Qt::LeftArrow:
    arrow << c + QPointF(half / 2, -half) << c + QPointF(half / 2, half) << c + QPointF(-half / 2, 0);
    break;
  case Qt::RightArrow:
    arrow << c + QPointF(-half / 2, -half) << c + QPointF(-half / 2, half) << c + QPointF(half / 2, 0);
    break;
  default: arrow << c + QPointF(-half, -half / 2) << c + QPointF(half, -half / 2) << c + QPointF(0, half / 2); break;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPolygon(arrow);
  painter.restore();
}

/// Fusion in the normal look; in high contrast, strong light rims where Fusion draws its edges a
/// shade darker than the window (black on black), a yellow focus frame, and light icons.
class ContrastStyle final : public QProxyStyle {
public:
  explicit ContrastStyle(QStyle *fusion) : QProxyStyle(fusion) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
    if (!high()) return QProxyStyle::drawPrimitive(element, option, painter, widget);
    switch (element) {
    case PE_PanelButtonCommand:
      painter->fillRect(option->rect, option->palette.button());
      drawControlRim(*painter, *option);
      return;
    case PE_PanelButtonTool:
      // A tool button shows a panel only when it is pressed, ticked or under the mouse.
      if (option->state & (State_Sunken | State_On | State_MouseOver)) {
        painter->fillRect(option->rect, option->palette.button());
        drawRim(*painter, option->rect, 2, kText);
        // Ticked: a light band along the foot as well. Never yellow, which is the keyboard's frame.
        if (option->state & State_On) {
          const QRect &r = option->rect;
          painter->fillRect(QRect(r.left(), r.bottom() - 3, r.width(), 4), kText);
        }
      }
      return;
    case PE_FrameFocusRect: drawRim(*painter, option->rect, 2, kAccent); return;
    case PE_PanelLineEdit:
      painter->fillRect(option->rect, option->palette.base());
      drawControlRim(*painter, *option);
      return;
    case PE_FrameLineEdit:
    case PE_Frame:
    case PE_FrameMenu:
    case PE_FrameDockWidget:
    case PE_FrameGroupBox:
    case PE_FrameWindow: drawRim(*painter, option->rect, 1, kText); return;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton: {
      // Ticked: a yellow face; unticked: a light rim on the ground.
      const bool on = option->state & State_On;
      painter->fillRect(option->rect, on ? kAccent : kGround);
      drawRim(*painter, option->rect, on ? 3 : 2, kText);
      return;
    }
    case PE_IndicatorArrowDown: drawArrow(*painter, option->rect, Qt::DownArrow, kText); return;
    case PE_IndicatorArrowUp: drawArrow(*painter, option->rect, Qt::UpArrow, kText); return;
    case PE_IndicatorArrowLeft: drawArrow(*painter, option->rect, Qt::LeftArrow, kText); return;
    case PE_IndicatorArrowRight: drawArrow(*painter, option->rect, Qt::RightArrow, kText); return;
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                          const QWidget *widget) const override {
    if (!high()) return QProxyStyle::drawComplexControl(control, option, painter, widget);
    switch (control) {
    case CC_ComboBox: {
      painter->fillRect(option->rect, option->palette.button());
      drawControlRim(*painter, *option);
      const QRect arrow = subControlRect(control, option, SC_ComboBoxArrow, widget);
      drawArrow(*painter, arrow, Qt::DownArrow, kText);
      return;
    }
    case CC_ScrollBar: {
      // A light slider on the ground, inside a light rim, and light arrows.
      painter->fillRect(option->rect, kGround);
      drawRim(*painter, option->rect, 1, kText);
      const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
      const bool vertical = bar && bar->orientation == Qt::Vertical;
      const QRect slider = subControlRect(control, option, SC_ScrollBarSlider, widget);
      painter->fillRect(slider.adjusted(2, 2, -2, -2), kDimText);
      drawArrow(*painter, subControlRect(control, option, SC_ScrollBarSubLine, widget),
                vertical ? Qt::UpArrow : Qt::LeftArrow, kText);
      drawArrow(*painter, subControlRect(control, option, SC_ScrollBarAddLine, widget),
                vertical ? Qt::DownArrow : Qt::RightArrow, kText);
      return;
    }
    default: QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
  }

  void drawItemPixmap(QPainter *painter, const QRect &rect, int alignment, const QPixmap &pixmap) const override {
    if (!high()) return QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
    // The toolkit's icons are drawn for a light ground: on the dark one every colour is drawn in
    // the light part of its range (each channel at 153 or more, 7:1 on the ground), keeping their
    // shades apart.
    QImage light = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < light.height(); ++y) {
      auto *line = reinterpret_cast<QRgb *>(light.scanLine(y));
      for (int x = 0; x < light.width(); ++x) {
        const auto lift = [](int c) { return 255 - (255 - c) * 2 / 5; };
        line[x] = qRgba(lift(qRed(line[x])), lift(qGreen(line[x])), lift(qBlue(line[x])), qAlpha(line[x]));
      }
    }
    QPixmap shownPixmap = QPixmap::fromImage(light);
    shownPixmap.setDevicePixelRatio(pixmap.devicePixelRatio());
    QProxyStyle::drawItemPixmap(painter, rect, alignment, shownPixmap);
  }
};

/// Shows every window in the current look: each palette kept for the normal look, shown anew;
/// every widget drawn again, as the screens' own widgets draw by the look.
void restyleEverything() {
  // The application and every widget class a desktop theme addresses take the program's palette
  // in the new look.
  ownTheLook();
  for (QWidget *widget : QApplication::allWidgets()) {
    const QVariant normal = widget->property(kNormalPalette);
    if (normal.isValid()) widget->setPalette(shown(normal.value<QPalette>()));
  }
  for (QWidget *widget : QApplication::allWidgets()) widget->update();
}
} // namespace

bool high() { return state().high; }
bool calm() { return state().high || state().desktopAsksCalm; }

void setHigh(bool on) {
  if (state().high == on) return;
  state().high = on;
  if (qApp) restyleEverything();
}

void setDesktopAsksCalm(bool asks) { state().desktopAsksCalm = asks; }

void follow(const DesktopPreferences &preferences) {
  if (preferences.animations) setDesktopAsksCalm(!*preferences.animations);
  if (preferences.highContrast) setHigh(*preferences.highContrast);
}

void addSwitchKey(QWidget &window) {
  auto *key = new QShortcut(kSwitchKey, &window);
  QObject::connect(key, &QShortcut::activated, &window, [&window] {
    setHigh(!high());
    if (SwitchAnnouncer announce = state().announcer)
      announce(window, toQString(high() ? content::kSpokenHighContrast : content::kSpokenNormalColours));
  });
}

void announceSwitchesBy(SwitchAnnouncer announcer) { state().announcer = announcer; }

void setPalette(QWidget &widget, const QPalette &normal) {
  widget.setProperty(kNormalPalette, QVariant::fromValue(normal));
  widget.setPalette(shown(normal));
}

QPalette normalPalette(const QWidget &widget) {
  const QVariant normal = widget.property(kNormalPalette);
  if (normal.isValid()) return normal.value<QPalette>();
  // A widget made in high contrast has no normal colours of its own yet: none, so that every role
  // it does not set follows its window in either look.
  return high() ? QPalette() : widget.palette();
}

QPalette shown(const QPalette &normal) {
  if (!high()) return normal;
  QPalette out = normal;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      if (role != QPalette::NoRole && normal.isBrushSet(group, role))
        out.setColor(group, role, highColour(group, role));
    }
  return out;
}

} // namespace contrast

namespace {

/// Every class a platform theme hands a palette of its own (GTK, qt6ct and KDE do): Qt looks a
/// widget's class up here before it takes the application's palette.
constexpr const char *kThemedPaletteClasses[]{
    "QToolButton",      "QAbstractButton", "QCheckBox", "QRadioButton", "QHeaderView", "QAbstractItemView",
    "QMessageBoxLabel", "QTabBar",         "QLabel",    "QGroupBox",    "QMenu",       "QMenuBar",
    "QTextEdit",        "QTextControl",    "QLineEdit"};
/// Every class, and pseudo-class, a platform theme hands a font of its own.
constexpr const char *kThemedFontClasses[]{
    "QMenu",        "QMenuBar",         "QMenuItem",         "QMessageBox",
    "QLabel",       "QTipLabel",        "QStatusBar",        "QMdiSubWindowTitleBar",
    "QTitleBar",    "QDockWidgetTitle", "QPushButton",       "QCheckBox",
    "QRadioButton", "QToolButton",      "QAbstractItemView", "QListView",
    "QHeaderView",  "QListBox",         "QComboMenuItem",    "QComboLineEdit",
    "QSmallFont",   "QMiniFont"};

/// Whether `a` draws with the colours `b` sets. Not QPalette's ==, which also compares the
/// brush of QPalette::NoRole: that one comes from the theme and draws nothing.
bool sameColours(const QPalette &a, const QPalette &b) {
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (int role = 0; role < QPalette::NColorRoles; ++role)
      if (role != QPalette::NoRole &&
          a.brush(group, QPalette::ColorRole(role)) != b.brush(group, QPalette::ColorRole(role)))
        return false;
  return true;
}

bool ownsTheLook() {
  const QPalette app = QApplication::palette();
  if (!sameColours(app, contrast::shown(colour::standardPalette())) || QApplication::font() != defaultFont())
    return false;
  const QFont font = QApplication::font();
  return std::all_of(std::begin(kThemedPaletteClasses), std::end(kThemedPaletteClasses),
                     [&](const char *name) { return sameColours(QApplication::palette(name), app); }) &&
         std::all_of(std::begin(kThemedFontClasses), std::end(kThemedFontClasses),
                     [&](const char *name) { return QApplication::font(name) == font; });
}

/// Fusion with what a platform theme would otherwise decide: dialog buttons without stock icons
/// and in one order, and message boxes with Qt's own icons rather than the desktop's icon theme
/// (Adwaita's are half as large again), as on the offscreen platform the pictures are drawn on.
class OwnStyle final : public QProxyStyle {
public:
  OwnStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override {
    switch (which) {
    case SP_MessageBoxInformation:
    case SP_MessageBoxWarning:
    case SP_MessageBoxCritical:
    case SP_MessageBoxQuestion: return QIcon(baseStyle()->standardPixmap(which, option, widget));
    default: return QProxyStyle::standardIcon(which, option, widget);
    }
  }
  int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                QStyleHintReturn *returned) const override {
    switch (hint) {
    case SH_DialogButtonBox_ButtonsHaveIcons: return 0;
    case SH_DialogButtonLayout: return QDialogButtonBox::WinLayout;
    default: return QProxyStyle::styleHint(hint, option, widget, returned);
    }
  }
};

/// Puts the program's palette and font back when a platform theme sets its own later: qt6ct sets
/// the desktop's font once the event loop runs, and again when its settings change, last through
/// QGuiApplication, which tells no widget but the application object; GTK sets its palette on a
/// theme change. It watches the application object's events for those changes.
class LookKeeper final : public QObject {
public:
  explicit LookKeeper(QObject *parent) : QObject(parent) {}

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    switch (e->type()) {
    case QEvent::ApplicationPaletteChange:
    case QEvent::ApplicationFontChange:
    case QEvent::ThemeChange:
      if (watched == QCoreApplication::instance() && !m_busy) {
        m_busy = true;
        ownTheLook();
        m_busy = false;
      }
      break;
    default: break;
    }
    return false;
  }

private:
  bool m_busy = false;
};

} // namespace

/// A class gets the application's own palette and font objects: Qt then treats its widgets as it
/// treats those of a class without an entry, and a theme's entry is gone. Qt drops the classes'
/// palettes itself only when the application's palette changes, which a theme change that leaves
/// it as it was does not do.
void ownTheLook() {
  if (ownsTheLook()) return;
  QApplication::setPalette(contrast::shown(colour::standardPalette()));
  QApplication::setFont(defaultFont());
  const QPalette palette = QApplication::palette();
  for (const char *name : kThemedPaletteClasses) QApplication::setPalette(palette, name);
  const QFont font = QApplication::font();
  for (const char *name : kThemedFontClasses) QApplication::setFont(font, name);
  QToolTip::setPalette(palette);
}

void takeOverTheStyle() { QApplication::setStyle(new contrast::ContrastStyle(new OwnStyle)); }

void takeOverTheLook(QApplication &app) {
  registerFontSubstitutions();
  // The desktop's colour scheme and fonts stop here: every part of the program takes Fusion's own
  // colours and the Arabic face, whatever the platform theme says, now and later.
  ownTheLook();
  app.installEventFilter(new LookKeeper(&app));
}

} // namespace zelmora::ui
