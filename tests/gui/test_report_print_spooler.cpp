// The print command's jobs for a printer, through a spooler of the test's
// own: every exchange with the spooler begins once the progress dialog shows
// with キャンセル; the job goes to the spooler as one whole document with the
// copies set up; a printer or a spooler that refuses it says why in
// Japanese, once the progress dialog is gone, and tells of no pages printed;
// a job that a stopped printer takes into its queue or that the spooler
// holds is told as sent but waiting, with the reason; キャンセル while the
// pages are drawn or while the spooler is asked ends the job at once and
// sends nothing; a spooler that keeps silent is refused as not answering
// within its limit, and a long document takes as long as the spooler keeps
// taking it.
#include <cups/cups.h>
#include <cups/ipp.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QStatusBar>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "PrintJobFixture.h"
#include "SilentSpooler.h"

namespace {

// A job for a printer: the spooler is asked about the printer first, then
// gets the whole document once, with the title and the copies set up, and is
// asked about the job and once more whether the printer prints it, each
// exchange begun with the progress dialog and its キャンセル shown; the
// status line says the job was sent, not printed.
TEST_F(PrintJobTest, APrinterJobGoesToTheSpoolerWhole) {
  ReportPrinter().setOutputFileName(QString());
  ReportPrinter().setCopyCount(2);
  ReportPrinter().setCollateCopies(true);
  Print([](TDprintDlg& print) {
    print.findChild<QCheckBox*>(QStringLiteral("Ckiso"))->setChecked(true);
    print.findChild<QCheckBox*>(QStringLiteral("Chyouten"))->setChecked(true);
    QTest::mouseClick(print.OKBtn, Qt::LeftButton);
  });
  EXPECT_EQ(spooler.asked, QStringList({QStringLiteral("事務所"), QStringLiteral("事務所")}));
  EXPECT_EQ(spooler.askedJobs, std::vector<int32_t>{17});
  ASSERT_EQ(spooler.exchanges.size(), 4u);
  const char* const order[] = {"printer", "submit", "job", "printer"};
  const QString waits[] = {QStringLiteral("プリンタ 事務所 に問い合わせています。"),
                           QStringLiteral("プリンタ 事務所 に送っています（2 ページ）。"),
                           QStringLiteral("プリンタ 事務所 の印刷の状態を問い合わせています。"),
                           QStringLiteral("プリンタ 事務所 の印刷の状態を問い合わせています。")};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(spooler.exchanges[i].kind, order[i]);
    EXPECT_EQ(spooler.exchanges[i].shown, waits[i]) << "the exchange began without the window";
  }
  ASSERT_EQ(spooler.jobs.size(), 1u);
  const FakeSpooler::Job& job = spooler.jobs[0];
  EXPECT_EQ(job.printer, QStringLiteral("事務所"));
  EXPECT_EQ(job.title, QStringLiteral("無題 報告書（基礎、上部構造評点）"));
  const auto* bytes = reinterpret_cast<const unsigned char*>(job.pdf.constData());
  EXPECT_TRUE(IsCompletePdf({bytes, static_cast<std::size_t>(job.pdf.size())}));
  EXPECT_EQ(PdfPages(job.pdf), 2);  // the foundation page and the score page
  const auto has = [&](const char* name, const char* value) {
    return std::find(job.options.begin(), job.options.end(),
                     std::pair<QByteArray, QByteArray>(name, value)) != job.options.end();
  };
  EXPECT_TRUE(has("copies", "2"));
  EXPECT_TRUE(has("Collate", "True"));
  EXPECT_TRUE(has("media", "A4"));
  EXPECT_TRUE(seen.visible);
  EXPECT_EQ(Status(), QStringLiteral("報告書をプリンタ 事務所 に送りました（2 ページ）。"));
  EXPECT_TRUE(Files().isEmpty());  // nothing written beside the job
}

// Refused before the job begins (the spooler not reached, the printer not
// known or taking no jobs, no printer at all) or when the document is handed
// over: the progress dialog shows while the spooler is asked and is gone
// before the reason is told alone, nothing is queued, and the status line
// says the print failed. Every cause is told in Japanese (the spooler not
// running, no right to print, a printer set to take no jobs or stopped, a
// spooler too busy, too many jobs, a request too large, any other status
// named), never the spooler's own words; a job the spooler did not take is
// told by what the spooler says of the printer then, when that refuses it.
TEST_F(PrintJobTest, AJobThePrinterRefusesSaysWhyAndIsNotReportedPrinted) {
  ProjectSettings.VerificationFeature = 1;
  ReportPrinter().setOutputFileName(QString());
  SpoolerPrinterAttributes unreachable, stopped, forbidden, unknown, rejecting, rejectingPaused, accepting;
  unreachable.reached = false;  // no status told
  // What libcups says when no spooler answers.
  stopped.reached = false;
  stopped.status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
  forbidden.reached = false;
  forbidden.status = IPP_STATUS_ERROR_FORBIDDEN;
  unknown.known = false;
  rejecting.acceptingJobs = "false";
  rejecting.stateMessage = "点検中のため受け付けていません";
  // cupsdisable and cupsreject without a reason of the administrator's.
  rejectingPaused.acceptingJobs = "false";
  rejectingPaused.stateMessage = "Rejecting Jobs";
  rejectingPaused.stateReasons = "paused";
  accepting.acceptingJobs = "true";
  // libcups' "No such file or directory" of a job it cannot begin.
  const SpoolerSubmission lostDestination{0, IPP_STATUS_ERROR_INTERNAL};
  const char* const notRunning =
      "印刷の受付（CUPS）に接続できないため、プリンタ 事務所 に送れませんでした。\n（CUPS "
      "が起動していないか、応答しません。）";
  const struct {
    const char* what;
    SpoolerPrinterAttributes answer;
    SpoolerSubmission submission;
    bool handedOver;
    const char* reason;
    std::optional<SpoolerPrinterAttributes> afterJob = std::nullopt;
  } cases[] = {
      {"the spooler not reached",
       unreachable,
       {17, 0},
       false,
       "印刷の受付（CUPS）に接続できないため、プリンタ 事務所 に送れませんでした。"},
      {"a printer the spooler does not know",
       unknown,
       {17, 0},
       false,
       "プリンタ 事務所 が見つかりません。「プリンタの設定」で選び直してください。"},
      {"a printer rejecting jobs",
       rejecting,
       {17, 0},
       false,
       "プリンタ 事務所 が印刷を受け付けませんでした。\n（点検中のため受け付けていません）"},
      {"a job the spooler did not queue, no status told",
       accepting,
       {0, 0},
       true,
       "プリンタ 事務所 が印刷を受け付けませんでした。"},
      {"the spooler not running", stopped, {17, 0}, false, notRunning},
      {"no right to print",
       forbidden,
       {17, 0},
       false,
       "プリンタ 事務所 が印刷を受け付けませんでした。\n（このプリンタで印刷する権限がありません。）"},
      {"a printer stopped and set to take no jobs",
       rejectingPaused,
       {17, 0},
       false,
       "プリンタ 事務所 "
       "が印刷を受け付けませんでした。\n（プリンタが印刷を受け付けない設定になっています。プリン"
       "タが停止しています。）"},
      {"a job refused as the printer takes none",
       accepting,
       {0, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS},
       true,
       "プリンタ 事務所 "
       "が印刷を受け付けませんでした。\n（プリンタが印刷を受け付けない設定になっています。）"},
      {"a job refused by a spooler too busy",
       accepting,
       {0, IPP_STATUS_ERROR_TOO_MANY_JOBS},
       true,
       "プリンタ 事務所 が印刷を受け付けませんでした。\n（CUPS が混み合っています。しばらくしてから印刷し直し"
       "てください。）"},
      // CUPS's "Too many active jobs." past its limit of jobs.
      {"a queue past its limit of jobs",
       accepting,
       {0, IPP_STATUS_ERROR_NOT_POSSIBLE},
       true,
       "プリンタ 事務所 "
       "が印刷を受け付けませんでした。\n（印刷の受付（CUPS）が今は受け付けられません（印刷待ち"
       "が多すぎるか、印刷できる量の上限に達しています）。）"},
      // libcups' status of CUPS's "Request Entity Too Large".
      {"a document past the spooler's limit of size",
       accepting,
       {0, IPP_STATUS_ERROR_REQUEST_VALUE},
       true,
       "プリンタ 事務所 が印刷を受け付けませんでした。\n（印刷データが大きすぎるか、印刷の設定の値が長すぎま"
       "す。）"},
      {"a job refused for another cause", accepting, SpoolerSubmission{0, IPP_STATUS_ERROR_INTERNAL}, true,
       "プリンタ 事務所 "
       "が印刷を受け付けませんでした。\n（印刷の受付（CUPS）の内部でエラーが起きたか、接続が途"
       "中で切れました。）"},
      {"a status none of these", accepting, SpoolerSubmission{0, 0x0450}, true,
       "プリンタ 事務所 "
       "が印刷を受け付けませんでした。\n（印刷の受付（CUPS）がエラーを返しました（0x0450）。）"},
      {"the spooler stopped while the document was made", accepting, lostDestination, true, notRunning,
       stopped},
      {"the printer removed while the document was made", accepting, lostDestination, true,
       "プリンタ 事務所 が見つかりません。「プリンタの設定」で選び直してください。", unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    spooler = FakeSpooler();
    spooler.answer = c.answer;
    spooler.answerAfterJob = c.afterJob;
    spooler.submission = c.submission;
    seen = ProgressSeen();
    QuilmoraForm->StatusBar->showMessage(
        QStringLiteral("報告書をプリンタ 事務所 に送りました（1 ページ）。"));
    boxes.Expect("印刷", IDOK);
    Print([](TDprintDlg& print) { QTest::mouseClick(print.Bkenshou, Qt::LeftButton); });
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, std::string("印刷できませんでした。\n") + c.reason);
    EXPECT_EQ(boxes.Calls()[0].flags, 16);
    EXPECT_EQ(watch.overProgress, 0) << "a progress dialog over the refusal";
    EXPECT_EQ(spooler.jobs.size(), c.handedOver ? 1u : 0u);
    EXPECT_TRUE(seen.visible);
    for (const FakeSpooler::Exchange& exchange : spooler.exchanges)
      EXPECT_FALSE(exchange.shown.isEmpty()) << exchange.kind << " began without the window";
    EXPECT_EQ(Status().toStdString(),
              "印刷できませんでした。" + QString::fromUtf8(c.reason).remove(u'\n').toStdString());
    boxes = ScriptedMessageBox();
    boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
  }

  // No printer at all (none set up, no file): the verification sheet's
  // button says so instead of failing without a word.
  spooler = FakeSpooler();
  spooler.noPrinter = true;
  boxes.Expect("印刷", IDOK);
  Print([](TDprintDlg& print) { QTest::mouseClick(print.Bkenshou, Qt::LeftButton); });
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text,
            "印刷できませんでした。\n使えるプリンタがありません。「プリンタの設定」でファイル（PDF）への出力"
            "を選べます。");
  EXPECT_TRUE(spooler.exchanges.empty());
  EXPECT_EQ(watch.overProgress, 0);
  EXPECT_TRUE(Status().startsWith(QStringLiteral("印刷できませんでした。使えるプリンタがありません。")));
}

// A printer that takes jobs but does not print them (stopped by
// cupsdisable, paused, out of paper, off line), or a spooler that holds the
// job it queued (a printer whose jobs are held till released, a job waiting
// for a password), queues the job: the status line says it was sent and
// waits, and why, with no message box in the way; a printer that prints
// says 送りました as ever. What the spooler says once the job is queued
// counts: a printer stopped while the document was made keeps it waiting,
// one started again prints it.
TEST_F(PrintJobTest, AJobThatAStoppedPrinterTakesIsToldAsWaiting) {
  ProjectSettings.VerificationFeature = 1;
  ReportPrinter().setOutputFileName(QString());
  const QString sent = QStringLiteral("報告書をプリンタ 事務所 に送りました（1 ページ）。");
  const QString waits =
      QStringLiteral("報告書（1 ページ）をプリンタ 事務所 に送りましたが、印刷を待っています。");
  const SpoolerJobAttributes pending{true, "pending", ""};
  const SpoolerJobAttributes held{true, "pending-held", "job-hold-until-specified"};
  const struct {
    const char* what;
    SpoolerPrinterAttributes answer;
    std::optional<SpoolerPrinterAttributes> afterJob;
    QString status;
    SpoolerJobAttributes job = {true, "pending", ""};
  } cases[] = {
      {"stopped by cupsdisable, still taking jobs", TakingJobs("stopped", "paused", "Paused"), std::nullopt,
       waits + QStringLiteral("プリンタが停止しています。")},
      {"stopped with the administrator's reason", TakingJobs("stopped", "paused", "トナー交換中"),
       std::nullopt, waits + QStringLiteral("プリンタが停止しています。（トナー交換中）")},
      {"out of paper while idle", TakingJobs("idle", "media-empty-error"), std::nullopt,
       waits + QStringLiteral("用紙がありません。")},
      {"off line while processing", TakingJobs("processing", "offline-report"), std::nullopt,
       waits + QStringLiteral("プリンタがオフラインです。")},
      {"idle", TakingJobs("idle", ""), std::nullopt, sent},
      {"printing with a warning of little paper left",
       TakingJobs("processing", "media-low-warning,media-empty-warning"), std::nullopt, sent},
      {"stopped while the document was made", TakingJobs("idle", ""),
       TakingJobs("stopped", "paused", "Paused"), waits + QStringLiteral("プリンタが停止しています。")},
      {"started again while the document was made", TakingJobs("stopped", "paused", "Paused"),
       TakingJobs("idle", ""), sent},
      {"held by the spooler, the printer idle", TakingJobs("idle", ""), std::nullopt,
       waits +
           QStringLiteral("印刷が保留されています（保留を解除するか、指定の時刻になるまで印刷されません）。"),
       held},
      {"held, the printer stopped too", TakingJobs("stopped", "paused", "Paused"), std::nullopt,
       waits + QStringLiteral("印刷が保留されています（保留を解除するか、指定の時刻になるまで印刷されません）"
                              "。プリンタが停止"
                              "しています。"),
       held},
      {"held for a password",
       TakingJobs("idle", ""),
       std::nullopt,
       waits + QStringLiteral("印刷が保留されています（パスワードの入力を待っています）。"),
       {true, "pending-held", "cups-held-for-authentication"}},
      {"stopped as a job, on a printer stopped",
       TakingJobs("stopped", "paused", "Paused"),
       std::nullopt,
       waits + QStringLiteral("プリンタが停止しています。"),
       {true, "processing-stopped", "printer-stopped"}},
      {"pending behind other jobs", TakingJobs("processing", ""), std::nullopt, sent, pending},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    spooler = FakeSpooler();
    spooler.answer = c.answer;
    spooler.answerAfterJob = c.afterJob;
    spooler.jobAnswer = c.job;
    QuilmoraForm->StatusBar->showMessage(QStringLiteral("an earlier job's line"));
    Print([](TDprintDlg& print) { QTest::mouseClick(print.Bkenshou, Qt::LeftButton); });
    EXPECT_TRUE(boxes.Calls().empty());
    ASSERT_EQ(spooler.jobs.size(), 1u) << "the job was not handed over";
    EXPECT_EQ(PdfPages(spooler.jobs[0].pdf), 1);
    EXPECT_EQ(spooler.asked, QStringList({QStringLiteral("事務所"), QStringLiteral("事務所")}));
    EXPECT_EQ(spooler.askedJobs, std::vector<int32_t>{17});
    EXPECT_EQ(Status(), c.status);
  }
}

TEST_F(PrintJobTest, CancelWhilePagesAreDrawnSendsNothingToThePrinter) {
  ReportPrinter().setOutputFileName(QString());
  Print(ClickAllAndPrint, [](QProgressDialog& progress) {
    return progress.labelText().startsWith(QStringLiteral("印刷しています")) && ClickCancel(progress);
  });
  EXPECT_TRUE(seen.visible);
  EXPECT_EQ(spooler.asked, QStringList{QStringLiteral("事務所")});
  EXPECT_TRUE(spooler.jobs.empty()) << "the sheets drawn before キャンセル were sent";
  EXPECT_EQ(Status(), QStringLiteral("印刷を中止しました。プリンタ 事務所 には何も送っていません。"));
}

// Prints the verification sheet (one page) on the printer 事務所.
void PrintTheVerificationSheet(TDprintDlg& print) { QTest::mouseClick(print.Bkenshou, Qt::LeftButton); }

// A spooler that keeps silent, at each exchange of a job: the job is refused
// as not answering once the limit has passed and not long after (the
// exchange began with the progress dialog and its キャンセル shown), told in
// Japanese and never by a system word, with nothing queued; once the job is
// queued, it is told as sent, its state not known.
TEST_F(PrintJobTest, ASpoolerThatKeepsSilentIsRefusedAsNotAnsweringWithinItsLimit) {
  ProjectSettings.VerificationFeature = 1;
  ReportPrinter().setOutputFileName(QString());
  SpoolerSilenceLimit = 400;
  const QString notAnswering = QStringLiteral(
      "印刷の受付（CUPS）が応答しないため、プリンタ 事務所 "
      "に送れませんでした。\n（しばらく待っても答えがありませんでした。）");
  const struct {
    const char* what;
    bool FakeSpooler::*silent;
    const char* kind;
    QString shown;
    QString reason;  // the message; none where the job was queued
    QString status;
    std::size_t queued;
  } cases[] = {
      {"asked about the printer", &FakeSpooler::silentPrinter, "printer",
       QStringLiteral("プリンタ 事務所 に問い合わせています。"), notAnswering,
       QStringLiteral("印刷できませんでした。") + QString(notAnswering).remove(u'\n'), 0},
      {"handed the document", &FakeSpooler::silentSubmit, "submit",
       QStringLiteral("プリンタ 事務所 に送っています（1 ページ）。"), notAnswering,
       QStringLiteral("印刷できませんでした。") + QString(notAnswering).remove(u'\n'), 0},
      {"asked about the job queued", &FakeSpooler::silentJob, "job",
       QStringLiteral("プリンタ 事務所 の印刷の状態を問い合わせています。"), QString(),
       QStringLiteral("報告書をプリンタ 事務所 に送りました（1 ページ）。印刷の受付（CUPS）が応答しないため、"
                      "印刷されるかは確かめられませんでした。"),
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    spooler = FakeSpooler();
    spooler.*c.silent = true;
    if (!c.reason.isEmpty()) boxes.Expect("印刷", IDOK);
    Print(PrintTheVerificationSheet);
    const qint64 waited = spooler.lastBegun.elapsed();
    ASSERT_FALSE(spooler.exchanges.empty());
    const auto silent = std::find_if(spooler.exchanges.begin(), spooler.exchanges.end(),
                                     [&](const FakeSpooler::Exchange& e) { return e.kind == c.kind; });
    ASSERT_NE(silent, spooler.exchanges.end());
    EXPECT_EQ(silent->shown, c.shown) << "the spooler was asked before キャンセル showed";
    // The wait's clock starts as the exchange is set up, a moment before the
    // spooler notes that the exchange began: a few milliseconds less count.
    EXPECT_GE(waited, SpoolerSilenceLimit - 50) << "refused before the limit";
    EXPECT_LT(waited, SpoolerSilenceLimit + 1500) << "refused long after the limit";
    if (!c.reason.isEmpty()) {
      ASSERT_EQ(boxes.Calls().size(), 1u);
      EXPECT_EQ(QString::fromStdString(boxes.Calls()[0].text),
                QStringLiteral("印刷できませんでした。\n") + c.reason);
    } else {
      EXPECT_TRUE(boxes.Calls().empty());
    }
    EXPECT_EQ(Status(), c.status);
    EXPECT_FALSE(Status().contains(QStringLiteral("Success")));
    EXPECT_EQ(spooler.jobs.size(), c.queued);
    EXPECT_EQ(watch.overProgress, 0) << "a progress dialog over the refusal";
    boxes = ScriptedMessageBox();
    boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
  }
}

// キャンセル while the job waits on a spooler that keeps silent (its limit
// far away) ends the job at once: nothing is queued and no message is shown;
// once the job is queued, it is told as sent, its state not asked.
TEST_F(PrintJobTest, CancelEndsAWaitOnTheSpoolerAtOnce) {
  ProjectSettings.VerificationFeature = 1;
  ReportPrinter().setOutputFileName(QString());
  SpoolerSilenceLimit = 60000;
  const QString nothingSent = QStringLiteral("印刷を中止しました。プリンタ 事務所 には何も送っていません。");
  const struct {
    const char* what;
    bool FakeSpooler::*silent;
    const char* kind;
    QString status;
    std::size_t queued;
  } cases[] = {
      {"asked about the printer", &FakeSpooler::silentPrinter, "printer", nothingSent, 0},
      {"handed the document", &FakeSpooler::silentSubmit, "submit", nothingSent, 0},
      {"asked about the job queued", &FakeSpooler::silentJob, "job",
       QStringLiteral("報告書をプリンタ 事務所 に送りました（1 ページ）。印刷されるかは確かめていません。"),
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    spooler = FakeSpooler();
    spooler.*c.silent = true;
    QElapsedTimer sinceCancel;
    Print(PrintTheVerificationSheet, [&](QProgressDialog& progress) {
      // Once the silent exchange is under way.
      if (spooler.exchanges.empty() || spooler.exchanges.back().kind != c.kind) return false;
      sinceCancel.start();
      return ClickCancel(progress);
    });
    ASSERT_TRUE(sinceCancel.isValid()) << "never waited on the spooler";
    EXPECT_LT(sinceCancel.elapsed(), 1000) << "キャンセル did not end the wait at once";
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(Status(), c.status);
    EXPECT_EQ(spooler.jobs.size(), c.queued);
  }
}

// A spooler that takes a long document a piece at a time, for three times
// its limit of silence, is answering all along: the job is sent.
TEST_F(PrintJobTest, ALongDocumentTakesAsLongAsTheSpoolerKeepsTakingIt) {
  ProjectSettings.VerificationFeature = 1;
  ReportPrinter().setOutputFileName(QString());
  SpoolerSilenceLimit = 300;
  spooler.slowSubmitMs = 3 * SpoolerSilenceLimit;
  Print(PrintTheVerificationSheet);
  EXPECT_TRUE(boxes.Calls().empty());
  ASSERT_EQ(spooler.jobs.size(), 1u);
  EXPECT_EQ(Status(), QStringLiteral("報告書をプリンタ 事務所 に送りました（1 ページ）。"));
}

}  // namespace

namespace {

const QString kSilentDetail = QStringLiteral("\n（しばらく待っても答えがありませんでした。）");

// Ticks 基礎 and prints.
void PrintTheFoundation(TDprintDlg& print) {
  print.findChild<QCheckBox*>(QStringLiteral("Ckiso"))->setChecked(true);
  QTest::mouseClick(print.OKBtn, Qt::LeftButton);
}

// Qt's printer set-up asks the spooler on the window's thread, a minute for
// each answer: a spooler that keeps silent is asked first, with キャンセル
// shown, and refused within its limit; the set-up does not open and nothing
// is printed. A spooler that answers lets it open.
TEST_F(PrintJobTest, ASilentSpoolerKeepsThePrinterSetUpFromOpening) {
  SpoolerSilenceLimit = 400;
  QFile::remove(pdf);
  spooler.silentAnything = true;
  QString shown;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (shown.isEmpty()) shown = ShownProgress();
  });
  look.start(0);
  boxes.Expect("印刷", IDOK);
  PrinterSetupDone = 0;
  QElapsedTimer clock;
  clock.start();
  Print(PrintTheFoundation);  // no set-up is expected: one opened fails the test
  EXPECT_LT(clock.elapsed(), SpoolerSilenceLimit + 1500);
  EXPECT_EQ(spooler.askedAnything, 1);
  EXPECT_EQ(shown, QStringLiteral("印刷の受付（CUPS）に問い合わせています。"));
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(QString::fromStdString(boxes.Calls()[0].text),
            QStringLiteral("印刷の受付（CUPS）が応答しないため、プリンタの設定を開けませんでした。") +
                kSilentDetail);
  EXPECT_EQ(PrinterSetupDone, 0);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(spooler.exchanges.empty());

  spooler.silentAnything = false;
  Print([&](TDprintDlg& print) {
    dialogs.Expect("PrinterSetupDialog1", SetUpToPdf(pdf));
    PrintTheFoundation(print);
  });
  EXPECT_EQ(PdfPageCount(pdf), 1);
}

// The same against CUPS itself, on a spooler that takes the connection and
// never answers: refused within the limit, before Qt asks anything (Qt's
// questions would each wait libcups' minute).
TEST_F(PrintJobTest, ASilentCupsKeepsThePrinterSetUpFromOpeningWithinItsLimit) {
  SilentSpooler silent;
  ASSERT_GT(silent.Port(), 0);
  SetReportSpooler(nullptr);
  cupsSetServer(("127.0.0.1:" + std::to_string(silent.Port())).c_str());
  SpoolerSilenceLimit = 400;
  boxes.Expect("印刷", IDOK);
  PrinterSetupDone = 0;
  QElapsedTimer clock;
  clock.start();
  Print(PrintTheFoundation);
  const qint64 took = clock.elapsed();
  cupsSetServer(nullptr);
  EXPECT_GE(took, SpoolerSilenceLimit);
  EXPECT_LT(took, SpoolerSilenceLimit + 1500);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(QString::fromStdString(boxes.Calls()[0].text),
            QStringLiteral("印刷の受付（CUPS）が応答しないため、プリンタの設定を開けませんでした。") +
                kSilentDetail);
}

// A printer chosen in the set-up is taken by Qt through the spooler: a
// spooler that answered as the printer was chosen and keeps silent when the
// set-up's 印刷 is pressed is refused there, the set-up staying open. A
// printer Qt cannot take (it would write a PDF file in its place) is refused
// as not found, and so is every print until a set-up is accepted again:
// nothing is written where the user chose a printer.
TEST_F(PrintJobTest, APrinterChosenInTheSetUpIsTakenOnlyWhereQtCanTakeIt) {
  SpoolerSilenceLimit = 400;
  QFile::remove(pdf);
  const QString name = QStringLiteral("事務所");
  bool stayedOpen = false;
  const auto chooseThePrinter = [&](QDialog& dialog, bool silentAtPrint) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_TRUE(printers);
    printers->insertItem(0, name);
    printers->setCurrentIndex(0);
    ASSERT_FALSE(dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->isEnabled());
    spooler.silentAnything = silentAtPrint;
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    stayedOpen = dialog.isVisible() && !dialog.result();
    if (silentAtPrint) dialog.reject();
  };

  // The spooler keeps silent as the printer is taken.
  boxes.Expect("印刷", IDOK);
  PrinterSetupDone = 0;
  Print([&](TDprintDlg& print) {
    dialogs.Expect("PrinterSetupDialog1", [&](QDialog& dialog) { chooseThePrinter(dialog, true); });
    PrintTheFoundation(print);
  });
  EXPECT_TRUE(stayedOpen);
  // As the set-up opened, as the printer was chosen, as 印刷 was pressed.
  EXPECT_EQ(spooler.askedAnything, 3);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(QString::fromStdString(boxes.Calls()[0].text),
            QStringLiteral("印刷の受付（CUPS）が応答しないため、プリンタ 事務所 を選べませんでした。") +
                kSilentDetail);
  EXPECT_EQ(PrinterSetupDone, 0);
  EXPECT_FALSE(QFile::exists(pdf));

  // The spooler answers; Qt finds no such printer.
  spooler = FakeSpooler();
  boxes = ScriptedMessageBox();
  const QString notFound =
      QStringLiteral("プリンタ 事務所 が見つかりません。「プリンタの設定」で選び直してください。");
  boxes.Expect("印刷", IDOK);
  Print([&](TDprintDlg& print) {
    dialogs.Expect("PrinterSetupDialog1", [&](QDialog& dialog) { chooseThePrinter(dialog, false); });
    PrintTheFoundation(print);
  });
  EXPECT_FALSE(stayedOpen);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(QString::fromStdString(boxes.Calls()[0].text), notFound);
  EXPECT_EQ(PrinterSetupDone, 0);
  // The wall-quantity sheet's own 印刷, which asks for no set-up.
  boxes.Expect("印刷", IDOK);
  Print([](TDprintDlg& print) { QTest::mouseClick(print.Bkaberyou, Qt::LeftButton); });
  ASSERT_EQ(boxes.Calls().size(), 2u);
  EXPECT_EQ(QString::fromStdString(boxes.Calls()[1].text),
            QStringLiteral("印刷できませんでした。\n") + notFound);
  EXPECT_EQ(Status(), QStringLiteral("印刷できませんでした。") + notFound);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(spooler.jobs.empty());

  // A set-up accepted with a file ends the refusal.
  Print([&](TDprintDlg& print) {
    dialogs.Expect("PrinterSetupDialog1", SetUpToPdf(pdf));
    PrintTheFoundation(print);
  });
  EXPECT_EQ(PdfPageCount(pdf), 1);
}

}  // namespace
