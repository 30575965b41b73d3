// The print job (declared in ReportPrintService.h): the document drawn in
// memory, checked whole, then written into its PDF file or handed to the
// spooler, and the job's own answers; the document's title and text maps.
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "model/FileState.h"
#include "platform/FileAccess.h"
#include "platform/FileErrorReason.h"
#include "platform/FilePlace.h"
#include "platform/MessageBox.h"
#include "report/ReportFamilies.h"
#include "report/ReportPrinting.h"
#include "report/qt/PrintSpooler.h"
#include "report/qt/ReportDialogs.h"
#include "report/qt/ReportPrintService.h"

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

// The largest earlier file at a PDF's name that a job writing in place keeps
// to put back (the whole report of the largest project is a few megabytes).
constexpr std::size_t kLargestPdfKept = std::size_t{64} << 20;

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

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Skips blanks and line ends of text from at.
std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\r' || text[at] == '\n')) ++at;
  return at;
}

// Reads the reference "number generation R" at text[at] (after blanks):
// its object number, with at left past it; nullopt for anything else.
std::optional<std::size_t> ReferenceAt(std::string_view text, std::size_t& at) {
  std::size_t number = 0, generation = 0;
  std::size_t from = SkipBlanks(text, at);
  const auto read = [&](std::size_t& value) {
    const auto [next, error] = std::from_chars(text.data() + from, text.data() + text.size(), value);
    if (error != std::errc() || next == text.data() + from) return false;
    from = SkipBlanks(text, static_cast<std::size_t>(next - text.data()));
    return true;
  };
  if (!read(number) || !read(generation) || from >= text.size() || text[from] != 'R') return std::nullopt;
  at = from + 1;
  return number;
}

// Reads the number at text[at] into value, with at left past it and the
// blanks after it; false where none begins there.
bool NumberAt(std::string_view text, std::size_t& at, std::size_t& value) {
  const auto [next, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (error != std::errc() || next == text.data() + at) return false;
  at = SkipBlanks(text, static_cast<std::size_t>(next - text.data()));
  return true;
}

// Where object number begins in a whole document (IsCompletePdf), by its
// cross-reference table; npos where the table lists it nowhere in use.
std::size_t ObjectPlace(std::string_view text, std::size_t number) {
  const std::size_t start = text.rfind("startxref");
  std::size_t at = SkipBlanks(text, start + 9), table = 0;
  if (start == npos || !NumberAt(text, at, table)) return npos;
  for (at = SkipBlanks(text, table + 4); at < start && text.substr(at, 7) != "trailer";) {
    std::size_t first = 0, count = 0, offset = 0;
    if (!NumberAt(text, at, first) || !NumberAt(text, at, count)) return npos;
    if (number >= first && number - first < count) {
      std::size_t entry = at + (number - first) * 20;
      if (entry + 20 > start || text[entry + 17] != 'n' || !NumberAt(text, entry, offset)) return npos;
      return offset;
    }
    at = SkipBlanks(text, at + count * 20);
  }
  return npos;
}

// The place in text of the value of key (as "/Pages") in the dictionary of
// the object that begins at object, up to its "endobj"; npos where it has
// none.
std::size_t ValueOf(std::string_view text, std::size_t object, std::string_view key) {
  const std::size_t end = text.find("endobj", object);
  for (std::size_t at = text.find(key, object); at < end; at = text.find(key, at + 1)) {
    const std::size_t after = at + key.size();
    // The key itself, not a longer name that begins with it.
    if (after < text.size() && (text[after] == ' ' || text[after] == '\n' || text[after] == '\r' ||
                                text[after] == '[' || text[after] == '/'))
      return after;
  }
  return npos;
}

}  // namespace

bool ReversePdfPageOrder(std::vector<unsigned char>& pdf, int32_t pages) {
  const std::string_view text(reinterpret_cast<const char*>(pdf.data()), pdf.size());
  if (!IsCompletePdf(pdf)) return false;
  // The catalog, named by the trailer's /Root, names the root of the page
  // tree, whose /Kids are the pages in their order.
  const std::size_t trailer = text.rfind("trailer");
  std::size_t at = trailer == npos ? npos : ValueOf(text, trailer, "/Root");
  if (at == npos) return false;
  const std::optional<std::size_t> catalog = ReferenceAt(text, at);
  const std::size_t catalogAt = catalog ? ObjectPlace(text, *catalog) : npos;
  at = catalogAt == npos ? npos : ValueOf(text, catalogAt, "/Pages");
  if (at == npos) return false;
  const std::optional<std::size_t> root = ReferenceAt(text, at);
  const std::size_t rootAt = root ? ObjectPlace(text, *root) : npos;
  at = rootAt == npos ? npos : ValueOf(text, rootAt, "/Kids");
  if (at == npos) return false;
  at = SkipBlanks(text, at);
  if (at >= text.size() || text[at] != '[') return false;
  // Each kid's reference, from its first digit to its "R"; the blanks
  // between them stay where they are, so the document keeps its length and
  // every object its place in the table.
  std::vector<std::pair<std::size_t, std::size_t>> kids;
  for (++at;;) {
    const std::size_t begin = SkipBlanks(text, at);
    if (begin < text.size() && text[begin] == ']') break;
    if (!ReferenceAt(text, at)) return false;
    kids.emplace_back(begin, at);
  }
  // A tree of pages under pages (a kid that is itself a tree) is not the
  // writer's: the job's pages are the kids, one each.
  if (static_cast<int32_t>(kids.size()) != pages) return false;
  std::string reversed;
  const std::size_t first = kids.front().first, last = kids.back().second;
  for (std::size_t i = 0; i < kids.size(); ++i) {
    const auto& [from, to] = kids[kids.size() - 1 - i];
    reversed.append(text.substr(from, to - from));
    if (i + 1 < kids.size()) reversed.append(text.substr(kids[i].second, kids[i + 1].first - kids[i].second));
  }
  if (reversed.size() != last - first) return false;
  std::memcpy(pdf.data() + first, reversed.data(), reversed.size());
  return true;
}

PrintJobResult PrintReport(QPrinter& printer, const std::vector<int32_t>& kinds, PrintJobWindow* progress,
                           const FilePlace* file, const QPageRanges& pageList) {
  PrintJobResult result;
  if (std::none_of(kinds.begin(), kinds.end(), PrintsPages)) return result;
  printer.setDocName(ReportDocumentTitle(kinds));
  const QString target = printer.outputFileName();
  PrintSpooler& spooler = ReportSpooler();
  const QString queue = target.isEmpty() ? spooler.PrinterOf(printer) : QString();
  result.toPrinter = target.isEmpty();
  result.place = target.isEmpty() ? queue : QDir::toNativeSeparators(target);
  // Every refusal of a PDF names what refused: its file, the folder that
  // cannot be written, or a link not followed.
  const auto fail = [&](const QString& reason, const std::string& concerned = std::string()) {
    result.outcome = PrintOutcome::Failed;
    result.reason = reason;
    if (!target.isEmpty())
      result.file = QDir::toNativeSeparators(concerned.empty() ? target : QString::fromStdString(concerned));
    return result;
  };
  const auto cancelled = [&] {
    result.outcome = PrintOutcome::Cancelled;
    return result;
  };

  // Where the PDF goes: the place the caller found (and asked about), else
  // where the name leads as the job begins; held from here, whatever the
  // name leads to by the end of the job.
  std::optional<FilePlace> ownPlace;
  const FilePlace* place = file;
  if (!target.isEmpty() && (!place || place->Path() != target.toStdString()))
    place = &ownPlace.emplace(target.toStdString());

  // What would refuse the job is told before it begins.
  if (place) {
    std::string reason, concerned;
    if (!CanReplaceFileAt(*place, &reason, &concerned))
      return fail(QString::fromStdString(reason), concerned);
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
  const QPageRanges pages = !pageList.isEmpty()                           ? pageList
                            : printer.printRange() == QPrinter::PageRange ? printer.pageRanges()
                                                                          : QPageRanges();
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
  // A list is printed whole or not at all: every page of it in the job.
  QPageRanges missing;
  for (const QPageRanges::Range& range : pageList.toRangeList())
    if (range.to > sink.JobPageNumber())
      missing.addRange(std::max(range.from, sink.JobPageNumber() + 1), range.to);
  if (result.sheets == 0 || !missing.isEmpty())
    return fail(QStringLiteral("ページ %1 は報告書にありません（この印刷は %2 ページです）。")
                    .arg((result.sheets == 0 ? pages : missing).toString())
                    .arg(sink.JobPageNumber()));
  std::vector<unsigned char> pdf;
  if (!document.Read(pdf) || !IsCompletePdf(pdf)) return fail(QString::fromUtf8(kPdfUnfinished));
  RestoreReportCharactersInPdf(pdf);
  // 逆順 of the set-up: the same pages, the last first.
  if (printer.pageOrder() == QPrinter::LastPageFirst && !ReversePdfPageOrder(pdf, result.sheets))
    return fail(QStringLiteral("ページを逆順に並べられませんでした。"));

  if (place) {
    // Written beside the file and renamed over it once it is whole on the
    // disk, in the folder found: a link there keeps pointing where it did,
    // and the file it named when the place was found is replaced. A file
    // that a new one could not replace without letting others read it, or
    // without taking it from its owner, is written in place, its version
    // kept in memory meanwhile to be put back should the write fail: a PDF
    // up to kLargestPdfKept bytes.
    std::string reason, concerned;
    if (!ReplaceFileAt(*place, pdf.data(), pdf.size(), std::string(), kLargestPdfKept, &reason, &concerned))
      return fail(QString::fromStdString(reason), concerned);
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

void SayPrintingFailed(const QString& reason, const QString& file) {
  QString text = QStringLiteral("印刷できませんでした。");
  if (!reason.isEmpty()) text += QStringLiteral("\n") + reason;
  if (!file.isEmpty()) text += (reason.isEmpty() ? QStringLiteral("\n") : QStringLiteral("\n\n")) + file;
  MessageBox(text.toStdString(), "印刷", 16);
}
