#include "ui/screen_window.h"

#include "content/screen_texts.h"
#include "ui/look.h"
#include "ui/result_widgets.h"
#include "ui/widgets.h"
#include "ui/zoom.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace zelmora::ui {

namespace {
/// A screen as a screen reader sees it: a window of its own. Qt exposes a top-level QWidget as a
/// client area ("filler" on AT-SPI), which Orca neither introduces on arrival nor reads as a title.
class ScreenWindowAccessible final : public QAccessibleWidget {
public:
  explicit ScreenWindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(readingOrder().size()); }
  QAccessibleInterface *child(int index) const override {
    const std::vector<QWidget *> children = readingOrder();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface *child) const override {
    if (!child) return -1;
    const std::vector<QWidget *> children = readingOrder();
    const auto at = std::find(children.begin(), children.end(), qobject_cast<QWidget *>(child->object()));
    return at == children.end() ? -1 : static_cast<int>(at - children.begin());
  }

private:
  /// The controls a screen reader meets, in the order a sighted student reads them: row by row from
  /// the top, each row from the right. Decorative shapes are left out, and so is a control the
  /// screen keeps hidden until it has something to say. So is a grid cell with nothing in it: a
  /// screen reader's review would read thirty "empty" in a row, while the keyboard passes them by.
  std::vector<QWidget *> readingOrder() const {
    std::vector<QWidget *> children;
    for (QObject *object : widget()->children()) {
      auto *child = qobject_cast<QWidget *>(object);
      if (!child || child->isWindow() || child->isHidden() || qobject_cast<Shape *>(child)) continue;
      if (auto *cell = qobject_cast<ResultCell *>(child); cell && cell->text().trimmed().isEmpty()) continue;
      children.push_back(child);
    }
    // Rows by the middle of each control, in bands of a third of a typical row (10 pixels).
    const auto band = [](const QWidget *w) { return (w->y() + w->height() / 2) / 10; };
    // A control that lies on a group frame without being inside it (a sheet's row of boxes drawn
    // over its group's frame) is read with that group, after the frame's own.
    std::vector<QWidget *> frames;
    std::copy_if(children.begin(), children.end(), std::back_inserter(frames),
                 [](QWidget *w) { return qobject_cast<QGroupBox *>(w) != nullptr; });
    using Key = std::tuple<int, int, bool, int, int>;
    std::vector<std::pair<Key, QWidget *>> keyed;
    for (QWidget *w : children) {
      QWidget *holder = w;
      for (QWidget *frame : frames)
        if (frame != w && frame->geometry().contains(w->geometry().center())) holder = frame;
      keyed.push_back(
          {{band(holder), -(holder->x() + holder->width()), holder != w, band(w), -(w->x() + w->width())}, w});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) children[i] = keyed[i].second;
    return children;
  }
};

/// Says the look the switch key chose through the screen `window` is, or stands over (a message
/// box, the help, the print window).
void sayOnScreenUnder(QWidget &window, const QString &words) {
  for (QWidget *w = &window; w; w = w->parentWidget())
    if (auto *screen = qobject_cast<ScreenWindow *>(w)) {
      screen->say(words);
      return;
    }
}

QAccessibleInterface *screenWindowAccessible(const QString &className, QObject *object) {
  // Asked for every class of an object's ancestry, most derived first: the base is always asked.
  if (className == QLatin1String(SpokenNotice::staticMetaObject.className()))
    return new QAccessibleWidget(static_cast<SpokenNotice *>(object), QAccessible::Notification);
  if (className != QLatin1String(ScreenWindow::staticMetaObject.className())) return nullptr;
  auto *window = qobject_cast<ScreenWindow *>(object);
  return window ? new ScreenWindowAccessible(window) : nullptr;
}
} // namespace

ScreenWindow::ScreenWindow(Screen which) : QWidget(nullptr), m_which(which) {
  // Before the first accessible event of any screen, so that no screen is ever exposed otherwise;
  // and before any window's switch key is pressed, which is said through the screen.
  static const bool installed = [] {
    QAccessible::installFactory(screenWindowAccessible);
    contrast::announceSwitchesBy(sayOnScreenUnder);
    return true;
  }();
  Q_UNUSED(installed);
  // A fixed-size window: the title bar, its menu, minimise and close, and no maximise button
  // that would do nothing.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setObjectName(screenName(which));
  setWindowTitle(toQString(content::kProgramTitle));
  setLayoutDirection(Qt::RightToLeft);
  setFixedSize(pixelsOfTwips(kClientWidthTwips), pixelsOfTwips(kClientHeightTwips));
  QPalette p = colour::standardPalette();
  p.setColor(QPalette::Window, colour::kBackground);
  contrast::setPalette(*this, p);
  setAutoFillBackground(true);
  contrast::addSwitchKey(*this);
  addZoomKeys();
}

ScreenWindow::~ScreenWindow() = default;

namespace {
/// The zoom step a key asks for (+1, -1, or 0 for 100 %), or nothing. Ctrl with the plus however
/// a keyboard makes it (+ itself, = unshifted, Shift with = as '+'), the minus (or '_'), the 0 (or
/// ')' under Shift), and the keypad's plus, minus and 0 (Insert while Num Lock is off).
std::optional<int> zoomKeyDirection(const QKeyEvent &key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (modifiers != Qt::ControlModifier) return std::nullopt;
  switch (key.key()) {
  case Qt::Key_Plus:
  case Qt::Key_Equal: return 1;
  case Qt::Key_Minus:
  case Qt::Key_Underscore: return -1;
  case Qt::Key_0:
  case Qt::Key_ParenRight: return 0;
  case Qt::Key_Insert:
    if (key.modifiers() & Qt::KeypadModifier) return 0;
    return std::nullopt;
  default: return std::nullopt;
  }
}

/// Reads the zoom keys for every screen, in one place and before any shortcut or control: a
/// platform offers several readings of one key (Ctrl+Shift+= is also Ctrl++ and Ctrl+Shift++), and
/// two shortcut entries matching the same key would cancel each other out.
class ZoomKeys final : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    auto *screen = widget ? qobject_cast<ScreenWindow *>(widget->window()) : nullptr;
    // Not while a message box asks something: it is a window of its own, and modal.
    if (!screen || QApplication::activeModalWidget()) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const std::optional<int> direction = zoomKeyDirection(*key);
    if (!direction) return false;
    key->accept();
    // Claimed at the override, so no shortcut takes it; acted on at the press itself.
    if (event->type() == QEvent::KeyPress) emit screen->zoomRequested(*direction);
    return true;
  }
};
} // namespace

void ScreenWindow::addZoomKeys() {
  // One filter for the whole application: every key of every window passes it first.
  static const QString name = QStringLiteral("ZoomKeys");
  if (qApp->findChild<ZoomKeys *>(name, Qt::FindDirectChildrenOnly)) return;
  auto *keys = new ZoomKeys(qApp);
  keys->setObjectName(name);
  qApp->installEventFilter(keys);
}

void revealToScreenReader(QWidget *control) {
  // A screen reader keeps the states it read when it first met the control, hidden; as it shows,
  // Qt tells it of "showing" alone, never of "visible", and its review goes on skipping the
  // control. So the hidden one is gone for it, and the control shows under a new identity, which
  // the reader meets afresh, visible.
  if (!control->isHidden()) return; // shown already, and met as such
  if (QAccessibleInterface *hidden = QAccessible::queryAccessibleInterface(control)) {
    QAccessibleEvent gone(control, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(hidden));
  }
  control->show();
  QAccessibleEvent created(control, QAccessible::ObjectCreated);
  QAccessible::updateAccessibility(&created);
  QAccessibleEvent shown(control, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

void ScreenWindow::introduce(const QString &name, const QString &description) {
  setAccessibleName(name);
  setAccessibleDescription(description);
}

SpokenNotice::SpokenNotice(QWidget *screen) : QWidget(screen) {
  setObjectName(QStringLiteral("SpokenNotice"));
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void ScreenWindow::say(const QString &text) {
  if (!m_notice) m_notice = new SpokenNotice(this);
  m_notice->setAccessibleName(text);
  QAccessibleEvent shown(m_notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  emit said(text);
}

QSize ScreenWindow::layoutSize() const { return m_placesTaken ? m_layoutSize : minimumSize(); }

void ScreenWindow::takePlaces() {
  m_layoutSize = minimumSize();
  m_placesTaken = true;
  const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
  keepPlaces({children.begin(), children.end()});
}

void ScreenWindow::keepPlaces(std::vector<QWidget *> controls) {
  // The controls the screen placed: its own children, and the boxes inside its group frames.
  // Anything else (a list's scroll bars, a combo box's popup, an open message box) is laid out by
  // its owner.
  std::vector<QWidget *> pending = std::move(controls);
  while (!pending.empty()) {
    QWidget *w = pending.back();
    pending.pop_back();
    if (w->isWindow()) continue;
    m_placed.push_back({w, w->geometry(), w->font(), w->testAttribute(Qt::WA_SetFont)});
    if (qobject_cast<QGroupBox *>(w))
      for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) pending.push_back(child);
  }
}

void ScreenWindow::controlsAdded() {
  std::vector<QWidget *> added;
  for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() ||
        std::any_of(m_placed.begin(), m_placed.end(), [child](const Placed &p) { return p.widget == child; }))
      continue;
    added.push_back(child);
    // Shown with the window, as it would have been, unless the screen hid it on purpose.
    if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
  }
  if (!m_placesTaken) return; // still at zoom 1: a first zoom step takes every place
  const std::size_t first = m_placed.size();
  keepPlaces(std::move(added));
  if (m_zoom == 1) return;
  // The window's own font, zoomed from the application's as it stands now.
  setFont(zoomed(QApplication::font(), m_zoom));
  for (std::size_t i = first; i < m_placed.size(); ++i) {
    const Placed &p = m_placed[i];
    p.widget->setGeometry(zoomed(p.geometry, m_zoom));
    if (p.ownFont) p.widget->setFont(zoomed(p.font, m_zoom));
  }
}

void ScreenWindow::setZoom(double zoom) {
  if (zoom == m_zoom) return;
  if (!m_placesTaken) takePlaces();
  m_zoom = zoom;
  setFixedSize(zoomed(m_layoutSize, zoom));
  // Controls in the window's own font (the standard buttons, the sheets' boxes) take it zoomed.
  setFont(zoom == 1 ? QFont() : zoomed(QApplication::font(), zoom));
  for (const Placed &p : m_placed) {
    if (!p.widget) continue;
    p.widget->setGeometry(zoomed(p.geometry, zoom));
    if (p.ownFont) p.widget->setFont(zoomed(p.font, zoom));
  }
}

void ScreenWindow::hideAndRelease() {
  hide();
  // A hidden window would otherwise keep a full-size pixel buffer for the rest of the run;
  // with sixteen screens that is most of the program's memory.
  destroy(true, true);
}

void ScreenWindow::closeEvent(QCloseEvent *event) {
  event->accept();
  emit closed();
}

} // namespace zelmora::ui
