#include "ui/screen_flow.h"

#include "core/assessment.h"

#include "ui/choice_sheet_screen.h"
#include "ui/considerations_screen.h"
#include "ui/framing_screens.h"
#include "ui/messages.h"
#include "ui/screen_window.h"
#include "ui/statement_test_screen.h"
#include "ui/summary_screen.h"
#include "ui/three_quadrant_screen.h"
#include "ui/wishes_screen.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace zelmora::ui {

namespace {
std::size_t slot(Screen s) { return static_cast<std::size_t>(s); }

using enum Screen;
constexpr Move forward(Screen from, Screen to) { return {from, Intent::Forward, std::nullopt, to, false}; }
constexpr Move back(Screen from, Screen to) { return {from, Intent::Back, std::nullopt, to, true}; }
constexpr Move result(ThreeQuadrantScreen code, Screen to) { return {Summary, Intent::Result, code, to, false}; }

// The whole wizard, in the order of a run. A statement test or a sheet asks to go forward only
// when it is complete; the summary asks for a result screen only for a three-letter code.
constexpr std::array kMoves{
    forward(Credits, Instructions), // the credits give way by themselves
    forward(Instructions, TestA),
    forward(TestA, TestB),
    back(TestB, TestA),
    forward(TestB, TestC),
    back(TestC, TestB),
    forward(TestC, TestD),
    back(TestD, TestC),
    forward(TestD, Subjects),
    back(Subjects, TestD),
    forward(Subjects, Jobs),
    back(Jobs, Subjects),
    forward(Jobs, Wishes),
    back(Wishes, Jobs),
    forward(Wishes, Summary),
    back(Summary, Wishes),
    forward(Summary, Considerations),
    result(ThreeQuadrantScreen::Abc, ResultAbc),
    result(ThreeQuadrantScreen::Abd, ResultAbd),
    result(ThreeQuadrantScreen::Acd, ResultAcd),
    result(ThreeQuadrantScreen::Bcd, ResultBcd),
    forward(ResultAbc, Considerations),
    forward(ResultAbd, Considerations),
    forward(ResultAcd, Considerations),
    forward(ResultBcd, Considerations),
    forward(Considerations, Farewell),
    Move{Farewell, Intent::End, std::nullopt, std::nullopt, false},
};
} // namespace

std::span<const Move> transitionTable() { return kMoves; }

QString screenName(Screen screen) { return QStringLiteral("Form%1").arg(static_cast<int>(screen) + 1); }

ScreenFlow::ScreenFlow() : m_record(std::make_unique<AssessmentRecord>()) {}

ScreenFlow::~ScreenFlow() = default;

void ScreenFlow::start(std::function<void()> onceShowing) {
  if (m_current || m_ended) return;
  m_onceShowing = std::move(onceShowing);
  show(Credits);
}

std::unique_ptr<ScreenWindow> ScreenFlow::make(Screen which) {
  AssessmentRecord &r = *m_record;
  const auto resultScreen = [&](ThreeQuadrantScreen code) {
    return std::make_unique<ThreeQuadrantResultScreen>(which, code, takeSummarySnapshot(r), r.wishes);
  };
  switch (which) {
  case TestA: return std::make_unique<StatementTestScreen>(which, Quadrant::A, r.tests[0]);
  case TestB: return std::make_unique<StatementTestScreen>(which, Quadrant::B, r.tests[1]);
  case TestC: return std::make_unique<StatementTestScreen>(which, Quadrant::C, r.tests[2]);
  case TestD: return std::make_unique<StatementTestScreen>(which, Quadrant::D, r.tests[3]);
  case Subjects: return std::make_unique<ChoiceSheetScreen>(which, SheetKind::Subjects, r.subjects);
  case Jobs: return std::make_unique<ChoiceSheetScreen>(which, SheetKind::Jobs, r.jobs);
  // The summary is taken once, when its screen is first shown; a result screen, reached from it,
  // gets the same one for its printed sheet.
  case Summary: return std::make_unique<SummaryScreen>(takeSummarySnapshot(r), r.wishes);
  case Wishes: return std::make_unique<WishesScreen>(r.wishes);
  case Considerations: return std::make_unique<ConsiderationsScreen>();
  case Credits: return std::make_unique<CreditsScreen>();
  case ResultAbc: return resultScreen(ThreeQuadrantScreen::Abc);
  case ResultAbd: return resultScreen(ThreeQuadrantScreen::Abd);
  case ResultAcd: return resultScreen(ThreeQuadrantScreen::Acd);
  case ResultBcd: return resultScreen(ThreeQuadrantScreen::Bcd);
  case Instructions: return std::make_unique<InstructionsScreen>();
  case Farewell: return std::make_unique<FarewellScreen>();
  }
  return nullptr;
}

ScreenWindow &ScreenFlow::build(Screen which) {
  auto &held = m_screens[slot(which)];
  if (held) return *held;
  held = make(which);
  ScreenWindow *made = held.get();
  connect(made, &ScreenWindow::forwardRequested, this, [this, which] { request(which, Intent::Forward); });
  connect(made, &ScreenWindow::backRequested, this, [this, which] { request(which, Intent::Back); });
  connect(made, &ScreenWindow::resultRequested, this,
          [this, which](ThreeQuadrantScreen code) { request(which, Intent::Result, code); });
  connect(made, &ScreenWindow::endRequested, this, [this, which] { request(which, Intent::End); });
  connect(made, &ScreenWindow::closed, this, &ScreenFlow::endProgram);
  connect(made, &ScreenWindow::zoomRequested, this, [this, which](int direction) {
    if (m_current == which) stepZoom(direction);
  });
  connect(this, &ScreenFlow::ended, made, &ScreenWindow::programEnded);
  return *held;
}

QRect ScreenFlow::workArea(const ScreenWindow &window) const {
  if (m_workArea) return *m_workArea;
  // The screen where the window appears: where the screen shown now is, else the first.
  const ScreenWindow *shown = current();
  const QScreen *display = shown ? shown->screen() : window.screen();
  if (!display) display = QGuiApplication::primaryScreen();
  return display ? display->availableGeometry() : QRect();
}

void ScreenFlow::learnFrame(const ScreenWindow &window) {
  if (!window.isVisible()) return;
  // Asked of the window system, which knows the frame once the window manager has framed the
  // window; Qt's own frame geometry may not have heard of it yet.
  if (const QWindow *handle = window.windowHandle()) {
    const QMargins margins = handle->frameMargins();
    if (!margins.isNull()) {
      m_frame = margins;
      return;
    }
  }
  const QRect frame = window.frameGeometry(), client = window.geometry();
  m_frame = {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
             frame.bottom() - client.bottom()};
}

void ScreenFlow::fit(ScreenWindow &window, bool firstShowing) {
  const QRect area = workArea(window);
  if (area.isEmpty()) return;
  // The middle of the window as it stands, frame and all: a zoom step grows or shrinks it about
  // that point, so a centred window stays centred and a moved one stays where it was put.
  const QPoint middle = QRect(window.pos(), window.size().grownBy(m_frame)).center();
  window.setZoom(fittingZoom(window.layoutSize(), m_frame, area.size(), m_zoom));
  const QSize frameSize = window.size().grownBy(m_frame);
  QRect frame(window.pos(), frameSize);
  if (firstShowing)
    frame = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameSize, area);
  else
    frame.moveCenter(middle);
  // Inside the work area, with the title bar first when nothing else can be kept.
  frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
  frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
  window.move(frame.topLeft());
}

void ScreenFlow::setWorkArea(const QRect &area) {
  m_workArea = area;
  fitAll();
}

void ScreenFlow::fitAll() {
  for (auto &s : m_screens)
    if (s) fit(*s, false);
}

void ScreenFlow::stepZoom(int direction) { setZoom(direction == 0 ? 1.0 : nextZoomStep(m_zoom, direction)); }

void ScreenFlow::setZoom(double zoom) {
  if (m_ended) return;
  // By now the window manager has framed the screen shown: the step fits with its real frame.
  if (const ScreenWindow *shown = current()) learnFrame(*shown);
  m_zoom = zoom;
  // Never beyond what the screen shown can be drawn at: a step that would not fit stops there.
  if (const ScreenWindow *shown = current()) {
    const QRect area = workArea(*shown);
    if (!area.isEmpty())
      m_zoom = std::max(std::min(zoom, 1.0), fittingZoom(shown->layoutSize(), m_frame, area.size(), zoom));
  }
  fitAll();
}

void ScreenFlow::request(Screen from, Intent intent, std::optional<ThreeQuadrantScreen> code) {
  if (m_ended || m_current != from) return;
  const auto row = std::find_if(kMoves.begin(), kMoves.end(),
                                [&](const Move &m) { return m.from == from && m.intent == intent && m.code == code; });
  if (row == kMoves.end()) return;
  if (row->asksBack && !confirmGoBack(screen(from))) return;
  if (row->to)
    switchScreen(from, *row->to);
  else
    endProgram();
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
  if (ScreenWindow *leaving = current(); leaving && m_current != to) {
    // The window system has framed the screen shown so far by now: later screens fit with that frame.
    learnFrame(*leaving);
    leaving->hideAndRelease();
  }
  const bool firstShowing = !screen(to);
  ScreenWindow &next = build(to);
  if (m_ended) return; // a screen may end the program while it is built
  // Centred at its first showing, on the screen where the screen left was; later showings keep
  // wherever the student moved it.
  fit(next, firstShowing);
  m_current = to;
  next.show();
  if (m_onceShowing) std::exchange(m_onceShowing, {})();
  next.activateWindow();
  next.shownByFlow();
  emit screenShown(to);
}

bool ScreenFlow::confirmGoBack(QWidget *parent) {
  return !m_ended && showMessage(parent, Message::GoBack) == QMessageBox::Yes && !m_ended;
}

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
