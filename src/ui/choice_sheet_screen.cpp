#include "ui/choice_sheet_screen.h"

#include "content/catalogues.h"
#include "content/screen_texts.h"
#include "content/statements.h"
#include "core/choice_sheet.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/widgets.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace zelmora::ui {

namespace {

/// One group's frame and the item in each cell, row by row, each row from its rightmost cell.
struct GroupPlace {
  Quadrant group;
  const char *boxArray = nullptr;
  const char *frameName = nullptr;
  TwipsRect frame;
  std::array<int, 4> rowY; // the tops of its rows of boxes, inside the frame
  std::vector<std::vector<int>> rows;
};

/// A row of boxes that stands on the window itself, in front of its group's frame.
struct WindowRow {
  std::array<int, 4> x;
  int y;
  std::array<int, 4> items;
};

/// Everything in which the two sheets differ.
struct SheetPlace {
  const content::SheetCatalogue *catalogue = nullptr;
  TwipsRect band, heading;
  const QColor &headingColour;
  qreal headingPoints;
  std::array<GroupPlace, 4> groups; // in reading order: D, A, C, B
  std::optional<WindowRow> windowRowOfD;
  // The counter row: A's caption and counter at the left, then B, C, D and the total, counterPitch
  // apart.
  TwipsRect caption, counter;
  TwipsRect next, back;
};

/// Where the choice sheets put each control, in twips.
struct Layout {
  // Box cells inside a frame: columns from the rightmost (first in reading order) leftwards.
  std::array<int, 4> columnX;
  int boxWidth, boxHeight;
  int counterPitch;
  SheetPlace subjects, jobs;
};
const Layout kLayout{
    .columnX = {3360, 2280, 1200, 120},
    .boxWidth = 855,
    .boxHeight = 615,
    .counterPitch = 1800,
    .subjects =
        {
            .catalogue = &content::kSubjectCatalogue,
            .band = {-120, 120, 11295, 615},
            .heading = {840, 120, 9735, 735},
            .headingColour = colour::kCrimson,
            .headingPoints = 27.75,
            .groups = {{
                {Quadrant::D,
                 "Check1",
                 "Frame1",
                 {6000, 960, 4455, 3135},
                 {480, 1320, 2160, 3000},
                 {{0, 1, 2, 3}, {5, 4, 6, 7}}},
                {Quadrant::A,
                 "Check2",
                 "Frame2",
                 {960, 960, 4455, 3135},
                 {480, 1320, 2160, 3000},
                 {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}}},
                {Quadrant::C,
                 "Check3",
                 "Frame3",
                 {6000, 4440, 4455, 3735},
                 {480, 1320, 2160, 3000},
                 {{0, 1, 2, 3}, {4, 5, 6, 7}, {8}}},
                {Quadrant::B,
                 "Check4",
                 "Frame4",
                 {960, 4440, 4455, 3735},
                 {480, 1320, 2160, 3000},
                 {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12}}},
            }},
            // The third row of D stands on the window, where the frame's third row would be.
            .windowRowOfD = WindowRow{{9360, 8280, 7200, 6120}, 3120, {9, 8, 10, 11}},
            .caption = {120, 8520, 1575, 255},
            .counter = {120, 8760, 1575, 495},
            .next = {9120, 8280, 1695, 495},
            .back = {9120, 8880, 1695, 495},
        },
    .jobs =
        {
            .catalogue = &content::kJobCatalogue,
            .band = {-120, 240, 11295, 615},
            .heading = {0, 240, 10935, 735},
            .headingColour = colour::kNavy,
            .headingPoints = 24.0,
            .groups = {{
                {Quadrant::D,
                 "Check1",
                 "Frame1",
                 {6000, 960, 4455, 3495},
                 {360, 1200, 2040, 2760},
                 {{0, 1, 2, 3}, {5, 4, 6, 7}, {8, 9, 10, 11}, {12}}},
                {Quadrant::A,
                 "Check2",
                 "Frame2",
                 {960, 960, 4455, 3495},
                 {360, 1200, 2040, 2760},
                 {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13}}},
                {Quadrant::C,
                 "Check3",
                 "Frame3",
                 {6000, 4680, 4455, 3735},
                 {480, 1320, 2160, 3000},
                 {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 11, 10, 9}}},
                {Quadrant::B,
                 "Check4",
                 "Frame4",
                 {960, 4680, 4455, 3735},
                 {480, 1320, 2160, 3000},
                 {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14}}},
            }},
            .windowRowOfD = std::nullopt,
            .caption = {120, 8640, 1575, 255},
            .counter = {120, 8880, 1575, 495},
            .next = {9120, 8520, 1695, 495},
            .back = {9120, 9000, 1695, 495},
        },
};

const SheetPlace &placeOf(SheetKind kind) { return kind == SheetKind::Subjects ? kLayout.subjects : kLayout.jobs; }

QString counterPhrase(Quadrant group) { return toQString(content::kSpokenPicksOf) + spokenGroup(group); }
QString withValue(const QString &what, const QString &value) {
  return value.isEmpty() ? what : what + QStringLiteral(": ") + value;
}

/// A group frame with its letter at the top left of the border, as the sheets have always shown
/// it. QGroupBox keeps the grouping role for screen readers; the drawing is ours because under
/// right to left the style would put the title at the top right.
class GroupFrame final : public QGroupBox {
  Q_DISABLE_COPY_MOVE(GroupFrame)
public:
  GroupFrame(QWidget *parent, const QString &objectName, Quadrant group, const QRect &geometry)
      : QGroupBox(QString(QLatin1Char(quadrantLetter(group))), parent), m_captionFont(sansFont(18)) {
    setObjectName(objectName);
    setGeometry(geometry);
    setAccessibleName(spokenGroup(group));
  }

protected:
  void resizeEvent(QResizeEvent *event) override {
    QGroupBox::resizeEvent(event);
    // The caption and the lines at the window's zoom.
    m_zoom = zoomOf(*this);
    m_captionFont = sansFont(18 * m_zoom);
  }

  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    // In high contrast: the dark ground, one light line twice as heavy, and a light letter.
    const bool high = contrast::high();
    const QColor ground = high ? contrast::kGround : colour::kGroupFrame;
    p.fillRect(rect(), ground);

    // The border runs through the middle of the caption line; the caption sits on a gap in it. It
    // is an etched line, a shaded one with a white one beside it, whole device pixels at every zoom.
    const QFontMetrics metrics(m_captionFont);
    const int lineY = metrics.height() / 2;
    const double line = crispWidth(m_zoom, devicePixelRatioF());
    const int step = std::max(1, qRound(line));
    const QRect border = rect().adjusted(0, lineY, -step, -step);
    if (high) {
      drawFrame(p, border.adjusted(0, 0, step, step), 2 * line, contrast::kText);
    } else {
      drawFrame(p, border, line, colour::kShadow);
      drawFrame(p, border.translated(step, step), line, colour::kWhite);
    }

    const QRect caption(qRound(kCaptionLeft * m_zoom), 0,
                        metrics.horizontalAdvance(title()) + qRound(kCaptionRoom * m_zoom), metrics.height());
    p.fillRect(caption, ground);
    p.setFont(m_captionFont);
    p.setPen(high ? contrast::kText : colour::kGroupCaption);
    p.drawText(caption, Qt::AlignCenter, title());
  }

private:
  // The caption's gap in the border, in pixels at zoom 1: where it starts, and how much wider than
  // the letter it is.
  static constexpr int kCaptionLeft = 6;
  static constexpr int kCaptionRoom = 4;

  QFont m_captionFont;
  double m_zoom = 1;
};

} // namespace

ChoiceSheetScreen::ChoiceSheetScreen(Screen which, SheetKind kind, ChoiceSheet &sheet)
    : ScreenWindow(which), m_sheet(sheet) {
  const SheetPlace &place = placeOf(kind);
  const content::SheetCatalogue &catalogue = *place.catalogue;

  // Back to front: band, heading, frames with their boxes, the window row of D, counters, buttons.
  new Shape(this, QStringLiteral("Sh1"), twipsRect(place.band),
            {.kind = Shape::Kind::Rectangle, .pen = colour::windowText(), .penWidth = 1, .fill = colour::kWhite});
  const QString headingText = toQString(catalogue.heading);
  introduce(headingText.simplified());
  auto *heading = new Cell(this, QStringLiteral("Label2"), headingText, twipsRect(place.heading),
                           {.font = arabicFont(place.headingPoints), .text = place.headingColour});
  // The heading reaches below its band; centred on the band, the taller line of the free Arabic
  // face sits where the layout's face put its letters, inside the band's two lines.
  heading->setPadding({0, 0, 0, pixelsOfTwips(place.heading.h - place.band.h)});

  std::vector<QWidget *> readingOrder;
  auto addBox = [&](QWidget *parent, Quadrant group, const char *array, int item, const QRect &geometry) {
    const QString caption = toQString(catalogue.groups[quadrantIndex(group)][static_cast<std::size_t>(item)]);
    // QFont() leaves the font unset, so a box shows the window's default font.
    auto *box = new FaceButton(parent, indexedName(array, item), caption, geometry, QFont(), colour::kFace);
    box->setCheckable(true);
    box->setLayoutDirection(Qt::RightToLeft);
    box->setAccessibleName(caption.trimmed() + QStringLiteral(" - ") + spokenGroup(group));
    // Every way of ticking switches the box (the mouse, Space, a screen reader's or a switch's
    // Toggle and Press), and every switch goes through the sheet's rule; the screen's own showing
    // is not heard.
    connect(box, &QAbstractButton::toggled, this, [this, group, item](bool on) { boxToggled(group, item, on); });
    auto &boxes = m_boxes[quadrantIndex(group)];
    if (boxes.size() <= static_cast<std::size_t>(item)) boxes.resize(static_cast<std::size_t>(item) + 1, nullptr);
    boxes[static_cast<std::size_t>(item)] = box;
    readingOrder.push_back(box);
  };

  for (const GroupPlace &g : place.groups) {
    auto *frame = new GroupFrame(this, QString::fromLatin1(g.frameName), g.group, twipsRect(g.frame));
    for (std::size_t row = 0; row < g.rows.size(); ++row)
      for (std::size_t column = 0; column < g.rows[row].size(); ++column)
        addBox(frame, g.group, g.boxArray, g.rows[row][column],
               twipsRect(kLayout.columnX[column], g.rowY[row], kLayout.boxWidth, kLayout.boxHeight));
    if (g.group == Quadrant::D && place.windowRowOfD) {
      const WindowRow &row = *place.windowRowOfD;
      for (std::size_t column = 0; column < row.items.size(); ++column)
        addBox(this, Quadrant::D, g.boxArray, row.items[column],
               twipsRect(row.x[column], row.y, kLayout.boxWidth, kLayout.boxHeight));
    }
  }
  // The window row was made before the later frames: keep it in front of every frame.
  for (FaceButton *box : m_boxes[quadrantIndex(Quadrant::D)])
    if (box->parentWidget() == this) box->raise();

  const Cell::Look captionLook{
      .font = arabicFont(11.25), .text = colour::buttonText(), .background = colour::buttonFace()};
  const Cell::Look counterLook{.font = arabicFont(15.75), .text = colour::kBlack, .background = colour::kFace};
  const std::array<QString, 5> counterNames{QStringLiteral("Aa"), QStringLiteral("Bb"), QStringLiteral("Cc"),
                                            QStringLiteral("Dd"), QStringLiteral("TOTAL")};
  for (std::size_t i = 0; i < counterNames.size(); ++i) {
    const int right = kLayout.counterPitch * static_cast<int>(i);
    const QString caption =
        i < 4 ? QString(QLatin1Char(quadrantLetter(kQuadrants[i]))) : toQString(content::kSheetTotalCaption);
    new Cell(this, indexedName("Label1", i), caption, twipsRect(place.caption.movedBy(right, 0)), captionLook);
    auto *counter = new Cell(this, counterNames[i], QString(), twipsRect(place.counter.movedBy(right, 0)), counterLook);
    if (i < 4)
      m_counters[i] = counter;
    else
      m_total = counter;
  }

  auto *next = new FaceButton(this, QStringLiteral("Command2"), toQString(content::kNextTestButton),
                              twipsRect(place.next), QFont(), colour::kFace);
  auto *back = new FaceButton(this, QStringLiteral("Command3"), toQString(content::kSheetPreviousButton),
                              twipsRect(place.back), QFont(), colour::kFace);
  connect(next, &QAbstractButton::clicked, this, &ChoiceSheetScreen::nextClicked);
  connect(back, &QAbstractButton::clicked, this, &ChoiceSheetScreen::backClicked);
  readingOrder.push_back(next);
  readingOrder.push_back(back);

  // Tab follows the reading: D, A, C, B, each row from the right, then next and back.
  ui::setTabOrder(readingOrder);
  readingOrder.front()->setFocus();

  showBoxes();
  showCounters();
}

void ChoiceSheetScreen::shownByFlow() {
  showBoxes();
  showCounters();
}

void ChoiceSheetScreen::boxToggled(Quadrant group, int item, bool on) {
  if (on != m_sheet.isOn(group, item)) boxClicked(group, item);
}

void ChoiceSheetScreen::boxClicked(Quadrant group, int item) {
  FaceButton *box = m_boxes[quadrantIndex(group)][static_cast<std::size_t>(item)];
  ChoiceSheet &s = m_sheet;
  s.setItem(group, item, box->isChecked());
  const ToggleResult result = toggleItem(s, group, item);
  // The counters and the box show the sheet's end state before the limit message opens over them.
  showBoxes();
  showCounters();
  if (result == ToggleResult::Refused)
    showMessage(this, Message::PickLimit);
  else
    say(m_counters[quadrantIndex(group)]->accessibleName() + QStringLiteral("\u060C ") + m_total->accessibleName());
}

void ChoiceSheetScreen::showBoxes() {
  const ChoiceSheet &s = m_sheet;
  for (const Quadrant q : kQuadrants)
    for (std::size_t i = 0; i < m_boxes[quadrantIndex(q)].size(); ++i) {
      FaceButton *box = m_boxes[quadrantIndex(q)][i];
      const bool on = s.isOn(q, static_cast<int>(i));
      if (box->isChecked() == on) continue;
      const QSignalBlocker quiet(box);
      box->setChecked(on);
    }
}

void ChoiceSheetScreen::showCounters() {
  const ChoiceSheet &s = m_sheet;
  for (const Quadrant q : kQuadrants) {
    Cell *counter = m_counters[quadrantIndex(q)];
    const QString text = toQString(s.countText(q));
    counter->showText(text);
    counter->setAccessibleName(withValue(counterPhrase(q), text));
  }
  const QString total = toQString(s.totalText());
  m_total->showText(total);
  m_total->setAccessibleName(withValue(toQString(content::kSheetTotalCaption), total));
}

void ChoiceSheetScreen::nextClicked() {
  if (canProceed(m_sheet))
    emit forwardRequested();
  else
    showMessage(this, Message::Incomplete);
}

void ChoiceSheetScreen::backClicked() { emit backRequested(); }

} // namespace zelmora::ui
