#pragma once
// Every message box of the program: one row each in `messageKinds()`, all built in one place.

#include "ui/screen.h"

#include <QMessageBox>
#include <QString>

#include <span>
#include <string_view>
#include <vector>

class QWidget;

namespace zelmora::ui {

/// The program's message boxes.
enum class Message {
  GoBack, ///< every back button: "really go back?"
  Incomplete, ///< a forward move refused: the screen is not complete
  PickLimit, ///< an eleventh pick on a sheet
  DeleteWish, ///< deleting a wish; the wish's text follows the question
  PrintServerSilent, ///< printing asked for while the print server does not answer
  PreviewUnavailable, ///< printing asked for, and the print preview cannot be loaded
  ReadAloudUnavailable, ///< the read-aloud mode asked for, with no speech service or sound device
  SheetFate, ///< what became of the printed sheet; the printing gives the whole text
};

/// How one message box reads and looks, and over which screens it opens.
struct MessageKind {
  Message message;
  /// What tests and tools call it.
  const char *name;
  std::string_view text;
  std::string_view title;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
  bool rightToLeftReading;
  /// The text is followed by what it asks about (the wish to delete).
  bool textGoesOn;
  /// The screens it opens over (or over a dialog of theirs).
  std::vector<Screen> over;
};

/// Every message box, one row each.
std::span<const MessageKind> messageKinds();
const MessageKind &messageKind(Message message);

/// Shows `message` over `parent`, modal, with `detail` after its text, and returns the button
/// pressed (the Escape button when the box is closed).
QMessageBox::StandardButton showMessage(QWidget *parent, Message message, const QString &detail = {});

/// What became of the sheet, printed or written (`done`) or not: every outcome of printing is
/// told, none reported done that was not. A warning where it was not done.
void showSheetFate(QWidget *parent, const QString &text, bool done);

} // namespace zelmora::ui
