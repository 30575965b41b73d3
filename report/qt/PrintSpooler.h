#pragma once
// The print spooler as a print job meets it: which printer a printer object
// prints on, whether the spooler knows that printer and takes jobs for it,
// the handing over of the job's finished document and what the spooler then
// does with the job. The program's spooler is CUPS (PrintSpoolerCups.cpp); a
// test installs one of its own. Every exchange with the spooler is held by a
// SpoolerWait: the user's キャンセル ends it at once, and so does a spooler
// that keeps silent for SpoolerSilenceLimit. What the user is told of the
// spooler's answers is Japanese, never the spooler's own (English) words.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class QPrinter;

// How long the spooler may keep silent in one exchange (neither answering
// nor taking the document's bytes) before the job is refused as not
// answered, in milliseconds. A long document takes as long as it needs while
// the spooler keeps taking its bytes.
extern int32_t SpoolerSilenceLimit;

// The hold on one exchange with the spooler. The spooler's code asks
// KeepWaiting() each time it has waited a while (a tenth of a second or so)
// for the spooler, and calls Heard() whenever the spooler answered or took
// bytes; once KeepWaiting() says false the exchange ends at once and its
// answer counts for nothing (Ended()).
class SpoolerWait {
 public:
  // whileWaiting is called at each KeepWaiting() (it keeps the progress
  // window alive) and says false once the user stopped the job; empty, no
  // one stops it.
  explicit SpoolerWait(std::function<bool()> whileWaiting = {}, int32_t silenceLimitMs = SpoolerSilenceLimit);
  // False once the user stopped the job or the spooler has kept silent past
  // the limit, and from then on.
  bool KeepWaiting();
  void Heard();
  // The user stopped the exchange.
  bool Stopped() const { return stopped_; }
  // The spooler kept silent past the limit.
  bool Silent() const { return silent_; }
  bool Ended() const { return stopped_ || silent_; }

 private:
  std::function<bool()> whileWaiting_;
  std::chrono::milliseconds limit_;
  std::chrono::steady_clock::time_point heard_;
  bool stopped_ = false;
  bool silent_ = false;
};

// The job options given with a document, as name and value.
using SpoolerOptions = std::vector<std::pair<QByteArray, QByteArray>>;

// What the spooler said of a printer.
struct SpoolerPrinterAttributes {
  // The spooler answered at all; when not, status holds its status (an IPP
  // status code; 0 when not told).
  bool reached = true;
  // It knows the printer.
  bool known = true;
  int status = 0;
  // "printer-is-accepting-jobs": "true", "false", or empty when not told.
  std::string acceptingJobs;
  // "printer-state": "idle", "processing", "stopped", or empty when not told.
  std::string state;
  // "printer-state-message" and "printer-state-reasons" (keywords, comma-separated).
  std::string stateMessage;
  std::string stateReasons;
};

// What the spooler said of a job it queued.
struct SpoolerJobAttributes {
  // The spooler answered at all.
  bool reached = true;
  // "job-state": "pending", "pending-held", "processing",
  // "processing-stopped", "canceled", "aborted", "completed"; empty when not
  // told.
  std::string state;
  // "job-state-reasons" (keywords, comma-separated).
  std::string stateReasons;
};

// Whether a job may go to a printer, and why not.
struct PrinterCheck {
  enum class Verdict { Accepts, Unreachable, NotAnswering, Unknown, NotAccepting };
  Verdict verdict = Verdict::Accepts;
  // Why, for the user, in Japanese; may be empty.
  QString detail;
};

// The decision on the spooler's answer: a printer takes jobs unless the
// spooler could not be asked, does not know it, or says it accepts none. A
// printer that is only stopped still takes jobs into its queue.
//
// An answer that is an error is judged by its status as a submission's is
// (CheckOfSubmission), a status that tells no refusal as a spooler not
// reached. For a printer that takes no jobs the detail is the message its
// administrator gave (AdministratorsWords), else that it is set to take none
// and what its state reasons tell (stopped, out of paper, a paper jam, no
// toner or ink, a cover open, off line).
PrinterCheck CheckOfPrinterAttributes(const SpoolerPrinterAttributes& attributes);

// The reason a job for printer is refused, for the user: empty for Accepts.
QString PrinterRefusalText(const QString& printer, const PrinterCheck& check);

// Why printer, taken before, cannot be used now (the printer set-up's list
// lacks it), for the user, in the words of the refusals above: the spooler
// not reached or silent, with the detail, else the printer not found.
QString PrinterGoneText(const QString& printer, const PrinterCheck& check);

// The reason of a spooler that kept silent past the limit.
PrinterCheck NotAnsweringCheck();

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

// Why the spooler keeps a job it queued from printing, in the words of
// PrinterWaitingReason: held (until the user or the administrator releases
// it, till a time set, for a password or an account) or stopped. Empty for
// a job that prints (pending, processing, done) and an answer that tells
// nothing.
QString JobWaitingReason(const SpoolerJobAttributes& attributes);

// The printer's state message as far as the user is told it: the words of
// an administrator, who writes them in the user's language. The spooler's
// own messages and its backends' ("Paused", "Rejecting Jobs", "Unable to
// locate printer.") are English: a message without a character beyond ASCII
// is left out, and the words are trimmed.
QString AdministratorsWords(const std::string& message);

// The outcome of handing a document over: the job's id, or 0 and the
// spooler's status (an IPP status code; 0 when not told).
struct SpoolerSubmission {
  int32_t jobId = 0;
  int status = 0;
};

// Why the spooler did not queue a document, by its status: a printer it
// does not know, a spooler not reached (not running), a printer that did
// not take the job with the cause in Japanese: each status a print can meet
// (set to take no jobs, stopped, too many jobs, too busy, no right to print,
// a document too large or not one it prints, options it does not take, an
// account, ...), and for any other one sentence that names the status.
PrinterCheck CheckOfSubmission(const SpoolerSubmission& submission);

// The cause of a failed request by the spooler's status, for the user: a
// Japanese sentence for every status, naming the status's keyword where it
// is none a print meets; empty for 0 (no status told).
QString SpoolerStatusReason(int status);

class PrintSpooler {
 public:
  virtual ~PrintSpooler();
  // The printer that printer prints on: its name, empty when it has none
  // (a printer object without a file that no printer is chosen for).
  virtual QString PrinterOf(const QPrinter& printer) const;
  // Asks the spooler a question that any spooler answers (CUPS: its default
  // printer), for whether it answers at all: the wait tells whether it kept
  // silent. One that is not there is an answer given at once.
  virtual void AskAnything(SpoolerWait& wait);
  // Asks the spooler about printer.
  virtual SpoolerPrinterAttributes AskPrinter(const QString& printer, SpoolerWait& wait) = 0;
  // Hands pdf over as one job with title and options; only a job the
  // spooler queued has an id. One the wait ended leaves no job behind: the
  // spooler makes the job of the whole document only.
  virtual SpoolerSubmission Submit(const QString& printer, const QString& title,
                                   std::span<const unsigned char> pdf, const SpoolerOptions& options,
                                   SpoolerWait& wait) = 0;
  // Asks the spooler about the job of that id on printer.
  virtual SpoolerJobAttributes AskJob(const QString& printer, int32_t jobId, SpoolerWait& wait) = 0;
};

// The spooler jobs go to: the one installed, else CUPS.
PrintSpooler& ReportSpooler();
// Installs spooler for the jobs that follow; nullptr brings CUPS back. For
// the tests: the program prints through CUPS.
void SetReportSpooler(PrintSpooler* spooler);
// The program's spooler, CUPS.
PrintSpooler& CupsSpooler();

// The job options of what the user set on printer (its paper, copies,
// collation, sides, orientation and the printer's own options from the
// set-up's properties), as the spooler takes them.
SpoolerOptions SpoolerOptionsOf(QPrinter& printer);
