#include "report/qt/PrintSpooler.h"

#include <cups/ipp.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <string_view>

int32_t SpoolerSilenceLimit = 5000;

SpoolerWait::SpoolerWait(std::function<bool()> whileWaiting, int32_t silenceLimitMs)
    : whileWaiting_(std::move(whileWaiting)),
      limit_(silenceLimitMs),
      heard_(std::chrono::steady_clock::now()) {}

bool SpoolerWait::KeepWaiting() {
  if (Ended()) return false;
  if (whileWaiting_ && !whileWaiting_()) {
    stopped_ = true;
    return false;
  }
  if (std::chrono::steady_clock::now() - heard_ >= limit_) silent_ = true;
  return !silent_;
}

void SpoolerWait::Heard() { heard_ = std::chrono::steady_clock::now(); }

namespace {

// The causes the user is told, shared by the spooler's statuses, the
// printer's state and its state reasons.
constexpr const char* kNotAcceptingJobs = "プリンタが印刷を受け付けない設定になっています。";
constexpr const char* kPrinterStopped = "プリンタが停止しています。";
constexpr const char* kSpoolerBusy = "CUPS が混み合っています。しばらくしてから印刷し直してください。";
constexpr const char* kNoRight = "このプリンタで印刷する権限がありません。";

// The cause of each status a failed request of a print can meet, and
// whether it is the printer's refusal (else, for a question about the
// printer, the spooler counts as not reached).
struct StatusCause {
  int status;
  const char* text;
  bool refusal;
};
constexpr StatusCause kStatusCauses[] = {
    // No connection at all: libcups then tells a system error that says
    // nothing of the cause ("Bad file descriptor").
    {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "CUPS が起動していないか、応答しません。", false},
    {IPP_STATUS_ERROR_FORBIDDEN, kNoRight, true},
    {IPP_STATUS_ERROR_NOT_AUTHENTICATED, kNoRight, true},
    {IPP_STATUS_ERROR_NOT_AUTHORIZED, kNoRight, true},
    {IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED, kNoRight, true},
    {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, kNotAcceptingJobs, true},
    {IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED, kPrinterStopped, true},
    {IPP_STATUS_ERROR_BUSY, kSpoolerBusy, true},
    {IPP_STATUS_ERROR_TEMPORARY, kSpoolerBusy, true},
    {IPP_STATUS_ERROR_TOO_MANY_JOBS, kSpoolerBusy, true},
    {IPP_STATUS_ERROR_TOO_MANY_DOCUMENTS, kSpoolerBusy, true},
    // CUPS answers a queue past its limit of jobs (or a user past a quota)
    // so, "Too many active jobs.".
    {IPP_STATUS_ERROR_NOT_POSSIBLE,
     "印刷の受付（CUPS）が今は受け付けられません（印刷待ちが多すぎるか、印刷できる量の上限に達しています）。",
     true},
    {IPP_STATUS_ERROR_REQUEST_ENTITY, "印刷データが大きすぎます。", true},
    // libcups reports the HTTP refusal of a request too large so.
    {IPP_STATUS_ERROR_REQUEST_VALUE, "印刷データが大きすぎるか、印刷の設定の値が長すぎます。", true},
    {IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED, "このプリンタは PDF を印刷できません。", true},
    {IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES,
     "このプリンタはこの印刷の設定（用紙、部数、両面など）に対応していません。", true},
    {IPP_STATUS_ERROR_CONFLICTING, "このプリンタはこの印刷の設定（用紙、部数、両面など）に対応していません。",
     true},
    {IPP_STATUS_ERROR_DOCUMENT_FORMAT_ERROR, "プリンタがこの印刷データを読めませんでした。", true},
    {IPP_STATUS_ERROR_DOCUMENT_UNPRINTABLE, "プリンタがこの印刷データを読めませんでした。", true},
    {IPP_STATUS_ERROR_DOCUMENT_ACCESS, "プリンタがこの印刷データを読めませんでした。", true},
    {IPP_STATUS_ERROR_COMPRESSION_NOT_SUPPORTED, "プリンタがこの印刷データを読めませんでした。", true},
    {IPP_STATUS_ERROR_COMPRESSION_ERROR, "プリンタがこの印刷データを読めませんでした。", true},
    {IPP_STATUS_ERROR_ACCOUNT_INFO_NEEDED, "印刷にはアカウントの情報が必要です。", true},
    {IPP_STATUS_ERROR_CUPS_ACCOUNT_INFO_NEEDED, "印刷にはアカウントの情報が必要です。", true},
    {IPP_STATUS_ERROR_ACCOUNT_CLOSED, "印刷のアカウントが閉じられています。", true},
    {IPP_STATUS_ERROR_CUPS_ACCOUNT_CLOSED, "印刷のアカウントが閉じられています。", true},
    {IPP_STATUS_ERROR_ACCOUNT_LIMIT_REACHED, "印刷のアカウントの上限に達しました。", true},
    {IPP_STATUS_ERROR_CUPS_ACCOUNT_LIMIT_REACHED, "印刷のアカウントの上限に達しました。", true},
    {IPP_STATUS_ERROR_ACCOUNT_AUTHORIZATION_FAILED, "印刷のアカウントが認められませんでした。", true},
    {IPP_STATUS_ERROR_CUPS_ACCOUNT_AUTHORIZATION_FAILED, "印刷のアカウントが認められませんでした。", true},
    {IPP_STATUS_ERROR_TIMEOUT, "印刷データを送り終える前に、印刷の受付（CUPS）が待ちきれなくなりました。",
     true},
    {IPP_STATUS_ERROR_GONE, "プリンタは削除されています。", true},
    {IPP_STATUS_ERROR_JOB_CANCELED, "印刷が取り消されました。", true},
    {IPP_STATUS_ERROR_DEVICE, "プリンタの装置でエラーが起きました。", true},
    // The spooler's own failures, and a connection lost (libcups tells the
    // system's error under this status).
    {IPP_STATUS_ERROR_INTERNAL, "印刷の受付（CUPS）の内部でエラーが起きたか、接続が途中で切れました。",
     false},
    {IPP_STATUS_ERROR_BAD_REQUEST, "印刷の受付（CUPS）が依頼を読み取れませんでした。", false},
    {IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED, "印刷の受付（CUPS）がこの依頼の形に対応していません。", false},
    {IPP_STATUS_ERROR_VERSION_NOT_SUPPORTED, "印刷の受付（CUPS）がこの依頼の形に対応していません。", false},
    {IPP_STATUS_ERROR_URI_SCHEME, "印刷の受付（CUPS）がこの依頼の形に対応していません。", false},
    {IPP_STATUS_ERROR_CHARSET, "印刷の受付（CUPS）がこの依頼の形に対応していません。", false},
    {IPP_STATUS_ERROR_CUPS_PKI, "印刷の受付（CUPS）と暗号化した接続ができませんでした。", false},
    {IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED, "印刷の受付（CUPS）と暗号化した接続ができませんでした。", false},
};

const StatusCause* CauseOfStatus(int status) {
  for (const StatusCause& cause : kStatusCauses)
    if (cause.status == status) return &cause;
  return nullptr;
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

// Calls each keyword of keywords (comma-separated) in turn.
template <typename Each>
void ForEachKeyword(std::string_view keywords, Each each) {
  while (!keywords.empty()) {
    const std::size_t comma = keywords.find(',');
    each(keywords.substr(0, comma));
    keywords = comma == std::string_view::npos ? std::string_view() : keywords.substr(comma + 1);
  }
}

// The texts of the known reasons among reasons (keywords, comma-separated),
// each once, in the order given; the others are left out, and with
// stoppingOnly those that leave the printer printing too. A reason without
// a level is an error, as IPP reads it.
QString TextOfStateReasons(std::string_view reasons, bool stoppingOnly = false) {
  QString text;
  ForEachKeyword(reasons, [&](std::string_view keyword) {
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
  });
  return text;
}

// The check of a failed request by the spooler's status: a printer it does
// not know, a spooler not reached, a printer's refusal; otherwise the
// verdict given. The detail is the status's cause.
PrinterCheck CheckOfStatus(int status, PrinterCheck::Verdict otherwise) {
  using Verdict = PrinterCheck::Verdict;
  if (status == IPP_STATUS_ERROR_NOT_FOUND) return {Verdict::Unknown, QString()};
  const StatusCause* cause = CauseOfStatus(status);
  if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
    return {Verdict::Unreachable, SpoolerStatusReason(status)};
  if (cause && cause->refusal) return {Verdict::NotAccepting, SpoolerStatusReason(status)};
  return {otherwise, SpoolerStatusReason(status)};
}

PrintSpooler* installedSpooler = nullptr;

}  // namespace

QString SpoolerStatusReason(int status) {
  if (status == 0) return QString();
  if (const StatusCause* cause = CauseOfStatus(status)) return QString::fromUtf8(cause->text);
  // Any other: its keyword ("server-error-...", or its number in hex),
  // without the brackets libcups puts around some.
  QString keyword = QString::fromUtf8(ippErrorString(static_cast<ipp_status_t>(status)));
  if (keyword.startsWith(QLatin1Char('(')) && keyword.endsWith(QLatin1Char(')')))
    keyword = keyword.mid(1, keyword.size() - 2);
  return QStringLiteral("印刷の受付（CUPS）がエラーを返しました（%1）。").arg(keyword);
}

QString AdministratorsWords(const std::string& message) {
  QString words = QString::fromStdString(message).trimmed();
  for (const QChar c : words)
    if (c.unicode() > 0x7f) return words;
  return QString();
}

PrinterCheck CheckOfPrinterAttributes(const SpoolerPrinterAttributes& attributes) {
  using Verdict = PrinterCheck::Verdict;
  if (!attributes.reached) return CheckOfStatus(attributes.status, Verdict::Unreachable);
  if (!attributes.known) return {Verdict::Unknown, QString()};
  if (attributes.acceptingJobs == "false") {
    QString detail = AdministratorsWords(attributes.stateMessage);
    if (detail.isEmpty())
      detail = QString::fromUtf8(kNotAcceptingJobs) + TextOfStateReasons(attributes.stateReasons);
    return {Verdict::NotAccepting, detail};
  }
  return {Verdict::Accepts, QString()};
}

PrinterCheck CheckOfSubmission(const SpoolerSubmission& submission) {
  return CheckOfStatus(submission.status, PrinterCheck::Verdict::NotAccepting);
}

PrinterCheck NotAnsweringCheck() {
  return {PrinterCheck::Verdict::NotAnswering, QStringLiteral("しばらく待っても答えがありませんでした。")};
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
    case Verdict::NotAnswering:
      return withDetail(QStringLiteral("印刷の受付（CUPS）が応答しないため、プリンタ %1 に送れませんでした。")
                            .arg(printer));
    case Verdict::Unknown:
      return QStringLiteral("プリンタ %1 が見つかりません。「プリンタの設定」で選び直してください。")
          .arg(printer);
    case Verdict::NotAccepting:
      return withDetail(QStringLiteral("プリンタ %1 が印刷を受け付けませんでした。").arg(printer));
  }
  return QString();
}

QString PrinterGoneText(const QString& printer, const PrinterCheck& check) {
  using Verdict = PrinterCheck::Verdict;
  QString text;
  if (check.verdict == Verdict::Unreachable)
    text = QStringLiteral("印刷の受付（CUPS）に接続できないため、プリンタ %1 を使えません。").arg(printer);
  else if (check.verdict == Verdict::NotAnswering)
    text = QStringLiteral("印刷の受付（CUPS）が応答しないため、プリンタ %1 を使えません。").arg(printer);
  else
    return QStringLiteral("プリンタ %1 が見つかりません。").arg(printer);
  if (!check.detail.isEmpty()) text += QStringLiteral("\n（%1）").arg(check.detail);
  return text;
}

QString PrinterWaitingReason(const SpoolerPrinterAttributes& attributes) {
  if (!attributes.reached || !attributes.known) return QString();
  QString text = TextOfStateReasons(attributes.stateReasons, true);
  if (attributes.state == "stopped") {
    const QString stopped = QString::fromUtf8(kPrinterStopped);
    text = stopped + text.remove(stopped);
    const QString message = AdministratorsWords(attributes.stateMessage);
    if (!message.isEmpty()) text += QStringLiteral("（%1）").arg(message);
  }
  return text;
}

QString JobWaitingReason(const SpoolerJobAttributes& attributes) {
  if (!attributes.reached) return QString();
  if (attributes.state == "processing-stopped") return QString::fromUtf8(kPrinterStopped);
  if (attributes.state != "pending-held") return QString();
  // Held: why, where the reasons tell it.
  QString why;
  ForEachKeyword(attributes.stateReasons, [&](std::string_view keyword) {
    if (!why.isEmpty()) return;
    if (keyword == "job-hold-until-specified")
      why = QStringLiteral("保留を解除するか、指定の時刻になるまで印刷されません");
    else if (keyword == "job-held-for-authentication" || keyword == "cups-held-for-authentication")
      why = QStringLiteral("パスワードの入力を待っています");
    else if (keyword.starts_with("account-"))
      why = QStringLiteral("印刷のアカウントを待っています");
  });
  return why.isEmpty() ? QStringLiteral("印刷が保留されています。")
                       : QStringLiteral("印刷が保留されています（%1）。").arg(why);
}

PrintSpooler::~PrintSpooler() = default;

void PrintSpooler::AskAnything(SpoolerWait& /*wait*/) {}

QString PrintSpooler::PrinterOf(const QPrinter& printer) const {
  if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
    return QString();
  return printer.printerName();
}

PrintSpooler& ReportSpooler() { return installedSpooler ? *installedSpooler : CupsSpooler(); }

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
