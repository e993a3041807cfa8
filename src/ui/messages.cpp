#include "ui/messages.h"

#include "content/help_texts.h"
#include "content/screen_texts.h"
#include "ui/contrast.h"
#include "ui/look.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTextBoundaryFinder>

#include <string_view>
#include <utility>

namespace zelmora::ui {

namespace {
struct BoxKind {
  QString text;
  std::string_view title;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
  bool rightToLeftReading;
};

QMessageBox::StandardButton ask(QWidget *parent, const BoxKind &kind) {
  QMessageBox box(kind.icon, toQString(kind.title), kind.text, kind.buttons, parent);
  box.setObjectName(QStringLiteral("ZelmoraMessage"));
  box.setDefaultButton(kind.defaultButton);
  box.setEscapeButton(kind.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  // A box is a window of its own: it takes the program's colours and the zoom of its screen.
  contrast::setPalette(box, colour::standardPalette());
  // The look can be switched while the box asks, too.
  contrast::addSwitchKey(box);
  if (parent) box.setFont(parent->window()->font());
  // The answers in Arabic as the program words them, without a shortcut letter underlined under
  // Arabic letters; Enter and Escape answer as before.
  const std::pair<QMessageBox::StandardButton, std::string_view> captions[]{
      {QMessageBox::Yes, content::kBoxYes}, {QMessageBox::No, content::kBoxNo}, {QMessageBox::Ok, content::kBoxOk}};
  for (const auto &[which, caption] : captions)
    if (QAbstractButton *button = box.button(which)) button->setText(toQString(caption));
  // Right-to-left reading order only where the message asks for it. The text is right-aligned
  // in every box all the same: the box's label puts a plain text at its leading edge as the
  // text's own direction has it, and every message starts with an Arabic letter.
  box.setLayoutDirection(kind.rightToLeftReading ? Qt::RightToLeft : Qt::LeftToRight);
  // The text stands off the box's edge and its icon by half a line, at the box's zoom: Qt's
  // box sets it against its border.
  if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
    const int margin = QFontMetrics(box.font()).height() / 2;
    label->setContentsMargins(margin, 0, margin, 0);
  }
  // The text is the box's label, which the screen reader reads with the box: a description
  // repeating it would be heard twice.
  box.setAccessibleName(toQString(kind.title));
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

/// The wish as the delete question names it. A wish pasted in at great length would make a box
/// far taller than the screen, its buttons out of reach, and slow to open: a long one is named by
/// its beginning, cut between two whole characters.
QString wishInQuestion(const QString &wish) {
  constexpr qsizetype kLongest = 200;
  if (wish.size() <= kLongest) return wish;
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, wish);
  characters.setPosition(kLongest);
  if (!characters.isAtBoundary()) characters.toPreviousBoundary();
  return wish.left(characters.position()) + QChar(0x2026);
}
} // namespace

bool askGoBack(QWidget *parent) {
  return ask(parent, {toQString(content::kGoBackQuestion), content::kProgramTitle, QMessageBox::Question,
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, true}) == QMessageBox::Yes;
}

void showIncomplete(QWidget *parent) {
  ask(parent, {toQString(content::kIncompleteMessage), content::kRefusalTitle, QMessageBox::Question, QMessageBox::Ok,
               QMessageBox::Ok, false});
}

void showPickLimit(QWidget *parent) {
  ask(parent, {toQString(content::kLimitMessage), content::kRefusalTitle, QMessageBox::Information, QMessageBox::Ok,
               QMessageBox::Ok, false});
}

bool askDeleteWish(QWidget *parent, const QString &wish) {
  return ask(parent, {toQString(content::kDeleteWishQuestion) + wishInQuestion(wish), content::kProgramTitle,
                      QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, false}) ==
         QMessageBox::Yes;
}

void showPrintServerSilent(QWidget *parent) {
  ask(parent, {toQString(content::kPrintServerSilent), content::kProgramTitle, QMessageBox::Information,
               QMessageBox::Ok, QMessageBox::Ok, true});
}

void showReadAloudUnavailable(QWidget *parent) {
  ask(parent, {toQString(content::kReadAloudUnavailable), content::kProgramTitle, QMessageBox::Information,
               QMessageBox::Ok, QMessageBox::Ok, true});
}

void showSheetFate(QWidget *parent, const QString &text, bool done) {
  ask(parent, {text, content::kProgramTitle, done ? QMessageBox::Information : QMessageBox::Warning, QMessageBox::Ok,
               QMessageBox::Ok, true});
}

} // namespace zelmora::ui
