#include "ui/screen_flow.h"

#include "ui/choice_sheet_screen.h"
#include "ui/considerations_screen.h"
#include "ui/framing_screens.h"
#include "ui/messages.h"
#include "ui/screen_window.h"
#include "ui/statement_test_screen.h"
#include "ui/summary_screen.h"
#include "ui/three_quadrant_screen.h"
#include "ui/wishes_screen.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace zelmora::ui {

namespace {
std::size_t slot(Screen s) { return static_cast<std::size_t>(s); }
} // namespace

QString screenName(Screen screen) { return QStringLiteral("Form%1").arg(static_cast<int>(screen) + 1); }

ScreenFlow::ScreenFlow() = default;

ScreenFlow::~ScreenFlow() = default;

void ScreenFlow::start() {
  if (m_current || m_ended) return;
  ScreenWindow &first = build(Screen::Form10);
  m_current = Screen::Form10;
  first.show();
  first.shownByFlow();
  emit screenShown(Screen::Form10);
}

ScreenWindow &ScreenFlow::build(Screen which) {
  auto &held = m_screens[slot(which)];
  if (held) return *held;
  switch (which) {
  case Screen::Form1: held = std::make_unique<StatementTestScreen>(*this, Quadrant::A); break;
  case Screen::Form2: held = std::make_unique<StatementTestScreen>(*this, Quadrant::B); break;
  case Screen::Form3: held = std::make_unique<StatementTestScreen>(*this, Quadrant::C); break;
  case Screen::Form4: held = std::make_unique<StatementTestScreen>(*this, Quadrant::D); break;
  case Screen::Form5: held = std::make_unique<ChoiceSheetScreen>(*this, SheetKind::Subjects); break;
  case Screen::Form6: held = std::make_unique<ChoiceSheetScreen>(*this, SheetKind::Jobs); break;
  case Screen::Form7: held = std::make_unique<SummaryScreen>(*this); break;
  case Screen::Form8: held = std::make_unique<WishesScreen>(*this); break;
  case Screen::Form9: held = std::make_unique<ConsiderationsScreen>(*this); break;
  case Screen::Form10: held = std::make_unique<CreditsScreen>(*this); break;
  case Screen::Form11: held = std::make_unique<ThreeQuadrantResultScreen>(*this, ThreeQuadrantScreen::Abc); break;
  case Screen::Form12: held = std::make_unique<ThreeQuadrantResultScreen>(*this, ThreeQuadrantScreen::Abd); break;
  case Screen::Form13: held = std::make_unique<ThreeQuadrantResultScreen>(*this, ThreeQuadrantScreen::Acd); break;
  case Screen::Form14: held = std::make_unique<ThreeQuadrantResultScreen>(*this, ThreeQuadrantScreen::Bcd); break;
  case Screen::Form15: held = std::make_unique<InstructionsScreen>(*this); break;
  case Screen::Form16: held = std::make_unique<FarewellScreen>(*this); break;
  }
  // Centred once, at the first showing; later showings keep wherever the student moved it.
  if (const QScreen *display = QGuiApplication::primaryScreen())
    held->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, held->size(), display->availableGeometry())
                   .topLeft());
  return *held;
}

void ScreenFlow::switchScreen(Screen from, Screen to) {
  if (m_ended || m_current != from) return;
  show(to);
}

void ScreenFlow::jumpTo(Screen to) {
  if (m_ended) return;
  show(to);
}

void ScreenFlow::show(Screen to) {
  if (ScreenWindow *leaving = current(); leaving && m_current != to) leaving->hideAndRelease();
  ScreenWindow &next = build(to);
  if (m_ended) return; // a screen may end the program while it is built
  m_current = to;
  next.show();
  next.activateWindow();
  next.shownByFlow();
  emit screenShown(to);
}

bool ScreenFlow::confirmGoBack(QWidget *parent) { return !m_ended && askGoBack(parent) && !m_ended; }

void ScreenFlow::endProgram() {
  if (m_ended) return;
  m_ended = true;
  m_current.reset();
  // A message box left open would keep its own event loop running: close it first.
  for (int guard = 0; guard < 16; ++guard) {
    auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!box) break;
    box->reject();
  }
  for (auto &s : m_screens)
    if (s) s->hide();
  // The program's main decides what ending means (leaving its event loop); tests watch it.
  emit ended();
}

ScreenWindow *ScreenFlow::current() const { return m_current ? screen(*m_current) : nullptr; }

ScreenWindow *ScreenFlow::screen(Screen which) const { return m_screens[slot(which)].get(); }

} // namespace zelmora::ui
