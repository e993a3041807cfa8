// The presentation layer on its own: where a message box puts its text.

#include <QPushButton> // before the support header, which needs it complete

#include "ui_test_support.h"

#include "ui/messages.h"

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace zelmora;

namespace {

/// Where the ink of a message box's first text line lies across its label, in pixels from each
/// edge, as drawn.
struct FirstLine {
  int fromLeft = -1;
  int fromRight = -1;
};

/// Opens the delete question for `wish` and reads its first line from the box's picture.
FirstLine firstLineOfDeleteQuestion(const QString &wish) {
  FirstLine found;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    QApplication::processEvents();
    const QImage picture = box->grab().toImage();
    for (const QLabel *label : box->findChildren<QLabel *>()) {
      if (label->text() != box->text()) continue;
      const QRect area = label->geometry();
      auto inked = [&](int x, int y) { return qGray(picture.pixel(area.left() + x, area.top() + y)) < 128; };
      int top = -1;
      for (int y = 0; y < area.height() && top < 0; ++y)
        for (int x = 0; x < area.width() && top < 0; ++x)
          if (inked(x, y)) top = y;
      if (top < 0) break;
      // Half a line down from the first ink, nothing of the second line has begun.
      const int bottom = std::min(area.height(), top + label->fontMetrics().lineSpacing() / 2);
      int left = area.width(), right = -1;
      for (int y = top; y < bottom; ++y)
        for (int x = 0; x < area.width(); ++x)
          if (inked(x, y)) {
            left = std::min(left, x);
            right = std::max(right, x);
          }
      found = {left, area.width() - 1 - right};
    }
    box->reject();
  });
  poll.start();
  ui::askDeleteWish(nullptr, wish);
  return found;
}

} // namespace

class TestWidgets final : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { test::setUpOnce(); }

  // The delete question reads left to right, yet its text stands at the right: a first line
  // shorter than the second ends at the label's right edge, not at its left.
  void aMessageTextStandsAtTheRight() {
    const FirstLine line = firstLineOfDeleteQuestion(
        QString::fromUtf8("طبيب\nطبيب أسنان في مستشفى المدينة الكبير ومعلم لغة عربية في مدرسة ثانوية"));
    QVERIFY2(line.fromLeft >= 0, "no text found in the box");
    QVERIFY2(line.fromLeft > 3 * line.fromRight + 40,
             qPrintable(QStringLiteral("first line %1 px from the left, %2 px from the right")
                            .arg(line.fromLeft)
                            .arg(line.fromRight)));
  }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
