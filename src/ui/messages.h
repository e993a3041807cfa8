#pragma once
// The four message boxes of the program, built in one place.

#include <QString>

class QWidget;

namespace zelmora::ui {

/// Every back button: "really go back?" Yes (the default) or No, right-to-left reading.
bool askGoBack(QWidget *parent);
/// A forward move refused: the screen is not complete.
void showIncomplete(QWidget *parent);
/// An eleventh pick on a sheet.
void showPickLimit(QWidget *parent);
/// Deleting a wish: Yes or No (the default), the wish's text after the question.
bool askDeleteWish(QWidget *parent, const QString &wish);
/// Printing asked for while the print server does not answer: a file can still be printed to.
void showPrintServerSilent(QWidget *parent);
/// The read-aloud mode was asked for, and there is no speech service or no sound device.
void showReadAloudUnavailable(QWidget *parent);
/// What became of the sheet, printed or written (`done`) or not: every outcome of printing is
/// told, none reported done that was not.
void showSheetFate(QWidget *parent, const QString &text, bool done);

} // namespace zelmora::ui
