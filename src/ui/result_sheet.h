#pragma once
// The printed result: a sheet the student takes to the school counsellor, since nothing of the
// run is kept once the wizard ends.

#include "core/assessment.h"
#include "core/result.h"

#include <QDate>
#include <QImage>
#include <QPageLayout>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;
class QWidget;

namespace zelmora::ui {

/// What a result sheet shows: the summary as taken, the list of the result (none for a code with
/// no list), the wishes and the day it is printed.
struct ResultSheet {
  SummarySnapshot snapshot;
  std::optional<RecommendationList> list;
  std::vector<std::string> wishes;
  QDate printedOn;
};

/// The sheet as text, right to left in the program's Arabic face: title and date, the summary
/// table with the screen's captions, the list's entries each once (or the notice of a code with
/// no list), the wishes one per line, and blank lines for the student's name and the
/// counsellor's remarks.
std::unique_ptr<QTextDocument> makeResultSheet(const ResultSheet &sheet);

/// The page the sheet is made for: A4 portrait.
QPageLayout resultSheetPageLayout();

/// Prints `document` (from makeResultSheet) on `device`, laid out for the device's page, page
/// after page.
void printResultSheet(QTextDocument &document, QPagedPaintDevice &device);

/// Page `page` of `document` as it prints on the sheet's page at `dotsPerInch`, on white.
QImage resultSheetPicture(QTextDocument &document, int dotsPerInch, int page = 0);

/// `document` (from makeResultSheet) printed as a PDF document, as a printer is sent it.
QByteArray resultSheetPdf(QTextDocument &document);

/// Opens the print preview of `sheet` over `parent`, modal. From there the student chooses a
/// printer, or a file to print to, in the program's print window; nothing is written or sent
/// without that choice, and the student is told what became of the sheet. The preview is Qt's,
/// in the preview module (src/print), loaded at the first preview; where it cannot be loaded the
/// student is told that printing is not available.
void previewResultSheet(QWidget *parent, const ResultSheet &sheet);

/// The files the preview module is looked for in, the first that loads taken: by default beside
/// the program, then in the program's library folder. Setting them makes the next preview load
/// the module again from there.
void setPreviewModuleFiles(const QStringList &files);

} // namespace zelmora::ui
