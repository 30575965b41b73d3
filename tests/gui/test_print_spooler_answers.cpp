// What the user is told of the spooler's answers, all in Japanese: whether a
// printer takes a job (its state, its reasons, the words of its
// administrator and never the spooler's or a backend's English), why a
// printer or the spooler keeps a job it took waiting, every status of a
// failed request under the frame of its verdict; and the job's options from
// the printer's settings.
#include <cups/ipp.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

#include "PrintJobFixture.h"
#include "tests/core/LatinWords.h"

namespace {

// The spooler's answer about a printer decides whether a job goes to it,
// and what the user is told when not.
TEST(PrinterCheck, TheSpoolersAnswerDecidesWhetherAJobMayGo) {
  using Verdict = PrinterCheck::Verdict;
  const auto answer = [](bool reached, bool known, const char* accepting, const char* message,
                         const char* reasons) {
    SpoolerPrinterAttributes a;
    a.reached = reached;
    a.known = known;
    a.status = reached ? 0 : IPP_STATUS_ERROR_INTERNAL;
    a.acceptingJobs = accepting;
    a.stateMessage = message;
    a.stateReasons = reasons;
    return a;
  };
  const struct {
    const char* what;
    SpoolerPrinterAttributes attributes;
    Verdict verdict;
    const char* text;
  } cases[] = {
      {"accepting", answer(true, true, "true", "", ""), Verdict::Accepts, ""},
      {"not told", answer(true, true, "", "", ""), Verdict::Accepts, ""},
      {"stopped, still queueing", answer(true, true, "true", "Paused", "paused"), Verdict::Accepts, ""},
      {"rejecting with a message", answer(true, true, "false", " 紙詰まり ", "media-jam-error"),
       Verdict::NotAccepting, "プリンタ PDF が印刷を受け付けませんでした。\n（紙詰まり）"},
      {"rejecting, reasons only", answer(true, true, "false", "", "paused,media-empty"),
       Verdict::NotAccepting,
       "プリンタ PDF "
       "が印刷を受け付けませんでした。\n（プリンタが印刷を受け付けない設定になっています。プリンタ"
       "が停止しています。用紙がありません。）"},
      {"rejecting, the spooler's own message, reasons with their suffixes, one unknown",
       answer(true, true, "false", "Rejecting Jobs",
              "media-jam-error,cups-missing-filter-warning,toner-empty-warning,marker-supply-empty-error"),
       Verdict::NotAccepting,
       "プリンタ PDF "
       "が印刷を受け付けませんでした。\n（プリンタが印刷を受け付けない設定になっています。紙詰まり"
       "です。トナーまたはインクがありません。）"},
      {"rejecting, stopped by the spooler's own word", answer(true, true, "false", "Paused", "paused"),
       Verdict::NotAccepting,
       "プリンタ PDF "
       "が印刷を受け付けませんでした。\n（プリンタが印刷を受け付けない設定になっています。プリンタ"
       "が停止しています。）"},
      {"rejecting, nothing said", answer(true, true, "false", "", ""), Verdict::NotAccepting,
       "プリンタ PDF が印刷を受け付けませんでした。\n（プリンタが印刷を受け付けない設定になっています。）"},
      {"unknown", answer(true, false, "", "", ""), Verdict::Unknown,
       "プリンタ PDF が見つかりません。「プリンタの設定」で選び直してください。"},
      {"rejecting, a backend's English message", answer(true, true, "false", "Unable to locate printer.", ""),
       Verdict::NotAccepting,
       "プリンタ PDF が印刷を受け付けませんでした。\n（プリンタが印刷を受け付けない設定になっています。）"},
      {"rejecting, the administrator's words with a room's name",
       answer(true, true, "false", "3F-B 点検中", ""), Verdict::NotAccepting,
       "プリンタ PDF が印刷を受け付けませんでした。\n（3F-B 点検中）"},
      {"no spooler", answer(false, true, "", "", ""), Verdict::Unreachable,
       "印刷の受付（CUPS）に接続できないため、プリンタ PDF "
       "に送れませんでした。\n（印刷の受付（CUPS）の内部でエラ"
       "ーが起きたか、接続が途中で切れました。）"},
  };
  for (const auto& c : cases) {
    const PrinterCheck check = CheckOfPrinterAttributes(c.attributes);
    EXPECT_EQ(check.verdict, c.verdict) << c.what;
    EXPECT_EQ(PrinterRefusalText(QStringLiteral("PDF"), check).toStdString(), c.text) << c.what;
  }
}

// The state of a printer that takes jobs tells whether it prints them or
// keeps them waiting, and why, in the words of the refusals: a stopped
// printer (its state or its reason "paused"), off line or shut down at any
// level, the other reasons only as errors (with "-error" or, as IPP reads a
// reason, without a level); the administrator's message of a stopped printer
// in brackets, never the spooler's own "Paused" nor any English words.
TEST(PrinterCheck, TheStateOfAPrinterThatTakesJobsTellsWhetherItPrintsThem) {
  SpoolerPrinterAttributes unreached = TakingJobs("stopped", "paused");
  unreached.reached = false;
  SpoolerPrinterAttributes unknown = TakingJobs("stopped", "paused");
  unknown.known = false;
  SpoolerPrinterAttributes rejecting = TakingJobs("stopped", "paused", "Rejecting Jobs");
  rejecting.acceptingJobs = "false";
  const struct {
    const char* what;
    SpoolerPrinterAttributes attributes;
    const char* reason;
  } cases[] = {
      {"idle", TakingJobs("idle", ""), ""},
      {"printing", TakingJobs("processing", "", "Printing page 3"), ""},
      {"not told", TakingJobs("", ""), ""},
      {"cupsdisable", TakingJobs("stopped", "paused", "Paused"), "プリンタが停止しています。"},
      {"stopped, no reason told", TakingJobs("stopped", ""), "プリンタが停止しています。"},
      {"stopped with the administrator's message", TakingJobs("stopped", "paused", " 点検中 "),
       "プリンタが停止しています。（点検中）"},
      {"stopped with a backend's English message",
       TakingJobs("stopped", "", "Waiting for printer to become available."), "プリンタが停止しています。"},
      {"paused, state not told", TakingJobs("", "paused"), "プリンタが停止しています。"},
      {"stopped and out of paper, the stop told first", TakingJobs("stopped", "media-empty-error,paused"),
       "プリンタが停止しています。用紙がありません。"},
      {"reasons without a level are errors", TakingJobs("idle", "media-jam,cover-open"),
       "紙詰まりです。カバーが開いています。"},
      {"errors", TakingJobs("processing", "toner-empty-error,marker-supply-empty-error,door-open-error"),
       "トナーまたはインクがありません。カバーが開いています。"},
      {"warnings and reports print",
       TakingJobs("processing", "media-empty-warning,media-jam-report,toner-empty-warning,cover-open-report"),
       ""},
      {"off line at any level", TakingJobs("processing", "offline-report"), "プリンタがオフラインです。"},
      {"shut down", TakingJobs("idle", "shutdown-warning"), "プリンタがオフラインです。"},
      {"reasons it does not know",
       TakingJobs("processing", "cups-waiting-for-job-completed,toner-low-report"), ""},
      {"still taking jobs while set to refuse new ones", rejecting, "プリンタが停止しています。"},
      {"the spooler not reached", unreached, ""},
      {"a printer it does not know", unknown, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PrinterWaitingReason(c.attributes).toStdString(), c.reason) << c.what;
}

// The spooler's status of a failed question about a printer or of a job it
// did not take: the common causes under the frame of the verdict they make,
// the others under the frame of each (a spooler not reached when asking, a
// refusal for a job), every one in Japanese and never the spooler's words.
TEST(PrinterCheck, TheSpoolersStatusTellsTheCommonCausesInJapanese) {
  const QString printer = QStringLiteral("relpdf");
  const std::string unreachable =
      "印刷の受付（CUPS）に接続できないため、プリンタ relpdf に送れませんでした。";
  const std::string refused = "プリンタ relpdf が印刷を受け付けませんでした。";
  const std::string unknown = "プリンタ relpdf が見つかりません。「プリンタの設定」で選び直してください。";
  const std::string busy = "\n（CUPS が混み合っています。しばらくしてから印刷し直してください。）";
  const std::string noRight = "\n（このプリンタで印刷する権限がありません。）";
  const std::string internal = "\n（印刷の受付（CUPS）の内部でエラーが起きたか、接続が途中で切れました。）";
  const struct {
    int status;
    std::string question;  // the text when asking about the printer failed so
    std::string job;       // the text when the job was not taken so
  } cases[] = {
      {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, unreachable + "\n（CUPS が起動していないか、応答しません。）",
       unreachable + "\n（CUPS が起動していないか、応答しません。）"},
      {IPP_STATUS_ERROR_NOT_FOUND, unknown, unknown},
      {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS,
       refused + "\n（プリンタが印刷を受け付けない設定になっています。）",
       refused + "\n（プリンタが印刷を受け付けない設定になっています。）"},
      {IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED, refused + "\n（プリンタが停止しています。）",
       refused + "\n（プリンタが停止しています。）"},
      {IPP_STATUS_ERROR_FORBIDDEN, refused + noRight, refused + noRight},
      {IPP_STATUS_ERROR_NOT_AUTHORIZED, refused + noRight, refused + noRight},
      {IPP_STATUS_ERROR_NOT_AUTHENTICATED, refused + noRight, refused + noRight},
      {IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED, refused + noRight, refused + noRight},
      {IPP_STATUS_ERROR_BUSY, refused + busy, refused + busy},
      {IPP_STATUS_ERROR_TEMPORARY, refused + busy, refused + busy},
      {IPP_STATUS_ERROR_TOO_MANY_JOBS, refused + busy, refused + busy},
      {IPP_STATUS_ERROR_REQUEST_ENTITY, refused + "\n（印刷データが大きすぎます。）",
       refused + "\n（印刷データが大きすぎます。）"},
      {IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED,
       refused + "\n（このプリンタは PDF を印刷できません。）",
       refused + "\n（このプリンタは PDF を印刷できません。）"},
      // The spooler's own failure: not reached when asking, a refusal of the job.
      {IPP_STATUS_ERROR_INTERNAL, unreachable + internal, refused + internal},
      // No status told: the frame alone.
      {0, unreachable, refused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    SpoolerPrinterAttributes attributes;
    attributes.reached = false;
    attributes.status = c.status;
    EXPECT_EQ(PrinterRefusalText(printer, CheckOfPrinterAttributes(attributes)).toStdString(), c.question);
    const SpoolerSubmission job{0, c.status};
    EXPECT_EQ(PrinterRefusalText(printer, CheckOfSubmission(job)).toStdString(), c.job);
  }
}

// The Latin words of text but the names kept (CUPS, PDF).
QStringList UnkeptLatinWords(const QString& text) {
  QStringList words;
  for (const std::string& word : ::LatinWords(text.toStdString()))
    if (word != "CUPS" && word != "PDF") words << QString::fromStdString(word);
  return words;
}

// Every status of the spooler, on the print's path or not, under both
// frames: a Japanese reason; a status none of the print's causes names its
// keyword, and only that.
TEST(PrinterCheck, EveryStatusOfTheSpoolerIsToldInJapanese) {
  // Too many jobs and a request too large, as CUPS and libcups give them,
  // are named.
  EXPECT_TRUE(
      SpoolerStatusReason(IPP_STATUS_ERROR_NOT_POSSIBLE).contains(QStringLiteral("印刷待ちが多すぎる")));
  EXPECT_TRUE(SpoolerStatusReason(IPP_STATUS_ERROR_TOO_MANY_JOBS).contains(QStringLiteral("混み合って")));
  EXPECT_TRUE(SpoolerStatusReason(IPP_STATUS_ERROR_REQUEST_ENTITY).contains(QStringLiteral("大きすぎます")));
  EXPECT_TRUE(SpoolerStatusReason(IPP_STATUS_ERROR_REQUEST_VALUE).contains(QStringLiteral("大きすぎる")));
  EXPECT_TRUE(SpoolerStatusReason(0).isEmpty());

  std::vector<int> statuses;
  for (int status = IPP_STATUS_ERROR_BAD_REQUEST; status <= IPP_STATUS_ERROR_NOT_FETCHABLE; ++status)
    statuses.push_back(status);
  for (int status = IPP_STATUS_ERROR_CUPS_ACCOUNT_INFO_NEEDED;
       status <= IPP_STATUS_ERROR_CUPS_ACCOUNT_AUTHORIZATION_FAILED; ++status)
    statuses.push_back(status);
  for (int status = IPP_STATUS_ERROR_INTERNAL; status <= IPP_STATUS_ERROR_TOO_MANY_DOCUMENTS; ++status)
    statuses.push_back(status);
  for (int status = IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED;
       status <= IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED; ++status)
    statuses.push_back(status);
  for (const int beyond : {0x0450, 0x0520, 0x0777}) statuses.push_back(beyond);  // none IPP knows
  for (const int status : statuses) {
    // The status's keyword (libcups puts some in brackets).
    const QString keyword = QString::fromUtf8(ippErrorString(static_cast<ipp_status_t>(status)))
                                .remove(QLatin1Char('('))
                                .remove(QLatin1Char(')'));
    SCOPED_TRACE(keyword.toStdString());
    const QString reason = SpoolerStatusReason(status);
    ASSERT_FALSE(reason.isEmpty());
    EXPECT_TRUE(reason.endsWith(QStringLiteral("。"))) << reason.toStdString();
    QStringList latin = UnkeptLatinWords(reason);
    latin.removeAll(keyword);
    EXPECT_TRUE(latin.isEmpty()) << reason.toStdString();
    SpoolerPrinterAttributes asked;
    asked.reached = false;
    asked.status = status;
    const SpoolerSubmission job{0, status};
    for (const QString& text : {PrinterRefusalText(QStringLiteral("事務所"), CheckOfPrinterAttributes(asked)),
                                PrinterRefusalText(QStringLiteral("事務所"), CheckOfSubmission(job))}) {
      QStringList words = UnkeptLatinWords(text);
      words.removeAll(keyword);
      EXPECT_TRUE(words.isEmpty()) << text.toStdString();
    }
  }
  // Not answering, told as such.
  EXPECT_EQ(PrinterRefusalText(QStringLiteral("事務所"), NotAnsweringCheck()),
            QStringLiteral("印刷の受付（CUPS）が応答しないため、プリンタ 事務所 "
                           "に送れませんでした。\n（しばらく待っても答えがありませんでした。）"));
}

// A job the spooler queued tells why it waits: held (till released or a
// time, for a password, for an account), or stopped; nothing for a job that
// prints or an answer that tells nothing.
TEST(PrinterCheck, AJobTheSpoolerHoldsTellsWhy) {
  const struct {
    SpoolerJobAttributes job;
    const char* reason;
  } cases[] = {
      {{true, "pending-held", "job-hold-until-specified"},
       "印刷が保留されています（保留を解除するか、指定の時刻になるまで印刷されません）。"},
      {{true, "pending-held", "job-held-for-authentication"},
       "印刷が保留されています（パスワードの入力を待っています）。"},
      {{true, "pending-held", "account-info-needed"},
       "印刷が保留されています（印刷のアカウントを待っています）。"},
      {{true, "pending-held", "job-incoming,some-reason-unknown"}, "印刷が保留されています。"},
      {{true, "pending-held", ""}, "印刷が保留されています。"},
      {{true, "processing-stopped", "printer-stopped"}, "プリンタが停止しています。"},
      {{true, "pending", "none"}, ""},
      {{true, "processing", "job-printing"}, ""},
      {{true, "completed", "job-completed-successfully"}, ""},
      {{true, "", ""}, ""},
      {{false, "pending-held", "job-hold-until-specified"}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(JobWaitingReason(c.job).toStdString(), c.reason) << c.job.state << " " << c.job.stateReasons;
}

// What the user set on the printer reaches the spooler as its options.
// (Both-sided printing is a printer's own setting: a printer object of this
// machine, which has no printer, keeps it off.)
TEST_F(GuiTest, ThePrinterSettingsBecomeTheJobsOptions) {
  using Options = std::vector<std::pair<QByteArray, QByteArray>>;
  const struct {
    const char* what;
    int copies;
    bool collate;
    QPageLayout::Orientation orientation;
    Options options;
  } cases[] = {
      {"one copy", 1, true, QPageLayout::Portrait, {{"media", "A4"}, {"sides", "one-sided"}}},
      {"copies", 3, false, QPageLayout::Portrait, {{"media", "A4"}, {"copies", "3"}, {"sides", "one-sided"}}},
      {"collated copies",
       2,
       true,
       QPageLayout::Portrait,
       {{"media", "A4"}, {"copies", "2"}, {"Collate", "True"}, {"sides", "one-sided"}}},
      {"landscape",
       1,
       false,
       QPageLayout::Landscape,
       {{"media", "A4"}, {"sides", "one-sided"}, {"landscape", ""}}},
  };
  for (const auto& c : cases) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(c.orientation);
    printer.setCopyCount(c.copies);
    printer.setCollateCopies(c.collate);
    EXPECT_EQ(SpoolerOptionsOf(printer), c.options) << c.what;
  }
}

}  // namespace
