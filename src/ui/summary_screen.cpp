#include "ui/summary_screen.h"

#include "content/catalogues.h"
#include "content/screen_texts.h"
#include "core/assessment.h"
#include "core/result.h"
#include "ui/look.h"
#include "ui/periods.h"
#include "ui/result_widgets.h"
#include "ui/widgets.h"

#include <QMargins>
#include <QPushButton>

#include <utility>

namespace zelmora::ui {

namespace {

/// Where the summary puts each control, in twips. The table and the grid are given by the left
/// edges of their columns, the tops of their rows and the size of one cell.
struct Layout {
  int tableCellWidth, tableCellHeight;
  // Title column, then the quadrant columns A, B, C, D from right to left.
  int titleLeft;
  std::array<int, 4> quadrantLefts;
  int headerTop;
  std::array<int, 3> testTops;
  int totalsTop, topCodeTop;
  TwipsRect resultButton, gridHeading;
  std::array<int, 6> gridLefts;
  // The fifth row stands one row pitch below the fourth, where the wishes caption was laid out.
  std::array<int, 5> gridTops;
  int gridCellWidth, gridCellHeight;
  QMargins noticePadding; // pixels around the word that stands in place of the grid
  // Below the grid, as laid out before the fifth row: each moves down by kMoveDown.
  TwipsRect wishesCaption, wishesBox, hint, wayOn, back, print;
};
constexpr Layout kLayout{
    .tableCellWidth = 1815,
    .tableCellHeight = 375,
    .titleLeft = 8640,
    .quadrantLefts = {6840, 5040, 3240, 1440},
    .headerTop = 840,
    .testTops = {1200, 1560, 1920},
    .totalsTop = 2280,
    .topCodeTop = 2880,
    .resultButton = {5040, 2760, 1575, 615},
    .gridHeading = {5400, 3480, 4935, 495},
    .gridLefts = {480, 2160, 3840, 5520, 7200, 8880},
    .gridTops = {4080, 4800, 5520, 6240, 6960},
    .gridCellWidth = 1455,
    .gridCellHeight = 615,
    .noticePadding = {24, 12, 24, 12},
    .wishesCaption = {6960, 6960, 3375, 495},
    .wishesBox = {480, 7560, 9855, 615},
    .hint = {480, 8400, 9735, 495},
    .wayOn = {8280, 8880, 1935, 495},
    .back = {6480, 8880, 1695, 495},
    // In the corner left of the bottom buttons, one pixel row lower than they are: the hint
    // line's last row reaches theirs.
    .print = {480, 8880 + 15, 1935, 495},
};
// Everything below the grid moves down by one row pitch to make room for the fifth row, and the
// window grows by as much, so those controls keep their order, spacing and horizontal places.
constexpr int kMoveDown = 720;

constexpr int kGridColumns = static_cast<int>(kLayout.gridLefts.size());

QRect movedDown(TwipsRect place) { return twipsRect(place.movedBy(0, kMoveDown)); }

/// The column (0 = left-most) of grid cell `index`: the first row runs right to left, the others
/// left to right.
int gridColumn(int index) { return index < kGridColumns ? kGridColumns - 1 - index : index % kGridColumns; }

QString quadrantName(int q) { return spokenGroup(kQuadrants[static_cast<std::size_t>(q)]); }

/// What a screen reader says for a score or total cell: "<row caption>، المجموعة A: 12".
QString spokenScore(const QString &rowCaption, int q, const QString &value) {
  return rowCaption + QStringLiteral("\u060C ") + quadrantName(q) + QStringLiteral(": ") +
         (value.isEmpty() ? toQString(content::kSpokenEmptyCell) : value);
}

} // namespace

SummaryScreen::SummaryScreen(SummarySnapshot snapshot, const std::vector<std::string> &wishes)
    : ResultScreen(Screen::Summary, std::move(snapshot)), m_wishes(wishes) {
  setFixedSize(pixelsOfTwips(kClientWidthTwips), pixelsOfTwips(kClientHeightTwips + kMoveDown));
  buildResultArea(buildTable());
}

std::vector<Cell *> SummaryScreen::buildTable() {
  const SummarySnapshot &snapshot = this->snapshot();
  const QColor windowText = colour::windowText();

  // Made in reading order: each row from the right, the rows from the top.
  std::vector<Cell *> tableCells;
  auto cell = [this, windowText, &tableCells](const QString &name, const QString &text, int left, int top,
                                              const QColor &back) {
    auto *made = new Cell(this, name, text, twipsRect(left, top, kLayout.tableCellWidth, kLayout.tableCellHeight),
                          {.font = arabicFont(14.25), .text = windowText, .background = back, .border = true});
    tableCells.push_back(made);
    return made;
  };

  cell(QStringLiteral("Label4"), toQString(content::kSummaryTestHeader), kLayout.titleLeft, kLayout.headerTop,
       colour::kWhite);
  for (int q = 0; q < 4; ++q) {
    Cell *letter = cell(QStringLiteral("Label%1").arg(17 + q),
                        QString(QLatin1Char(quadrantLetter(kQuadrants[static_cast<std::size_t>(q)]))),
                        kLayout.quadrantLefts[static_cast<std::size_t>(q)], kLayout.headerTop, colour::kWhite);
    letter->setAccessibleName(quadrantName(q));
  }

  const std::array<QString, 3> titleNames{QStringLiteral("Label3"), QStringLiteral("Label2"),
                                          QStringLiteral("Label1(1)")};
  for (std::size_t t = 0; t < 3; ++t) {
    const QString caption = toQString(content::kSummaryTestNames[t]);
    cell(titleNames[t], caption, kLayout.titleLeft, kLayout.testTops[t], colour::kWhite);
    const QString spokenRow = toQString(content::kSummaryTestHeader) + QLatin1Char(' ') + caption;
    for (int q = 0; q < 4; ++q) {
      const QString value = QString::fromStdString(snapshot.cells[static_cast<std::size_t>(q)][t]);
      Cell *score = cell(
          QStringLiteral("%1%2").arg(QLatin1Char(quadrantLetter(kQuadrants[static_cast<std::size_t>(q)]))).arg(t + 1),
          value, kLayout.quadrantLefts[static_cast<std::size_t>(q)], kLayout.testTops[t], colour::kFace);
      score->setAccessibleName(spokenScore(spokenRow, q, value));
    }
  }

  const QString totalCaption = toQString(content::kSummaryTotalCaption);
  cell(QStringLiteral("Label5"), totalCaption, kLayout.titleLeft, kLayout.totalsTop, colour::kWhite);
  for (int q = 0; q < 4; ++q) {
    const QString value = QString::fromStdString(snapshot.totalTexts[static_cast<std::size_t>(q)]);
    Cell *total = cell(indexedName("TD", q), value, kLayout.quadrantLefts[static_cast<std::size_t>(q)],
                       kLayout.totalsTop, colour::kWhite);
    total->setAccessibleName(spokenScore(totalCaption, q, value));
  }

  const QString topCaption = toQString(content::kTopResultCaption);
  cell(QStringLiteral("Label6"), topCaption, kLayout.titleLeft, kLayout.topCodeTop, colour::kWhite);
  const QString code = QString::fromStdString(snapshot.code);
  Cell *mmax = cell(QStringLiteral("Mmax"), code, kLayout.quadrantLefts[0], kLayout.topCodeTop, colour::kFace);
  mmax->setAccessibleName(topCaption + QStringLiteral(": ") + code);
  introduce(toQString(content::kSpokenSummaryTitle), mmax->accessibleName());
  return tableCells;
}

void SummaryScreen::buildResultArea(const std::vector<Cell *> &tableCells) {
  QPushButton *result = makeStandardButton(this, QStringLiteral("Command2"), toQString(content::kResultButton),
                                           twipsRect(kLayout.resultButton));
  connect(result, &QPushButton::clicked, this, &SummaryScreen::showResult);

  makeTitle(this, QStringLiteral("Label1(0)"), toQString(content::kGridHeading), twipsRect(kLayout.gridHeading));

  for (int i = 0; i < kGridCells; ++i)
    m_grid[static_cast<std::size_t>(i)] =
        new ResultCell(this, i,
                       twipsRect(kLayout.gridLefts[static_cast<std::size_t>(gridColumn(i))],
                                 kLayout.gridTops[static_cast<std::size_t>(i / kGridColumns)], kLayout.gridCellWidth,
                                 kLayout.gridCellHeight));

  // Codes with no list: a word in place of the grid instead of thirty blank cells.
  m_noListNotice = new Cell(this, QStringLiteral("NoListNotice"), toQString(content::kNoListNotice),
                            twipsRect(kLayout.gridLefts[0], kLayout.gridTops[0],
                                      kLayout.gridLefts.back() + kLayout.gridCellWidth - kLayout.gridLefts[0],
                                      kLayout.gridTops.back() + kLayout.gridCellHeight - kLayout.gridTops[0]),
                            {.font = arabicFont(14.25),
                             .text = colour::windowText(),
                             .background = colour::kResultCell,
                             .border = true,
                             .wrap = true});
  m_noListNotice->setPadding(kLayout.noticePadding);
  m_noListNotice->hide();

  makeTitle(this, QStringLiteral("Label1(2)"), toQString(content::kWishesCaption), movedDown(kLayout.wishesCaption));
  m_wishesBox = new WishesBox(this, movedDown(kLayout.wishesBox));
  const std::vector<QWidget *> footer = buildFooter({.hint = movedDown(kLayout.hint),
                                                     .wayOn = movedDown(kLayout.wayOn),
                                                     .back = movedDown(kLayout.back),
                                                     .print = movedDown(kLayout.print),
                                                     .waitsForResult = true});

  // The keyboard reads the table and the grid as one stop each, in reading order; the grid only
  // once it shows a result.
  new CellGroup(this, tableCells);
  std::vector<Cell *> resultCells(m_grid.begin(), m_grid.end());
  resultCells.push_back(m_noListNotice);
  m_gridKeys = new CellGroup(this, resultCells);
  m_gridKeys->setReachable(false);
  std::vector<QWidget *> order(tableCells.begin(), tableCells.end());
  order.push_back(result);
  order.insert(order.end(), resultCells.begin(), resultCells.end());
  order.push_back(m_wishesBox);
  order.insert(order.end(), footer.begin(), footer.end());
  ui::setTabOrder(order);
  m_resultButton = result;
  result->setFocus(); // the keyboard starts on the result button
}

void SummaryScreen::shownByFlow() {
  // Back from the wishes, Enter must not ask to go back again: the focus left on the back button
  // is put where the student goes on from.
  if (m_resultShown)
    m_gridKeys->takeFocus();
  else
    m_resultButton->setFocus(Qt::OtherFocusReason);
}

void SummaryScreen::showResult() {
  showHintAndPrint(period::kHint);
  m_wishesBox->setLine({});

  const ResultRoute route = routeForCode(snapshot().code);
  switch (route.kind) {
  case ResultRoute::Kind::ShowList:
    for (std::size_t i = 0; i < route.list.size() && i < m_grid.size(); ++i)
      if (route.list[i]) m_grid[i]->setEntry(*route.list[i]);
    m_gridKeys->setReachable(true);
    m_resultShown = true;
    break;
  case ResultRoute::Kind::OpenScreen: emit resultRequested(route.screen); break;
  case ResultRoute::Kind::NoList:
    revealToScreenReader(m_noListNotice);
    m_gridKeys->setReachable(true);
    m_resultShown = true;
    break;
  }
  announceResult(route);

  m_wishesBox->setLine(wishesLine(m_wishes));
  m_wishesShown = m_wishes;
}

void SummaryScreen::announceResult(const ResultRoute &route) {
  if (route.kind == ResultRoute::Kind::OpenScreen) return; // the result screen introduces itself
  QString said = toQString(content::kTopResultCaption).trimmed() + QStringLiteral(": ") +
                 QString::fromStdString(snapshot().code) + QStringLiteral("\u060C ");
  said += route.kind == ResultRoute::Kind::NoList ? toQString(content::kNoListNotice) : spokenFirstEntries(route.list);
  // The hint line shows with the result, far below the button: said after it, in the same breath,
  // since a second notice at once would cut the first short.
  said += QStringLiteral(". ") + toQString(content::kHintLine);
  say(said);
}

ResultSheet SummaryScreen::printedSheet() const {
  return {snapshot(), resultListOfCode(snapshot().code), m_wishesShown, QDate::currentDate()};
}

} // namespace zelmora::ui
