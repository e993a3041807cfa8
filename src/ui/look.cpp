#include "ui/look.h"

#include "content/screen_texts.h"

#include <QFontDatabase>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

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
// Latin letters, so that a Latin text keeps its look.
const QStringList kLatinFaces{QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};

struct Faces {
  QString arabic = kArabicFace;
  QString sans = kSansFace;
  QString latin = kLatinFaces.front();
};

Faces &faces() {
  static Faces chosen;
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
  // Fusion's own colours, the same on every desktop: a dark desktop theme must not turn the
  // layouts' black captions white on their light faces.
  static const QPalette fixed = [] {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion ? fusion->standardPalette() : QPalette(QColor(239, 239, 239));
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

void registerFontSubstitutions() {
  // Without a substitution Qt falls back to a Latin face and borrows Arabic glyphs from elsewhere.
  QFont::insertSubstitutions(kArabicFace, kArabicStandIns);
  QFont::insertSubstitutions(kSansFace, kSansStandIns);
  // Every font the screens make names the face chosen here, once: looking a missing face up
  // again for every size and weight costs a tenth of the start-up.
  const QStringList installed = installedFamilies();
  faces() = {installedFace(installed, kArabicFace, kArabicStandIns), installedFace(installed, kSansFace, kSansStandIns),
             installedFace(installed, kLatinFaces.front(), kLatinFaces)};
}

} // namespace zelmora::ui
