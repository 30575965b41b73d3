#pragma once
// The print spooler as a print job meets it: which printer a printer object
// prints on, whether the spooler knows that printer and takes jobs for it,
// and the handing over of the job's finished document. The program's
// spooler is CUPS; a test installs one of its own.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

class QPrinter;

// The job options given with a document, as name and value.
using SpoolerOptions = std::vector<std::pair<QByteArray, QByteArray>>;

// What the spooler said of a printer.
struct SpoolerPrinterAttributes {
  // The spooler answered at all; when not, error holds its reason, in its
  // own words, and status its status (an IPP status code; 0 when not told).
  bool reached = true;
  // It knows the printer.
  bool known = true;
  std::string error;
  int status = 0;
  // "printer-is-accepting-jobs": "true", "false", or empty when not told.
  std::string acceptingJobs;
  // "printer-state": "idle", "processing", "stopped", or empty when not told.
  std::string state;
  // "printer-state-message" and "printer-state-reasons" (keywords, comma-separated).
  std::string stateMessage;
  std::string stateReasons;
};

// Whether a job may go to a printer, and why not.
struct PrinterCheck {
  enum class Verdict { Accepts, Unreachable, Unknown, NotAccepting };
  Verdict verdict = Verdict::Accepts;
  // Why, for the user: the common causes in Japanese, the spooler's own
  // words for the rest; may be empty.
  QString detail;
};

// The decision on the spooler's answer: a printer takes jobs unless the
// spooler could not be asked, does not know it, or says it accepts none. A
// printer that is only stopped still takes jobs into its queue.
//
// An answer that is an error is judged by its status as a submission's is
// (CheckOfSubmission), an unknown status as a spooler not reached, told in
// the spooler's words. For a printer that takes no jobs the detail is the
// message its administrator gave, else that it is set to take none and what
// its state reasons tell (stopped, out of paper, a paper jam, no toner or
// ink, a cover open, off line).
PrinterCheck CheckOfPrinterAttributes(const SpoolerPrinterAttributes& attributes);

// The reason a job for printer is refused, for the user: empty for Accepts.
QString PrinterRefusalText(const QString& printer, const PrinterCheck& check);

// Why a printer that the spooler tells of this way keeps a job it took
// waiting in its queue instead of printing it, for the user, in the words of
// the refusals: the printer stopped (its state, or paused), and the state
// reasons that keep it from printing: off line or shut down whatever their
// level, out of paper, a paper jam, no toner or ink and a cover open as errors
// (as "-error" or without a level; a "-warning" or "-report" of them still
// prints). A stopped printer adds the message its administrator gave, in
// brackets. Empty for a printer that prints, and for an answer that tells
// nothing (the spooler not reached, the printer not known).
QString PrinterWaitingReason(const SpoolerPrinterAttributes& attributes);

// The outcome of handing a document over: the job's id, or 0 and the
// reason: the spooler's words and its status (an IPP status code; 0 when not
// told).
struct SpoolerSubmission {
  int32_t jobId = 0;
  QString error;
  int status = 0;
};

// Why the spooler did not queue a document, by its status: a printer it
// does not know, a spooler not reached (not running: libcups then tells
// only a system error such as "Bad file descriptor"), or else a printer that
// did not take the job, with the cause in Japanese where the status tells a
// common one (set to take no jobs, stopped, too busy, no right to print, a
// document too large or not one it prints) and the spooler's words for the
// rest.
PrinterCheck CheckOfSubmission(const SpoolerSubmission& submission);

class PrintSpooler {
 public:
  virtual ~PrintSpooler();
  // The printer that printer prints on: its name, empty when it has none
  // (a printer object without a file that no printer is chosen for).
  virtual QString PrinterOf(const QPrinter& printer) const;
  // Asks the spooler about printer.
  virtual SpoolerPrinterAttributes AskPrinter(const QString& printer) = 0;
  // Hands pdf over as one job with title and options; only a job the
  // spooler queued has an id.
  virtual SpoolerSubmission Submit(const QString& printer, const QString& title,
                                   std::span<const unsigned char> pdf, const SpoolerOptions& options) = 0;
};

// The spooler jobs go to: the one installed, else CUPS.
PrintSpooler& ReportSpooler();
// Installs spooler for the jobs that follow; nullptr brings CUPS back. For
// the tests: the program prints through CUPS.
void SetReportSpooler(PrintSpooler* spooler);

// The job options of what the user set on printer (its paper, copies,
// collation, sides, orientation and the printer's own options from the
// set-up's properties), as the spooler takes them.
SpoolerOptions SpoolerOptionsOf(QPrinter& printer);
