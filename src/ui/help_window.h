#pragma once
// The help window F1 opens: every key the program knows, then the help's sections, in Arabic.

#include <QDialog>
#include <QStringList>

class QTextBrowser;

namespace zelmora::ui {

/// Help over the screen it was opened from, in the program's look: at that screen's zoom, in high
/// contrast while it is on. Modal; Esc, F1 or its close button close it.
class HelpWindow final : public QDialog {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(HelpWindow)
public:
  explicit HelpWindow(QWidget *screen);

  /// What the read-aloud mode says for the window, piece by piece: the title, each key with what
  /// it does, each section's heading and paragraphs.
  QStringList spokenParts() const;

protected:
  void keyPressEvent(QKeyEvent *event) override;
};

/// Opens the help over `screen` (or over nothing) and returns when it is closed.
void showHelp(QWidget *screen);

} // namespace zelmora::ui
