/*
 * Builds the footer shared by the result screens and prints the sheet each screen describes.
 * buildFooter must run before showHintAndPrint, because it creates the hint, the print button and
 * the timer that the latter uses. A screen that waits for its result starts with the hint hidden
 * and print disabled, and showHintAndPrint reveals both. Each timer tick gives the hint its next
 * colour.
 */
#include "ui/result_screen.h"

#include "content/catalogues.h"
#include "content/screen_texts.h"
#include "ui/look.h"
#include "ui/result_widgets.h"
#include "ui/widgets.h"

#include <QPushButton>
#include <QTimer>

#include <utility>

namespace zelmora::ui {

ResultScreen::ResultScreen(Screen which, SummarySnapshot snapshot)
    : ScreenWindow(which), m_snapshot(std::move(snapshot)) {}

std::vector<QWidget *> ResultScreen::buildFooter(const FooterPlaces &places) {
  m_hint = makeHint(this, places.hint);
  std::vector<QWidget *> buttons;
  auto *wayOn = makeStandardButton(this, QStringLiteral("Command3"), toQString(content::kMattersButton), places.wayOn);
  connect(wayOn, &QPushButton::clicked, this, &ScreenWindow::forwardRequested);
  buttons.push_back(wayOn);
  if (places.back) {
    auto *back = new FaceButton(this, QStringLiteral("Command4"), toQString(content::kSheetPreviousButton),
                                *places.back, QFont(), colour::kFace);
    connect(back, &QPushButton::clicked, this, &ScreenWindow::backRequested);
    buttons.push_back(back);
  }
  m_print = makePrintButton(this, places.print);
  connect(m_print, &QPushButton::clicked, this, &ResultScreen::printResult);
  buttons.push_back(m_print);
  // Remembered so that showHintAndPrint reveals the hint only on the screen that hid it.
  m_waitsForResult = places.waitsForResult;
  if (m_waitsForResult) {
    m_hint->hide();
    m_print->setEnabled(false); // nothing to print before the result is shown
  }

  // Created stopped; showHintAndPrint starts it with the screen's own period.
  m_hintTimer = new QTimer(this);
  m_hintTimer->setObjectName(QStringLiteral("Timer1"));
  connect(m_hintTimer, &QTimer::timeout, this, &ResultScreen::timerTick);
  return buttons;
}

void ResultScreen::showHintAndPrint(std::chrono::milliseconds period) {
  if (m_waitsForResult) revealToScreenReader(m_hint);
  m_hintTimer->start(period);
  m_print->setEnabled(true);
}

// The sheet is taken from printedSheet when the button is pressed, so it matches what the screen
// shows at that moment.
void ResultScreen::printResult() { previewResultSheet(this, printedSheet()); }

void ResultScreen::timerTick() { showNextHintColour(*m_hint); }

} // namespace zelmora::ui
