#include "ui/help_window.h"

#include "content/help_texts.h"
#include "content/screen_texts.h"
#include "ui/look.h"
#include "ui/zoom.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zelmora::ui {

namespace {
/// Keys are Latin names read left to right inside an Arabic line: isolated, so that "Ctrl+Shift+S"
/// keeps its order and the Arabic around it keeps its own.
QString isolatedLeftToRight(std::string_view keys) {
  return QChar(0x2066) + toQString(keys).toHtmlEscaped() + QChar(0x2069);
}

QString helpHtml() {
  QString html =
      QStringLiteral("<h2>%1</h2><h3>%2</h3><table cellpadding=\"4\" width=\"100%\">")
          .arg(toQString(content::kHelpTitle).toHtmlEscaped(), toQString(content::kHelpKeysHeading).toHtmlEscaped());
  // The keys in the Latin face: the Arabic one draws Latin digits raised and its comma turned.
  const QString latin = latinTextFont(arabicFont(14.25)).families().value(0);
  for (const content::HelpKey &key : content::kHelpKeys)
    html += QStringLiteral("<tr><td width=\"35%\"><b style=\"font-family: '%1'\">%2</b></td><td>%3</td></tr>")
                .arg(latin, isolatedLeftToRight(key.keys), toQString(key.action).toHtmlEscaped());
  html += QStringLiteral("</table>");
  for (const content::HelpSection &section : content::kHelpSections) {
    html += QStringLiteral("<h3>%1</h3>").arg(toQString(section.heading).toHtmlEscaped());
    for (std::string_view paragraph : section.paragraphs)
      html += QStringLiteral("<p>%1</p>").arg(toQString(paragraph).toHtmlEscaped());
  }
  return html;
}
} // namespace

HelpWindow::HelpWindow(QWidget *screen) : QDialog(screen ? screen->window() : nullptr) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(toQString(content::kProgramTitle) + QStringLiteral(" - ") + toQString(content::kHelpTitle));
  setLayoutDirection(Qt::RightToLeft);
  setAccessibleName(toQString(content::kHelpTitle));
  // The size and letters of the screens, at the zoom the screen below is drawn at.
  const double zoom = screen ? zoomOf(*screen) : 1.0;
  setFixedSize(zoomed(QSize(pixelsOfTwips(kClientWidthTwips), pixelsOfTwips(kClientHeightTwips)), zoom));
  QPalette p = colour::standardPalette();
  p.setColor(QPalette::Window, colour::kBackground);
  contrast::setPalette(*this, p);
  contrast::addSwitchKey(*this);

  auto *layout = new QVBoxLayout(this);
  const int margin = zoomed(12, zoom);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(margin);

  auto *text = new QTextBrowser(this);
  text->setObjectName(QStringLiteral("HelpText"));
  text->setFont(zoomed(arabicFont(14.25), zoom));
  text->setOpenLinks(false);
  text->setHtml(helpHtml());
  text->setAccessibleName(toQString(content::kHelpTitle));
  layout->addWidget(text);

  auto *close = new QPushButton(toQString(content::kHelpCloseButton), this);
  close->setObjectName(QStringLiteral("HelpClose"));
  close->setFont(zoomed(arabicFont(14.25), zoom));
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignLeft | Qt::AlignAbsolute);
  text->setFocus(Qt::OtherFocusReason);
}

QStringList HelpWindow::spokenParts() const {
  QStringList parts{toQString(content::kHelpTitle), toQString(content::kHelpKeysHeading)};
  for (const content::HelpKey &key : content::kHelpKeys)
    parts << toQString(key.keys) + QStringLiteral(": ") + toQString(key.action);
  for (const content::HelpSection &section : content::kHelpSections) {
    parts << toQString(section.heading);
    for (std::string_view paragraph : section.paragraphs) parts << toQString(paragraph);
  }
  return parts;
}

void HelpWindow::keyPressEvent(QKeyEvent *event) {
  // F1 closes what it opened, as Esc does.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void showHelp(QWidget *screen) {
  HelpWindow help(screen);
  if (screen && screen->window()->isVisible()) {
    // Over the middle of the screen it helps with.
    QRect frame(QPoint(), help.size());
    frame.moveCenter(screen->window()->geometry().center());
    help.move(frame.topLeft());
  }
  help.exec();
}

} // namespace zelmora::ui
