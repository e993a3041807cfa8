#include "ui/wishes_screen.h"

#include "content/catalogues.h"
#include "content/screen_texts.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/widgets.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace zelmora::ui {

namespace {
bool isEnter(const QKeyEvent *key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

QString wishText(const std::string &wish) { return QString::fromStdString(wish); }
} // namespace

WishesScreen::WishesScreen(ScreenFlow &flow) : ScreenWindow(flow, Screen::Form8) {
  const struct {
    int x, y, w, h;
    QColor colour;
    qreal size;
  } headings[5]{
      {6600, 120, 4455, 735, QColor(255, 0, 0), 27.75},  {840, 960, 10815, 735, QColor(64, 0, 64), 21.75},
      {2880, 1440, 7695, 735, QColor(0, 0, 128), 20.25}, {2880, 2040, 7695, 495, QColor(0, 64, 0), 20.25},
      {8640, 3120, 2415, 735, QColor(0, 0, 0), 14.25},
  };
  for (std::size_t i = 0; i < 5; ++i) {
    const auto &h = headings[i];
    // The narrow "press ENTER" label beside the entry box breaks its caption over two lines.
    new Cell(this, QStringLiteral("Label2(%1)").arg(i), qs(content::kWishesHeadings[i]), twipsRect(h.x, h.y, h.w, h.h),
             {.font = arabicFont(h.size), .text = h.colour, .wrap = i == 4});
  }

  m_text1 = new QLineEdit(this);
  m_text1->setObjectName(QStringLiteral("Text1"));
  m_text1->setGeometry(twipsRect(4920, 3120, 3735, 735));
  m_text1->setFont(arabicFont(21.75));
  m_text1->setLayoutDirection(Qt::RightToLeft);
  m_text1->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  m_text1->setAccessibleName(qs(content::kSpokenWishEntry));
  m_text1->setAccessibleDescription(qs(content::kWishesHeadings[4]));
  m_text1->installEventFilter(this);

  m_list1 = new QListWidget(this);
  m_list1->setObjectName(QStringLiteral("List1"));
  m_list1->setGeometry(twipsRect(4920, 4080, 3735, 3630));
  m_list1->setFont(arabicFont(21.75));
  m_list1->setLayoutDirection(Qt::RightToLeft);
  m_list1->setSelectionMode(QAbstractItemView::SingleSelection);
  // One line per wish, all of one height: a very long wish or a very long list stays quick.
  m_list1->setUniformItemSizes(true);
  m_list1->setWordWrap(false);
  m_list1->setTextElideMode(Qt::ElideNone);
  m_list1->setAccessibleName(qs(content::kSpokenWishList));
  m_list1->setAccessibleDescription(qs(content::kSpokenWishListHint));
  m_list1->installEventFilter(this);
  connect(m_list1, &QListWidget::itemDoubleClicked, this, &WishesScreen::list1DblClick);

  // The note and the two buttons use the window's default face: plain "MS Sans Serif" 8.25 pt.
  QFont plain = sansFont(8.25);
  plain.setBold(false);
  new Cell(this, QStringLiteral("Label1"), qs(content::kWishesNote), twipsRect(3840, 7920, 4935, 375),
           {.font = plain,
            .text = colour::kRed,
            .background = colour::buttonFace(),
            .alignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter});

  auto *finalStage = new FaceButton(this, QStringLiteral("Command1"), qs(content::kFinalStageButton),
                                    twipsRect(9240, 8160, 1215, 615), plain, colour::kFace);
  finalStage->setAccessibleName(qs(content::kFinalStageButton));
  connect(finalStage, &QPushButton::clicked, this, &WishesScreen::command1Click);

  auto *back = new FaceButton(this, QStringLiteral("Command3"), qs(content::kSheetPreviousButton),
                              twipsRect(8760, 8880, 1695, 495), plain, colour::kFace);
  back->setAccessibleName(qs(content::kSheetPreviousButton));
  connect(back, &QPushButton::clicked, this, &WishesScreen::command3Click);

  // The entry box comes first, so the student can type as soon as the screen shows.
  setTabOrder(m_text1, m_list1);
  setTabOrder(m_list1, finalStage);
  setTabOrder(finalStage, back);

  showRecordWishes();
}

void WishesScreen::shownByFlow() {
  showRecordWishes();
  m_text1->setFocus(Qt::OtherFocusReason);
}

bool WishesScreen::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_text1 && isEnter(key)) {
      // Consumed here: no character, no sound, and nothing else sees the key.
      key->accept();
      text1Enter();
      return true;
    }
    if (watched == m_list1 && key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      key->accept();
      const QList<QListWidgetItem *> selected = m_list1->selectedItems();
      if (!selected.isEmpty()) askToDelete(selected.first());
      return true;
    }
  }
  return ScreenWindow::eventFilter(watched, event);
}

void WishesScreen::text1Enter() {
  appendWish(flow().record(), m_text1->text().toStdString());
  // The list shows the wish as the record keeps it: a text cut at the entry's length limit can
  // end in half an emoji, which the record's UTF-8 holds as a replacement character.
  m_list1->addItem(wishText(flow().record().wishes.back()));
  m_text1->clear();
}

void WishesScreen::list1DblClick(QListWidgetItem *item) {
  // A double-click beside the entries (or on an empty list) names no wish: nothing to ask.
  if (item) askToDelete(item);
}

void WishesScreen::askToDelete(QListWidgetItem *item) {
  const int row = m_list1->row(item);
  if (row < 0) return;
  if (!askDeleteWish(this, item->text())) return;
  if (flow().hasEnded()) return; // the window was closed while the question was open
  removeWish(flow().record(), static_cast<std::size_t>(row));
  delete m_list1->takeItem(row);
  m_list1->clearSelection();
  m_list1->setCurrentItem(nullptr);
}

void WishesScreen::command1Click() { flow().switchScreen(Screen::Form8, Screen::Form7); }

void WishesScreen::command3Click() {
  if (flow().confirmGoBack(this)) flow().switchScreen(Screen::Form8, Screen::Form6);
}

void WishesScreen::showRecordWishes() {
  const auto &wishes = flow().record().wishes;
  bool same = static_cast<std::size_t>(m_list1->count()) == wishes.size();
  for (std::size_t i = 0; same && i < wishes.size(); ++i)
    same = m_list1->item(static_cast<int>(i))->text() == wishText(wishes[i]);
  if (same) return;
  m_list1->clear();
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(wishes.size()));
  for (const auto &wish : wishes) texts << wishText(wish);
  m_list1->addItems(texts);
}

} // namespace zelmora::ui
