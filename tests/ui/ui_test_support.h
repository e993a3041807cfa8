#pragma once
// Helpers shared by the screen tests: finding controls by name, answering the real message
// boxes, and pressing through the flow.

#include "expected_boxes.h"

#include "ui/application.h"
#include "ui/result_sheet.h"
#include "ui/screen_flow.h"
#include "ui/screen_window.h"
#include "ui/widgets.h"
#include "ui/zoom.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <source_location>

namespace zelmora::test {

/// Whether this build runs under AddressSanitizer, which makes the program several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

/// What a message box looked like when it was answered.
struct SeenMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QMessageBox::StandardButtons buttons;
  Qt::LayoutDirection direction = Qt::LeftToRight;
  QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
  /// The buttons' captions, Yes before No.
  QStringList captions;
};

/// Answers the next modal message box with `answer` as soon as it is open, and records it.
/// Keep the returned object alive until the action that opens the box has returned.
class MessageAnswerer {
public:
  explicit MessageAnswerer(QMessageBox::StandardButton answer) : m_answer(answer) {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
  }
  /// The box answered, if one was.
  const std::optional<SeenMessage> &seen() const { return m_seen; }
  int count() const { return m_count; }
  /// What a screen reader was told the last box answered is called, and its description.
  const QString &spokenName() const { return m_spokenName; }
  const QString &spokenDescription() const { return m_spokenDescription; }

private:
  void poll() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) return;
    SeenMessage s;
    s.title = box->windowTitle();
    s.text = box->text();
    s.icon = box->icon();
    s.buttons = box->standardButtons();
    if (auto *d = box->defaultButton()) s.defaultButton = box->standardButton(d);
    s.direction = box->layoutDirection();
    if (auto *e = box->escapeButton()) s.escapeButton = box->standardButton(e);
    for (const auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok})
      if (QAbstractButton *button = box->button(b)) s.captions << button->text();
    m_seen = s;
    if (QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(box)) {
      m_spokenName = spoken->text(QAccessible::Name);
      m_spokenDescription = spoken->text(QAccessible::Description);
    }
    ++m_count;
    if (QAbstractButton *b = box->button(m_answer))
      b->click();
    else
      box->reject();
  }

  QMessageBox::StandardButton m_answer;
  ExpectBoxes m_expected;
  QTimer m_timer;
  std::optional<SeenMessage> m_seen;
  QString m_spokenName;
  QString m_spokenDescription;
  int m_count = 0;
};

/// Fails the test at the line that called the helper, then stops the test program: what is
/// missing is something the test must use, and going on would only dereference a null pointer.
/// Qt Test 6.4 cannot end just the current test function from a helper (an exception thrown
/// out of one is reported, then ends the program anyway), so the stop is a fatal message,
/// which Qt Test reports as a failure and which no event loop or catch in between can swallow.
[[noreturn]] inline void stop(const QString &what,
                              const std::source_location &where = std::source_location::current()) {
  QTest::qFail(qPrintable(what), where.file_name(), static_cast<int>(where.line()));
  qFatal("stopped: %s", qPrintable(what));
}

/// A control of a screen by its objectName, e.g. "Check3(4)". A missing control, or one of
/// another type, fails the test loudly, naming the control and the screen: it never returns null.
template <typename T = QWidget>
T *control(QWidget *screen, const QString &name, const std::source_location &where = std::source_location::current()) {
  if (!screen) stop(QStringLiteral("no screen to find control %1 on").arg(name), where);
  if (T *w = screen->findChild<T *>(name)) return w;
  const QObject *other = screen->findChild<QObject *>(name);
  stop(other ? QStringLiteral("control %1 on %2 is a %3, not a %4")
                   .arg(name, screen->objectName(), QLatin1String(other->metaObject()->className()),
                        QLatin1String(T::staticMetaObject.className()))
             : QStringLiteral("control %1 not found on %2").arg(name, screen->objectName()),
       where);
}

/// Clicks a button through the mouse, as the student does; no widget fails the test loudly.
inline void click(QWidget *w, const std::source_location &where = std::source_location::current()) {
  if (!w) stop(QStringLiteral("no widget to click"), where);
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

/// Makes every timer of `window` tick once now, stopped or not, as a tick already on its way
/// would: what a late tick does is seen without waiting for the clock.
inline void tickEveryTimer(QWidget *window) {
  for (QTimer *timer : window->findChildren<QTimer *>())
    if (!QMetaObject::invokeMethod(timer, "timeout")) stop(QStringLiteral("a timer that cannot tick"));
}

/// The screen reader's view of a widget.
inline QAccessibleInterface *accessible(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }

/// What a screen reader says a widget is called; empty when it has no accessible interface.
inline QString accessibleName(QWidget *w) {
  QAccessibleInterface *iface = w ? accessible(w) : nullptr;
  return iface ? iface->text(QAccessible::Name) : QString();
}

/// Whether `cell` is drawn at its stated size (at its zoom) wherever its text fits at that size:
/// a text is made smaller or narrower only where it must be, whatever its neighbours need.
inline bool keepsStatedSizeWhereItFits(ui::Cell *cell) {
  const QFont drawn = cell->font();
  const QFont stated = ui::zoomed(cell->statedFont(), cell->zoom());
  const bool fitsAsStated = cell->textFitsIn(stated);
  return !fitsAsStated || (drawn.pointSizeF() == stated.pointSizeF() && drawn.stretch() == stated.stretch());
}

/// Fails the test at once when a message box opens that no answerer waits for, naming its text,
/// and closes the box: left open, it would hold the test until its time limit ran out.
class UnexpectedBoxGuard final : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Show || boxesAwaited() > 0) return false;
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (!box || !box->isWindow()) return false;
    QTest::qFail(qPrintable(QStringLiteral("a message box no test waits for opened: \"%1\"").arg(box->text())),
                 __FILE__, __LINE__);
    // Closed once its own event loop runs: closing it while it shows would leave that loop waiting.
    QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
    return false;
  }
};

/// Sets the application up once per test program, as main does, and guards it against message
/// boxes no test waits for.
inline void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
  ui::setUpApplication(*app);
#ifdef ZELMORA_PREVIEW_MODULE_FILE
  ui::setPreviewModuleFiles({QStringLiteral(ZELMORA_PREVIEW_MODULE_FILE)});
#endif
  app->installEventFilter(new UnexpectedBoxGuard(app));
}

} // namespace zelmora::test
