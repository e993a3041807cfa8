#include "ui/three_quadrant_screen.h"

#include "content/screen_texts.h"
#include "ui/look.h"
#include "ui/periods.h"
#include "ui/result_widgets.h"
#include "ui/widgets.h"

#include <QPushButton>

#include <utility>

namespace zelmora::ui {

namespace {

/// Where one three-quadrant screen puts its controls, in twips, as laid out for it. Below the
/// grid, each moves down by kMoveDown.
struct Places {
  TwipsRect heading, code;
  TwipsRect firstCell; // the right-most cell of row 1
  TwipsRect caption, wishes, hint, wayOn;
  TwipsRect print; // in the bottom corner across from the way on, under the wishes box's left edge
  std::chrono::milliseconds hintPeriod;
};

/// Where the three-quadrant screens put their controls: each its own places, one grid's pitches.
struct Layout {
  std::array<Places, 4> screens; // ABC, ABD, ACD, BCD
  int columnPitch, rowPitch; // from one grid cell to the next, leftwards and down
};
constexpr Layout kLayout{
    .screens = {{
        {.heading = {5400, 240, 4935, 495},
         .code = {3960, 240, 1455, 495},
         .firstCell = {8880, 960, 1455, 495},
         .caption = {6960, 6360, 3375, 495},
         .wishes = {1080, 6960, 9255, 615},
         .hint = {720, 7800, 9735, 495},
         .wayOn = {8400, 8640, 1935, 495},
         .print = {1080, 8640, 1935, 495},
         .hintPeriod = period::kHint},
        {.heading = {5160, 360, 4935, 495},
         .code = {3720, 360, 1455, 495},
         .firstCell = {8640, 1080, 1455, 495},
         .caption = {6720, 6480, 3375, 495},
         .wishes = {840, 7080, 9255, 615},
         .hint = {480, 8040, 9735, 495},
         .wayOn = {8160, 8880, 1935, 495},
         .print = {840, 8880, 1935, 495},
         .hintPeriod = period::kHint},
        {.heading = {5280, 240, 4935, 495},
         .code = {3840, 240, 1455, 495},
         .firstCell = {8760, 960, 1455, 495},
         .caption = {6840, 6360, 3375, 495},
         .wishes = {960, 6960, 9255, 615},
         .hint = {600, 7920, 9735, 495},
         .wayOn = {8280, 8760, 1935, 495},
         .print = {960, 8760, 1935, 495},
         .hintPeriod = period::kHint},
        {.heading = {5160, 360, 4935, 495},
         .code = {3720, 360, 1455, 495},
         .firstCell = {8640, 1080, 1455, 495},
         .caption = {6720, 6480, 3375, 495},
         .wishes = {840, 7080, 9255, 615},
         .hint = {480, 7920, 9735, 495},
         .wayOn = {8160, 8760, 1935, 495},
         .print = {840, 8760, 1935, 495},
         .hintPeriod = period::kHintBcd},
    }},
    .columnPitch = 1560,
    .rowPitch = 600,
};

constexpr int kColumns = 6; // places in a grid row

/// One grid row: the index in the right-most place and the step to the next place leftwards.
struct GridRow {
  int first;
  int step;
};

// The nine fixed rows at their places, 600 twips apart, then the three further rows below the
// ninth, in the order of the rows they belong with: 4, 8 and 9. Every fixed row keeps its place.
constexpr std::array<GridRow, 12> kRowsAbcAcd{{
    {0, 1},
    {11, -1},
    {17, -1},
    {23, -1},
    {59, -1},
    {48, 1},
    {42, 1},
    {36, 1},
    {66, 1},
    {29, -1},
    {30, 1},
    {60, 1},
}};
constexpr std::array<GridRow, 12> kRowsAbdBcd{{
    {0, 1},
    {11, -1},
    {17, -1},
    {29, -1},
    {59, -1},
    {48, 1},
    {42, 1},
    {30, 1},
    {60, 1},
    {23, -1},
    {36, 1},
    {66, 1},
}};

// The controls below the grid move down together by the three further rows, keeping their order,
// places across and sizes, and the window grows by as much.
constexpr int kMoveDown = 3 * kLayout.rowPitch;

QRect below(TwipsRect place) { return twipsRect(place.movedBy(0, kMoveDown)); }

} // namespace

ThreeQuadrantResultScreen::ThreeQuadrantResultScreen(Screen which, ThreeQuadrantScreen code, SummarySnapshot snapshot,
                                                     std::vector<std::string> wishes)
    : ResultScreen(which, std::move(snapshot)), m_code(code), m_wishesShown(std::move(wishes)) {
  const Places &at = kLayout.screens[static_cast<std::size_t>(code)];
  // Said on arrival, as the summary says a list: the code, then the first entries and the hint.
  introduce(toQString(content::kGridHeading) + QLatin1Char(' ') + toQString(threeQuadrantCode(code)),
            spokenFirstEntries(threeQuadrantList(code)) + QStringLiteral(". ") + toQString(content::kHintLine));
  setFixedSize(pixelsOfTwips(kClientWidthTwips), pixelsOfTwips(kClientHeightTwips + kMoveDown));

  makeTitle(this, QStringLiteral("Label1(0)"), toQString(content::kGridHeading), twipsRect(at.heading));
  makeTitle(this, QStringLiteral("Label1(1)"), toQString(threeQuadrantCode(code)), twipsRect(at.code));

  const auto &rows = (code == ThreeQuadrantScreen::Abc || code == ThreeQuadrantScreen::Acd) ? kRowsAbcAcd : kRowsAbdBcd;
  std::array<std::vector<Cell *>, kRowsAbcAcd.size()> rowCells;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int place = 0; place < kColumns; ++place) {
      const int index = rows[r].first + rows[r].step * place;
      auto *cell = new ResultCell(
          this, index,
          twipsRect(at.firstCell.movedBy(-place * kLayout.columnPitch, static_cast<int>(r) * kLayout.rowPitch)));
      m_cells[static_cast<std::size_t>(index)] = cell;
      rowCells[r].push_back(cell);
    }
  }

  makeTitle(this, QStringLiteral("Label1(2)"), toQString(content::kWishesCaption), below(at.caption));
  m_wishes = new WishesBox(this, below(at.wishes));
  const std::vector<QWidget *> footer =
      buildFooter({.hint = below(at.hint), .wayOn = below(at.wayOn), .print = below(at.print)});
  // The keyboard reads the grid as one stop, row by row from the right, before the wishes.
  std::vector<Cell *> reading;
  for (const auto &cells : rowCells) reading.insert(reading.end(), cells.begin(), cells.end());
  std::vector<QWidget *> order(reading.begin(), reading.end());
  order.push_back(m_wishes);
  order.insert(order.end(), footer.begin(), footer.end());
  ui::setTabOrder(order);
  footer.front()->setFocus(); // the one way on is where the keyboard starts

  // The one-time set-up, in its order: the hint timer, the background (ScreenWindow paints it),
  // the list, then the wishes as they are now; the wishes line is never rebuilt afterwards.
  showHintAndPrint(at.hintPeriod);
  const RecommendationList list = threeQuadrantList(code);
  for (std::size_t i = 0; i < list.size() && i < m_cells.size(); ++i)
    if (list[i]) m_cells[i]->setEntry(*list[i]);
  new CellGroup(this, reading);
  m_wishes->setLine(wishesLine(m_wishesShown));
}

ResultSheet ThreeQuadrantResultScreen::printedSheet() const {
  return {snapshot(), threeQuadrantList(m_code), m_wishesShown, QDate::currentDate()};
}

} // namespace zelmora::ui
