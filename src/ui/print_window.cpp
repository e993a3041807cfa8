/*
 * Lists the print server's printers, each with its state, plus a last row for a PDF file, then
 * sends the rendered sheet to the chosen printer or writes it to the file, and reports what became
 * of it. The constructor builds the widgets, adds the file row and asks the server. serverSettled
 * rebuilds the printer rows above the file row, and choiceChanged enables the controls that fit
 * the current row. printPressed writes the file at once, or sets m_sending and sends. While
 * m_sending is set, reject, serverSettled and a second print are ignored until jobSettled clears
 * it. A sent or waiting job, or a written file, accepts the dialog; any other outcome asks the
 * server for a fresh list.
 */
#include "ui/print_window.h"

#include "content/screen_texts.h"
#include "ui/look.h"
#include "ui/messages.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>

namespace zelmora::ui {

namespace {

// A list row's printer name; the PDF file's row has none.
constexpr int kPrinterRole = Qt::UserRole;

// Maps each printer state to its caption; a value outside the three cases gives an empty string.
QString stateText(Printer::State state) {
  switch (state) {
  case Printer::State::Ready: return toQString(content::kPrinterReady);
  case Printer::State::Paused: return toQString(content::kPrinterPaused);
  case Printer::State::Refusing: return toQString(content::kPrinterRefusing);
  }
  return {};
}

/// A Qt dialog's captions without their shortcut letters: Qt's Arabic translation marks a letter
/// inside a word, and its underline cuts the word's joined letters apart.
void dropShortcutLetters(QWidget &dialog) {
  const auto plain = [](QString text) {
    // "&&" stands for a literal ampersand, so it is parked as \x01 before the single markers are
    // removed, then restored: "Save && &Close" becomes "Save \x01 &Close", then "Save \x01 Close",
    // then "Save & Close".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
  };
  // findChildren searches recursively, so nested labels and buttons are stripped too, but only
  // those that exist at the time of the call.
  for (QLabel *label : dialog.findChildren<QLabel *>()) label->setText(plain(label->text()));
  for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) button->setText(plain(button->text()));
}

} // namespace

PrintWindow::PrintWindow(PrintServer &server, std::function<QByteArray()> pdf, QWidget *parent)
    : QDialog(parent), m_server(server), m_pdf(std::move(pdf)) {
  setObjectName(QStringLiteral("PrintWindow"));
  setWindowTitle(toQString(content::kProgramTitle));
  setLayoutDirection(Qt::RightToLeft);
  contrast::setPalette(*this, colour::standardPalette());
  contrast::addSwitchKey(*this);
  if (parent) setFont(parent->window()->font());

  auto *where = new QLabel(toQString(content::kPrintWhere), this);
  where->setObjectName(QStringLiteral("PrintWhere"));
  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("Printers"));
  // The list is announced by the caption's own text, so the two cannot drift apart.
  m_list->setAccessibleName(where->text());
  where->setBuddy(m_list);
  m_status = new QLabel(this);
  m_status->setObjectName(QStringLiteral("PrintStatus"));
  m_status->setWordWrap(true);
  m_fileCaption = new QLabel(toQString(content::kPrintFileName), this);
  // The field opens on a dated file in the documents folder, so printing to a file needs no choice
  // at all.
  m_fileName = new QLineEdit(defaultFilePath(), this);
  m_fileName->setObjectName(QStringLiteral("FileName"));
  m_fileName->setAccessibleName(m_fileCaption->text());
  // A path reads from the left, whatever the window's direction.
  m_fileName->setLayoutDirection(Qt::LeftToRight);
  m_fileCaption->setBuddy(m_fileName);
  m_chooseFile = new QPushButton(toQString(content::kPrintChooseFile), this);
  m_chooseFile->setObjectName(QStringLiteral("ChooseFile"));
  m_print = new QPushButton(toQString(content::kPrintNow), this);
  m_print->setObjectName(QStringLiteral("PrintNow"));
  // Enter presses print, whichever row is current.
  m_print->setDefault(true);
  m_cancel = new QPushButton(toQString(content::kPrintCancel), this);
  m_cancel->setObjectName(QStringLiteral("CancelPrint"));

  auto *layout = new QGridLayout(this);
  layout->addWidget(where, 0, 0, 1, 3);
  layout->addWidget(m_list, 1, 0, 1, 3);
  layout->addWidget(m_status, 2, 0, 1, 3);
  layout->addWidget(m_fileCaption, 3, 0);
  layout->addWidget(m_fileName, 3, 1);
  layout->addWidget(m_chooseFile, 3, 2);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_print);
  buttons->addWidget(m_cancel);
  layout->addLayout(buttons, 4, 0, 1, 3);
  // Only the path column stretches, so widening the window widens the file name field.
  layout->setColumnStretch(1, 1);
  // Called after every widget is in the layout, so sizeHint measures them all.
  fitCaptions();

  connect(m_list, &QListWidget::currentRowChanged, this, &PrintWindow::choiceChanged);
  // Activating a row (double-click or Enter) prints to it, just as the button does.
  connect(m_list, &QListWidget::itemActivated, this, &PrintWindow::printPressed);
  connect(m_print, &QPushButton::clicked, this, &PrintWindow::printPressed);
  // Cancel goes through the overridden reject, which refuses to close while a job is on its way.
  connect(m_cancel, &QPushButton::clicked, this, &PrintWindow::reject);
  connect(m_chooseFile, &QPushButton::clicked, this, &PrintWindow::chooseFilePressed);
  connect(&m_server, &PrintServer::settled, this, &PrintWindow::serverSettled);
  connect(&m_server, &PrintServer::jobSettled, this, &PrintWindow::jobSettled);

  // The printers as they are now: one deleted or paused since the preview opened is not offered
  // as it was.
  auto *file = new QListWidgetItem(toQString(content::kPrintPdfFile), m_list);
  // An empty printer name is what marks the file row in choiceChanged and printPressed.
  file->setData(kPrinterRole, QString());
  m_status->setText(toQString(content::kPrintAsking));
  // The file row is selected first, so the sheet can be saved before the server answers.
  m_list->setCurrentItem(file);
  m_server.ask();
  // If ask() returns with the server no longer Asking, the list is filled now rather than waiting
  // for settled. serverSettled rebuilds from scratch, so a second run from the signal is harmless.
  if (m_server.state() != PrintServer::State::Asking) serverSettled();
}

QString PrintWindow::defaultFilePath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Falls back to the home folder when the documents location is empty or does not exist.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(QStringLiteral("Zelmora-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
}

void PrintWindow::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  // A font change, such as the screen's zoom set later, re-measures the captions and the window.
  if (event->type() == QEvent::FontChange) fitCaptions();
}

void PrintWindow::fitCaptions() {
  // A one-line caption is measured short of its Arabic letters as drawn at some scales: it keeps
  // a letter's width to spare, and the window opens wide enough for a printer's name and state.
  for (QLabel *label : findChildren<QLabel *>())
    if (!label->wordWrap())
      label->setMinimumWidth(label->sizeHint().width() + 2 * label->fontMetrics().averageCharWidth());
  QSize wanted = sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 60, 0));
  if (const QScreen *on = screen()) wanted = wanted.boundedTo(on->availableGeometry().size() * 9 / 10);
  resize(wanted);
}

void PrintWindow::reject() {
  // The outcome of a job on its way is always told: the window waits for it.
  if (!m_sending) QDialog::reject();
}

void PrintWindow::serverSettled() {
  // During a job the list is disabled, and a settle is ignored so that the row being printed to is
  // not replaced.
  if (m_sending) return;
  // Printers before the file, as the server lists them; the file stays last.
  while (m_list->count() > 1) delete m_list->takeItem(0);
  const QList<Printer> &printers = m_server.printers();
  QListWidgetItem *chosen = nullptr;
  for (qsizetype i = 0; i < printers.size(); ++i) {
    const Printer &p = printers[i];
    QString text = p.name;
    if (p.isDefault) text += QStringLiteral(" (") + toQString(content::kPrinterDefault) + QLatin1Char(')');
    // A row reads as name, then " (default)" when it applies, then " - " and the state.
    text += QStringLiteral(" - ") + stateText(p.state);
    auto *item = new QListWidgetItem(text);
    item->setData(kPrinterRole, p.name);
    m_list->insertItem(static_cast<int>(i), item);
    if (p.isDefault) chosen = item;
  }
  // Without a default the student chooses: the sheet goes to no printer by a guess.
  m_list->setCurrentItem(chosen ? chosen : printers.isEmpty() ? m_list->item(m_list->count() - 1) : nullptr);
  switch (m_server.state()) {
  case PrintServer::State::Answered:
    // When printers were found, the status line is cleared.
    m_status->setText(printers.isEmpty() ? toQString(content::kPrintNoPrinters) : QString());
    break;
  case PrintServer::State::Absent: m_status->setText(toQString(content::kPrintServerAbsent)); break;
  case PrintServer::State::Silent:
    m_status->setText(toQString(content::kPrintServerSilent));
    // A silent server is also reported in a message box, not only in the status line.
    showMessage(this, Message::PrintServerSilent);
    break;
  case PrintServer::State::NotAsked:
  case PrintServer::State::Asking: break;
  }
  // Called directly, because setCurrentItem may leave the row number unchanged and then emit no
  // currentRowChanged.
  choiceChanged();
}

void PrintWindow::choiceChanged() {
  const QListWidgetItem *item = m_list->currentItem();
  // No current row means neither the file nor a printer is chosen.
  const bool toFile = item && item->data(kPrinterRole).toString().isEmpty();
  for (QWidget *w : {static_cast<QWidget *>(m_fileCaption), static_cast<QWidget *>(m_fileName),
                     static_cast<QWidget *>(m_chooseFile)})
    w->setEnabled(toFile && !m_sending);
  m_print->setEnabled(item && !m_sending);
}

void PrintWindow::setBusy(bool busy) {
  // The list and cancel are disabled here; choiceChanged then disables the file controls and
  // print.
  m_sending = busy;
  m_list->setEnabled(!busy);
  m_cancel->setEnabled(!busy);
  if (busy)
    setCursor(Qt::BusyCursor);
  else
    unsetCursor();
  choiceChanged();
}

void PrintWindow::printPressed() {
  const QListWidgetItem *item = m_list->currentItem();
  if (!item || m_sending) return;
  const QString printer = item->data(kPrinterRole).toString();
  // Writing the file is synchronous, so there is no busy state and no server involved.
  if (printer.isEmpty()) return writeFile();
  setBusy(true);
  m_status->setText(toQString(content::kPrintSending));
  // The sheet is rendered at the moment of sending; the outcome comes back through jobSettled.
  m_server.send(printer, m_pdf());
}

void PrintWindow::jobSettled(JobOutcome outcome, const QString &printer) {
  // Outcomes arriving when this window sent nothing are ignored.
  if (!m_sending) return;
  setBusy(false);
  m_status->clear();
  const auto told = [&](std::string_view text, bool done) {
    const QString said = toQString(text);
    // A text carrying %1 is given the printer's name; other texts are shown as they are.
    showSheetFate(this, said.contains(QStringLiteral("%1")) ? said.arg(printer) : said, done);
    // The outcome is shown before the dialog closes.
    if (done) accept();
  };
  switch (outcome) {
  // Only Sent and Waiting close the window; every other outcome leaves it open for another choice.
  case JobOutcome::Sent: return told(content::kPrintSent, true);
  case JobOutcome::Waiting: return told(content::kPrintWaiting, true);
  case JobOutcome::Refused: told(content::kPrintRefused, false); break;
  case JobOutcome::Gone: told(content::kPrintGone, false); break;
  case JobOutcome::Stopped: told(content::kPrintStopped, false); break;
  case JobOutcome::Silent: told(content::kPrintJobSilent, false); break;
  }
  // Not printed: the list afresh, for another choice.
  m_server.ask();
}

void PrintWindow::writeFile() {
  const QString path = m_fileName->text().trimmed();
  const QByteArray pdf = m_pdf();
  // Written whole or not at all: the file appears only once every byte is on the disk, and a
  // full disk or a missing folder leaves nothing behind.
  QSaveFile file(path);
  // Short-circuits: an empty path fails without opening anything, and a short write skips the
  // commit.
  const bool written =
      !path.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit();
  if (!written) {
    // Discards whatever was staged, so a failed attempt leaves no partial file.
    file.cancelWriting();
    showSheetFate(this, toQString(content::kPdfNotWritten).arg(QDir::toNativeSeparators(path)), false);
    return;
  }
  showSheetFate(this, toQString(content::kPdfWritten).arg(QDir::toNativeSeparators(path)), true);
  accept();
}

void PrintWindow::chooseFilePressed() {
  // The chooser opens at the path currently in the field.
  QFileDialog chooser(this, toQString(content::kProgramTitle), m_fileName->text());
  chooser.setObjectName(QStringLiteral("FileChooser"));
  // Qt's own dialog, not the platform's, so that its child widgets exist to be redirected,
  // recoloured and stripped of shortcut letters.
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  chooser.setAcceptMode(QFileDialog::AcceptSave);
  chooser.setNameFilter(toQString(content::kPrintPdfFile) + QStringLiteral(" (*.pdf)"));
  // A name typed without an extension gets ".pdf" added.
  chooser.setDefaultSuffix(QStringLiteral("pdf"));
  chooser.setLayoutDirection(Qt::RightToLeft);
  contrast::setPalette(chooser, colour::standardPalette());
  contrast::addSwitchKey(chooser);
  chooser.setFont(font());
  dropShortcutLetters(chooser);
  // Only an accepted choice with a selection replaces the field; cancelling leaves the path as it
  // was.
  if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
    m_fileName->setText(chooser.selectedFiles().constFirst());
}

} // namespace zelmora::ui
