#include "report/qt/ReportPrintService.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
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
#include "platform/MessageBox.h"
#include "platform/qt/ModalDialogs.h"
#include "report/ReportFamilies.h"
#include "report/ReportPreview.h"
#include "report/ReportPrinting.h"
#include "report/qt/ReportDialogs.h"

namespace {

LocalTime LocalTimeNow() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

void UseA4Portrait(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
}

}  // namespace

PrinterPageSink::PrinterPageSink(QPainter& painter, QPrinter& printer)
    : painter_(painter), printer_(printer) {}

Canvas& PrinterPageSink::BeginPage() {
  canvas_.Begin(&painter_, QPoint(0, 0));
  return canvas_;
}

void PrinterPageSink::HandOverPage() { canvas_.End(); }

void PrinterPageSink::NewPage() {
  printer_.newPage();
  ++pageNumber_;
}

int32_t PrinterPageSink::PrintableWidth() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
}

int32_t PrinterPageSink::PrintableHeight() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
}

int32_t PrinterPageSink::Resolution() const { return printer_.resolution(); }

LocalTime PrinterPageSink::Now() const { return LocalTimeNow(); }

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

QPrinter& ReportPrinter() {
  static std::unique_ptr<QPrinter> printer;
  if (!printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    UseA4Portrait(*printer);
  }
  return *printer;
}

namespace {

// Set when the printer set-up dialog has been accepted: it asked then
// whether to replace an existing output file, so the next print does not ask
// again.
bool setUpAskedAboutOutput = false;

}  // namespace

int32_t RunPrinterSetupDialog() {
  QPrintDialog dialog(&ReportPrinter(), OhoukokushoDlg);
  dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
  const bool accepted = RunModal(dialog) == QDialog::Accepted;
  if (accepted) setUpAskedAboutOutput = true;
  return accepted ? 1 : 0;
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

// Tells progress of the job and remembers whether it stopped the job.
class StopRecorder final : public PrintJobProgress {
 public:
  explicit StopRecorder(PrintJobProgress* progress) : progress_(progress) {}
  void FamilyBegins(int32_t index, int32_t count, int32_t kind) override {
    if (progress_) progress_->FamilyBegins(index, count, kind);
  }
  bool SheetPrinted(int32_t sheets) override {
    if (progress_ && !progress_->SheetPrinted(sheets)) stopped_ = true;
    return !stopped_;
  }
  bool Stopped() const { return stopped_; }

 private:
  PrintJobProgress* progress_;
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

void SayPrintingFailed(const std::string& reason = {}) {
  MessageBox(reason.empty() ? "印刷できませんでした。" : "印刷できませんでした。\n" + reason, "印刷", 16);
}

// The reason given when the PDF writer stopped before the end of its document.
const char* const kPdfUnfinished = "PDF の書き出しが最後まで終わりませんでした。";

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

int32_t PrintReportJob(QPrinter& printer, const std::vector<int32_t>& kinds, PrintJobProgress* progress) {
  if (std::none_of(kinds.begin(), kinds.end(), PrintsPages)) return 0;
  printer.setDocName(ReportDocumentTitle(kinds));
  // A file is written in memory and put in its place when the job is done.
  const QString target = printer.outputFileName();
  std::unique_ptr<MemoryFile> document;
  if (!target.isEmpty()) {
    // What would refuse the file is told before the job runs.
    std::string reason;
    if (!CanReplaceFile(target.toStdString(), &reason)) {
      SayPrintingFailed(reason);
      return 0;
    }
    document = std::make_unique<MemoryFile>();
    if (document->Error() != 0) {
      SayPrintingFailed(std::strerror(document->Error()));
      return 0;
    }
    printer.setOutputFileName(document->Name());
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    printer.setOutputFileName(target);
    SayPrintingFailed();
    return 0;
  }
  PrinterPageSink sink(painter, printer);
  StopRecorder watch(progress);
  PrintReportFamilies(sink, kinds, &watch);
  const bool ended = painter.end();
  printer.setOutputFileName(target);
  if (!ended) {
    SayPrintingFailed();
    return 0;
  }
  const int32_t sheets = sink.JobPageNumber();
  if (document && !watch.Stopped()) {
    std::vector<unsigned char> pdf;
    if (!document->Read(pdf) || !IsCompletePdf(pdf)) {
      SayPrintingFailed(kPdfUnfinished);
      return 0;
    }
    RestoreReportCharactersInPdf(pdf);
    // Written beside the file and renamed over it once it is whole on the
    // disk; a link there keeps pointing where it did, and the file it names
    // is replaced.
    std::string reason;
    if (!ReplaceFileSafely(target.toStdString(), pdf.data(), pdf.size(), std::string(), &reason)) {
      SayPrintingFailed(reason);
      return 0;
    }
  }
  return sheets;
}

int32_t PrintReportToPdf(const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  UseA4Portrait(printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  return PrintReportJob(printer, WholeReportKinds());
}

int32_t PrintProgressDelay = 500;

namespace {

// The progress dialog of a print job: hidden until the job has run for
// PrintProgressDelay, then the family being printed and the sheets done,
// with キャンセル to stop the job after the sheet being drawn.
class PrintProgressDialog final : public PrintJobProgress {
 public:
  explicit PrintProgressDialog(QWidget* parent)
      : dialog_(QString(), QStringLiteral("キャンセル"), 0, 1, parent) {
    dialog_.setObjectName(QStringLiteral("PrintProgress"));
    dialog_.setWindowTitle(QStringLiteral("印刷"));
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setMinimumDuration(PrintProgressDelay);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setMinimumWidth(320);
    clock_.start();
  }
  void FamilyBegins(int32_t index, int32_t count, int32_t kind) override {
    family_ = ReportFamilyCaption(kind);
    dialog_.setMaximum(count);
    dialog_.setValue(index);
    Show();
  }
  bool SheetPrinted(int32_t sheets) override {
    sheets_ = sheets;
    Show();
    return !dialog_.wasCanceled();
  }
  bool Cancelled() const { return dialog_.wasCanceled(); }
  void Close() { dialog_.close(); }

 private:
  void Show() {
    dialog_.setLabelText(QStringLiteral("印刷しています：%1\n印刷済み %2 ページ").arg(family_).arg(sheets_));
    if (!dialog_.isVisible() && clock_.elapsed() >= dialog_.minimumDuration()) dialog_.show();
    // The dialog keeps its window drawn and its キャンセル button alive.
    if (dialog_.isVisible()) QCoreApplication::processEvents();
  }

  QProgressDialog dialog_;
  QElapsedTimer clock_;
  QString family_;
  int32_t sheets_ = 0;
};

void ShowStatus(const QString& text) {
  if (MainFormPort* main = GetMainFormPort()) main->ShowStatusText(text);
}

}  // namespace

int32_t RunPrintCommand(const std::vector<int32_t>& kinds, QWidget* parent) {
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
  const int32_t sheets = PrintReportJob(printer, kinds, &progress);
  const bool cancelled = progress.Cancelled();
  progress.Close();
  const QString place = target.isEmpty() ? printer.printerName() : QDir::toNativeSeparators(target);
  if (cancelled)
    ShowStatus(target.isEmpty() ? QStringLiteral("印刷を中止しました（%1 ページを送りました）。").arg(sheets)
                                : QStringLiteral("印刷を中止しました。%1 は書き出していません。").arg(place));
  else if (sheets > 0)
    ShowStatus(target.isEmpty()
                   ? QStringLiteral("報告書を %1 に印刷しました（%2 ページ）。").arg(place).arg(sheets)
                   : QStringLiteral("報告書を %1 に書き出しました（%2 ページ）。").arg(place).arg(sheets));
  else
    ShowStatus(QString());  // nothing printed: no earlier job's line stays as if it told of this one
  return sheets;
}
