#include "report/qt/PrintSpooler.h"

#include <cups/cups.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <array>
#include <memory>
#include <string_view>

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text).trimmed(); }

// The spooler's error of the last request of this thread.
std::string LastCupsError() {
  const char* text = cupsLastErrorString();
  return text ? text : std::string();
}

// The common causes of a failed request, by the spooler's status, as the
// user is told them; empty for the others.
const char* const kNotAcceptingJobs = "プリンタが印刷を受け付けない設定になっています。";
// A stopped printer, told alike whether the spooler's status, the printer's
// state or its state reasons say so.
constexpr const char* kPrinterStopped = "プリンタが停止しています。";
QString CauseOfStatus(int status) {
  switch (status) {
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
      // No connection at all: libcups then tells a system error that says
      // nothing of the cause ("Bad file descriptor").
      return QStringLiteral("CUPS が起動していないか、応答しません。");
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
      return QStringLiteral("このプリンタで印刷する権限がありません。");
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
      return QString::fromUtf8(kNotAcceptingJobs);
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
      return QString::fromUtf8(kPrinterStopped);
    case IPP_STATUS_ERROR_BUSY:
    case IPP_STATUS_ERROR_TEMPORARY:
    case IPP_STATUS_ERROR_TOO_MANY_JOBS:
      return QStringLiteral("CUPS が混み合っています。しばらくしてから印刷し直してください。");
    case IPP_STATUS_ERROR_REQUEST_ENTITY:
      return QStringLiteral("印刷データが大きすぎます。");
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
      return QStringLiteral("このプリンタは PDF を印刷できません。");
    default:
      return QString();
  }
}

// The printer's state reasons that tell the user what to do, keyword
// (without its "-error", "-warning" or "-report") and text, and whether the
// reason keeps the printer from printing whatever its level (else only as an
// error).
struct StateReasonText {
  std::string_view keyword;
  const char* text;
  bool stopsAtAnyLevel;
};
constexpr StateReasonText kStateReasons[] = {
    {"paused", kPrinterStopped, true},
    {"offline", "プリンタがオフラインです。", true},
    {"shutdown", "プリンタがオフラインです。", true},
    {"media-empty", "用紙がありません。", false},
    {"media-needed", "用紙がありません。", false},
    {"media-jam", "紙詰まりです。", false},
    {"toner-empty", "トナーまたはインクがありません。", false},
    {"marker-supply-empty", "トナーまたはインクがありません。", false},
    {"cover-open", "カバーが開いています。", false},
    {"door-open", "カバーが開いています。", false},
};

// The texts of the known reasons among reasons (keywords, comma-separated),
// each once, in the order given; the others are left out, and with
// stoppingOnly those that leave the printer printing too. A reason without
// a level is an error, as IPP reads it.
QString TextOfStateReasons(std::string_view reasons, bool stoppingOnly = false) {
  QString text;
  while (!reasons.empty()) {
    const std::size_t comma = reasons.find(',');
    std::string_view keyword = reasons.substr(0, comma);
    reasons = comma == std::string_view::npos ? std::string_view() : reasons.substr(comma + 1);
    bool error = true;
    for (const std::string_view suffix : {"-error", "-warning", "-report"})
      if (keyword.ends_with(suffix)) {
        keyword.remove_suffix(suffix.size());
        error = suffix == "-error";
      }
    for (const StateReasonText& known : kStateReasons) {
      const QString line = QString::fromUtf8(known.text);
      if (known.keyword == keyword && (!stoppingOnly || error || known.stopsAtAnyLevel) &&
          !text.contains(line))
        text += line;
    }
  }
  return text;
}

// The state messages the spooler gives of itself to a printer taking no
// jobs or stopped (English, whatever the user's language), as opposed to
// the words of an administrator.
bool IsSpoolersOwnMessage(const QString& message) {
  return message == QLatin1String("Rejecting Jobs") || message == QLatin1String("Paused");
}

// A queue's name without the instance that may follow it ("name/instance"):
// the spooler knows queues only.
QByteArray QueueName(const QString& printer) { return printer.section(QLatin1Char('/'), 0, 0).toUtf8(); }

class CupsPrintSpooler final : public PrintSpooler {
 public:
  SpoolerPrinterAttributes AskPrinter(const QString& printer) override {
    SpoolerPrinterAttributes answer;
    const QByteArray queue = QueueName(printer);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const std::array<const char*, 4> wanted = {"printer-is-accepting-jobs", "printer-state",
                                                      "printer-state-message", "printer-state-reasons"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(wanted.size()), nullptr, wanted.data());
    // cupsDoRequest takes the request and frees it.
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(
        cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"), &ippDelete);
    const ipp_status_t status = cupsLastError();
    if (status == IPP_STATUS_ERROR_NOT_FOUND) {
      answer.known = false;
      return answer;
    }
    if (!response || status > IPP_STATUS_OK_EVENTS_COMPLETE) {
      answer.reached = false;
      answer.error = LastCupsError();
      answer.status = status;
      return answer;
    }
    if (ipp_attribute_t* accepting =
            ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
      answer.acceptingJobs = ippGetBoolean(accepting, 0) ? "true" : "false";
    if (ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
      answer.state = ippEnumString("printer-state", ippGetInteger(state, 0));
    if (ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_ZERO)) {
      const char* text = ippGetString(message, 0, nullptr);
      answer.stateMessage = text ? text : "";
    }
    if (ipp_attribute_t* reasons =
            ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD)) {
      for (int i = 0; i < ippGetCount(reasons); ++i) {
        const char* reason = ippGetString(reasons, i, nullptr);
        if (!reason || std::string_view(reason) == "none") continue;
        if (!answer.stateReasons.empty()) answer.stateReasons += ",";
        answer.stateReasons += reason;
      }
    }
    return answer;
  }

  SpoolerSubmission Submit(const QString& printer, const QString& title, std::span<const unsigned char> pdf,
                           const SpoolerOptions& options) override {
    const QByteArray queue = QueueName(printer);
    const QByteArray name = title.toUtf8();
    std::vector<cups_option_t> list;
    list.reserve(options.size());
    for (const auto& [key, value] : options)
      list.push_back({const_cast<char*>(key.constData()), const_cast<char*>(value.constData())});
    SpoolerSubmission result;
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), name.constData(),
                                  static_cast<int>(list.size()), list.empty() ? nullptr : list.data());
    if (job <= 0) {
      result.error = FromUtf8(LastCupsError());
      result.status = cupsLastError();
      return result;
    }
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, name.constData(),
                                  CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    if (sent)
      sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(pdf.data()), pdf.size()) ==
             HTTP_STATUS_CONTINUE;
    // The document is finished in any case: the request would hang otherwise.
    const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
    if (!sent || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
      result.error = FromUtf8(LastCupsError());
      result.status = cupsLastError();
      // A job without its whole document must not print a part of it.
      cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 1);
      return result;
    }
    result.jobId = job;
    return result;
  }
};

// The check of a failed request by the spooler's status: a printer it does
// not know, a spooler not reached, a common cause of a refusal; otherwise
// the verdict given, with the spooler's words.
PrinterCheck CheckOfStatus(int status, const QString& words, PrinterCheck::Verdict otherwise) {
  using Verdict = PrinterCheck::Verdict;
  if (status == IPP_STATUS_ERROR_NOT_FOUND) return {Verdict::Unknown, QString()};
  const QString cause = CauseOfStatus(status);
  if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) return {Verdict::Unreachable, cause};
  if (!cause.isEmpty()) return {Verdict::NotAccepting, cause};
  return {otherwise, words};
}

PrintSpooler* installedSpooler = nullptr;

}  // namespace

PrinterCheck CheckOfPrinterAttributes(const SpoolerPrinterAttributes& attributes) {
  using Verdict = PrinterCheck::Verdict;
  if (!attributes.reached)
    return CheckOfStatus(attributes.status, FromUtf8(attributes.error), Verdict::Unreachable);
  if (!attributes.known) return {Verdict::Unknown, QString()};
  if (attributes.acceptingJobs == "false") {
    QString detail = FromUtf8(attributes.stateMessage);
    if (detail.isEmpty() || IsSpoolersOwnMessage(detail))
      detail = QString::fromUtf8(kNotAcceptingJobs) + TextOfStateReasons(attributes.stateReasons);
    return {Verdict::NotAccepting, detail};
  }
  return {Verdict::Accepts, QString()};
}

PrinterCheck CheckOfSubmission(const SpoolerSubmission& submission) {
  return CheckOfStatus(submission.status, submission.error.trimmed(), PrinterCheck::Verdict::NotAccepting);
}

QString PrinterRefusalText(const QString& printer, const PrinterCheck& check) {
  using Verdict = PrinterCheck::Verdict;
  const auto withDetail = [&](QString text) {
    if (!check.detail.isEmpty()) text += QStringLiteral("\n（%1）").arg(check.detail);
    return text;
  };
  switch (check.verdict) {
    case Verdict::Accepts:
      return QString();
    case Verdict::Unreachable:
      return withDetail(
          QStringLiteral("印刷の受付（CUPS）に接続できないため、プリンタ %1 に送れませんでした。")
              .arg(printer));
    case Verdict::Unknown:
      return QStringLiteral("プリンタ %1 が見つかりません。「プリンタの設定」で選び直してください。")
          .arg(printer);
    case Verdict::NotAccepting:
      return withDetail(QStringLiteral("プリンタ %1 が印刷を受け付けませんでした。").arg(printer));
  }
  return QString();
}

QString PrinterWaitingReason(const SpoolerPrinterAttributes& attributes) {
  if (!attributes.reached || !attributes.known) return QString();
  QString text = TextOfStateReasons(attributes.stateReasons, true);
  if (attributes.state == "stopped") {
    const QString stopped = QString::fromUtf8(kPrinterStopped);
    text = stopped + text.remove(stopped);
    const QString message = FromUtf8(attributes.stateMessage);
    if (!message.isEmpty() && !IsSpoolersOwnMessage(message)) text += QStringLiteral("（%1）").arg(message);
  }
  return text;
}

PrintSpooler::~PrintSpooler() = default;

QString PrintSpooler::PrinterOf(const QPrinter& printer) const {
  if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
    return QString();
  return printer.printerName();
}

PrintSpooler& ReportSpooler() {
  static CupsPrintSpooler cups;
  return installedSpooler ? *installedSpooler : cups;
}

void SetReportSpooler(PrintSpooler* spooler) { installedSpooler = spooler; }

SpoolerOptions SpoolerOptionsOf(QPrinter& printer) {
  SpoolerOptions options;
  const QPageLayout layout = printer.pageLayout();
  options.emplace_back("media", layout.pageSize().key().toUtf8());
  const int copies = printer.copyCount();
  if (copies > 1) {
    options.emplace_back("copies", QByteArray::number(copies));
    if (printer.collateCopies()) options.emplace_back("Collate", "True");
  }
  const bool portrait = layout.orientation() == QPageLayout::Portrait;
  switch (printer.duplex()) {
    case QPrinter::DuplexNone:
      options.emplace_back("sides", "one-sided");
      break;
    case QPrinter::DuplexAuto:
      options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
      break;
    case QPrinter::DuplexLongSide:
      options.emplace_back("sides", "two-sided-long-edge");
      break;
    case QPrinter::DuplexShortSide:
      options.emplace_back("sides", "two-sided-short-edge");
      break;
  }
  if (!portrait) options.emplace_back("landscape", "");
  // The printer's own options that its properties dialog set, kept by the
  // print engine as name, value, name, value...
  constexpr auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);
  const QStringList own = printer.printEngine()->property(CupsOptionsKey).toStringList();
  for (qsizetype i = 0; i + 1 < own.size(); i += 2)
    options.emplace_back(own[i].toUtf8(), own[i + 1].toUtf8());
  return options;
}
