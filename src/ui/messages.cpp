#include "ui/messages.h"

#include "content/help_texts.h"
#include "content/screen_texts.h"
#include "ui/look.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <string_view>
#include <utility>

namespace zelmora::ui {

namespace {
QMessageBox::StandardButton ask(QWidget *parent, const MessageKind &kind, const QString &text) {
  QMessageBox box(kind.icon, toQString(kind.title), text, kind.buttons, parent);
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

std::span<const MessageKind> messageKinds() {
  using Button = QMessageBox;
  using enum Screen;
  static const std::vector<Screen> kEveryScreen{Form1, Form2,  Form3,  Form4,  Form5,  Form6,  Form7,  Form8,
                                                Form9, Form10, Form11, Form12, Form13, Form14, Form15, Form16};
  // Titles: the window caption for the questions, the same with one trailing blank for the two
  // refusals.
  static const std::vector<MessageKind> kinds{
      {Message::GoBack,
       "back question",
       content::kGoBackQuestion,
       content::kProgramTitle,
       Button::Question,
       Button::Yes | Button::No,
       Button::Yes,
       true,
       false,
       {TestB, TestC, TestD, Subjects, Jobs, Wishes, Summary}},
      {Message::Incomplete,
       "refusal",
       content::kIncompleteMessage,
       content::kRefusalTitle,
       Button::Question,
       Button::Ok,
       Button::Ok,
       false,
       false,
       {TestA, TestB, TestC, TestD, Subjects, Jobs}},
      {Message::PickLimit,
       "pick limit",
       content::kLimitMessage,
       content::kRefusalTitle,
       Button::Information,
       Button::Ok,
       Button::Ok,
       false,
       false,
       {Subjects, Jobs}},
      {Message::DeleteWish,
       "delete question",
       content::kDeleteWishQuestion,
       content::kProgramTitle,
       Button::Question,
       Button::Yes | Button::No,
       Button::No,
       false,
       true,
       {Wishes}},
      {Message::PrintServerSilent,
       "print server",
       content::kPrintServerSilent,
       content::kProgramTitle,
       Button::Information,
       Button::Ok,
       Button::Ok,
       true,
       false,
       {Summary, ResultAbc, ResultAbd, ResultAcd, ResultBcd}},
      {Message::PreviewUnavailable,
       "preview unavailable",
       content::kPreviewUnavailable,
       content::kProgramTitle,
       Button::Warning,
       Button::Ok,
       Button::Ok,
       true,
       false,
       {Summary, ResultAbc, ResultAbd, ResultAcd, ResultBcd}},
      {Message::ReadAloudUnavailable, "read aloud unavailable", content::kReadAloudUnavailable, content::kProgramTitle,
       Button::Information, Button::Ok, Button::Ok, true, false, kEveryScreen},
      {Message::SheetFate,
       "sheet fate",
       {},
       content::kProgramTitle,
       Button::Information,
       Button::Ok,
       Button::Ok,
       true,
       true,
       {Summary, ResultAbc, ResultAbd, ResultAcd, ResultBcd}},
  };
  return kinds;
}

const MessageKind &messageKind(Message message) {
  const std::span<const MessageKind> kinds = messageKinds();
  const auto kind =
      std::find_if(kinds.begin(), kinds.end(), [message](const MessageKind &k) { return k.message == message; });
  // A box added to the enumeration but not to the list: stop where it is first asked for.
  if (kind == kinds.end()) qFatal("message %d has no row in messageKinds()", static_cast<int>(message));
  return *kind;
}

QMessageBox::StandardButton showMessage(QWidget *parent, Message message, const QString &detail) {
  const MessageKind &kind = messageKind(message);
  return ask(parent, kind, toQString(kind.text) + (kind.textGoesOn ? wishInQuestion(detail) : QString()));
}

void showSheetFate(QWidget *parent, const QString &text, bool done) {
  MessageKind kind = messageKind(Message::SheetFate);
  if (!done) kind.icon = QMessageBox::Warning;
  ask(parent, kind, text);
}

} // namespace zelmora::ui
