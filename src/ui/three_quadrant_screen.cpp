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

/// Where each three-quadrant screen puts its controls, in twips, as laid out for it.
struct Places {
  QPoint heading, code;
  int gridRight, gridTop; // left edge of the right-most column; top of row 1
  QPoint caption, box, hint, button;
  std::chrono::milliseconds hintPeriod;
};

const Places &placesOf(ThreeQuadrantScreen code) {
  static const std::array<Places, 4> places{{
      {.heading = {5400, 240},
       .code = {3960, 240},
       .gridRight = 8880,
       .gridTop = 960,
       .caption = {6960, 6360},
       .box = {1080, 6960},
       .hint = {720, 7800},
       .button = {8400, 8640},
       .hintPeriod = period::kHint},
      {.heading = {5160, 360},
       .code = {3720, 360},
       .gridRight = 8640,
       .gridTop = 1080,
       .caption = {6720, 6480},
       .box = {840, 7080},
       .hint = {480, 8040},
       .button = {8160, 8880},
       .hintPeriod = period::kHint},
      {.heading = {5280, 240},
       .code = {3840, 240},
       .gridRight = 8760,
       .gridTop = 960,
       .caption = {6840, 6360},
       .box = {960, 6960},
       .hint = {600, 7920},
       .button = {8280, 8760},
       .hintPeriod = period::kHint},
      {.heading = {5160, 360},
       .code = {3720, 360},
       .gridRight = 8640,
       .gridTop = 1080,
       .caption = {6720, 6480},
       .box = {840, 7080},
       .hint = {480, 7920},
       .button = {8160, 8760},
       .hintPeriod = period::kHintBcd},
  }};
  return places[static_cast<std::size_t>(code)];
}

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

constexpr int kColumnPitch = 1560;
constexpr int kRowPitch = 600;
constexpr int kCellWidth = 1455;
constexpr int kCellHeight = 495;
constexpr int kWishesBoxWidth = 9255;
// The controls below the grid move down together by the three further rows, keeping their order,
// places across and sizes, and the window grows by as much.
constexpr int kMoveDown = 3 * kRowPitch;

QPoint below(QPoint p) { return {p.x(), p.y() + kMoveDown}; }

} // namespace

ThreeQuadrantResultScreen::ThreeQuadrantResultScreen(Screen which, ThreeQuadrantScreen code, SummarySnapshot snapshot,
                                                     std::vector<std::string> wishes)
    : ResultScreen(which, std::move(snapshot)), m_code(code), m_wishesShown(std::move(wishes)) {
  const Places &at = placesOf(code);
  // Said on arrival, as the summary says a list: the code, then the first entries and the hint.
  introduce(toQString(content::kGridHeading) + QLatin1Char(' ') + toQString(threeQuadrantCode(code)),
            spokenFirstEntries(threeQuadrantList(code)) + QStringLiteral(". ") + toQString(content::kHintLine));
  setFixedSize(pixelsOfTwips(kClientWidthTwips), pixelsOfTwips(kClientHeightTwips + kMoveDown));

  makeTitle(this, QStringLiteral("Label1(0)"), toQString(content::kGridHeading),
            twipsRect(at.heading.x(), at.heading.y(), 4935, 495));
  makeTitle(this, QStringLiteral("Label1(1)"), toQString(threeQuadrantCode(code)),
            twipsRect(at.code.x(), at.code.y(), 1455, 495));

  const auto &rows = (code == ThreeQuadrantScreen::Abc || code == ThreeQuadrantScreen::Acd) ? kRowsAbcAcd : kRowsAbdBcd;
  std::array<std::vector<Cell *>, kRowsAbcAcd.size()> rowCells;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int top = at.gridTop + static_cast<int>(r) * kRowPitch;
    for (int place = 0; place < 6; ++place) {
      const int index = rows[r].first + rows[r].step * place;
      auto *cell =
          new ResultCell(this, index, twipsRect(at.gridRight - place * kColumnPitch, top, kCellWidth, kCellHeight));
      m_cells[static_cast<std::size_t>(index)] = cell;
      rowCells[r].push_back(cell);
    }
  }

  const QPoint caption = below(at.caption), box = below(at.box), hint = below(at.hint), button = below(at.button);
  makeTitle(this, QStringLiteral("Label1(2)"), toQString(content::kWishesCaption),
            twipsRect(caption.x(), caption.y(), 3375, 495));
  m_wishes = new WishesBox(this, twipsRect(box.x(), box.y(), kWishesBoxWidth, 615));
  const std::vector<QWidget *> footer = buildFooter({
      .hint = twipsRect(hint.x(), hint.y(), 9735, 495),
      .wayOn = twipsRect(button.x(), button.y(), 1935, 495),
      // In the bottom corner across from the way on, under the wishes box's left edge.
      .print = twipsRect(box.x(), button.y(), 1935, 495),
  });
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
