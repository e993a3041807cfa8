#pragma once
// The pieces of a result that the summary screen and the three-quadrant screens share: grid
// cells that keep every entry readable, the scrollable wishes box, the titles and the hint line.

#include "core/result.h"
#include "ui/widgets.h"

#include <QPlainTextEdit>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace zelmora::ui {

/// The wishes box of a result screen: a bordered, read-only text in the look of a result cell that
/// wraps and scrolls, so a wishes line of any length can be read in full. Its border and margins
/// follow the window's zoom.
class WishesBox final : public QPlainTextEdit {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(WishesBox)
public:
  WishesBox(QWidget *parent, const QRect &geometry);
  void setLine(const std::string &line);

protected:
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  /// The border and the margins at the window's zoom, then the view narrowed to whole lines,
  /// centred in the box: no line shows cut in half.
  void showWholeLines();
  bool m_arranging = false;
  std::tuple<double, int, int, QFont> m_arrangedFor;
};

/// A result grid cell: result-cell background, thin border, 12 pt text centred. An entry too long
/// for one line wraps at its blanks with lines set close together, and shrinks only as far as it
/// must to fit; the full entry is also the cell's tool tip and accessible name.
class ResultCell final : public Cell {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ResultCell)
public:
  ResultCell(QWidget *parent, int index, const QRect &geometry);

  /// Writes a list entry or the filler.
  void setEntry(std::string_view text);

protected:
  Fit measureWith(const QFont &candidate) const override;
  void paintText(QPaintEvent *event) override;

private:
  QRectF inside() const;
};

/// Cells the keyboard reads as one stop in the Tab order, as a screen reader user reads a table:
/// Tab reaches the cell last visited (the first at first); Left goes on to the next cell in reading
/// order (along the row, as Arabic reads, then on to the next row), Right back; Down and Up go to the nearest cell of the row below and
/// above; Home and End to the first and the last. Blank and hidden cells are passed over. A screen reader
/// names each cell as the keyboard reaches it, and the cell shows that it has the focus.
class CellGroup final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(CellGroup)
public:
  /// `cells` in reading order; reachable from the start.
  CellGroup(QObject *parent, std::vector<Cell *> cells);

  /// Whether Tab stops at the group at all: a grid with nothing in it yet is passed over.
  void setReachable(bool reachable);
  /// Puts the keyboard on the group's current cell, where it is reachable.
  void takeFocus();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  enum class Step { Next, Previous, Below, Above, First, Last };
  /// The cell the keyboard goes to from the current one, if any.
  Cell *stepped(Step step) const;
  /// Makes `cell` the one Tab reaches: the only cell of the group that takes the focus by it.
  void makeCurrent(Cell *cell);
  static bool readable(const Cell *cell);

  std::vector<Cell *> m_cells;
  Cell *m_current = nullptr;
  bool m_reachable = true;
};

/// What a screen reader says of a result list: "التخصصات الأنسب: " and its first six distinct
/// entries in reading order. The grid holds them all, each cell with its name.
QString spokenFirstEntries(const RecommendationList &list);

/// A heading or caption of the result screens: 21.75 pt, RGB(64, 0, 64), centred, transparent.
Cell *makeTitle(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);
/// The hint line "Label1(3)": 18 pt, right-aligned, transparent, white until its first colour.
Cell *makeHint(QWidget *parent, const QRect &geometry);
/// Gives a hint line its next colour, drawn from the program's one generator.
void showNextHintColour(Cell &hint);
/// The print button "PrintResult" of a result screen: a standard button that Ctrl+P (the
/// platform's print key) presses too, while it is enabled.
QPushButton *makePrintButton(QWidget *parent, const QRect &geometry);

} // namespace zelmora::ui
