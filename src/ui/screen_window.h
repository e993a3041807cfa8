#pragma once
// The window every screen is: fixed client area, caption "Zelmora", right to left, its background.

#include "core/result.h"
#include "ui/screen.h"
#include "ui/zoom.h"

#include <QFont>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

namespace zelmora::ui {

/// Shows a control the screen kept hidden until it had something to say (the result's notice,
/// the hint line), so that a screen reader takes it as showing and visible, even one that met it
/// while it was hidden.
void revealToScreenReader(QWidget *control);

/// What a screen says through a screen reader (ScreenWindow::say): never drawn, never among the
/// controls a screen reader reads, and reported as a notification that shows each time it has
/// something new to say.
class SpokenNotice final : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(SpokenNotice)
public:
  explicit SpokenNotice(QWidget *screen);
};

/// Base of every screen. Built at its first showing, hidden (never destroyed) when left.
/// A screen never moves to another one: it says what the student asked for, and the flow decides.
class ScreenWindow : public QWidget, public ZoomedWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ScreenWindow)
public:
  explicit ScreenWindow(Screen which);
  ~ScreenWindow() override;

  Screen which() const { return m_which; }

  /// Runs every time the flow shows this screen (after the first-time build).
  virtual void shownByFlow() {}
  /// Runs once when the program ends: a screen stops whatever would still happen by itself.
  virtual void programEnded() {}

  /// Draws the screen at `zoom` (1 is the layout as stated): every control keeps its place and
  /// point size at zoom 1, and its pixels come from them. Every answer and state stays. The window
  /// places the controls (geometry and font); each control derives what else it sets in pixels
  /// from zoomOf() when its size or font changes.
  void setZoom(double zoom);
  double zoom() const override { return m_zoom; }
  /// The window's size at zoom 1.
  QSize layoutSize() const;

  /// What a screen reader says on arrival: which screen this is (`name`), then what a sighted
  /// student reads first on it (`description`).
  void introduce(const QString &name, const QString &description = {});

  /// Has a screen reader say `text` now, whatever control has the focus, which stays where it is:
  /// the running total after a rating, the counts after a pick, the wish just added, the result.
  /// Sent as a notification that shows: screen readers speak those as they come, while a change
  /// of a control's description is spoken by some and dropped by others.
  void say(const QString &text);

  /// Hides the screen and gives back its window-system surface and pixel buffer; every control
  /// and answer stays, and the next show makes a new surface.
  void hideAndRelease();

signals:
  /// The student asked to go on (a next button, or a screen that moves on by itself).
  void forwardRequested();
  /// The student pressed a back button; the flow asks whether they really want to go back.
  void backRequested();
  /// The result of a three-letter code is shown on a screen of its own.
  void resultRequested(zelmora::ThreeQuadrantScreen code);
  /// The run is over.
  void endRequested();
  /// The student closed the window, which ends the program at once.
  void closed();
  /// The student pressed a zoom key: one step larger (+1), smaller (-1), or back to 100 % (0).
  void zoomRequested(int direction);
  /// say() was asked to say `text`: the read-aloud mode says it too.
  void said(const QString &text);

protected:
  void closeEvent(QCloseEvent *event) override;
  /// Shows the controls a screen built after its window was shown, as the window shows those built
  /// before, and places them at the screen's zoom.
  void controlsAdded();

private:
  /// A control as the screen placed it, at zoom 1.
  struct Placed {
    QPointer<QWidget> widget;
    QRect geometry;
    QFont font;
    bool ownFont;
  };
  void takePlaces();
  /// Keeps the place of each control among `controls` (and of the boxes in its group frames) as
  /// the screen set it, at zoom 1.
  void keepPlaces(std::vector<QWidget *> controls);
  /// Ctrl+Plus, Ctrl+Minus and Ctrl+0, read for every screen by one filter of the application.
  static void addZoomKeys();

  Screen m_which;
  SpokenNotice *m_notice = nullptr; // what say() sends, made at the first saying
  double m_zoom = 1;
  QSize m_layoutSize;
  bool m_placesTaken = false;
  std::vector<Placed> m_placed;
};

} // namespace zelmora::ui
