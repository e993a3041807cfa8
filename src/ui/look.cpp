#include "ui/look.h"

#include <QStringList>

namespace zelmora::ui {

namespace {
const QString kArabicFace = QStringLiteral("Arabic Transparent");
const QString kSansFace = QStringLiteral("MS Sans Serif");
} // namespace

QFont arabicFont(qreal pointSize) {
  QFont f(kArabicFace);
  f.setPointSizeF(pointSize);
  f.setBold(true);
  return f;
}

QFont sansFont(qreal pointSize) {
  QFont f(kSansFace);
  f.setPointSizeF(pointSize);
  f.setBold(true);
  return f;
}

void registerFontSubstitutions() {
  // The faces the layouts name are not on free desktops; without a substitution Qt falls back
  // to a Latin face and borrows Arabic glyphs from elsewhere. The UI cut of Noto Naskh Arabic
  // has the compact line height the fixed layouts were drawn for; plain Noto Sans Arabic is
  // half as tall again and overflows every label at the stated sizes.
  QFont::insertSubstitutions(kArabicFace, {QStringLiteral("Noto Naskh Arabic UI"), QStringLiteral("Noto Sans Arabic UI"),
                                           QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(kSansFace, {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
}

} // namespace zelmora::ui
