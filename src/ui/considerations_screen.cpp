#include "ui/considerations_screen.h"

#include "content/screen_texts.h"
#include "ui/look.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QPushButton>

namespace zelmora::ui {

namespace {
// An answer box names the question it answers.
QString answerBoxName(int number, std::string_view question) {
  return toQString(content::kSpokenAnswerOf).arg(number) + toQString(question);
}

// The prayer, of many lines, starts at the top of its label.
constexpr Qt::Alignment kCentredTop = Qt::AlignHCenter | Qt::AlignTop;

/// One question row: its label's index in the label array and the places of the label and of
/// its answer box.
struct Row {
  int labelIndex;
  TwipsRect label, box;
};

/// Where the considerations put each control, in twips.
struct Layout {
  TwipsRect heading;
  // One row a question, 720 twips apart; the label array skips index 2, the heading.
  std::array<Row, 6> rows;
  TwipsRect prayer, exit;
};
constexpr Layout kLayout{
    .heading = {7440, 360, 3375, 495},
    .rows = {{
        {0, {960, 1080, 9975, 705}, {120, 1080, 855, 450}},
        {1, {2640, 1800, 8655, 705}, {2040, 1800, 855, 450}},
        {3, {2520, 2520, 9135, 705}, {2280, 2520, 855, 450}},
        {4, {1800, 3240, 9375, 705}, {1080, 3240, 855, 450}},
        {5, {1920, 3960, 9375, 705}, {1080, 3960, 855, 450}},
        {6, {1560, 4680, 9495, 705}, {720, 4680, 855, 450}},
    }},
    .prayer = {240, 5520, 10575, 3735},
    .exit = {240, 8640, 855, 615},
};
static_assert(kLayout.rows.size() == content::kQuestions.size(), "one row for every practical question");
} // namespace

ConsiderationsScreen::ConsiderationsScreen() : ScreenWindow(Screen::Considerations) {
  introduce(toQString(content::kConsiderationsHeading));
  // Drawn texts first, so that the answer boxes and the button stand in front of them.
  new Cell(this, QStringLiteral("Label1(2)"), toQString(content::kConsiderationsHeading), twipsRect(kLayout.heading),
           {.font = arabicFont(21.75), .text = colour::kMidnight});
  for (std::size_t i = 0; i < kLayout.rows.size(); ++i) {
    const Row &row = kLayout.rows[i];
    // Some captions run past the window's right edge: the label keeps its full width and is clipped.
    const QString caption = QStringLiteral("%1)\t").arg(i + 1) + toQString(content::kQuestions[i]);
    new Cell(this, indexedName("Label1", row.labelIndex), caption, twipsRect(row.label),
             {.font = arabicFont(21.75), .text = colour::kDarkRed});
  }
  new Cell(this, QStringLiteral("Label2"), toQString(content::kPrayerText), twipsRect(kLayout.prayer),
           {.font = arabicFont(18), .text = colour::kMaroon, .alignment = kCentredTop, .wrap = true});

  std::vector<QWidget *> order;
  for (std::size_t i = 0; i < kLayout.rows.size(); ++i) {
    auto *box = new QComboBox(this);
    box->setObjectName(indexedName("Combo1", i));
    box->setGeometry(twipsRect(kLayout.rows[i].box));
    box->setFont(arabicFont(14.25));
    box->setLayoutDirection(Qt::RightToLeft);
    box->setEditable(true);
    // A typed answer stays in the text field; the list keeps exactly its two entries.
    box->setInsertPolicy(QComboBox::NoInsert);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour::kFace);
    p.setColor(QPalette::Button, colour::kFace);
    contrast::setPalette(*box, p);
    box->addItem(toQString(content::kAnswerYes));
    box->addItem(toQString(content::kAnswerNo));
    box->setCurrentIndex(-1);
    box->clearEditText();
    box->setAccessibleName(answerBoxName(static_cast<int>(i) + 1, content::kQuestions[i]));
    order.push_back(box);
  }

  QPushButton *exit =
      makeStandardButton(this, QStringLiteral("Command1"), toQString(content::kExitButton), twipsRect(kLayout.exit));
  connect(exit, &QPushButton::clicked, this, &ScreenWindow::forwardRequested);
  order.push_back(exit);
  ui::setTabOrder(order);
}

} // namespace zelmora::ui
