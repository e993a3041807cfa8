#pragma once
// The look of every window, and its one owner: twips geometry, the fonts, every colour, the
// standard palette and its high-contrast form, and the palettes and fonts of the application and
// of the widget classes a desktop theme addresses. A widget gets colours only from here
// (contrast::setPalette), and a change of look goes through here (contrast::setHigh).

#include "core/quadrant.h"

#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QPalette>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <string_view>

class QApplication;
class QStyle;
class QWidget;

namespace zelmora::ui {

struct DesktopPreferences;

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
/// fonts that stand in for them (registered as substitutions too). Call once at start-up
/// (takeOverTheLook does).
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
inline const QColor kTeal{0, 128, 128}; // a statement test's statements 3 and 7
// The printed sheet, in greys that copy well on a black-and-white printer.
inline const QColor kSheetScale{176, 176, 176}; // the profile's lines every ten points
inline const QColor kSheetBar{208, 208, 208}; // a quadrant's bar
inline const QColor kSheetTopBar{40, 40, 40}; // the bar of a quadrant in the top code

/// The standard palette: Fusion's light colours, whatever the desktop's theme. Every window and
/// message box of the program takes it.
const QPalette &standardPalette();
/// The standard palette's button face, button text and window text, which the layouts call the
/// system's colours.
QColor buttonFace();
QColor buttonText();
QColor windowText();
} // namespace colour

/// The high-contrast look and calm motion: light text on a dark ground, strong rims and focus
/// frames, and nothing that moves on its own. Switched at start-up by the desktop's preference and
/// at any moment by Ctrl+Shift+H, for every window of the run.
namespace contrast {

/// The high-contrast colours. White on black is 21:1; yellow on black 19.6:1, black on yellow too.
inline const QColor kGround{0, 0, 0}; // every background
inline const QColor kText{255, 255, 255}; // every text, rim and line
inline const QColor kAccent{255, 255, 0}; // focus frames, a ticked box's face, marks
inline const QColor kDimText{192, 192, 192}; // a disabled control's text: 12.6:1 on the ground
inline const QColor kHatch{128, 128, 128}; // hatching that only decorates: 5.3:1 on the ground
inline const QColor kLink{128, 224, 255}; // a link: 14:1 on the ground
inline const QColor kVisitedLink{255, 176, 255}; // a visited link

/// The colour of a hint line that stands still in the normal look: black reads at 12:1 on the
/// screens' background, where the hint's own first colour, white, reads at 1.6:1.
inline const QColor kCalmHint{0, 0, 0};

/// The key that switches high contrast on and off.
inline const QKeySequence kSwitchKey{Qt::CTRL | Qt::SHIFT | Qt::Key_H};

/// Whether the screens draw in the high-contrast look.
bool high();
/// Whether what would move on its own stands still: in high contrast, and wherever the desktop
/// asks for no animation.
bool calm();

/// Switches the look of every window of the run, message boxes and Qt's own dialogs included.
void setHigh(bool on);
/// Whether the desktop asks for no animation.
void setDesktopAsksCalm(bool asks);
/// Takes the desktop's preferences: high contrast where it asks for it, calm motion where it
/// turns animations off. What it does not state stays as it is.
void follow(const DesktopPreferences &preferences);

/// Gives `window` (a screen, or a window over one) the key that switches the look: the new look is
/// said through the announcer set with announceSwitchesBy.
void addSwitchKey(QWidget &window);
/// Says `words` to a screen reader on behalf of `window`, the window the switch key was pressed in.
using SwitchAnnouncer = void (*)(QWidget &window, const QString &words);
/// Where the switch key's new look is said: the screens' window sets it, as it alone speaks to a
/// screen reader. Until it is set the look switches unannounced.
void announceSwitchesBy(SwitchAnnouncer announcer);

/// Gives `widget` the palette `normal` as the current look shows it; the normal one is kept, and
/// the widget changes with the look. The one way a control sets colours of its own: one given
/// with QWidget::setPalette alone would stay as it is when the look switches.
void setPalette(QWidget &widget, const QPalette &normal);
/// The palette `widget` has in the normal look: the one given to setPalette, else its own.
QPalette normalPalette(const QWidget &widget);
/// `normal` in the current look: in high contrast, every background the ground, every text and
/// line light, the highlight yellow; each role the palette sets, and no other.
QPalette shown(const QPalette &normal);

} // namespace contrast

/// Gives the application the program's style, whatever the platform theme says: Fusion with the
/// program's own dialog hints, drawing rims and focus frames strongly in high contrast. Call once,
/// before the first window is made.
void takeOverTheStyle();
/// Makes the program the owner of the rest of its look for the whole run, whatever the platform
/// theme says: the faces the screens use (registerFontSubstitutions), and the program's palette
/// and font (ownTheLook), again whenever a theme sets its own later. Call once, after
/// takeOverTheStyle.
void takeOverTheLook(QApplication &app);

/// Gives the application, and every widget class a platform theme addresses, the program's
/// palette in the current look (normal or high contrast) and its font. takeOverTheLook does it,
/// and does it again whenever a theme sets its own; a change of look does it too.
void ownTheLook();

/// A fixed text of the content library, as the screens show it.
inline QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// What a screen reader says for a quadrant's group: "المجموعة A".
QString spokenGroup(Quadrant q);

/// Fixed texts as a screen reader reads them in a row: each without its layout's blanks, one a line.
QString spokenLines(std::initializer_list<std::string_view> lines);

} // namespace zelmora::ui
