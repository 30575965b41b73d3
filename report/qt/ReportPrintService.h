#pragma once
// The Qt side of printing and previewing report pages: the page sinks on a
// printer's painter and into the preview's recorded pages, the one printer of the program
// with its set-up dialog, and the print job.
#include <QPageRanges>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "rendering/CanvasCallList.h"
#include "rendering/qt/QtCanvas.h"
#include "report/ReportPage.h"
#include "report/ReportPreview.h"
#include "report/ReportPrinting.h"
#include "report/SkippedPageCanvas.h"

class FilePlace;
class QPrintDialog;
class QPrinter;
class QWidget;
class TPageImage;

// Draws each page straight on the sheet of the job whose painter it is given
// (one drawing unit to one printer dot), and only the sheets of pages (by
// their number in the job; all when empty): the others are paged through
// on a canvas that keeps nothing. A painter not yet active is begun on the
// printer at the first sheet to print, so a job whose range holds no sheet
// is never begun; one that cannot begin stops the job (Cancelled, Failed).
// Begun, it hands its whole state to the printer's PDF writer, which keeps
// what the previous job's painter left it: every job draws its pages as the
// first job on a new printer does.
class PrinterPageSink final : public PageSink {
 public:
  PrinterPageSink(QPainter& painter, QPrinter& printer, QPageRanges pages = {});
  Canvas& BeginPage() override;
  void HandOverPage() override;
  void NewPage() override { ++pageNumber_; }
  int32_t JobPageNumber() const override { return pageNumber_; }
  int32_t PrintableWidth() const override;
  int32_t PrintableHeight() const override;
  int32_t Resolution() const override;
  LocalTime Now() const override;
  bool Cancelled() const override { return failed_; }

  // The sheets put on paper so far.
  int32_t SheetsPrinted() const { return printed_; }
  // The painter could not begin the job.
  bool Failed() const { return failed_; }

 private:
  QPainter& painter_;
  QPrinter& printer_;
  QPageRanges pages_;
  QtCanvas canvas_;
  SkippedPageCanvas skipped_;
  int32_t pageNumber_ = 1;
  int32_t printed_ = 0;
  bool drawing_ = false;
  bool failed_ = false;
};

// Records each page as the calls that draw it and gives it to a preview
// image, which keeps the last one. Pages before recordFrom are only paged
// through: drawn on a canvas that keeps nothing. Texts are measured by the
// image's canvas, which draws them (without an image, by a canvas alike).
class PreviewPageSink final : public PageSink {
 public:
  explicit PreviewPageSink(TPageImage* image, int32_t recordFrom = 1);
  Canvas& BeginPage() override;
  void HandOverPage() override;
  void NewPage() override {}
  int32_t JobPageNumber() const override { return 1; }
  int32_t PrintableWidth() const override { return PagePictureWidth; }
  int32_t PrintableHeight() const override { return PagePictureHeight; }
  int32_t Resolution() const override { return 0; }
  LocalTime Now() const override;

  // The pages handed over so far, and those of them recorded.
  int32_t PageCount() const { return pages_; }
  int32_t RecordedPageCount() const { return recorded_; }

 private:
  TPageImage* image_;
  int32_t recordFrom_;
  QtCanvas measure_;
  CanvasCallList page_;
  SkippedPageCanvas skipped_;
  bool skipping_ = false;
  int32_t pages_ = 0;
  int32_t recorded_ = 0;
};

// Draws the page of kind that the preview shows into image and keeps the
// preview's books (DrawPreviewPage); only that page is recorded. A family
// with fewer pages than the one asked for shows its last page.
PreviewPaging DrawPreviewPageInto(TPageImage* image, int32_t kind);

// For the tests: the clock that the page headers of print jobs and previews
// read, in place of the local time; null gives the local time back.
void SetReportClock(LocalTime (*clock)());

// The paper of the report: A4, portrait.
void UseA4Portrait(QPrinter& printer);
// The program's printer (A4 portrait, high resolution), created on first use.
QPrinter& ReportPrinter();
// Runs the printer set-up dialog (PrinterSetupDialog1) on the report printer:
// 1 when the user accepted it, 0 when cancelled or refused. Accepting it with
// a file that exists asks there whether to replace it; an output that the
// job would refuse (a pipe, a device, a link that loops, a read-only
// file...) is refused there with the reason, without being opened; where
// the file accepted leads then (nothing, or which file) is noted for the
// next print. The spooler is asked first whether it answers, before the
// dialog opens, before Qt takes a printer chosen in its list or opens its
// プロパティ, and before the printer chosen is taken (Qt would wait on a
// silent spooler a minute for each of its questions): one silent past
// SpoolerSilenceLimit is refused with a message, and the dialog does not
// open, keeps the item its list had, opens no properties, or stays open. A
// printer chosen that Qt could not take (it would write a PDF file instead)
// is refused with a message, and so is every print until a set-up is
// accepted again. The dialog opens on what the set-up took last, or where
// the last job went: the file item with its file's name, or the printer
// (Qt's own opens on the spooler's default printer, having set the printer
// object to it: a dialog cancelled leaves the object as it was). A printer
// taken last that the dialog's list lacks (the spooler stopped, the printer
// removed) is told as it opens, in the words of the job's refusals
// (PrinterGoneText), and its 印刷 is refused the same way until the user
// picks an item of the list or a file.
int32_t RunPrinterSetupDialog();

// For the tests: called with the printer set-up as soon as Qt has built
// it, before the program looks for its parts (a test takes their names
// away, as another Qt may name them otherwise); null in the program.
extern void (*PrinterSetUpBuilt)(QPrintDialog& dialog);

// How a print job ended.
enum class PrintOutcome {
  Nothing,    // no family of the job has pages: nothing was begun
  Written,    // the PDF file is in its place
  Sent,       // the spooler queued the job for the printer
  Cancelled,  // stopped by the user: nothing was written or sent
  Failed,     // refused before it began, or failed: nothing was written or sent
};

// What a print job shows while it runs: its families and sheets
// (PrintJobProgress), and its exchanges with the spooler.
class PrintJobWindow : public PrintJobProgress {
 public:
  // The job waits on the spooler for what (a line for the user): called
  // before the exchange begins, when the window must show at once with
  // キャンセル, and again and again while it waits, to keep the window alive.
  // False once the user stopped the job.
  virtual bool WaitsForSpooler(const QString& what) = 0;
};

struct PrintJobResult {
  PrintOutcome outcome = PrintOutcome::Nothing;
  // The sheets written or sent (for a stopped job, those drawn before the stop).
  int32_t sheets = 0;
  // Where the job went: a printer's queue (else a file), and its name or path.
  bool toPrinter = false;
  QString place;
  // Failed: the reason told to the user (may be empty), and for a PDF its
  // file's path, which every refusal of a PDF names.
  QString reason;
  QString file;
  // Sent: why the job waits in the printer's queue instead of printing
  // (JobWaitingReason, PrinterWaitingReason); empty when the printer prints
  // it.
  QString waiting;
  // Sent: why what became of the job is not known (the spooler kept silent
  // when asked, or the user stopped the question); empty when it was told.
  QString unconfirmed;
};

// One print job of the families of kinds, in that order, on printer: into
// the PDF file it names, else to its printer through ReportSpooler(). Only
// the sheets of pageList (the set-up's page list), else of the page range
// set on printer, are printed, numbered as in the whole job, each once and
// in the job's order (the others are only paged through); a range without a
// sheet of the job prints nothing, and so does a list with a page past the
// job's end, and says so, naming those pages and the job's page count. The
// job's document carries ReportDocumentTitle. Where printer's page order is
// the last page first (the set-up's 逆順), the document holds the same
// sheets the other way round (ReversePdfPageOrder), for a file and a
// printer alike; the spooler is given no order of its own.
// What would refuse the job is asked before it begins, and refuses it with
// the reason: a PDF file that cannot be written (a folder that is read-only
// or missing, a read-only file), a printer object with no printer, a printer
// that the spooler cannot be asked about, does not know, or that takes no
// jobs. The document is then drawn in memory, and only one that the PDF
// writer finished (IsCompletePdf) is written beside its file, flushed to the
// disk and renamed over it (ReplaceFileSafely), or handed to the spooler,
// which must queue it as a job; the spooler is then asked whether it holds
// the job and whether the printer prints it or keeps it waiting, and why.
// Each exchange with the spooler begins once progress shows that it waits
// (WaitsForSpooler), and ends at once when the user stops the job there
// (Cancelled: nothing is queued) or when the spooler keeps silent for
// SpoolerSilenceLimit (Failed: not answering; once the job is queued, Sent
// with the state unconfirmed). A job stopped through progress, or one that
// fails at any point (a disk that fills up, a spooler that refuses the job),
// leaves the file that was there as it was and sends nothing. It tells the
// user nothing itself.
// The PDF goes where file leads: a place its caller found for the printer's
// file name (and asked the user about); through the folders found then, so
// that a link put at the name after that is replaced itself rather than
// followed. Without one (or for another name) the job finds where the name
// leads as it begins, and writes there: a caller that starts a job with no
// set-up to compare against (the tests, a PDF chosen elsewhere) asks what it
// means to ask first. A walk that stops short of the file (a folder missing,
// a link another user may have put in a shared folder) refuses the job.
PrintJobResult PrintReport(QPrinter& printer, const std::vector<int32_t>& kinds,
                           PrintJobWindow* progress = nullptr, const FilePlace* file = nullptr,
                           const QPageRanges& pageList = QPageRanges());

// Tells the user that a job failed: 「印刷できませんでした。」 and, below it,
// the reason where there is one, and the PDF's file where the job was one
// (PrintJobResult::file).
void SayPrintingFailed(const QString& reason, const QString& file = QString());

// Whether pdf is a whole document as the PDF writer ends one: its header,
// the cross-reference table that "startxref" names at its end before
// "%%EOF", and each object that the table lists in use where it says.
bool IsCompletePdf(std::span<const unsigned char> pdf);

// Puts the pages of pdf, a whole document (IsCompletePdf) of pages pages
// as the PDF writer makes one, in the reverse order: the same pages, each
// with what it holds, the last first. Only the order of the page tree's
// kids changes, byte for byte in place, so every object keeps its place.
// False, pdf left as it was, where the document is no such one.
bool ReversePdfPageOrder(std::vector<unsigned char>& pdf, int32_t pages);

// The document title of a job: the project's name (its file's name without
// the extension, 無題 while it has none) and the captions of the families,
// as "house 報告書（表紙、基礎）".
QString ReportDocumentTitle(const std::vector<int32_t>& kinds);

// The report writes the half-width middle dot "･" (U+FF65), which its fonts
// draw with the glyph of "·" (U+00B7); a PDF's text map names the lowest
// character of a glyph, so "剛心･偏心率" would be found in the file only as
// "剛心·偏心率". Maps such glyphs of the text maps in pdf back to U+FF65;
// returns how many entries it changed.
int32_t RestoreReportCharactersInPdf(std::vector<unsigned char>& pdf);

// How long a job runs before its progress dialog shows, in milliseconds.
extern int32_t PrintProgressDelay;

// The print command of the print dialog's buttons: refused at once after a
// set-up whose printer Qt could not take; where the printer object is yet
// to be made, the spooler is asked first as the set-up asks it. A PDF goes
// to the file the set-up accepted: where its path leads by now to anything
// else than the set-up found (a link or a file put there since, a link
// pointed elsewhere, the file replaced by another) it asks first, naming
// where the path leads; with no set-up before it (or after the print that
// followed one), a file there asks whether to replace it, a link naming
// where it leads. いいえ writes nothing and says so on the status bar. Once
// the job has begun and runs longer than PrintProgressDelay it shows a
// progress dialog with キャンセル (never for a PDF file refused before it
// begins), and a job for a printer shows it at once, before the spooler is
// asked anything; its end is told on the main window's status bar: the file
// written, the job sent to the printer (with its pages; for a job that the
// spooler holds or a printer keeps waiting, that it waits and why), the job
// stopped, or that it failed and why (for a PDF, naming its file). A
// failure is told once the progress dialog is gone. A page range or page
// list chosen in the printer set-up serves the one job that printed it; the
// next prints every page again. Returns the sheets printed.
int32_t RunPrintCommand(const std::vector<int32_t>& kinds, QWidget* parent);
