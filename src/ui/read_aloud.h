#pragma once
// The read-aloud mode, for a student who reads slowly: the screens say their texts in Arabic.
// Also the one place for the keys the program adds to every window beyond a screen's own: F1
// for help, the mode's key and its two speed keys.

#include "ui/screen.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QMessageBox;

namespace zelmora::ui {

class ScreenFlow;
class ScreenWindow;
class Speaker;

/// What a fixed text sounds like: its fully vowelled form where the catalogue has one, else the
/// text itself. Composed texts (a box's value and meaning) are looked up piece by piece.
QString pronounced(const QString &text);

/// Reads the screens aloud while on (off at the start): each screen's title and instructions on
/// arrival, the control that takes the focus, what a key press changes, a message box's text, the
/// help. A key that moves or acts stops the speech first. Watches the whole application.
class ReadAloud final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ReadAloud)
public:
  /// The mode on or off. Ctrl+Shift+S: no desktop, input method or screen reader takes it, and it
  /// sits beside Ctrl+Shift+H, the program's other key for a way of seeing.
  static inline const QKeySequence kSwitchKey{Qt::CTRL | Qt::SHIFT | Qt::Key_S};
  static inline const QKeySequence kFasterKey{Qt::CTRL | Qt::SHIFT | Qt::Key_Up};
  static inline const QKeySequence kSlowerKey{Qt::CTRL | Qt::SHIFT | Qt::Key_Down};
  /// One step of the speed keys, on the engine's scale of -1 to 1.
  static constexpr double kRateStep = 0.25;

  ReadAloud(ScreenFlow &flow, Speaker &speaker);
  ~ReadAloud() override;

  bool isOn() const { return m_on; }
  /// Switches the mode; switched on, it reads the window in front from its title.
  void setOn(bool on);
  double rate() const { return m_rate; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  /// Handles a key press of the program's own keys; true when it was one.
  bool ownKey(const QKeySequence &key);
  void stepRate(int direction);
  void speak(const QString &text);
  void speakLines(const QString &text);
  void screenShown(Screen which);
  void screenSaid(const QString &text);
  void focusChanged(QWidget *now);
  /// Reads what a window says on arrival, once until another takes its place.
  void introduce(QWidget *window);
  void readControl(QWidget *control);
  void speakerUnavailable();

  ScreenFlow &m_flow;
  Speaker &m_speaker;
  bool m_on = false;
  double m_rate = 0;
  bool m_toldUnavailable = false;
  QPointer<QWidget> m_lastScreen; // the screen whose title was read last
  QPointer<QWidget> m_lastWindow; // the message box or help read last, until a screen has the focus
  QString m_lastDescription; // the statement last read, so a row's three boxes read it once
};

} // namespace zelmora::ui
