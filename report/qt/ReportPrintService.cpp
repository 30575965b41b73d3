#include "report/qt/ReportPrintService.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStatusBar>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>

#include "forms/Forms.h"
#include "forms/MainFormPort.h"
#include "model/FileState.h"
#include "platform/FileAccess.h"
#include "platform/FileErrorReason.h"
#include "platform/MessageBox.h"
#include "platform/qt/ModalDialogs.h"
#include "report/ReportFamilies.h"
#include "report/ReportPreview.h"
#include "report/ReportPrinting.h"
#include "report/qt/PrintSpooler.h"
#include "report/qt/ReportDialogs.h"

namespace {

LocalTime (*reportClock)() = nullptr;

LocalTime LocalTimeNow() {
  if (reportClock) return reportClock();
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

// The printer's PDF writer lives as long as the printer and keeps, from one
// document to the next, the transform, pen and brush the last painter of the
// previous job left it; a painter begun on it hands it only what changes
// from a new painter's start state. So a job would draw its first figures
// under the previous job's last transform (after the whole report, the page
// clear of page 1 moved by the place of the last text). The new painter's
// whole state goes to the writer before anything is drawn, as it does for a
// printer that has printed nothing.
void HandWholeStateToEngine(QPainter& painter) {
  if (QPaintEngine* engine = painter.paintEngine()) engine->setDirty(QPaintEngine::AllDirty);
}

}  // namespace

void SetReportClock(LocalTime (*clock)()) { reportClock = clock; }

void UseA4Portrait(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
}

PrinterPageSink::PrinterPageSink(QPainter& painter, QPrinter& printer, QPageRanges pages)
    : painter_(painter), printer_(printer), pages_(std::move(pages)) {}

Canvas& PrinterPageSink::BeginPage() {
  drawing_ = !failed_ && (pages_.isEmpty() || pages_.contains(pageNumber_));
  if (drawing_) {
    if (!painter_.isActive()) {
      if (!painter_.begin(&printer_))
        failed_ = true;
      else
        HandWholeStateToEngine(painter_);
    } else if (printed_ > 0) {
      printer_.newPage();
    }
    drawing_ = !failed_;
  }
  if (!drawing_) return skipped_;
  canvas_.Begin(&painter_, QPoint(0, 0));
  return canvas_;
}

void PrinterPageSink::HandOverPage() {
  if (!drawing_) return;
  canvas_.End();
  ++printed_;
}

int32_t PrinterPageSink::PrintableWidth() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
}

int32_t PrinterPageSink::PrintableHeight() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
}

int32_t PrinterPageSink::Resolution() const { return printer_.resolution(); }

LocalTime PrinterPageSink::Now() const { return LocalTimeNow(); }

PreviewPageSink::PreviewPageSink(TPageImage* image, int32_t recordFrom)
    : image_(image), recordFrom_(recordFrom), page_(image ? &image->MeasuringCanvas() : &measure_) {}

Canvas& PreviewPageSink::BeginPage() {
  skipping_ = pages_ + 1 < recordFrom_;
  if (skipping_) return skipped_;
  page_.Clear();
  return page_;
}

void PreviewPageSink::HandOverPage() {
  ++pages_;
  if (skipping_) return;
  ++recorded_;
  if (image_) image_->SetPage(page_);
}

PreviewPaging DrawPreviewPageInto(TPageImage* image, int32_t kind) {
  const int32_t wanted = kind >= 0 && kind < ReportPageKindCount ? PreviewPage[kind] : 1;
  PreviewPageSink sink(image, wanted);
  PreviewPaging paging = DrawPreviewPage(kind, sink);
  if (sink.RecordedPageCount() == 0 && sink.PageCount() > 0) {
    // The family ended before the page asked for: its last page is shown.
    PreviewPageSink last(image, sink.PageCount());
    DrawReportPageKind(kind, last, PreviewPixelsPerMm, sink.PageCount());
  }
  return paging;
}

LocalTime PreviewPageSink::Now() const { return LocalTimeNow(); }

namespace {
// The program's printer, once made.
std::unique_ptr<QPrinter> reportPrinter;
}  // namespace

QPrinter& ReportPrinter() {
  if (!reportPrinter) {
    reportPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    UseA4Portrait(*reportPrinter);
  }
  return *reportPrinter;
}

QString ReportDocumentTitle(const std::vector<int32_t>& kinds) {
  QString project = QStringLiteral("無題");
  if (!CurrentFilePath.empty() && CurrentFilePath != UntitledFilePath) {
    const QString base = QFileInfo(QString::fromStdString(CurrentFilePath)).completeBaseName();
    if (!base.isEmpty()) project = base;
  }
  QStringList families;
  for (int32_t kind : kinds)
    if (PrintsPages(kind)) families << ReportFamilyCaption(kind);
  return QStringLiteral("%1 報告書（%2）").arg(project, families.join(QStringLiteral("、")));
}

int32_t RestoreReportCharactersInPdf(std::vector<unsigned char>& pdf) {
  // A text map lists ranges "<first> <last> <character>" (the characters of
  // a range counting up from it) or "<first> <last> [<character> ...]". A
  // glyph of its own in either form is mapped back; a counting range that
  // passes the dot is left alone.
  constexpr std::string_view Begin = "begincmap", End = "endcmap";
  constexpr std::string_view Shared = "<00B7>", Written = "<FF65>";
  const std::string_view text(reinterpret_cast<const char*>(pdf.data()), pdf.size());
  int32_t changed = 0;
  for (std::size_t at = text.find(Begin); at != std::string_view::npos; at = text.find(Begin, at)) {
    const std::size_t end = text.find(End, at);
    if (end == std::string_view::npos) break;
    for (std::size_t line = at; line < end;) {
      std::size_t next = text.find('\n', line);
      if (next == std::string_view::npos || next > end) next = end;
      const std::string_view row = text.substr(line, next - line);
      const std::size_t list = row.find('[');
      if (list != std::string_view::npos) {
        for (std::size_t dot = row.find(Shared, list); dot != std::string_view::npos;
             dot = row.find(Shared, dot + 1)) {
          std::memcpy(pdf.data() + line + dot, Written.data(), Written.size());
          ++changed;
        }
      } else if (const std::size_t last = 2 * Shared.size() + 2;
                 row.size() == last + Shared.size() &&
                 row.substr(0, Shared.size()) == row.substr(Shared.size() + 1, Shared.size()) &&
                 row.substr(last) == Shared) {
        std::memcpy(pdf.data() + line + last, Written.data(), Written.size());
        ++changed;
      }
      line = next + 1;
    }
    at = end;
  }
  return changed;
}

namespace {

// Tells progress of the job once a sheet of it is on paper (nothing before:
// a job may still fail to begin, or its range begin later), and remembers
// whether it stopped the job.
class StopRecorder final : public PrintJobProgress {
 public:
  StopRecorder(PrintJobProgress* progress, const PrinterPageSink& sink) : progress_(progress), sink_(sink) {}
  void FamilyBegins(int32_t index, int32_t count, int32_t kind) override {
    index_ = index;
    count_ = count;
    kind_ = kind;
    told_ = false;
  }
  bool SheetPrinted(int32_t) override {
    if (progress_ && sink_.SheetsPrinted() > 0) {
      if (!told_) progress_->FamilyBegins(index_, count_, kind_);
      told_ = true;
      if (!progress_->SheetPrinted(sink_.SheetsPrinted())) stopped_ = true;
    }
    return !stopped_;
  }
  bool Stopped() const { return stopped_; }

 private:
  PrintJobProgress* progress_;
  const PrinterPageSink& sink_;
  int32_t index_ = 0;
  int32_t count_ = 0;
  int32_t kind_ = 0;
  bool told_ = false;
  bool stopped_ = false;
};

// A file in memory that the printer writes a PDF into. Qt's PDF writer
// does not tell of a failed write, so it never writes to the disk: the
// document is checked whole in memory, and then written beside its place
// and put there by ReplaceFileSafely, which sees every failure with its
// reason.
class MemoryFile {
 public:
  MemoryFile() : fd_(::memfd_create("quilmora-report", MFD_CLOEXEC)), error_(fd_ < 0 ? errno : 0) {}
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  // 0, or the errno of the failure to make the file.
  int Error() const { return error_; }
  // The name under which the printer opens it.
  QString Name() const { return QStringLiteral("/proc/self/fd/%1").arg(fd_); }
  // Its bytes; false when they cannot all be read (fewer than its size).
  bool Read(std::vector<unsigned char>& out) const {
    struct stat st;
    if (::fstat(fd_, &st) != 0 || st.st_size < 0) return false;
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
  int error_;
};

// The reason given when the PDF writer stopped before the end of its document.
const char* const kPdfUnfinished = "PDF の書き出しが最後まで終わりませんでした。";

// The hold on an exchange with the spooler about what: the window shows
// that the job waits, with キャンセル, before the exchange begins (where the
// user may stop it already), and stays alive while it waits.
SpoolerWait WaitOnSpooler(PrintJobWindow* progress, const QString& what) {
  if (!progress) return SpoolerWait();
  SpoolerWait wait([progress, what] { return progress->WaitsForSpooler(what); });
  wait.KeepWaiting();
  wait.Heard();  // the spooler's silence counts from here
  return wait;
}

// Why the job sent is waiting: the job's own reason (held), then the
// printer's, each cause told once.
QString WaitingReason(const SpoolerJobAttributes& job, const SpoolerPrinterAttributes& printer) {
  const QString jobWaits = JobWaitingReason(job);
  const QString printerWaits = PrinterWaitingReason(printer);
  return printerWaits.contains(jobWaits) ? printerWaits : jobWaits + printerWaits;
}

// The spooler's answers once the job is queued: whether it holds the job,
// whether the printer prints it (a printer that takes jobs while it is
// stopped, out of paper or off line queues them without printing: the user
// expects paper); or why that is not known.
void AskWhatBecomesOfTheJob(PrintSpooler& spooler, const QString& queue, int32_t jobId,
                            PrintJobWindow* progress, PrintJobResult& result) {
  SpoolerWait wait =
      WaitOnSpooler(progress, QStringLiteral("プリンタ %1 の印刷の状態を問い合わせています。").arg(queue));
  const SpoolerJobAttributes job = wait.Ended() ? SpoolerJobAttributes() : spooler.AskJob(queue, jobId, wait);
  const SpoolerPrinterAttributes printer =
      wait.Ended() ? SpoolerPrinterAttributes() : spooler.AskPrinter(queue, wait);
  if (wait.Silent())
    result.unconfirmed =
        QStringLiteral("印刷の受付（CUPS）が応答しないため、印刷されるかは確かめられませんでした。");
  else if (wait.Stopped())
    result.unconfirmed = QStringLiteral("印刷されるかは確かめていません。");
  else
    result.waiting = WaitingReason(job, printer);
}

}  // namespace

bool IsCompletePdf(std::span<const unsigned char> pdf) {
  const std::string_view text(reinterpret_cast<const char*>(pdf.data()), pdf.size());
  if (!text.starts_with("%PDF-")) return false;
  // The document ends with "startxref", the place of the table, and "%%EOF".
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r' || text[end - 1] == ' ')) --end;
  constexpr std::string_view Eof = "%%EOF", StartXref = "startxref";
  if (!text.substr(0, end).ends_with(Eof)) return false;
  const std::size_t start = text.rfind(StartXref, end);
  if (start == std::string_view::npos) return false;
  const auto number = [&](std::size_t& at, std::size_t& value) {
    while (at < end && (text[at] == ' ' || text[at] == '\r' || text[at] == '\n')) ++at;
    const auto [next, error] = std::from_chars(text.data() + at, text.data() + end, value);
    if (error != std::errc() || next == text.data() + at) return false;
    at = static_cast<std::size_t>(next - text.data());
    return true;
  };
  std::size_t at = start + StartXref.size();
  std::size_t table = 0;
  if (!number(at, table) || text.substr(at).find_first_not_of(" \r\n") != end - Eof.size() - at ||
      table >= start || text.substr(table, 4) != "xref")
    return false;
  // Every object the table lists as in use starts where the table says.
  at = table + 4;
  for (;;) {
    while (at < start && (text[at] == ' ' || text[at] == '\r' || text[at] == '\n')) ++at;
    if (text.substr(at, 7) == "trailer") return true;
    std::size_t first = 0, count = 0;
    if (!number(at, first) || !number(at, count)) return false;
    while (at < start && (text[at] == ' ' || text[at] == '\r' || text[at] == '\n')) ++at;
    constexpr std::size_t EntryBytes = 20;
    if (count > (start - at) / EntryBytes) return false;
    for (std::size_t i = 0; i < count; ++i, at += EntryBytes) {
      const std::string_view entry = text.substr(at, EntryBytes);
      if (entry[17] != 'n') continue;
      std::size_t offset = 0, generation = 0;
      if (std::from_chars(entry.data(), entry.data() + 10, offset).ptr != entry.data() + 10 ||
          std::from_chars(entry.data() + 11, entry.data() + 16, generation).ptr != entry.data() + 16 ||
          offset >= table)
        return false;
      const std::string object = std::to_string(first + i) + " " + std::to_string(generation) + " obj";
      if (text.substr(offset, object.size()) != object) return false;
    }
  }
}

PrintJobResult PrintReport(QPrinter& printer, const std::vector<int32_t>& kinds, PrintJobWindow* progress) {
  PrintJobResult result;
  if (std::none_of(kinds.begin(), kinds.end(), PrintsPages)) return result;
  printer.setDocName(ReportDocumentTitle(kinds));
  const QString target = printer.outputFileName();
  PrintSpooler& spooler = ReportSpooler();
  const QString queue = target.isEmpty() ? spooler.PrinterOf(printer) : QString();
  result.toPrinter = target.isEmpty();
  result.place = target.isEmpty() ? queue : QDir::toNativeSeparators(target);
  const auto fail = [&](const QString& reason) {
    result.outcome = PrintOutcome::Failed;
    result.reason = reason;
    return result;
  };
  const auto cancelled = [&] {
    result.outcome = PrintOutcome::Cancelled;
    return result;
  };

  // What would refuse the job is told before it begins.
  if (!target.isEmpty()) {
    std::string reason;
    if (!CanReplaceFile(target.toStdString(), &reason)) return fail(QString::fromStdString(reason));
  } else if (queue.isEmpty()) {
    return fail(QStringLiteral(
        "使えるプリンタがありません。「プリンタの設定」でファイル（PDF）への出力を選べます。"));
  } else {
    SpoolerWait wait =
        WaitOnSpooler(progress, QStringLiteral("プリンタ %1 に問い合わせています。").arg(queue));
    const SpoolerPrinterAttributes attributes =
        wait.Ended() ? SpoolerPrinterAttributes() : spooler.AskPrinter(queue, wait);
    if (wait.Stopped()) return cancelled();
    if (wait.Silent()) return fail(PrinterRefusalText(queue, NotAnsweringCheck()));
    const QString refusal = PrinterRefusalText(queue, CheckOfPrinterAttributes(attributes));
    if (!refusal.isEmpty()) return fail(refusal);
  }

  // The document is written in memory; it goes to its file or to the
  // spooler only once it is whole.
  const MemoryFile document;
  if (document.Error() != 0) return fail(QString::fromStdString(FileErrorReason(document.Error())));
  const QPageRanges pages =
      printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
  printer.setOutputFileName(document.Name());
  QPainter painter;
  PrinterPageSink sink(painter, printer, pages);
  StopRecorder watch(progress, sink);
  PrintReportFamilies(sink, kinds, &watch);
  const bool ended = !painter.isActive() || painter.end();
  printer.setOutputFileName(target);
  result.sheets = sink.SheetsPrinted();
  if (sink.Failed() || !ended) return fail(QString());
  if (watch.Stopped()) return cancelled();
  if (result.sheets == 0)
    return fail(QStringLiteral("ページ %1 は報告書にありません（この印刷は %2 ページです）。")
                    .arg(pages.toString())
                    .arg(sink.JobPageNumber()));
  std::vector<unsigned char> pdf;
  if (!document.Read(pdf) || !IsCompletePdf(pdf)) return fail(QString::fromUtf8(kPdfUnfinished));
  RestoreReportCharactersInPdf(pdf);

  if (!target.isEmpty()) {
    // Written beside the file and renamed over it once it is whole on the
    // disk; a link there keeps pointing where it did, and the file it names
    // is replaced.
    std::string reason;
    if (!ReplaceFileSafely(target.toStdString(), pdf.data(), pdf.size(), std::string(), &reason))
      return fail(QString::fromStdString(reason));
    result.outcome = PrintOutcome::Written;
    return result;
  }
  const SpoolerOptions options = SpoolerOptionsOf(printer);
  SpoolerWait sending = WaitOnSpooler(
      progress, QStringLiteral("プリンタ %1 に送っています（%2 ページ）。").arg(queue).arg(result.sheets));
  const SpoolerSubmission job =
      sending.Ended() ? SpoolerSubmission() : spooler.Submit(queue, printer.docName(), pdf, options, sending);
  if (sending.Stopped()) return cancelled();
  if (sending.Silent()) return fail(PrinterRefusalText(queue, NotAnsweringCheck()));
  if (job.jobId <= 0) {
    // The spooler is asked again: what changed while the document was made
    // (the spooler stopped, the printer removed or set to take no jobs) is
    // told as before a job; the job's own answer where the printer still
    // takes jobs, or where the question finds no answer.
    SpoolerWait asking =
        WaitOnSpooler(progress, QStringLiteral("プリンタ %1 に問い合わせています。").arg(queue));
    const SpoolerPrinterAttributes attributes =
        asking.Ended() ? SpoolerPrinterAttributes() : spooler.AskPrinter(queue, asking);
    PrinterCheck check = CheckOfPrinterAttributes(attributes);
    if (asking.Ended() || check.verdict == PrinterCheck::Verdict::Accepts) check = CheckOfSubmission(job);
    return fail(PrinterRefusalText(queue, check));
  }
  result.outcome = PrintOutcome::Sent;
  AskWhatBecomesOfTheJob(spooler, queue, job.jobId, progress, result);
  return result;
}

void SayPrintingFailed(const QString& reason) {
  const QString text = reason.isEmpty() ? QStringLiteral("印刷できませんでした。")
                                        : QStringLiteral("印刷できませんでした。\n") + reason;
  MessageBox(text.toStdString(), "印刷", 16);
}

int32_t PrintProgressDelay = 500;

namespace {

// The progress dialog of a print job: none until the job has run for
// PrintProgressDelay (the job tells of its progress only once it has
// begun), then the family being printed and the sheets done, with
// キャンセル to stop the job after the sheet being drawn; at once where the
// job waits on the spooler, saying for what, with キャンセル to end the wait.
// The dialog is made only when it shows: a progress dialog that exists
// shows itself after its own delay, even over a message that the job was
// refused.
class PrintProgressDialog final : public PrintJobWindow {
 public:
  explicit PrintProgressDialog(QWidget* parent) : parent_(parent) { clock_.start(); }
  void FamilyBegins(int32_t index, int32_t count, int32_t kind) override {
    family_ = ReportFamilyCaption(kind);
    index_ = index;
    count_ = count;
    Show();
  }
  bool SheetPrinted(int32_t sheets) override {
    sheets_ = sheets;
    Show();
    return !Cancelled();
  }
  bool WaitsForSpooler(const QString& what) override {
    if (!dialog_) Make();
    if (dialog_->maximum() != 0) dialog_->setRange(0, 0);  // a bar that only says it waits
    if (dialog_->labelText() != what) dialog_->setLabelText(what);
    Keep();
    return !Cancelled();
  }
  bool Cancelled() const { return dialog_ && dialog_->wasCanceled(); }
  void Close() { dialog_.reset(); }

 private:
  void Make() {
    dialog_ = std::make_unique<QProgressDialog>(QString(), QStringLiteral("キャンセル"), 0, 1, parent_);
    dialog_->setObjectName(QStringLiteral("PrintProgress"));
    dialog_->setWindowTitle(QStringLiteral("印刷"));
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumWidth(320);
  }
  void Show() {
    if (!dialog_) {
      if (clock_.elapsed() < PrintProgressDelay) return;
      Make();
    }
    dialog_->setRange(0, count_);
    dialog_->setValue(index_);
    dialog_->setLabelText(QStringLiteral("印刷しています：%1\n印刷済み %2 ページ").arg(family_).arg(sheets_));
    Keep();
  }
  // The dialog keeps its window drawn and its キャンセル button alive.
  void Keep() {
    if (!dialog_->isVisible()) dialog_->show();
    QCoreApplication::processEvents();
  }

  QWidget* parent_;
  std::unique_ptr<QProgressDialog> dialog_;
  QElapsedTimer clock_;
  QString family_;
  int32_t index_ = 0;
  int32_t count_ = 1;
  int32_t sheets_ = 0;
};

void ShowStatus(const QString& text) {
  if (MainFormPort* main = GetMainFormPort()) main->ShowStatusText(text);
}

// Set when the printer set-up dialog has been accepted: it asked then
// whether to replace an existing output file, so the next print does not ask
// again.
bool setUpAskedAboutOutput = false;

// The printer last chosen in the set-up that Qt could not take (it writes
// into the file its field last showed instead): every print is refused
// until a set-up is accepted with a printer Qt takes, or a file.
QString lostPrinter;

// How the spooler met a question asked before Qt's own.
enum class SpoolerReply { Answered, Silent, Stopped };

// Qt's print support asks the spooler on the window's thread and waits a
// minute for each answer: a spooler that takes the connection and never
// answers would freeze the window for minutes while Qt makes the printer
// object, opens the set-up or takes the printer chosen in it. The spooler is
// asked first, as a job asks it: a window with キャンセル shows once the
// question has taken PrintProgressDelay, and a spooler silent for
// SpoolerSilenceLimit is given up. One that is not there answers at once.
SpoolerReply AskTheSpoolerFirst(QWidget* parent) {
  PrintProgressDialog progress(parent);
  QElapsedTimer clock;
  clock.start();
  SpoolerWait wait([&] {
    return clock.elapsed() < PrintProgressDelay ||
           progress.WaitsForSpooler(QStringLiteral("印刷の受付（CUPS）に問い合わせています。"));
  });
  ReportSpooler().AskAnything(wait);
  progress.Close();
  if (wait.Stopped()) return SpoolerReply::Stopped;
  return wait.Silent() ? SpoolerReply::Silent : SpoolerReply::Answered;
}

// The reason a silent spooler keeps what from being done.
QString SilentSpoolerText(const QString& what) {
  return QStringLiteral("印刷の受付（CUPS）が応答しないため、%1\n（%2）")
      .arg(what, NotAnsweringCheck().detail);
}

// The set-up's own check when its 印刷 is pressed, with two looks first.
// Qt's check of the output file opens the file to write it: on a pipe it
// waits for a reader, and the program hangs. The file is looked at first
// without opening it (as the job looks at it, CanReplaceFile): what the job
// would refuse (a pipe, a device, a link that loops, a folder, a read-only
// file...) is refused there, in Japanese, the dialog staying open. A
// printer chosen is taken by Qt through the spooler: a silent spooler is
// refused there the same way. The printer chosen goes to chosen. Where
// Qt's dialog is not built as expected, its own check stays.
void LookBeforeQtTakesTheSetUp(QPrintDialog& dialog, QString& chosen) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  auto* filename = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  if (!buttons || !filename || !printers ||
      !QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields())))
    return;
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, &chosen, filename, printers] {
    chosen.clear();
    std::string reason;
    if (filename->isEnabled() && !CanReplaceFile(filename->text().toStdString(), &reason)) {
      MessageBox(QStringLiteral("%1 には書き出せません。\n%2")
                     .arg(QDir::toNativeSeparators(filename->text()), QString::fromStdString(reason))
                     .toStdString(),
                 "印刷", MB_ICONEXCLAMATION);
      return;
    }
    if (!filename->isEnabled()) {
      const QString printer = printers->currentText();
      const SpoolerReply reply = AskTheSpoolerFirst(&dialog);
      if (reply == SpoolerReply::Stopped) return;
      if (reply == SpoolerReply::Silent) {
        MessageBox(
            SilentSpoolerText(QStringLiteral("プリンタ %1 を選べませんでした。").arg(printer)).toStdString(),
            "印刷", MB_ICONEXCLAMATION);
        return;
      }
      chosen = printer;
    }
    QMetaObject::invokeMethod(&dialog, "_q_checkFields");
  });
}

// The status line of a job's end.
QString StatusOfJob(const PrintJobResult& job) {
  switch (job.outcome) {
    case PrintOutcome::Nothing:
      return QString();
    case PrintOutcome::Written:
      return QStringLiteral("報告書を %1 に書き出しました（%2 ページ）。").arg(job.place).arg(job.sheets);
    case PrintOutcome::Sent:
      if (!job.unconfirmed.isEmpty())
        return QStringLiteral("報告書をプリンタ %1 に送りました（%2 ページ）。%3")
            .arg(job.place, QString::number(job.sheets), job.unconfirmed);
      if (!job.waiting.isEmpty())
        return QStringLiteral("報告書（%1 ページ）をプリンタ %2 に送りましたが、印刷を待っています。%3")
            .arg(QString::number(job.sheets), job.place, job.waiting);
      return QStringLiteral("報告書をプリンタ %1 に送りました（%2 ページ）。").arg(job.place).arg(job.sheets);
    case PrintOutcome::Cancelled:
      return job.toPrinter
                 ? QStringLiteral("印刷を中止しました。プリンタ %1 には何も送っていません。").arg(job.place)
                 : QStringLiteral("印刷を中止しました。%1 は書き出していません。").arg(job.place);
    case PrintOutcome::Failed: {
      QString reason = job.reason;
      reason.replace(QLatin1Char('\n'), QString());
      return QStringLiteral("印刷できませんでした。") + reason;
    }
  }
  return QString();
}

}  // namespace

int32_t RunPrinterSetupDialog() {
  // Qt lists the spooler's printers as it opens the set-up.
  const SpoolerReply reply = AskTheSpoolerFirst(OhoukokushoDlg);
  if (reply == SpoolerReply::Silent)
    MessageBox(SilentSpoolerText(QStringLiteral("プリンタの設定を開けませんでした。")).toStdString(), "印刷",
               MB_ICONEXCLAMATION);
  if (reply != SpoolerReply::Answered) return 0;
  QPrinter& printer = ReportPrinter();
  QPrintDialog dialog(&printer, OhoukokushoDlg);
  dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
  QString chosen;
  LookBeforeQtTakesTheSetUp(dialog, chosen);
  if (RunModal(dialog) != QDialog::Accepted) return 0;
  setUpAskedAboutOutput = true;
  lostPrinter.clear();
  if (!chosen.isEmpty() && printer.outputFormat() != QPrinter::NativeFormat) {
    // Qt could not take the printer chosen and turned to writing a file.
    lostPrinter = chosen;
    MessageBox(PrinterRefusalText(chosen, {PrinterCheck::Verdict::Unknown, {}}).toStdString(), "印刷",
               MB_ICONEXCLAMATION);
    return 0;
  }
  return 1;
}

int32_t RunPrintCommand(const std::vector<int32_t>& kinds, QWidget* parent) {
  // Refused before Qt is asked anything: a printer chosen that Qt could not
  // take, a spooler that keeps silent where Qt has yet to make the printer.
  QString refusal;
  if (!lostPrinter.isEmpty()) {
    refusal = PrinterRefusalText(lostPrinter, {PrinterCheck::Verdict::Unknown, {}});
  } else if (!reportPrinter) {
    const SpoolerReply reply = AskTheSpoolerFirst(parent);
    if (reply == SpoolerReply::Stopped) {
      ShowStatus(QStringLiteral("印刷を中止しました。"));
      return 0;
    }
    if (reply == SpoolerReply::Silent)
      refusal = SilentSpoolerText(QStringLiteral("印刷を始められませんでした。"));
  }
  if (!refusal.isEmpty()) {
    SayPrintingFailed(refusal);
    ShowStatus(QStringLiteral("印刷できませんでした。") + refusal.remove(QLatin1Char('\n')));
    return 0;
  }
  QPrinter& printer = ReportPrinter();
  const QString target = printer.outputFileName();
  const bool asked = setUpAskedAboutOutput;
  setUpAskedAboutOutput = false;
  if (!target.isEmpty() && !asked && QFileInfo::exists(target)) {
    const std::string question = QStringLiteral("%1 は既にあります。\n置き換えますか？")
                                     .arg(QDir::toNativeSeparators(target))
                                     .toStdString();
    if (MessageBox(question, "印刷", MB_YESNO | MB_ICONQUESTION) != IDYES) {
      ShowStatus(
          QStringLiteral("印刷を取りやめました。%1 はそのままです。").arg(QDir::toNativeSeparators(target)));
      return 0;
    }
  }
  PrintProgressDialog progress(parent);
  const PrintJobResult job = PrintReport(printer, kinds, &progress);
  // The progress is gone before a failure is told.
  progress.Close();
  if (job.outcome == PrintOutcome::Failed) SayPrintingFailed(job.reason);
  if (job.outcome == PrintOutcome::Written || job.outcome == PrintOutcome::Sent) {
    // The range chosen for this job; the next prints every page.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
  }
  ShowStatus(StatusOfJob(job));
  return job.outcome == PrintOutcome::Failed ? 0 : job.sheets;
}
