#include "ui/look.h"

#include "content/screen_texts.h"

#include <QFontDatabase>
#include <QPalette>
#include <QStringList>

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
  insertSubstitutions();
  if (facesBeingChosen().valid())
    faces(); // takes the faces chosen meanwhile
  else
    faces() = chooseFaces();
}

void chooseFacesMeanwhile() {
  insertSubstitutions();
  // The font database answers any thread; the first question reads every installed font.
  facesBeingChosen() = std::async(std::launch::async, chooseFaces);
}

} // namespace zelmora::ui
