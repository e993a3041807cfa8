#pragma once
// The wishes screen Form8: the student types wished-for jobs into a list and may delete them.

#include "ui/screen_window.h"

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace zelmora::ui {

/// The wishes screen: Enter in the entry box appends a wish, a double-click (or Delete) removes one.
class WishesScreen final : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(WishesScreen)
public:
  explicit WishesScreen(std::vector<std::string> &wishes);

  void shownByFlow() override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
  void enterPressed();
  void wishDoubleClicked(QListWidgetItem *item);

private:
  void askToDelete(QListWidgetItem *item);
  /// Puts the keyboard on the wish at `row` without selecting it.
  void markCurrent(int row);
  /// Has a screen reader name the wish the keyboard is on, while the list has the focus.
  void sayCurrentWish();
  /// Shows the record's wishes in the list when the two differ (the record is the truth).
  void showRecordWishes();

  std::vector<std::string> &m_wishes;
  QLineEdit *m_entry = nullptr;
  QListWidget *m_list = nullptr;
  bool m_scrollPending = false; // the list is to be scrolled to its newest wish
};

} // namespace zelmora::ui
