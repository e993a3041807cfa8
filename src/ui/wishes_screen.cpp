#include "ui/wishes_screen.h"

#include "content/catalogues.h"
#include "content/screen_texts.h"
#include "core/assessment.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelmora::ui {

namespace {
bool isEnter(const QKeyEvent *key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

QString wishText(const std::string &wish) { return QString::fromStdString(wish); }

/// Draws each wish with a little room above and below and a rule between two wishes, so that a
/// long wish wrapped over several lines still reads as one. The room and the rule are measured
/// in the list's font, so they grow with the zoom as the letters do.
class WishDelegate final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const QSize own = QStyledItemDelegate::sizeHint(option, index);
    return {own.width(), own.height() + 2 * padding(option)};
  }

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (index.row() == 0) return;
    // The rule runs along the top of every wish but the first: between two wishes.
    const qreal width = rule(option);
    const QRectF r(option.rect);
    painter->fillRect(QRectF(r.left(), r.top(), r.width(), width), option.palette.color(QPalette::Mid));
  }

private:
  static int padding(const QStyleOptionViewItem &option) { return std::max(2, option.fontMetrics.height() / 8); }
  static qreal rule(const QStyleOptionViewItem &option) {
    return std::max(1, static_cast<int>(std::lround(option.fontMetrics.height() / 32.0)));
  }
};

/// One heading, Label2(i): its place, its colour and point size.
struct Heading {
  TwipsRect place;
  const QColor &colour;
  qreal size;
};

/// Where the wishes screen puts each control, in twips.
struct Layout {
  std::array<Heading, 5> headings;
  TwipsRect entry, list, note, finalStage, back;
};
constexpr Layout kLayout{
    .headings = {{
        {{6600, 120, 4455, 735}, colour::kRed, 27.75},
        {{840, 960, 10815, 735}, colour::kPlum, 21.75},
        {{2880, 1440, 7695, 735}, colour::kNavy, 20.25},
        {{2880, 2040, 7695, 495}, colour::kDarkGreen, 20.25},
        {{8640, 3120, 2415, 735}, colour::kBlack, 14.25},
    }},
    .entry = {4920, 3120, 3735, 735},
    .list = {4920, 4080, 3735, 3630},
    .note = {3840, 7920, 4935, 375},
    .finalStage = {9240, 8160, 1215, 615},
    .back = {8760, 8880, 1695, 495},
};
static_assert(kLayout.headings.size() == content::kWishesHeadings.size(), "one place for every heading");
} // namespace

WishesScreen::WishesScreen(std::vector<std::string> &wishes) : ScreenWindow(Screen::Wishes), m_wishes(wishes) {
  introduce(toQString(content::kWishesHeadings[0]),
            spokenLines({content::kWishesHeadings[1], content::kWishesHeadings[2], content::kWishesHeadings[3]}));
  for (std::size_t i = 0; i < kLayout.headings.size(); ++i) {
    const Heading &h = kLayout.headings[i];
    // The narrow "press ENTER" label beside the entry box breaks its caption over two lines.
    new Cell(this, indexedName("Label2", i), toQString(content::kWishesHeadings[i]), twipsRect(h.place),
             {.font = arabicFont(h.size), .text = h.colour, .wrap = i == 4});
  }

  m_entry = new QLineEdit(this);
  m_entry->setObjectName(QStringLiteral("Text1"));
  m_entry->setGeometry(twipsRect(kLayout.entry));
  m_entry->setFont(typedTextFont(arabicFont(21.75)));
  m_entry->setLayoutDirection(Qt::RightToLeft);
  m_entry->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  m_entry->setAccessibleName(toQString(content::kSpokenWishEntry));
  m_entry->setAccessibleDescription(toQString(content::kWishesHeadings[4]));
  m_entry->installEventFilter(this);
  // A wish is kept whole however long it is pasted: the entry's own limit would cut it silently.
  m_entry->setMaxLength(std::numeric_limits<int>::max());

  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("List1"));
  m_list->setGeometry(twipsRect(kLayout.list));
  m_list->setFont(typedTextFont(arabicFont(21.75)));
  m_list->setLayoutDirection(Qt::RightToLeft);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  // A long wish wraps within the list, so that it can be read whole.
  m_list->setWordWrap(true);
  m_list->setTextElideMode(Qt::ElideNone);
  m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  m_list->setItemDelegate(new WishDelegate(m_list));
  m_list->setAccessibleName(toQString(content::kSpokenWishList));
  m_list->setAccessibleDescription(toQString(content::kSpokenWishListHint));
  m_list->installEventFilter(this);
  connect(m_list, &QListWidget::itemDoubleClicked, this, &WishesScreen::wishDoubleClicked);

  // The note and the two buttons use the window's default font, as every screen's buttons do.
  const QFont plain = defaultFont();
  new Cell(this, QStringLiteral("Label1"), toQString(content::kWishesNote), twipsRect(kLayout.note),
           {.font = plain,
            .text = colour::kRed,
            .background = colour::buttonFace(),
            .alignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter});

  auto *finalStage = new FaceButton(this, QStringLiteral("Command1"), toQString(content::kFinalStageButton),
                                    twipsRect(kLayout.finalStage), plain, colour::kFace);
  connect(finalStage, &QPushButton::clicked, this, &ScreenWindow::forwardRequested);

  auto *back = new FaceButton(this, QStringLiteral("Command3"), toQString(content::kSheetPreviousButton),
                              twipsRect(kLayout.back), plain, colour::kFace);
  connect(back, &QPushButton::clicked, this, &ScreenWindow::backRequested);

  // The entry box comes first, so the student can type as soon as the screen shows.
  ui::setTabOrder({m_entry, m_list, finalStage, back});

  showRecordWishes();
}

void WishesScreen::shownByFlow() {
  showRecordWishes();
  m_entry->setFocus(Qt::OtherFocusReason);
}

bool WishesScreen::eventFilter(QObject *watched, QEvent *event) {
  if (watched == m_list && event->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason) {
    // The keyboard arrives on a wish: the first, or the one it was on. Said once the list has the
    // focus, so that Down goes on to the second wish, and Delete asks about the wish just heard.
    if (!m_list->currentItem() && m_list->count() > 0) markCurrent(0);
    QMetaObject::invokeMethod(this, &WishesScreen::sayCurrentWish, Qt::QueuedConnection);
  }
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_entry && isEnter(key)) {
      // Consumed here: no character, no sound, and nothing else sees the key.
      key->accept();
      enterPressed();
      return true;
    }
    if (watched == m_list && key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      key->accept();
      // The selected wish, or else the one the keyboard is on, which a screen reader names.
      const QList<QListWidgetItem *> selected = m_list->selectedItems();
      QListWidgetItem *wish = selected.isEmpty() ? m_list->currentItem() : selected.first();
      if (wish) askToDelete(wish);
      return true;
    }
  }
  return ScreenWindow::eventFilter(watched, event);
}

void WishesScreen::enterPressed() {
  appendWish(m_wishes, m_entry->text().toStdString());
  // The list shows the wish as the record keeps it: a text cut at the entry's length limit can
  // end in half an emoji, which the record's UTF-8 holds as a replacement character.
  m_list->addItem(wishText(m_wishes.back()));
  // The newest wish is seen at once, however full the list. Once the keys typed so far are
  // handled: scrolling lays the whole list out, which a thousand wishes in a row would repeat.
  if (!m_scrollPending) {
    m_scrollPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          m_scrollPending = false;
          m_list->scrollToBottom();
        },
        Qt::QueuedConnection);
  }
  m_entry->clear();
  say(toQString(content::kSpokenWishAdded) + wishText(m_wishes.back()));
}

void WishesScreen::wishDoubleClicked(QListWidgetItem *item) {
  // A double-click beside the entries (or on an empty list) names no wish: nothing to ask.
  if (item) askToDelete(item);
}

void WishesScreen::askToDelete(QListWidgetItem *item) {
  const int row = m_list->row(item);
  if (row < 0) return;
  if (showMessage(this, Message::DeleteWish, item->text()) != QMessageBox::Yes) return;
  if (!isVisible()) return; // the window was closed while the question was open
  removeWish(m_wishes, static_cast<std::size_t>(row));
  delete m_list->takeItem(row);
  // No wish stays selected; the keyboard stays at the same place in the list, on the wish that
  // moved up into it (or the new last one).
  m_list->clearSelection();
  if (m_list->count() > 0) markCurrent(std::min(row, m_list->count() - 1));
}

void WishesScreen::markCurrent(int row) {
  m_list->selectionModel()->setCurrentIndex(m_list->model()->index(row, 0), QItemSelectionModel::NoUpdate);
}

void WishesScreen::sayCurrentWish() {
  // The list reports the wish the keyboard is on as focused only when that wish changes; arriving
  // on the list, a screen reader would otherwise name the list and not the wish.
  const int row = m_list->currentRow();
  if (!m_list->hasFocus() || row < 0) return;
  QAccessibleEvent focus(m_list, QAccessible::Focus);
  focus.setChild(row);
  QAccessible::updateAccessibility(&focus);
}

void WishesScreen::showRecordWishes() {
  const auto &wishes = m_wishes;
  bool same = static_cast<std::size_t>(m_list->count()) == wishes.size();
  for (std::size_t i = 0; same && i < wishes.size(); ++i)
    same = m_list->item(static_cast<int>(i))->text() == wishText(wishes[i]);
  if (same) return;
  m_list->clear();
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(wishes.size()));
  for (const auto &wish : wishes) texts << wishText(wish);
  m_list->addItems(texts);
}

} // namespace zelmora::ui
