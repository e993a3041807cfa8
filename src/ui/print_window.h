#pragma once
// The program's own print window: where the result sheet goes, and what became of it.

#include "ui/print_server.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zelmora::ui {

/// Lists the printers the print server offers, each with its state, and a PDF file; sends the
/// sheet where the student chose and says what became of it. Asks the server through
/// `PrintServer` alone, so the screens never wait on it. Accepted once the sheet was taken by a
/// printer or written whole to a file; otherwise it stays open for another choice.
class PrintWindow final : public QDialog {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(PrintWindow)

public:
  /// `pdf` renders the sheet as a PDF document when it is to go somewhere.
  PrintWindow(PrintServer &server, std::function<QByteArray()> pdf, QWidget *parent);

  /// The path a PDF file is written to when nothing else is chosen.
  static QString defaultFilePath();

  void reject() override;

protected:
  void changeEvent(QEvent *event) override;

private:
  void fitCaptions();
  void serverSettled();
  void choiceChanged();
  void printPressed();
  void chooseFilePressed();
  void jobSettled(zelmora::ui::JobOutcome outcome, const QString &printer);
  void writeFile();
  void setBusy(bool busy);

  PrintServer &m_server;
  std::function<QByteArray()> m_pdf;
  QListWidget *m_list = nullptr;
  QLabel *m_status = nullptr;
  QLabel *m_fileCaption = nullptr;
  QLineEdit *m_fileName = nullptr;
  QPushButton *m_chooseFile = nullptr;
  QPushButton *m_print = nullptr;
  QPushButton *m_cancel = nullptr;
  bool m_sending = false;
};

} // namespace zelmora::ui
