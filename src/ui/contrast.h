#pragma once
// The high-contrast look and calm motion: light text on a dark ground, strong rims and focus
// frames, and nothing that moves on its own. Switched at start-up by the desktop's preference and
// at any moment by Ctrl+Shift+H, for every window of the run.

#include <QColor>
#include <QKeySequence>
#include <QPalette>
#include <QString>

class QStyle;
class QWidget;

namespace zelmora::ui {

class ScreenWindow;
struct DesktopPreferences;

namespace contrast {

/// The high-contrast colours. White on black is 21:1; yellow on black 19.6:1, black on yellow too.
inline const QColor kGround{0, 0, 0}; // every background
inline const QColor kText{255, 255, 255}; // every text, rim and line
inline const QColor kAccent{255, 255, 0}; // focus frames, a ticked box's face, marks
inline const QColor kDimText{192, 192, 192}; // a disabled control's text: 12.6:1 on the ground
inline const QColor kHatch{128, 128, 128}; // hatching that only decorates: 5.3:1 on the ground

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

/// Gives `window` (a screen or a message box) the key that switches the look: the new look is said
/// to a screen reader.
void addSwitchKey(QWidget &window);

/// Fusion, drawing rims and focus frames strongly in high contrast and exactly as Fusion does
/// otherwise. Takes `fusion`.
QStyle *makeStyle(QStyle *fusion);

/// Gives `widget` the palette `normal` as the current look shows it; the normal one is kept, and
/// the widget changes with the look.
void setPalette(QWidget &widget, const QPalette &normal);
/// The palette `widget` has in the normal look: the one given to setPalette, else its own.
QPalette normalPalette(const QWidget &widget);
/// `normal` in the current look: in high contrast, every background the ground, every text and
/// line light, the highlight yellow; each role the palette sets, and no other.
QPalette shown(const QPalette &normal);

} // namespace contrast
} // namespace zelmora::ui
