/*
 * Writes the program's visible state to standard output as one compact JSON line. A line is
 * written when the focus window changes, when the flow shows a screen, or when a key is released
 * in a window. A StateReport, parented to the flow, listens to both signals and filters every
 * application event. Each trigger calls write(), which reads the flow's current screen, zoom and
 * record, and the application's active, focused and modal widgets. Key releases are reported
 * through the event queue, so the line shows what the release did.
 */
#include "ui/state_report.h"

#include "core/assessment.h"
#include "ui/look.h"
#include "ui/screen_flow.h"
#include "ui/screen_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QWindow>

#include <cstdio>

namespace zelmora::ui {

namespace {

// Falls back to the class name when the object has no name, so an existing object is never written
// as empty; null gives an empty string.
QString nameOf(const QObject *object) {
  if (!object) return {};
  return object->objectName().isEmpty() ? QLatin1String(object->metaObject()->className()) : object->objectName();
}

class StateReport final : public QObject {
public:
  // Parented to the flow, so Qt deletes it with the flow and reportStateForTests need not keep the
  // pointer.
  explicit StateReport(ScreenFlow &flow) : QObject(&flow), m_flow(flow) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { write(QStringLiteral("active")); });
    connect(&flow, &ScreenFlow::screenShown, this, [this] { write(QStringLiteral("shown")); });
    qApp->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    // Once per key: as the window system hands it to a window, before it goes on to a control.
    if (event->type() == QEvent::KeyRelease && qobject_cast<QWindow *>(watched)) {
      const auto *key = static_cast<const QKeyEvent *>(event);
      // Auto-repeat releases are skipped, so holding a key down gives one line rather than many.
      if (!key->isAutoRepeat()) {
        const QString released = QStringLiteral("released %1").arg(key->nativeVirtualKey());
        // After the release has done what it does (Space clicks on release).
        QMetaObject::invokeMethod(
            this, [this, released] { write(released); }, Qt::QueuedConnection);
      }
    }
    // Never consumes an event: the report only watches, and no key behaves differently with it on.
    return false;
  }

private:
  void write(const QString &why) {
    QJsonObject state;
    state[QStringLiteral("why")] = why;
    ScreenWindow *screen = m_flow.current();
    state[QStringLiteral("screen")] = nameOf(screen);
    state[QStringLiteral("active")] = nameOf(QApplication::activeWindow());
    state[QStringLiteral("focus")] = nameOf(QApplication::focusWidget());
    state[QStringLiteral("zoom")] = m_flow.zoom();
    state[QStringLiteral("high")] = contrast::high();
    const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    state[QStringLiteral("message")] = box ? box->text() : QString();
    QJsonArray ticked;
    QJsonObject shown;
    if (screen) {
      // Searches recursively, so boxes inside group frames count too; each is written by its
      // object name.
      for (const QAbstractButton *b : screen->findChildren<QAbstractButton *>())
        if (b->isCheckable() && b->isChecked()) ticked.append(b->objectName());
      // A label missing from this screen is left out of "shown" rather than written as empty.
      for (const char *name : {"Label3", "Aa", "Bb", "Cc", "Dd", "TOTAL", "Mmax"})
        if (const auto *label = screen->findChild<QLabel *>(QLatin1String(name)))
          shown[QLatin1String(name)] = label->text();
    }
    state[QStringLiteral("ticked")] = ticked;
    state[QStringLiteral("shown")] = shown;
    QJsonArray wishes;
    for (const std::string &wish : m_flow.record().wishes) wishes.append(QString::fromStdString(wish));
    state[QStringLiteral("wishes")] = wishes;
    const QByteArray line = QJsonDocument(state).toJson(QJsonDocument::Compact);
    // Flushed after each line, so a test reading a pipe sees it at once rather than when the
    // buffer fills.
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }

  ScreenFlow &m_flow;
};

} // namespace

void reportStateForTests(ScreenFlow &flow) { new StateReport(flow); }

} // namespace zelmora::ui
