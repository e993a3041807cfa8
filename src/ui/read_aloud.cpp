#include "ui/read_aloud.h"

#include "content/help_texts.h"
#include "content/spoken.h"
#include "ui/help_window.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/screen_flow.h"
#include "ui/screen_window.h"
#include "ui/speaker.h"
#include "ui/statement_test_screen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>
#include <string_view>
#include <vector>

namespace zelmora::ui {

namespace {
/// The key a key event makes, with its modifiers; empty for a modifier pressed alone.
QKeySequence keyOf(const QKeyEvent &event) {
  switch (event.key()) {
  case Qt::Key_Shift:
  case Qt::Key_Control:
  case Qt::Key_Alt:
  case Qt::Key_Meta:
  case Qt::Key_AltGr:
  case Qt::Key_CapsLock:
  case Qt::Key_NumLock:
  case Qt::Key_unknown: return {};
  default: break;
  }
  // The keypad's arrows are the same keys to the student.
  return QKeySequence((event.keyCombination().keyboardModifiers() & ~Qt::KeypadModifier) | event.key());
}

/// A statement test's rating box: its row, counted from 1, from the name the screen gave it
/// ("Check3(4)" stands in the fifth row); 0 for any other control.
int ratingRow(const QWidget &control) {
  if (!qobject_cast<const StatementTestScreen *>(control.window())) return 0;
  static const QRegularExpression name(QStringLiteral("^Check[123]\\((\\d+)\\)$"));
  const QRegularExpressionMatch match = name.match(control.objectName());
  return match.hasMatch() ? match.captured(1).toInt() + 1 : 0;
}
} // namespace

namespace {
/// A fixed text without its layout's blanks, and the same read aloud.
struct Pronunciation {
  QString shown;
  QString spoken;
};

/// Every fixed text with a spoken form, the longest first: a text is looked for before any shorter
/// one inside it.
const std::vector<Pronunciation> &pronunciations() {
  static const std::vector<Pronunciation> all = [] {
    std::vector<Pronunciation> list;
    for (const content::SpokenText &text : content::spokenTexts()) {
      const QString shown = toQString(text.shown).simplified();
      if (shown.size() > 1) list.push_back({shown, toQString(text.spoken).simplified()});
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Pronunciation &a, const Pronunciation &b) { return a.shown.size() > b.shown.size(); });
    return list;
  }();
  return all;
}

/// Whether `at` lies between two words (or at an end) of `text`: a vowel mark belongs to its word.
bool wordEdge(const QString &text, qsizetype at) {
  return at <= 0 || at >= text.size() || !(text.at(at - 1).isLetterOrNumber() || text.at(at - 1).isMark()) ||
         !(text.at(at).isLetterOrNumber() || text.at(at).isMark());
}
} // namespace

QString pronounced(const QString &text) {
  const QByteArray utf8 = text.toUtf8();
  const std::string_view shown(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  if (const std::string_view spoken = content::spokenForm(shown); spoken != shown) return toQString(spoken);
  // A composed text (a box's value and meaning, a title and its total): each fixed text in it, as
  // a whole word or words, is read in its spoken form.
  QString out = text.simplified();
  for (const Pronunciation &p : pronunciations()) {
    for (qsizetype at = out.indexOf(p.shown); at >= 0; at = out.indexOf(p.shown, at)) {
      if (wordEdge(out, at) && wordEdge(out, at + p.shown.size())) {
        out.replace(at, p.shown.size(), p.spoken);
        at += p.spoken.size();
      } else {
        ++at;
      }
    }
  }
  return out;
}

ReadAloud::ReadAloud(ScreenFlow &flow, Speaker &speaker) : m_flow(flow), m_speaker(speaker) {
  qApp->installEventFilter(this);
  connect(&flow, &ScreenFlow::screenShown, this, &ReadAloud::screenShown);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
  connect(&speaker, &Speaker::unavailable, this, &ReadAloud::speakerUnavailable, Qt::QueuedConnection);
}

ReadAloud::~ReadAloud() { qApp->removeEventFilter(this); }

void ReadAloud::setOn(bool on) {
  if (on == m_on) return;
  m_on = on;
  m_speaker.stop();
  m_lastScreen = nullptr;
  m_lastWindow = nullptr;
  m_lastDescription.clear();
  if (!m_on) return;
  speak(toQString(content::kSpokenReadAloudOn));
  // The window in front, from its title, as if the student had just arrived.
  if (QWidget *focus = QApplication::focusWidget())
    focusChanged(focus);
  else if (ScreenWindow *shown = m_flow.current())
    introduce(shown);
}

bool ReadAloud::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::ShortcutOverride:
  case QEvent::KeyPress: {
    const auto *keyEvent = static_cast<const QKeyEvent *>(event);
    const QKeySequence key = keyOf(*keyEvent);
    if (key.isEmpty()) break;
    const bool own = key == kSwitchKey || key == kFasterKey || key == kSlowerKey || key == QKeySequence(Qt::Key_F1);
    // A key that moves or acts silences what was being said before it does anything: asked first
    // whether it is a shortcut's (which then acts without a key press), then as the key itself.
    if (!own && m_on) m_speaker.stop();
    if (own && event->type() == QEvent::KeyPress) {
      // F1 in the help window closes it: the window's own key.
      if (key == QKeySequence(Qt::Key_F1) && qobject_cast<HelpWindow *>(QApplication::activeModalWidget())) break;
      ownKey(key);
      return true;
    }
    if (own) event->accept(); // the key is ours, not a shortcut's
    break;
  }
  case QEvent::MouseButtonPress:
    if (m_on && qobject_cast<QWidget *>(watched)) m_speaker.stop();
    break;
  default: break;
  }
  return QObject::eventFilter(watched, event);
}

bool ReadAloud::ownKey(const QKeySequence &key) {
  if (key == kSwitchKey) {
    setOn(!m_on);
  } else if (key == kFasterKey || key == kSlowerKey) {
    stepRate(key == kFasterKey ? 1 : -1);
  } else if (key == QKeySequence(Qt::Key_F1)) {
    m_speaker.stop();
    QWidget *over = QApplication::activeModalWidget();
    if (!over) over = m_flow.current();
    showHelp(over);
  } else {
    return false;
  }
  return true;
}

void ReadAloud::stepRate(int direction) {
  if (!m_on) return;
  const double rate = std::clamp(m_rate + direction * kRateStep, -1.0, 1.0);
  m_speaker.stop();
  const bool atEnd = rate == m_rate;
  m_rate = rate;
  m_speaker.setRate(m_rate);
  if (atEnd)
    speak(toQString(direction > 0 ? content::kSpokenFastest : content::kSpokenSlowest));
  else
    speak(toQString(direction > 0 ? content::kSpokenFaster : content::kSpokenSlower));
}

void ReadAloud::speak(const QString &text) {
  const QString spoken = pronounced(text).simplified();
  if (m_on && !spoken.isEmpty()) m_speaker.enqueue(spoken);
}

void ReadAloud::speakLines(const QString &text) {
  for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) speak(line);
}

void ReadAloud::screenShown(Screen which) {
  ScreenWindow *screen = m_flow.screen(which);
  if (!screen) return;
  // A screen is connected once, however often it shows.
  connect(screen, &ScreenWindow::said, this, &ReadAloud::screenSaid, Qt::UniqueConnection);
  if (m_on) introduce(screen);
}

void ReadAloud::screenSaid(const QString &text) { speakLines(text); }

void ReadAloud::focusChanged(QWidget *now) {
  if (!m_on || !now) return;
  introduce(now->window());
  readControl(now);
}

void ReadAloud::introduce(QWidget *window) {
  if (auto *screen = qobject_cast<ScreenWindow *>(window)) {
    // Back from a box or the help to the screen it stood over: the screen is not read again.
    m_lastWindow = nullptr;
    if (window == m_lastScreen) return;
    m_lastScreen = window;
    m_lastDescription.clear();
    speak(screen->accessibleName());
    speakLines(screen->accessibleDescription());
    return;
  }
  if (window == m_lastWindow) return;
  m_lastWindow = window;
  m_lastDescription.clear();
  if (auto *box = qobject_cast<QMessageBox *>(window)) {
    speakLines(box->text());
  } else if (auto *help = qobject_cast<HelpWindow *>(window)) {
    for (const QString &part : help->spokenParts()) speak(part);
  }
}

void ReadAloud::readControl(QWidget *control) {
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
  if (!accessible) return;
  // The help's text was read with its window.
  if (qobject_cast<HelpWindow *>(control->window()) && !qobject_cast<QAbstractButton *>(control)) return;
  const QString description = accessible->text(QAccessible::Description).simplified();
  // A statement is read with its number once, as its row is reached; its three boxes share it.
  if (!description.isEmpty() && description != m_lastDescription) {
    if (const int row = ratingRow(*control); row > 0)
      speak(toQString(content::kSpokenStatementNumber) + QLatin1Char(' ') + QString::number(row));
    speakLines(description);
  }
  m_lastDescription = description;
  QString name = accessible->text(QAccessible::Name);
  if (accessible->state().checked) name += QStringLiteral("\u060C ") + toQString(content::kSpokenTicked);
  speak(name);
}

void ReadAloud::speakerUnavailable() {
  const bool wasOn = m_on;
  m_on = false;
  if (m_toldUnavailable || !wasOn) return;
  m_toldUnavailable = true;
  QWidget *over = QApplication::activeModalWidget();
  if (!over) over = m_flow.current();
  showMessage(over, Message::ReadAloudUnavailable);
}

} // namespace zelmora::ui
