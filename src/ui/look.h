#pragma once
// Shared look of every screen: twips geometry, fonts, colours and text conversion.

#include "core/quadrant.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <string_view>

namespace zelmora::ui {

/// Layouts are stated in twips; 15 twips are one logical pixel (at zoom 1, as the layouts are built).
constexpr int pixelsOfTwips(int t) { return t / 15; }
inline QRect twipsRect(int x, int y, int w, int h) {
  return {pixelsOfTwips(x), pixelsOfTwips(y), pixelsOfTwips(w), pixelsOfTwips(h)};
}
/// A control's place and size in twips, as a screen's table of places states it.
struct TwipsRect {
  int x, y, w, h;
  constexpr TwipsRect movedBy(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
};
inline QRect twipsRect(TwipsRect r) { return twipsRect(r.x, r.y, r.w, r.h); }

inline constexpr int kClientWidthTwips = 10980;
inline constexpr int kClientHeightTwips = 9495;

/// The Arabic face of the layouts, bold, at a point size as given (e.g. 14.25).
QFont arabicFont(qreal pointSize);
/// `arabic` (a font from arabicFont) for a fixed text in Latin letters, such as an e-mail
/// address: its letters, dots and signs all come from the Latin face that stands beside the
/// Arabic one, which borrows from no other face. The Arabic face draws a full stop raised, as
/// Arabic text wants it, which would turn "example.org" into "example·org".
QFont latinTextFont(QFont arabic);
/// `arabic` (a font from arabicFont) for a text the student typed, which may set Latin words and
/// digits in an Arabic line ("طيار Pilot A380"): the Latin face comes first, so that letters, digits
/// and the blanks between them are drawn in it, on the Arabic face's baseline and line; Arabic
/// letters, which it lacks, come from the Arabic face. The Arabic face's own Latin digits stand
/// above the baseline, like superscripts. Where the only Latin face has Arabic letters of its own
/// (DejaVu Sans), `arabic` is returned as it is.
QFont typedTextFont(QFont arabic);
/// The window's default font, the same on every screen and desktop: the Arabic face, regular, at
/// 9 points. The layouts' default face has no Arabic letters of its own; this one fits their
/// captions at their natural width where the sans stand-in is a quarter wider.
QFont defaultFont();
/// The sans face the layouts call "MS Sans Serif", bold.
QFont sansFont(qreal pointSize);
/// Chooses the faces the screens use: the ones the layouts name where installed, else the free
/// fonts that stand in for them (registered as substitutions too). Call once at start-up.
void registerFontSubstitutions();
/// Starts choosing the faces on another thread, while the caller goes on; registerFontSubstitutions
/// then takes them, as does the first font made. The application must exist until then.
void chooseFacesMeanwhile();

/// Every colour the screens name, and the standard palette's colours they take as they are.
namespace colour {
inline const QColor kBackground{192, 200, 166};
inline const QColor kFace{192, 255, 192}; // coloured buttons, push-like boxes, counters, answer boxes
inline const QColor kResultCell{255, 255, 192}; // result grid cells and wishes boxes
inline const QColor kWhite{255, 255, 255};
inline const QColor kBlack{0, 0, 0};
inline const QColor kShadow{128, 128, 128}; // the shaded side of bevels and etched frame lines
inline const QColor kRed{255, 0, 0};
inline const QColor kPurple{128, 0, 128}; // the legend line for 1, the credits' names
inline const QColor kGroupFrame{0, 64, 64}; // a choice sheet's group frames
inline const QColor kGroupCaption{192, 255, 192}; // the letter on a group frame
inline const QColor kInstructionsLegend{255, 192, 192}; // the instructions' legend lines
inline const QColor kInstructionsBox{192, 255, 255}; // the instructions' text box
inline const QColor kDigitSquare{64, 64, 64}; // the digit squares on the instructions' legend lines
inline const QColor kFarewellPanel{192, 186, 160};
inline const QColor kFarewellShadow{192, 186, 170};
inline const QColor kRowEven{192, 186, 166}; // a statement test's rows 1, 3, 5, ...
inline const QColor kRowOdd{152, 158, 134}; // and rows 2, 4, 6, ...
inline const QColor kBlue{0, 0, 255};
inline const QColor kGreen{0, 255, 0};
inline const QColor kCrimson{192, 0, 0}; // the credits' rule and ring, the subject sheet's heading
inline const QColor kDarkRed{128, 0, 0}; // the practical questions, the instructions' hatching
inline const QColor kMaroon{64, 0, 0}; // the prayer, the contact line, the instructions' frame and rules
inline const QColor kPlum{64, 0, 64}; // result titles, the wishes' second heading
inline const QColor kNavy{0, 0, 128}; // the job sheet's heading, the wishes' third heading
inline const QColor kMidnight{0, 0, 64}; // the considerations' heading
inline const QColor kDarkGreen{0, 64, 0}; // the wishes' fourth heading
inline const QColor kTestBTitle{0, 0, 192};
inline const QColor kTestCTitle{0, 128, 0};

/// The standard palette: Fusion's light colours, whatever the desktop's theme. Every window and
/// message box of the program takes it.
const QPalette &standardPalette();
/// The standard palette's button face, button text and window text, which the layouts call the
/// system's colours.
QColor buttonFace();
QColor buttonText();
QColor windowText();
} // namespace colour

/// A fixed text of the content library, as the screens show it.
inline QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// What a screen reader says for a quadrant's group: "المجموعة A".
QString spokenGroup(Quadrant q);

/// Fixed texts as a screen reader reads them in a row: each without its layout's blanks, one a line.
QString spokenLines(std::initializer_list<std::string_view> lines);

} // namespace zelmora::ui
