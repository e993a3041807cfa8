#pragma once
// Small widgets shared by the screens: text cells, flat-faced buttons and push-like boxes,
// and drawn shapes and lines.

#include "ui/fitting.h"
#include "ui/look.h"
#include "ui/zoom.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <cstddef>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

class QPainter;
class QTextLayout;
class QFontMetricsF;
class QRectF;

namespace zelmora::ui {

/// A label as the layouts describe it: font, colours, alignment, optional thin border.
/// Without a background colour it is transparent. Its text always stays whole and readable:
/// where the stand-in font is wider than the face the layout was drawn for, or the cell runs
/// past the window's edge, the font steps down just enough for the text to fit what shows.
/// A kind of cell that lays its text out in its own way says how it measures and draws it.
/// Every length it sets in pixels (its margins, a border, word spacing) is set again from the
/// window's zoom whenever its size or font changes, as at a zoom step.
class Cell : public QLabel {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(Cell)
public:
  struct Look {
    QFont font;
    QColor text = colour::kBlack;
    std::optional<QColor> background{}; // none: transparent
    /// Centred by default: the Arabic face's line box is much taller than its letters, and a
    /// one-line caption hung from the top would lose its lower dots at the label's edge.
    Qt::Alignment alignment = Qt::AlignCenter;
    bool border = false;
    bool wrap = false;
  };

  Cell(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry, const Look &look);

  void setTextColour(const QColor &colour);
  QColor textColour() const;
  /// Shows `text`, the font fitted to it. (QLabel::setText would leave the font as it was.)
  void showText(const QString &text);

  /// The zoom the cell was last laid out at.
  double zoom() const { return m_zoom; }
  /// Margins in pixels at zoom 1 in place of the border's (a notice set in from its border, a
  /// heading raised above its band), kept at every zoom.
  void setPadding(const QMargins &padding);
  /// Keeps the ink of a one-line text centred (see centreInk) at every size, text and zoom.
  void setInkCentred();
  /// Whether the whole text lies inside the cell, as it is drawn.
  bool textFits() const { return textFitsIn(font()); }
  /// Whether the whole text would lie inside the cell drawn in `candidate`.
  bool textFitsIn(const QFont &candidate) const { return measureWith(candidate).whole(); }
  /// The font as the layout gives it, before any fitting or zoom.
  const QFont &statedFont() const { return m_statedFont; }

protected:
  /// A cell whose font gives way within `limits`. Cell's own measure fits the text given here:
  /// a kind of cell with a measure of its own starts empty.
  Cell(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry, const Look &look,
       const FitLimits &limits);

  /// How the text shown fits the cell in `candidate`, measured as it is drawn: a line by its
  /// advance and the ink of the letters it has, not by the face's whole line box.
  virtual Fit measureWith(const QFont &candidate) const;
  /// Draws the text; the background is the label's, and the border is drawn over both.
  virtual void paintText(QPaintEvent *event);
  /// Sets the font the text fits in: the stated one where it fits, else as little less as fits.
  void fitText();
  /// The one-pixel margin every cell keeps (its border, where it has one), at the zoom.
  int edge() const;

  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;

  /// Margins, font and ink, all at the window's zoom: at construction, for a new text, and when the
  /// window gives the cell a new size or font.
  void relayOut();

private:
  void setBackgroundColour(const QColor &colour);
  void keepInsideWindow();
  /// Whether a drawn line or oval (not a rectangle) lies under part of the cell.
  bool liesOverShape() const;
  void centreInkNow();

  bool m_border;
  std::optional<QMargins> m_padding;
  bool m_inkCentred = false;
  bool m_relayingOut = true;
  QRect m_laidOutGeometry;
  QFont m_laidOutFont;
  QFont m_statedFont; // as the layout gives it, before any fitting
  FitLimits m_limits;
  double m_zoom = 1;
};

/// A right-aligned legend line whose digit a square in front of it frames ("اضغط رقم  3  اذا
/// ..."): the words before the digit end at the line's right end, the digit stands in the middle
/// of the square, and the words after it start clear of the square's far side. Only the blanks
/// beside the digit widen for the square; every other blank keeps its own width. Every length is
/// measured in the font and the square's place as they are when the line is drawn, so the square
/// covers no letter at any zoom.
class LegendLine final : public Cell {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(LegendLine)
public:
  LegendLine(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry, const Look &look);
  /// The square drawn in front of the line, over its digit; the line fits its text around it,
  /// again whenever the square moves or changes size (at a zoom step).
  void setSquare(QWidget *square);

protected:
  Fit measureWith(const QFont &candidate) const override;
  void paintText(QPaintEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  /// Where the pieces of the line go in `font`: right edges of the words before and after the
  /// digit and the digit's centre, in the line's own pixels; and whether they stay inside it.
  struct Placed {
    qreal afterRight = 0;
    qreal digitCentre = 0;
    bool fits = false;
  };
  Placed place(const QFont &font) const;

  QString m_text;
  qsizetype m_digitAt = -1; // the digit's place in the text
  qsizetype m_beforeEnd = 0; // the end of the words before it
  qsizetype m_afterStart = 0; // the start of the words after it
  QPointer<QWidget> m_square;
};

/// How a text falls into lines in a cell.
struct Lines {
  bool fits = true;
  qreal pitch = 0;
  qreal inkTop = 0;
  int count = 0;
};

/// The ink of a line of `text`: a word by the letters that reach highest and lowest in the face,
/// so that every word of one size shares its baseline; figures alone by their own ink.
QRectF lineInk(const QFontMetricsF &metrics, const QString &text);

/// Breaks the layout's text at blanks to the width of `inside`, lines set one ink height plus a
/// pixel (at `zoom`) apart rather than the stand-in face's much taller line box, so two lines fit
/// where the face's own spacing leaves room for one. With `place`, centres the lines in `inside`.
Lines layOut(QTextLayout &layout, const QRectF &inside, bool place, double zoom = 1);

/// Centres the inked part of a one-line cell's text, now and after every later fit. A plainly
/// centred line is placed by the face's ascent and descent, which leave room for marks these texts
/// do not carry; in a cell one line high it can sit off centre and lose the dots under its letters
/// to the border.
void centreInk(Cell &cell);

/// The name of control `index` of a control array, as the forms name them: "Check3(4)".
QString indexedName(const char *array, std::size_t index);

/// Tab goes through `controls` in this order (Qt 6.4's setTabOrder takes one pair at a time).
void setTabOrder(const std::vector<QWidget *> &controls);

/// A button's caption as a screen reader should say it: the arrows drawn beside the words are
/// decoration, and the same button is named alike on every screen whichever way they point.
QString spokenCaption(const QString &caption);

/// Steps a plain push button's font down, only if needed, until its caption fits on one line.
void fitCaption(QPushButton &button, double zoom = 1);

/// A standard push button in the window's default font, its caption fitted to it; Enter and
/// Space press it when focused.
QPushButton *makeStandardButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry);

/// A push button drawn flat in its face colour, raised when up and sunken when pressed or ticked,
/// so that the colour stays visible in both states. Checkable, it is a push-like check box.
class FaceButton final : public QPushButton {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(FaceButton)
public:
  FaceButton(QWidget *parent, const QString &objectName, const QString &caption, const QRect &geometry,
             const QFont &font, const QColor &face);

  void setFaceColour(const QColor &colour);
  QColor faceColour() const { return m_face; }
  /// Marks the box as one of a row left unanswered. The normal look shows it by the face colour
  /// alone; high contrast by the rim too.
  void setMarked(bool marked);
  bool marked() const { return m_marked; }
  /// Whether the caption lies whole inside the button, as it is drawn.
  bool captionFits() const;
  /// The font the caption is drawn in.
  QFont captionFont() const { return captionFont(captionRoom()); }

protected:
  void paintEvent(QPaintEvent *event) override;
  /// Enter presses a command button but never toggles a box: Space does.
  void keyPressEvent(QKeyEvent *event) override;

private:
  void drawCaption(QPainter &p, const QRect &textRect) const;
  void paintHighContrast(QPainter &p) const;
  QFont captionFont(const QRect &room) const;
  Fit measureCaption(const QFont &candidate, const QRect &room) const;
  QRect captionRoom() const;

  QColor m_face;
  bool m_marked = false;
  mutable std::tuple<QString, QSize, bool, QFont> m_fittedFor;
  mutable QFont m_fittedFont;
};

/// A drawn shape: rectangle, rounded rectangle, oval or straight line, its pen at the window's
/// zoom. It takes no input.
class Shape final : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(Shape)
public:
  enum class Kind { Rectangle, RoundedRectangle, Oval, VerticalLine };
  struct Look {
    Kind kind = Kind::Rectangle;
    QColor pen = colour::kBlack;
    int penWidth = 1;
    std::optional<QColor> fill{};
    Qt::BrushStyle fillStyle = Qt::SolidPattern;
  };

  Shape(QWidget *parent, const QString &objectName, const QRect &geometry, const Look &look);

  void setFill(const QColor &colour);
  const Look &look() const { return m_look; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  Look m_look;
};

} // namespace zelmora::ui
