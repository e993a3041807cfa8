#include "ui/framing_screens.h"

#include "content/screen_texts.h"
#include "content/statements.h"
#include "ui/look.h"
#include "ui/periods.h"
#include "ui/widgets.h"

#include <QPushButton>
#include <QTimer>

namespace zelmora::ui {

namespace {
const QString kStartDescription = toQString(content::kSpokenStartLeadsTo);

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
// Texts of several lines start at the top of their label.
constexpr Qt::Alignment kCentredTop = Qt::AlignHCenter | Qt::AlignTop;

/// A vertical line: its centre across and its two ends, in twips.
struct VerticalLine {
  int x, top, bottom;
};

/// Where the credits put each control, in twips.
struct CreditsLayout {
  VerticalLine line;
  TwipsRect oval, title, preparedBy, teacher, programmingBy, counsellor, ring;
  std::array<TwipsRect, 3> letterhead;
  TwipsRect contact;
};
constexpr CreditsLayout kCreditsLayout{
    .line = {3360, 0, 9480},
    .oval = {480, 2160, 7935, 6375},
    .title = {825, 3000, 6735, 735},
    .preparedBy = {990, 4080, 6735, 735},
    .teacher = {1110, 5040, 6735, 735},
    .programmingBy = {990, 5880, 6735, 735},
    .counsellor = {1110, 6600, 6735, 735},
    .ring = {600, 2280, 7695, 6135},
    .letterhead = {{{5520, 360, 4935, 495}, {5520, 840, 4935, 495}, {4680, 1320, 6375, 495}}},
    .contact = {1080, 7440, 6735, 735},
};

/// Where the instructions put each control, in twips.
struct InstructionsLayout {
  TwipsRect frame;
  VerticalLine upperLine;
  TwipsRect box;
  // Each number square sits on its legend line, 1080 twips in from the line's right end, which
  // is where the line prints its digit.
  std::array<TwipsRect, 3> legendLines, legendSquares;
  VerticalLine lowerLine;
  TwipsRect start;
};
constexpr InstructionsLayout kInstructionsLayout{
    .frame = {3240, 3480, 6375, 3375},
    .upperLine = {8640, 0, 3480},
    .box = {3480, 3720, 5895, 2895},
    .legendLines = {{{3600, 4800, 5655, 375}, {3600, 5280, 5655, 375}, {3600, 5760, 5655, 375}}},
    .legendSquares = {{{7800, 4800, 375, 375}, {7800, 5280, 375, 375}, {7800, 5760, 375, 375}}},
    .lowerLine = {8640, 6840, 9480},
    .start = {1200, 7680, 1575, 1215},
};

/// Where the farewell puts each control, in twips.
struct FarewellLayout {
  TwipsRect shadow, front, caption;
};
constexpr FarewellLayout kFarewellLayout{
    .shadow = {2040, 1560, 8295, 7095},
    .front = {2160, 1440, 8295, 7095},
    .caption = {2640, 3480, 7335, 3135},
};

Cell *label(QWidget *parent, const QString &name, std::string_view text, const QRect &place, const Cell::Look &look) {
  return new Cell(parent, name, toQString(text), place, look);
}

/// A vertical line `penWidth` pixels wide whose centre runs where `line` says.
Shape *verticalLine(QWidget *parent, const QString &name, VerticalLine line, const QColor &pen) {
  constexpr int kPenWidth = 10;
  constexpr int kHalfTwips = kPenWidth * 15 / 2;
  return new Shape(parent, name, twipsRect(line.x - kHalfTwips, line.top, 2 * kHalfTwips, line.bottom - line.top),
                   {.kind = Shape::Kind::VerticalLine, .pen = pen, .penWidth = kPenWidth});
}

/// A timer that runs once and then lets the screen decide what happens.
QTimer *makeTimer(QObject *parent, std::chrono::milliseconds interval) {
  auto *timer = new QTimer(parent);
  timer->setObjectName(QStringLiteral("Timer1"));
  timer->setInterval(interval);
  timer->setSingleShot(true);
  return timer;
}
} // namespace

CreditsScreen::CreditsScreen() : ScreenWindow(Screen::Credits), m_timer(makeTimer(this, period::kCredits)) {
  introduce(toQString(content::kSpokenCreditsTitle),
            spokenLines({content::kLetterheadLines[0], content::kLetterheadLines[1], content::kLetterheadLines[2]}));
  connect(m_timer, &QTimer::timeout, this, &CreditsScreen::timerTick);
  m_timer->start();
}

void CreditsScreen::shownByFlow() {
  if (m_built) return;
  m_built = true;
  // Built back to front, so that each element is drawn over the ones before it:
  // the line, the green oval, the five texts inside it, the red ring, the letterhead, the contact line.
  verticalLine(this, QStringLiteral("Line1"), kCreditsLayout.line, colour::kCrimson);
  new Shape(this, QStringLiteral("Sh2"), twipsRect(kCreditsLayout.oval),
            {.kind = Shape::Kind::Oval, .pen = colour::kFace, .penWidth = 10, .fill = colour::kFace});

  const Cell::Look title{.font = arabicFont(27.75), .text = colour::kRed};
  const Cell::Look credit{.font = arabicFont(27.75), .text = colour::kPurple};
  label(this, QStringLiteral("Label2(0)"), content::kProgramTitle, twipsRect(kCreditsLayout.title),
        {.font = latinTextFont(title.font), .text = title.text});
  label(this, QStringLiteral("Label2(2)"), content::kPreparedBy, twipsRect(kCreditsLayout.preparedBy), title);
  label(this, QStringLiteral("Label2(4)"), content::kTeacherCredit, twipsRect(kCreditsLayout.teacher), credit);
  label(this, QStringLiteral("Label2(6)"), content::kCounsellorCredit, twipsRect(kCreditsLayout.counsellor), credit);
  label(this, QStringLiteral("Label2(7)"), content::kProgrammingBy, twipsRect(kCreditsLayout.programmingBy), title);

  new Shape(this, QStringLiteral("Sh1"), twipsRect(kCreditsLayout.ring),
            {.kind = Shape::Kind::Oval, .pen = colour::kCrimson, .penWidth = 10});

  const Cell::Look letterhead{.font = arabicFont(20.25), .text = colour::kBlack};
  label(this, QStringLiteral("Label1(0)"), content::kLetterheadLines[0], twipsRect(kCreditsLayout.letterhead[0]),
        letterhead);
  label(this, QStringLiteral("Label1(1)"), content::kLetterheadLines[1], twipsRect(kCreditsLayout.letterhead[1]),
        letterhead);
  label(this, QStringLiteral("Label1(2)"), content::kLetterheadLines[2], twipsRect(kCreditsLayout.letterhead[2]),
        letterhead);
  label(this, QStringLiteral("Label2(1)"), content::kContactLine, twipsRect(kCreditsLayout.contact),
        {.font = latinTextFont(arabicFont(18)), .text = colour::kMaroon});
  controlsAdded();
}

// Closing the window before the tick ends the run; the tick must not revive it.
void CreditsScreen::programEnded() { m_timer->stop(); }

void CreditsScreen::timerTick() {
  // Move on first, then stop: the credits are shown once, and never again.
  emit forwardRequested();
  m_timer->stop();
}

InstructionsScreen::InstructionsScreen() : ScreenWindow(Screen::Instructions) {
  introduce(toQString(content::kSpokenInstructionsTitle),
            spokenLines({content::kInstructionsBox, content::kLegendLines[0], content::kLegendLines[1],
                         content::kLegendLines[2]}));
  // Built back to front: the hatched frame, the upper line piece, the box, the legend lines,
  // the number squares, the lower line piece and the button.
  new Shape(this, QStringLiteral("Shape1"), twipsRect(kInstructionsLayout.frame),
            {.kind = Shape::Kind::RoundedRectangle,
             .pen = colour::kMaroon,
             .penWidth = 10,
             .fill = colour::kDarkRed,
             .fillStyle = Qt::DiagCrossPattern});
  verticalLine(this, QStringLiteral("Line1(0)"), kInstructionsLayout.upperLine, colour::kMaroon);

  // The box text wraps within the box, so that it stays whole above the legend lines.
  label(this, QStringLiteral("Label4(6)"), content::kInstructionsBox, twipsRect(kInstructionsLayout.box),
        {.font = arabicFont(15.75),
         .text = colour::kBlack,
         .background = colour::kInstructionsBox,
         .alignment = kCentredTop,
         .border = true,
         .wrap = true});

  const std::array<QColor, 3> legendText{colour::kBlack, colour::kPurple, colour::kBlack};
  std::array<LegendLine *, 3> lines{};
  for (int i = 2; i >= 0; --i)
    lines[static_cast<std::size_t>(i)] =
        new LegendLine(this, indexedName("Label4", i), toQString(content::kLegendLines[static_cast<std::size_t>(i)]),
                       twipsRect(kInstructionsLayout.legendLines[static_cast<std::size_t>(i)]),
                       {.font = arabicFont(14.25),
                        .text = legendText[static_cast<std::size_t>(i)],
                        .background = colour::kInstructionsLegend,
                        .alignment = kRight});
  for (int i = 2; i >= 0; --i)
    lines[static_cast<std::size_t>(i)]->setSquare(
        label(this, indexedName("Label4", i + 3), content::kLegendDigits[static_cast<std::size_t>(i)],
              twipsRect(kInstructionsLayout.legendSquares[static_cast<std::size_t>(i)]),
              {.font = arabicFont(14.25), .text = colour::kWhite, .background = colour::kDigitSquare}));

  verticalLine(this, QStringLiteral("Line1(1)"), kInstructionsLayout.lowerLine, colour::kMaroon);

  QPushButton *start = makeStandardButton(this, QStringLiteral("Command1"), toQString(content::kStartButton),
                                          twipsRect(kInstructionsLayout.start));
  start->setAccessibleDescription(kStartDescription);
  connect(start, &QPushButton::clicked, this, &ScreenWindow::forwardRequested);
  m_start = start;
}

void InstructionsScreen::shownByFlow() {
  // The only control: a keyboard user starts with Enter or Space at once.
  m_start->setFocus(Qt::OtherFocusReason);
}

FarewellScreen::FarewellScreen() : ScreenWindow(Screen::Farewell), m_timer(makeTimer(this, period::kFarewell)) {
  introduce(toQString(content::kSpokenFarewellTitle), spokenLines({content::kFarewellText}));
  // Built back to front: the shadow panel, the front panel, the caption.
  auto *shadow = new Shape(this, QStringLiteral("Sh2"), twipsRect(kFarewellLayout.shadow),
                           {.kind = Shape::Kind::Rectangle, .pen = colour::kBlack, .penWidth = 1});
  auto *front = new Shape(this, QStringLiteral("Sh1"), twipsRect(kFarewellLayout.front),
                          {.kind = Shape::Kind::Rectangle, .pen = colour::kBlack, .penWidth = 1});
  // The caption wraps at its blanks; the run of blanks between the two phrases hangs at a line end.
  label(this, QStringLiteral("Label1"), content::kFarewellText, twipsRect(kFarewellLayout.caption),
        {.font = arabicFont(36), .text = colour::kBlack, .alignment = kCentredTop, .wrap = true});
  front->setFill(colour::kFarewellPanel);
  shadow->setFill(colour::kFarewellShadow);

  connect(m_timer, &QTimer::timeout, this, &FarewellScreen::timerTick);
  m_timer->start();
}

void FarewellScreen::programEnded() { m_timer->stop(); }

void FarewellScreen::timerTick() {
  m_timer->stop();
  emit endRequested();
}

} // namespace zelmora::ui
