#include "ui/statement_test_screen.h"

#include "content/screen_texts.h"
#include "content/statements.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/run_clock.h"
#include "ui/widgets.h"

#include <QFontMetricsF>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace zelmora::ui {

namespace {

/// What sets the four tests apart on screen, places and colours.
struct TestLook {
  TwipsRect band; // Sh1, the white title band
  TwipsRect title; // Label1(0)
  const QColor &titleColour;
  TwipsRect next;
  std::optional<TwipsRect> back; // none on the first test
  // The line for 3 and its digit square, which lies 1080 to 1455 left of the line's right end,
  // where the line prints its digit. The lines for 1 and 0 follow, legendPitch apart.
  TwipsRect legendLine, legendSquare;
  const QColor &mark; // unanswered rows' boxes after a refused next
};

/// Where the statement tests put each control, in twips.
struct Layout {
  TwipsRect outline; // Shape2, behind the rows
  // Row 1's number, statement and boxes (by value: the "0" box is the rightmost); each further
  // row lies rowPitch lower.
  TwipsRect number, statement;
  std::array<TwipsRect, 3> boxes;
  int rowPitch;
  TwipsRect total;
  int legendPitch;
  std::array<TestLook, 4> tests; // A, B, C, D
};
constexpr Layout kLayout{
    .outline = {360, 2040, 10095, 5055},
    .number = {9720, 2160, 615, 375},
    .statement = {2160, 2160, 7455, 375},
    .boxes = {{{1680, 2160, 375, 375}, {1080, 2160, 375, 375}, {480, 2160, 375, 375}}},
    .rowPitch = 480,
    .total = {360, 7200, 1815, 495},
    .legendPitch = 480,
    .tests = {{
        {.band = {-240, 240, 11295, 495},
         .title = {8520, 240, 2055, 495},
         .titleColour = colour::kRed,
         .next = {8760, 7200, 1695, 495},
         .back = std::nullopt,
         .legendLine = {5280, 7920, 4935, 375},
         .legendSquare = {8760, 7920, 375, 375},
         .mark = colour::kRed},
        {.band = {-120, 240, 11295, 495},
         .title = {8640, 240, 2055, 495},
         .titleColour = colour::kTestBTitle,
         .next = {8760, 7200, 1695, 495},
         .back = TwipsRect{8760, 7800, 1695, 495},
         .legendLine = {3480, 7800, 4935, 375},
         .legendSquare = {6960, 7800, 375, 375},
         .mark = colour::kBlue},
        {.band = {-120, 240, 11295, 495},
         .title = {8640, 240, 2055, 495},
         .titleColour = colour::kTestCTitle,
         .next = {8760, 7200, 1695, 495},
         .back = TwipsRect{8760, 7800, 1695, 495},
         .legendLine = {3480, 7680, 4935, 375},
         .legendSquare = {6960, 7680, 375, 375},
         .mark = colour::kGreen},
        {.band = {-120, 240, 11295, 495},
         .title = {8640, 240, 2055, 495},
         .titleColour = colour::kPurple,
         .next = {8640, 7200, 1695, 495},
         .back = TwipsRect{8640, 7800, 1695, 495},
         .legendLine = {3360, 7680, 4935, 375},
         .legendSquare = {6840, 7680, 375, 375},
         .mark = colour::kRed},
    }},
};

// The boxes of a row, by value.
struct RatingBox {
  Rating rating;
  const char *arrayName = nullptr;
  std::string_view caption;
  const std::string_view *toolTip = nullptr;
};
const std::array<RatingBox, 3> kRatingBoxes{{
    {Rating::Zero, "Check1", content::kBoxCaption0, &content::kBoxToolTip0},
    {Rating::One, "Check2", content::kBoxCaption1, &content::kBoxToolTip1},
    {Rating::Three, "Check3", content::kBoxCaption3, &content::kBoxToolTip3},
}};

std::size_t boxSlot(Rating r) { return static_cast<std::size_t>(r); }

QColor rowBackground(int row) { return row % 2 == 0 ? colour::kRowEven : colour::kRowOdd; }

QColor statementColour(int row) {
  switch (row + 1) {
  case 1:
  case 5: return colour::kPlum;
  case 2:
  case 6:
  case 10: return colour::kDarkGreen;
  case 3:
  case 7: return colour::kTeal;
  case 4:
  case 8: return colour::kDarkRed;
  default: return colour::kPurple;
  }
}

} // namespace

StatementTestScreen::StatementTestScreen(Screen which, Quadrant quadrant, StatementTest &test)
    : ScreenWindow(which), m_quadrant(quadrant), m_test(test) {
  const TestLook &look = kLayout.tests[quadrantIndex(quadrant)];
  const content::StatementTestText &text = content::kStatementTests[quadrantIndex(quadrant)];
  const QColor buttonFace = colour::buttonFace();
  const QColor buttonText = colour::buttonText();
  const Qt::Alignment readingStart = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
  introduce(toQString(text.title),
            spokenLines({content::kLegendLines[0], content::kLegendLines[1], content::kLegendLines[2]}));

  // Back to front: the outline behind the grid, the title band, then the cells, then the controls.
  new Shape(this, QStringLiteral("Shape2"), twipsRect(kLayout.outline), {});
  new Shape(this, QStringLiteral("Sh1"), twipsRect(look.band), {.fill = colour::kWhite});
  centreInk(*new Cell(this, QStringLiteral("Label1(0)"), toQString(text.title), twipsRect(look.title),
                      {.font = arabicFont(21.75), .text = look.titleColour}));

  for (int row = 0; row < StatementTest::kRows; ++row) {
    const int down = kLayout.rowPitch * row;
    const QColor background = rowBackground(row);
    new Cell(this, indexedName("Label2", row), QString::number(row + 1), twipsRect(kLayout.number.movedBy(0, down)),
             {.font = sansFont(9.75), .text = colour::windowText(), .background = background, .border = true});
    // Test C prints its long second statement smaller.
    const qreal statementSize = (quadrant == Quadrant::C && row == 1) ? 12.0 : 14.25;
    const QString statement = toQString(text.statements[static_cast<std::size_t>(row)]);
    const QRect place = twipsRect(kLayout.statement.movedBy(0, down));
    centreInk(*new Cell(this, indexedName("Label2", row + 10), statement, place,
                        {.font = arabicFont(statementSize),
                         .text = statementColour(row),
                         .background = background,
                         .alignment = readingStart,
                         .border = true}));

    for (const RatingBox &kind : kRatingBoxes) {
      auto *box = new FaceButton(this, indexedName(kind.arrayName, row), toQString(kind.caption),
                                 twipsRect(kLayout.boxes[boxSlot(kind.rating)].movedBy(0, down)), arabicFont(14.25),
                                 background);
      box->setCheckable(true);
      const QString meaning = toQString(*kind.toolTip);
      box->setToolTip(meaning);
      // The box says its value and meaning, then the statement it answers as its description: read
      // on the box in focus, while flat review meets the statement once, in its own cell.
      box->setAccessibleName(toQString(kind.caption) + QStringLiteral(" - ") + meaning);
      box->setAccessibleDescription(statement.trimmed());
      // Every way of ticking switches the box (the mouse, Space, a digit, a screen reader's or a
      // switch's Toggle and Press), and every switch goes through the test's rule, which may untick
      // the box again or untick its neighbours. The screen's own showing is not heard.
      const Rating rating = kind.rating;
      connect(box, &QAbstractButton::toggled, this, [this, row, rating](bool ticked) {
        if (ticked != m_test.isTicked(row, rating))
          boxClicked(row, rating);
        else
          showRow(row);
      });
      box->installEventFilter(this);
      m_boxes[static_cast<std::size_t>(row)][boxSlot(rating)] = box;
    }
  }

  m_total = new Cell(this, QStringLiteral("Label3"), toQString(content::kTotalCaption), twipsRect(kLayout.total),
                     {.font = arabicFont(14.25), .text = buttonText, .background = buttonFace});

  for (int i = 0; i < 3; ++i) {
    const int down = kLayout.legendPitch * i;
    const QColor lineColour = i == 1 ? colour::kPurple : buttonText;
    const QString line = toQString(content::kLegendLines[static_cast<std::size_t>(i)]);
    const QString digit = toQString(content::kLegendDigits[static_cast<std::size_t>(i)]);
    const QRect linePlace = twipsRect(look.legendLine.movedBy(0, down));
    auto *lineCell = new LegendLine(
        this, indexedName("Label4", i), line, linePlace,
        {.font = arabicFont(14.25), .text = lineColour, .background = buttonFace, .alignment = readingStart});
    auto *box = new Cell(this, indexedName("Label4", i + 3), digit, twipsRect(look.legendSquare.movedBy(0, down)),
                         {.font = arabicFont(14.25), .text = buttonText, .background = colour::kFace});
    centreInk(*box);
    lineCell->setSquare(box);
  }

  QFont buttonFont = font();
  buttonFont.setBold(true);
  auto *next = new FaceButton(this, QStringLiteral("Command2"), toQString(content::kNextTestButton),
                              twipsRect(look.next), buttonFont, colour::kFace);
  connect(next, &QAbstractButton::clicked, this, &StatementTestScreen::nextClicked);
  m_next = next;
  // Reading order: row by row from the top, each row's boxes from right to left, then the buttons.
  std::vector<QWidget *> order;
  for (const auto &row : m_boxes) order.insert(order.end(), row.begin(), row.end());
  order.push_back(next);
  if (look.back) {
    auto *back = new FaceButton(this, QStringLiteral("Command3"), toQString(content::kPreviousTestButton),
                                twipsRect(*look.back), buttonFont, colour::kFace);
    connect(back, &QAbstractButton::clicked, this, &StatementTestScreen::backClicked);
    order.push_back(back);
  }
  ui::setTabOrder(order);

  showTest();
}

void StatementTestScreen::shownByFlow() { showTest(); }

void StatementTestScreen::boxClicked(int row, Rating box) {
  clickBox(m_test, row, box, runClock());
  showRow(row);
  showTotal();
  say(m_total->accessibleName());
}

bool StatementTestScreen::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return ScreenWindow::eventFilter(watched, event);
  const auto *key = static_cast<const QKeyEvent *>(event);
  // With Ctrl, Alt or Meta a key is a shortcut (Ctrl+0 resets the zoom), not a rating or a move.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  int row = 0;
  std::optional<Rating> on;
  for (; row < StatementTest::kRows && !on; ++row)
    for (const RatingBox &kind : kRatingBoxes)
      if (m_boxes[static_cast<std::size_t>(row)][boxSlot(kind.rating)] == watched) on = kind.rating;
  if (!on) return false;
  --row;
  // Down and Up go to the same rating of the next or previous row; at the first or last row the
  // keyboard stays. (A button's own arrows would move as Tab does, through every box of a row.)
  if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
    const int to = row + (key->key() == Qt::Key_Down ? 1 : -1);
    if (to >= 0 && to < StatementTest::kRows)
      m_boxes[static_cast<std::size_t>(to)][boxSlot(*on)]->setFocus(Qt::OtherFocusReason);
    return true;
  }
  // The digit the key types, from the main row, the keypad or an Arabic layout (٣ ١ ٠).
  if (key->text().size() != 1) return false;
  const int digit = key->text().at(0).digitValue();
  const auto kind =
      std::ranges::find_if(kRatingBoxes, [digit](const RatingBox &k) { return ratingValue(k.rating) == digit; });
  if (kind == kRatingBoxes.end()) return false;
  digitPressed(row, kind->rating);
  return true;
}

void StatementTestScreen::digitPressed(int row, Rating rating) {
  FaceButton *box = m_boxes[static_cast<std::size_t>(row)][boxSlot(rating)];
  // The key names a rating: pressed again, it keeps it rather than taking it back as a click does.
  if (!box->isChecked()) box->click();
  // On to the next row still unanswered, below first, then from the top: digits alone rate the
  // whole test. With every row answered the keyboard goes to the next button.
  for (int step = 1; step < StatementTest::kRows; ++step) {
    const int to = (row + step) % StatementTest::kRows;
    if (!m_test.answer(to)) {
      m_boxes[static_cast<std::size_t>(to)][boxSlot(rating)]->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  m_next->setFocus(Qt::OtherFocusReason);
}

void StatementTestScreen::nextClicked() {
  const bool complete = checkComplete(m_test, runClock());
  // The marks are painted before anything else happens, so they are seen behind the refusal.
  showTest();
  if (complete)
    emit forwardRequested();
  else
    showMessage(this, Message::Incomplete);
}

void StatementTestScreen::backClicked() { emit backRequested(); }

void StatementTestScreen::showTest() {
  for (int row = 0; row < StatementTest::kRows; ++row) showRow(row);
  showTotal();
}

void StatementTestScreen::showRow(int row) {
  const StatementTest &t = m_test;
  const QColor face = t.isMarked(row) ? kLayout.tests[quadrantIndex(m_quadrant)].mark : rowBackground(row);
  for (const RatingBox &kind : kRatingBoxes) {
    FaceButton *box = m_boxes[static_cast<std::size_t>(row)][boxSlot(kind.rating)];
    // The test decides which boxes stand ticked; the button's own toggle is overruled quietly.
    const QSignalBlocker quiet(box);
    box->setChecked(t.isTicked(row, kind.rating));
    box->setFaceColour(face);
    box->setMarked(t.isMarked(row));
  }
}

void StatementTestScreen::showTotal() {
  const StatementTest &t = m_test;
  const int total = statementTotal(t);
  m_total->showText(t.everClicked() ? QString::number(total) : toQString(content::kTotalCaption));
  centreInk(*m_total);
  m_total->setAccessibleName(toQString(content::kSpokenTotalOf) + QLatin1Char(' ') +
                             toQString(content::kStatementTests[quadrantIndex(m_quadrant)].title) +
                             QStringLiteral(": ") + QString::number(total));
}

} // namespace zelmora::ui
