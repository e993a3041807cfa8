// The floor every Zelmora measurement is compared with: a bare Qt Widgets program that opens
// one window of the same size with one bold Arabic label in the same font, and quits on its
// first paint.

#include "first_paint.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  // The same stand-ins, in the same order, as Zelmora's screens use for the missing face.
  QFont::insertSubstitutions(QStringLiteral("Arabic Transparent"),
                             {QStringLiteral("Noto Naskh Arabic UI"), QStringLiteral("Noto Sans Arabic UI"),
                              QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")});
  zelmora::bench::QuitOnFirstPaint quit(QStringLiteral("Baseline"));
  app.installEventFilter(&quit);

  QWidget window;
  window.setObjectName(QStringLiteral("Baseline"));
  window.setFixedSize(732, 633);
  window.setLayoutDirection(Qt::RightToLeft);
  QLabel label(QString::fromUtf8("اختبار A"), &window);
  QFont font(QStringLiteral("Arabic Transparent"));
  font.setPointSizeF(21.75);
  font.setBold(true);
  label.setFont(font);
  label.setGeometry(568, 16, 137, 33);
  window.show();
  return QApplication::exec();
}
