#include "ui/considerations_screen.h"

#include "content/screen_texts.h"
#include "ui/contrast.h"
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

/// One question row: its label's place (left, width) and its answer box's left edge, in twips.
struct Row {
  int labelIndex;
  int labelX;
  int labelWidth;
  int boxX;
};
// Rows 720 twips apart from 1080; the label array skips index 2, the heading.
constexpr std::array<Row, 6> kRows{{
    {0, 960, 9975, 120},
    {1, 2640, 8655, 2040},
    {3, 2520, 9135, 2280},
    {4, 1800, 9375, 1080},
    {5, 1920, 9375, 1080},
    {6, 1560, 9495, 720},
}};
static_assert(kRows.size() == content::kQuestions.size(), "one row for every practical question");
} // namespace

ConsiderationsScreen::ConsiderationsScreen() : ScreenWindow(Screen::Considerations) {
  introduce(toQString(content::kConsiderationsHeading));
  // Drawn texts first, so that the answer boxes and the button stand in front of them.
  new Cell(this, QStringLiteral("Label1(2)"), toQString(content::kConsiderationsHeading),
           twipsRect(7440, 360, 3375, 495), {.font = arabicFont(21.75), .text = colour::kMidnight});
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const Row &row = kRows[i];
    // Some captions run past the window's right edge: the label keeps its full width and is clipped.
    const QString caption = QStringLiteral("%1)\t").arg(i + 1) + toQString(content::kQuestions[i]);
    new Cell(this, indexedName("Label1", row.labelIndex), caption,
             twipsRect(row.labelX, 1080 + 720 * static_cast<int>(i), row.labelWidth, 705),
             {.font = arabicFont(21.75), .text = colour::kDarkRed});
  }
  new Cell(this, QStringLiteral("Label2"), toQString(content::kPrayerText), twipsRect(240, 5520, 10575, 3735),
           {.font = arabicFont(18), .text = colour::kMaroon, .alignment = kCentredTop, .wrap = true});

  std::vector<QWidget *> order;
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    auto *box = new QComboBox(this);
    box->setObjectName(indexedName("Combo1", i));
    box->setGeometry(twipsRect(kRows[i].boxX, 1080 + 720 * static_cast<int>(i), 855, 450));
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

  QPushButton *exit = makeStandardButton(this, QStringLiteral("Command1"), toQString(content::kExitButton),
                                         twipsRect(240, 8640, 855, 615));
  connect(exit, &QPushButton::clicked, this, &ScreenWindow::forwardRequested);
  order.push_back(exit);
  ui::setTabOrder(order);
}

} // namespace zelmora::ui
