#pragma once
// What every result screen shares: the summary it was reached with, the sheet it prints, and its
// footer (the hint line and its timer, the way on, the way back where there is one, and the
// print button).

#include "core/assessment.h"
#include "ui/result_sheet.h"
#include "ui/screen_window.h"

#include <QRect>

#include <chrono>
#include <optional>
#include <vector>

class QPushButton;
class QTimer;

namespace zelmora::ui {

class Cell;

/// Where a result screen's footer stands, in pixels at zoom 1.
struct FooterPlaces {
  QRect hint;
  QRect wayOn; // "Command3", to the considerations
  std::optional<QRect> back{}; // "Command4", on the summary only
  QRect print;
  /// The summary keeps its hint hidden and its print button disabled until the result is shown.
  bool waitsForResult = false;
};

/// Base of the summary and the three-quadrant screens.
class ResultScreen : public ScreenWindow {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ResultScreen)
public:
  /// The sheet the print button prints: the result as this screen shows it now.
  virtual ResultSheet printedSheet() const = 0;

protected:
  ResultScreen(Screen which, SummarySnapshot snapshot);

  /// Builds the footer, after the controls above it; gives back its buttons in Tab order, the
  /// way on first.
  std::vector<QWidget *> buildFooter(const FooterPlaces &places);
  /// Shows the hint line, changing its colour every `periodMs`, and lets the result be printed.
  void showHintAndPrint(std::chrono::milliseconds period);

  const SummarySnapshot &snapshot() const { return m_snapshot; }

private slots:
  void timerTick();

private:
  void printResult();

  SummarySnapshot m_snapshot;
  Cell *m_hint = nullptr;
  QTimer *m_hintTimer = nullptr;
  QPushButton *m_print = nullptr;
  bool m_waitsForResult = false;
};

} // namespace zelmora::ui
