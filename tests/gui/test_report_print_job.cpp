// The print command as a user meets it: a job that runs longer than the
// progress delay shows a progress dialog with キャンセル, and its end is told
// on the main window's status bar; キャンセル stops the job and leaves the
// output file as it was, or sends nothing to the printer; printing onto a
// PDF file that exists asks first (not when the printer set-up of the same
// command has just asked); a job that cannot write its file (a disk that
// fills up, a read-only folder, a folder the user may not write) or that a
// printer refuses says why, shows no progress, keeps the file that was there
// and tells of no pages printed; a printer job goes to the spooler as one
// whole document with the copies set up; the page range of the set-up
// prints those sheets of the job, once; the PDF carries the project's name
// and the families as its title, and its text gives back the half-width
// middle dot the titles are written with; a job that a stopped printer (or
// one out of paper, off line...) takes into its queue is told as sent but
// waiting, with the reason.
#include <cups/ipp.h>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "GuiFixture.h"
#include "PrivateMount.h"
#include "ReportPdf.h"
#include "model/FileState.h"
#include "platform/FileAccess.h"
#include "platform/FileErrorReason.h"
#include "report/ReportFamilies.h"
#include "report/ReportPrinting.h"
#include "report/qt/PrintSpooler.h"
#include "report/qt/ReportDialogs.h"
#include "report/qt/ReportPrintService.h"

namespace {

// The spooler's answer about a printer that takes jobs, in the state, with
// the reasons and the message given.
SpoolerPrinterAttributes TakingJobs(const char* state, const char* reasons, const char* message = "") {
  SpoolerPrinterAttributes a;
  a.acceptingJobs = "true";
  a.state = state;
  a.stateReasons = reasons;
  a.stateMessage = message;
  return a;
}

// What the progress dialog showed while the job ran.
struct ProgressSeen {
  bool visible = false;
  QString title, label, cancel;
};

// The spooler of a printer named 事務所 (for a printer object that writes no
// file): it answers what the test sets (once a document was handed over,
// answerAfterJob where set) and keeps the documents handed over.
class FakeSpooler final : public PrintSpooler {
 public:
  struct Job {
    QString printer, title;
    QByteArray pdf;
    SpoolerOptions options;
  };

  QString PrinterOf(const QPrinter& printer) const override {
    return printer.outputFileName().isEmpty() && !noPrinter ? QStringLiteral("事務所") : QString();
  }
  SpoolerPrinterAttributes AskPrinter(const QString& printer) override {
    asked << printer;
    return !jobs.empty() && answerAfterJob ? *answerAfterJob : answer;
  }
  SpoolerSubmission Submit(const QString& printer, const QString& title, std::span<const unsigned char> pdf,
                           const SpoolerOptions& options) override {
    jobs.push_back({printer, title,
                    QByteArray(reinterpret_cast<const char*>(pdf.data()), static_cast<qsizetype>(pdf.size())),
                    options});
    return submission;
  }

  bool noPrinter = false;
  SpoolerPrinterAttributes answer;
  std::optional<SpoolerPrinterAttributes> answerAfterJob;
  SpoolerSubmission submission{17, QString()};
  QStringList asked;
  std::vector<Job> jobs;
};

// Notes, for each message box, whether a print progress dialog existed
// while it was shown, and lets the script answer it.
class ProgressAtBoxes final : public MessageBoxPort {
 public:
  explicit ProgressAtBoxes(ScriptedMessageBox& boxes) : boxes_(boxes) {}
  int Show(std::string_view text, std::string_view caption, int flags) override {
    for (QWidget* widget : QApplication::allWidgets())
      if (qobject_cast<QProgressDialog*>(widget)) ++overProgress;
    return boxes_.Show(text, caption, flags);
  }
  int overProgress = 0;

 private:
  ScriptedMessageBox& boxes_;
};

class PrintJobTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    for (int32_t& p : PrintSelection) p = 0;
    PrinterSetupDone = 1;
    PrintProgressDelay = 0;
    StartProgram();
    ASSERT_TRUE(DprintDlg);
    pdf = folder.filePath(QStringLiteral("報告書.pdf"));
    ReportPrinter().setOutputFormat(QPrinter::PdfFormat);
    ReportPrinter().setOutputFileName(pdf);
    ReportPrinter().setPrintRange(QPrinter::AllPages);
    ReportPrinter().setPageRanges(QPageRanges());
    ReportPrinter().setCopyCount(1);
    SetReportSpooler(&spooler);
  }
  void TearDown() override {
    SetReportSpooler(nullptr);
    PrintProgressDelay = 500;
    GuiTest::TearDown();
  }

  // Runs the print dialog; click plays the user on it. When the job's
  // progress dialog first lets events run, onProgress sees it.
  void Print(const std::function<void(TDprintDlg&)>& click,
             const std::function<void(QProgressDialog&)>& onProgress = {}) {
    QTimer probe;
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] {
      auto* progress = DprintDlg->findChild<QProgressDialog*>(QStringLiteral("PrintProgress"));
      if (!progress) return;
      seen.visible = progress->isVisible();
      seen.title = progress->windowTitle();
      seen.label = progress->findChild<QLabel*>()->text();
      seen.cancel = progress->findChild<QPushButton*>()->text();
      if (onProgress) onProgress(*progress);
    });
    dialogs.Expect("DprintDlg", [&](QDialog& dialog) {
      probe.start(0);
      click(static_cast<TDprintDlg&>(dialog));
    });
    RunModal(*DprintDlg);
    probe.stop();
    EXPECT_EQ(dialogs.Pending(), 0u);
  }
  static void ClickAllAndPrint(TDprintDlg& print) {
    QTest::mouseClick(print.Button1, Qt::LeftButton);
    QTest::mouseClick(print.OKBtn, Qt::LeftButton);
  }
  // The document title of a PDF file, as pdfinfo reads it.
  static QString PdfTitle(const QString& path) {
    const QString info = QString::fromUtf8(RunPopplerTool(QStringLiteral("pdfinfo"), {path}));
    const QRegularExpressionMatch title =
        QRegularExpression(QStringLiteral("^Title: *(.*)$"), QRegularExpression::MultilineOption).match(info);
    return title.hasMatch() ? title.captured(1) : QString();
  }
  static QString Status() { return QuilmoraForm->StatusBar->currentMessage(); }
  static QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  // The files of a folder (the test's own by default), hidden ones too: the
  // output and nothing left over beside it.
  QStringList Files(const QString& path = {}) const {
    return QDir(path.isEmpty() ? folder.path() : path).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

  // The pages of a PDF document in memory.
  int PdfPages(const QByteArray& document) {
    const QString path = folder.filePath(QStringLiteral("handed-over.pdf"));
    Write(path, document);
    const int pages = PdfPageCount(path);
    QFile::remove(path);
    return pages;
  }
  // The text of each page of a PDF file, without the time of the page header.
  static QStringList PageTexts(const QString& path) {
    QString text = QString::fromUtf8(
        RunPopplerTool(QStringLiteral("pdftotext"),
                       {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
    text.remove(QRegularExpression(QStringLiteral("\\d{4}/ *\\d+/ *\\d+ +\\d+: *\\d+: *\\d+")));
    QStringList pages = text.split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
  }

  QTemporaryDir folder;
  QString pdf;
  ProgressSeen seen;
  FakeSpooler spooler;
  ProgressAtBoxes watch{boxes};
  ScopedMessageBoxPort watchPort{&watch};
};

// With QUILMORA_SHOT set, the progress dialog and the main window after the
// job are saved beside that file.
TEST_F(PrintJobTest, TheWholeReportShowsItsProgressAndEndsWithTheStatusLine) {
  const QString shot = QString::fromLocal8Bit(qgetenv("QUILMORA_SHOT"));
  Print(ClickAllAndPrint, [&](QProgressDialog& progress) {
    if (!shot.isEmpty()) progress.grab().save(shot + QStringLiteral("-progress.png"));
  });
  if (!shot.isEmpty()) QuilmoraForm->grab().save(shot + QStringLiteral("-status.png"));
  EXPECT_TRUE(seen.visible);
  EXPECT_EQ(seen.title, QStringLiteral("印刷"));
  EXPECT_EQ(seen.cancel, QStringLiteral("キャンセル"));
  EXPECT_TRUE(seen.label.startsWith(QStringLiteral("印刷しています：表紙"))) << seen.label.toStdString();
  // The dialog is gone once the job has ended.
  auto* progress = DprintDlg->findChild<QProgressDialog*>(QStringLiteral("PrintProgress"));
  EXPECT_TRUE(!progress || !progress->isVisible());

  const int pages = PdfPageCount(pdf);
  EXPECT_GE(pages, PrintPositionCount);  // a page at least for each family checked
  EXPECT_EQ(Status(), QStringLiteral("報告書を %1 に書き出しました（%2 ページ）。").arg(pdf).arg(pages));
  EXPECT_EQ(Files(), QStringList{QStringLiteral("報告書.pdf")});

  // The title: the project (untitled) and every family checked, in print
  // order under the captions of their tabs...
  QStringList families;
  for (const int32_t kind : PrintPositionKinds) families << ReportFamilyCaption(kind);
  const QString title = PdfTitle(pdf);
  EXPECT_EQ(title, QStringLiteral("無題 報告書（%1）").arg(families.join(QStringLiteral("、"))));
  // ...as the user reads them: the cover first, the frame diagrams before the N-value tables.
  EXPECT_TRUE(title.startsWith(QStringLiteral("無題 報告書（表紙、平面図、基礎、必要耐力、")))
      << title.toStdString();
  EXPECT_TRUE(title.contains(QStringLiteral("、剛心･偏心率、柱引抜軸組図、柱引抜力、床耐力、")))
      << title.toStdString();
}

TEST_F(PrintJobTest, CancelStopsTheJobAndKeepsTheFileThatWasThere) {
  Write(pdf, "the earlier report");
  boxes.Expect("印刷", IDYES);
  Print(ClickAllAndPrint, [](QProgressDialog& progress) {
    QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
  });
  EXPECT_TRUE(seen.visible);
  EXPECT_EQ(Contents(pdf), QByteArray("the earlier report"));
  EXPECT_EQ(Files(), QStringList{QStringLiteral("報告書.pdf")});  // no half-written file beside it
  EXPECT_EQ(Status(), QStringLiteral("印刷を中止しました。%1 は書き出していません。").arg(pdf));
}

TEST_F(PrintJobTest, PrintingOntoAnExistingFileAsksFirst) {
  ProjectSettings.WallQuantityFeature = 1;
  CurrentFilePath = folder.filePath(QStringLiteral("山田邸.tyc")).toStdString();
  const auto printWallQuantity = [](TDprintDlg& print) {
    QTest::mouseClick(print.Bkaberyou, Qt::LeftButton);
  };
  // No file yet: no question.
  Print(printWallQuantity);
  EXPECT_TRUE(boxes.Calls().empty());
  EXPECT_EQ(Contents(pdf).left(5), QByteArray("%PDF-"));
  EXPECT_EQ(PdfTitle(pdf), QStringLiteral("山田邸 報告書（壁量計算）"));

  // The file is there: the question names it; いいえ leaves it alone.
  Write(pdf, "kept");
  boxes.Expect("印刷", IDNO);
  Print(printWallQuantity);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text,
            QStringLiteral("%1 は既にあります。\n置き換えますか？").arg(pdf).toStdString());
  EXPECT_EQ(boxes.Calls()[0].flags, 36);  // MB_YESNO | MB_ICONQUESTION
  EXPECT_EQ(Contents(pdf), QByteArray("kept"));
  EXPECT_EQ(Status(), QStringLiteral("印刷を取りやめました。%1 はそのままです。").arg(pdf));

  // はい replaces it; so does the verification sheet's button.
  ProjectSettings.VerificationFeature = 1;
  boxes.Expect("印刷", IDYES);
  Print([](TDprintDlg& print) { QTest::mouseClick(print.Bkenshou, Qt::LeftButton); });
  EXPECT_EQ(boxes.Calls().size(), 2u);
  EXPECT_EQ(PdfPageCount(pdf), 1);

  // The printer set-up run by the same print command asked already.
  PrinterSetupDone = 0;
  Print([&](TDprintDlg& print) {
    print.findChild<QCheckBox*>(QStringLiteral("Ckiso"))->setChecked(true);
    dialogs.Expect("PrinterSetupDialog1", SetUpToPdf(pdf));
    QTest::mouseClick(print.OKBtn, Qt::LeftButton);
  });
  EXPECT_EQ(boxes.Calls().size(), 2u);
  EXPECT_EQ(PdfPageCount(pdf), 1);  // the foundation page
  EXPECT_EQ(Status(), QStringLiteral("報告書を %1 に書き出しました（1 ページ）。").arg(pdf));
}

// Over an existing PDF the user agreed to replace, on file systems mounted
// for the test: the job says why it failed (with no progress dialog, which
// would cover the message), the old file is byte for byte what it was, no
// part of the new one is left, and the status bar says that it failed
// rather than keep an earlier job's line.
TEST_F(PrintJobTest, AJobThatCannotWriteItsFileSaysWhyAndKeepsTheFileThatWasThere) {
  QTemporaryDir base;
  ASSERT_TRUE(base.isValid());
  const std::string full = base.filePath(QStringLiteral("full")).toStdString();
  const std::string readOnly = base.filePath(QStringLiteral("read-only")).toStdString();
  const std::string locked = base.filePath(QStringLiteral("not writable")).toStdString();
  for (const std::string& f : {full, readOnly, locked}) ASSERT_EQ(::mkdir(f.c_str(), 0755), 0);
  const QByteArray earlier = "%PDF-1.4 the earlier report, which the job must not touch\n%%EOF\n";
  Write(QString::fromStdString(readOnly) + QStringLiteral("/報告書.pdf"), earlier);
  Write(QString::fromStdString(locked) + QStringLiteral("/報告書.pdf"), earlier);
  // A user other than root may not write into the folder; root gets the
  // same refusal by taking another user's rights for its file accesses.
  ASSERT_EQ(::chmod(base.path().toLocal8Bit().constData(), 0755), 0);
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
  const bool asRoot = ::geteuid() == 0;

  // 64 KiB of disk, filled up by the old report and a filler but for 8 KiB.
  // Where the machine allows no private mount namespace, the same two cases
  // run in a plain folder with the failure injected into the save's write
  // and rename steps: the job's handling is checked either way, and the
  // test says which way it went.
  PrivateMount small(PrivateMount::Kind::SmallTmpfs, full, 64 * 1024);
  PrivateMount view(PrivateMount::Kind::ReadOnlyView, readOnly);
  const bool mounted = small.Error().empty() && view.Error().empty();
  if (!mounted) {
    std::fprintf(stderr,
                 "note: no private mount namespace here (%s%s); the full disk and the read-only "
                 "folder are injected failures\n",
                 small.Error().c_str(), view.Error().c_str());
    RecordProperty("file_systems", "injected");
  }
  const QString smallPath = mounted ? QString::fromStdString(small.Path()) : QString::fromStdString(full);
  const QString viewPath = mounted ? QString::fromStdString(view.Path()) : QString::fromStdString(readOnly);
  Write(smallPath + QStringLiteral("/報告書.pdf"), earlier);
  if (mounted) {
    const std::string filler = small.Path() + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    off_t size = 0;
    while (::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size())) size += 4096;
    EXPECT_EQ(errno, ENOSPC);
    ASSERT_EQ(::ftruncate(fd, size - 8192), 0);
    ::close(fd);
  } else {
    Write(smallPath + QStringLiteral("/filler"), QByteArray(4096, 'x'));
  }

  const struct {
    const char* what;
    QString folder;
    int error;
    QStringList files;
    SaveFailureHook injected;  // used where nothing could be mounted
  } cases[] = {
      {"a disk that fills up",
       smallPath,
       ENOSPC,
       {QStringLiteral("filler"), QStringLiteral("報告書.pdf")},
       [](SaveStep step, std::size_t) { return step == SaveStep::Write ? ENOSPC : 0; }},
      {"a read-only folder",
       viewPath,
       EROFS,
       {QStringLiteral("報告書.pdf")},
       [](SaveStep step, std::size_t) { return step == SaveStep::Write ? EROFS : 0; }},
      {"a folder the user may not write",
       QString::fromStdString(locked),
       EACCES,
       {QStringLiteral("報告書.pdf")},
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString target = c.folder + QStringLiteral("/報告書.pdf");
    ASSERT_EQ(Contents(target), earlier);
    ReportPrinter().setOutputFileName(target);
    const QString written = QStringLiteral("報告書を %1 に書き出しました（1 ページ）。").arg(target);
    QuilmoraForm->StatusBar->showMessage(written);  // an earlier job's line
    boxes.Expect("印刷", IDYES).Expect("印刷", IDOK);
    const bool otherUser = asRoot && c.error == EACCES;
    if (otherUser) ::setfsuid(65534);
    if (!mounted) SetSaveFailureHookForTests(c.injected);
    Print([](TDprintDlg& print) {
      print.findChild<QCheckBox*>(QStringLiteral("Ckiso"))->setChecked(true);
      QTest::mouseClick(print.OKBtn, Qt::LeftButton);
    });
    if (otherUser) ::setfsuid(0);
    SetSaveFailureHookForTests(nullptr);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].text,
              QStringLiteral("%1 は既にあります。\n置き換えますか？").arg(target).toStdString());
    EXPECT_EQ(boxes.Calls()[1].text, "印刷できませんでした。\n" + FileErrorReason(c.error));
    EXPECT_EQ(boxes.Calls()[1].flags, 16);
    EXPECT_EQ(Contents(target), earlier);
    EXPECT_EQ(Files(c.folder), c.files) << "a part of the new file was left";
    EXPECT_EQ(Status().toStdString(), "印刷できませんでした。" + FileErrorReason(c.error));
    EXPECT_EQ(watch.overProgress, 0) << "a progress dialog behind the refusal";
    boxes = ScriptedMessageBox();
    boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
  }
  // The same job with room for it writes the file and tells so.
  const QString roomy = folder.filePath(QStringLiteral("報告書.pdf"));
  Write(roomy, earlier);
  ReportPrinter().setOutputFileName(roomy);
  boxes.Expect("印刷", IDYES);
  Print([](TDprintDlg& print) {
    print.findChild<QCheckBox*>(QStringLiteral("Ckiso"))->setChecked(true);
    QTest::mouseClick(print.OKBtn, Qt::LeftButton);
  });
  EXPECT_EQ(PdfPageCount(roomy), 1);
  EXPECT_GT(Contents(roomy).size(), 8 * 1024) << "the job must not fit on the small disk";
  EXPECT_EQ(Status(), QStringLiteral("報告書を %1 に書き出しました（1 ページ）。").arg(roomy));
}

// A job for a printer: the spooler is asked about the printer first, then
// gets the whole document once, with the title and the copies set up, and is
// asked once more whether the printer prints it; the status line says the
// job was sent, not printed.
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
// over: the reason alone, no progress dialog, nothing queued, and a status
// line that says the print failed. The common causes are told in Japanese
// (the spooler not running, no right to print, a printer set to take no
// jobs or stopped, a spooler too busy), the spooler's own words for the
// rest; a job the spooler did not take is told by what the spooler says of
// the printer then, when that refuses it.
TEST_F(PrintJobTest, AJobThePrinterRefusesSaysWhyAndIsNotReportedPrinted) {
  ProjectSettings.VerificationFeature = 1;
  ReportPrinter().setOutputFileName(QString());
  SpoolerPrinterAttributes unreachable, stopped, forbidden, unknown, rejecting, rejectingPaused, accepting;
  unreachable.reached = false;
  unreachable.error = "Connection refused";
  // What libcups says when no spooler answers.
  stopped.reached = false;
  stopped.error = "Bad file descriptor";
  stopped.status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
  forbidden.reached = false;
  forbidden.error = "Forbidden";
  forbidden.status = IPP_STATUS_ERROR_FORBIDDEN;
  unknown.known = false;
  rejecting.acceptingJobs = "false";
  rejecting.stateMessage = "点検中のため受け付けていません";
  // cupsdisable and cupsreject without a reason of the administrator's.
  rejectingPaused.acceptingJobs = "false";
  rejectingPaused.stateMessage = "Rejecting Jobs";
  rejectingPaused.stateReasons = "paused";
  accepting.acceptingJobs = "true";
  const SpoolerSubmission lostDestination{0, QStringLiteral("No such file or directory"),
                                          IPP_STATUS_ERROR_INTERNAL};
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
       {17, {}},
       false,
       "印刷の受付（CUPS）に接続できないため、プリンタ 事務所 に送れませんでした。\n（Connection refused）"},
      {"a printer the spooler does not know",
       unknown,
       {17, {}},
       false,
       "プリンタ 事務所 が見つかりません。「プリンタの設定」で選び直してください。"},
      {"a printer rejecting jobs",
       rejecting,
       {17, {}},
       false,
       "プリンタ 事務所 が印刷を受け付けませんでした。\n（点検中のため受け付けていません）"},
      {"a job the spooler did not queue",
       accepting,
       {0, QStringLiteral("Destination \"事務所\" is not accepting jobs.")},
       true,
       "プリンタ 事務所 が印刷を受け付けませんでした。\n（Destination \"事務所\" is not accepting jobs.）"},
      {"the spooler not running", stopped, {17, {}}, false, notRunning},
      {"no right to print",
       forbidden,
       {17, {}},
       false,
       "プリンタ 事務所 が印刷を受け付けませんでした。\n（このプリンタで印刷する権限がありません。）"},
      {"a printer stopped and set to take no jobs",
       rejectingPaused,
       {17, {}},
       false,
       "プリンタ 事務所 "
       "が印刷を受け付けませんでした。\n（プリンタが印刷を受け付けない設定になっています。プリン"
       "タが停止しています。）"},
      {"a job refused as the printer takes none",
       accepting,
       {0, QStringLiteral("Destination \"事務所\" is not accepting jobs."),
        IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS},
       true,
       "プリンタ 事務所 "
       "が印刷を受け付けませんでした。\n（プリンタが印刷を受け付けない設定になっています。）"},
      {"a job refused by a spooler too busy",
       accepting,
       {0, QStringLiteral("Too many active jobs."), IPP_STATUS_ERROR_TOO_MANY_JOBS},
       true,
       "プリンタ 事務所 が印刷を受け付けませんでした。\n（CUPS が混み合っています。しばらくしてから印刷し直し"
       "てください。）"},
      {"a job refused for another cause", accepting,
       SpoolerSubmission{0, QStringLiteral("Internal Server Error"), IPP_STATUS_ERROR_INTERNAL}, true,
       "プリンタ 事務所 が印刷を受け付けませんでした。\n（Internal Server Error）"},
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
    if (!c.handedOver) {
      EXPECT_FALSE(seen.visible) << "a progress dialog for a job that never began";
    }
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
  EXPECT_TRUE(spooler.asked.isEmpty());
  EXPECT_EQ(watch.overProgress, 0);
  EXPECT_TRUE(Status().startsWith(QStringLiteral("印刷できませんでした。使えるプリンタがありません。")));
}

// A printer that takes jobs but does not print them (stopped by
// cupsdisable, paused, out of paper, off line) queues the job: the status
// line says it was sent and waits, and why, with no message box in the way;
// a printer that prints says 送りました as ever. What the spooler says once
// the job is queued counts: a printer stopped while the document was made
// keeps it waiting, one started again prints it.
TEST_F(PrintJobTest, AJobThatAStoppedPrinterTakesIsToldAsWaiting) {
  ProjectSettings.VerificationFeature = 1;
  ReportPrinter().setOutputFileName(QString());
  const QString sent = QStringLiteral("報告書をプリンタ 事務所 に送りました（1 ページ）。");
  const QString waits =
      QStringLiteral("報告書（1 ページ）をプリンタ 事務所 に送りましたが、印刷を待っています。");
  const struct {
    const char* what;
    SpoolerPrinterAttributes answer;
    std::optional<SpoolerPrinterAttributes> afterJob;
    QString status;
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    spooler = FakeSpooler();
    spooler.answer = c.answer;
    spooler.answerAfterJob = c.afterJob;
    QuilmoraForm->StatusBar->showMessage(QStringLiteral("an earlier job's line"));
    Print([](TDprintDlg& print) { QTest::mouseClick(print.Bkenshou, Qt::LeftButton); });
    EXPECT_TRUE(boxes.Calls().empty());
    ASSERT_EQ(spooler.jobs.size(), 1u) << "the job was not handed over";
    EXPECT_EQ(PdfPages(spooler.jobs[0].pdf), 1);
    EXPECT_EQ(spooler.asked, QStringList({QStringLiteral("事務所"), QStringLiteral("事務所")}));
    EXPECT_EQ(Status(), c.status);
  }
}

TEST_F(PrintJobTest, CancelSendsNothingToThePrinter) {
  ReportPrinter().setOutputFileName(QString());
  Print(ClickAllAndPrint, [](QProgressDialog& progress) {
    QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
  });
  EXPECT_TRUE(seen.visible);
  EXPECT_EQ(spooler.asked, QStringList{QStringLiteral("事務所")});
  EXPECT_TRUE(spooler.jobs.empty()) << "the sheets drawn before キャンセル were sent";
  EXPECT_EQ(Status(), QStringLiteral("印刷を中止しました。プリンタ 事務所 には何も送っていません。"));
}

// The range of pages set up in the printer set-up's own fields prints those
// sheets of the job, in the job's numbering (the page header's too), for
// that job only; a range past the job's end prints nothing and says so.
TEST_F(PrintJobTest, TheSetUpsPageRangePrintsThoseSheetsOfTheJobOnce) {
  Print(ClickAllAndPrint);
  const QStringList whole = PageTexts(pdf);
  const int n = static_cast<int>(whole.size());
  ASSERT_GE(n, 5);
  ASSERT_EQ(PdfPageCount(pdf), n);
  ASSERT_TRUE(whole[1].contains(QStringLiteral("P. 2 ]"))) << whole[1].toStdString();

  const auto setUpRange = [this](int from, int to) {
    return [this, from, to](QDialog& dialog) {
      dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
      dialog.findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
      dialog.findChild<QSpinBox*>(QStringLiteral("from"))->setValue(from);
      dialog.findChild<QSpinBox*>(QStringLiteral("to"))->setValue(to);
      dialog.accept();
    };
  };
  const struct {
    const char* what;
    int from, to;
    int first, pages;  // the sheets of the whole job printed
  } cases[] = {
      {"pages 2 to 3", 2, 3, 2, 2},
      {"the first page", 1, 1, 1, 1},
      {"a range beyond the end", n - 1, n + 5, n - 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(pdf);
    PrinterSetupDone = 0;
    Print([&](TDprintDlg& print) {
      dialogs.Expect("PrinterSetupDialog1", setUpRange(c.from, c.to));
      ClickAllAndPrint(print);
    });
    EXPECT_EQ(PageTexts(pdf), whole.mid(c.first - 1, c.pages));
    EXPECT_EQ(Status(), QStringLiteral("報告書を %1 に書き出しました（%2 ページ）。").arg(pdf).arg(c.pages));
    // The next job prints every page.
    QFile::remove(pdf);
    Print(ClickAllAndPrint);
    EXPECT_EQ(PdfPageCount(pdf), n);
  }

  // No sheet of the job in the range: nothing written, and why.
  QFile::remove(pdf);
  PrinterSetupDone = 0;
  boxes.Expect("印刷", IDOK);
  Print([&](TDprintDlg& print) {
    dialogs.Expect("PrinterSetupDialog1", setUpRange(n + 1, n + 3));
    ClickAllAndPrint(print);
  });
  ASSERT_EQ(boxes.Calls().size(), 1u);
  const QString reason = QStringLiteral("ページ %1-%2 は報告書にありません（この印刷は %3 ページです）。")
                             .arg(n + 1)
                             .arg(n + 3)
                             .arg(n);
  EXPECT_EQ(QString::fromStdString(boxes.Calls()[0].text),
            QStringLiteral("印刷できませんでした。\n") + reason);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(Status(), QStringLiteral("印刷できませんでした。") + reason);
  EXPECT_EQ(watch.overProgress, 0);
}

// The check that the PDF writer finished its document, on a real one and on
// the ways a document is cut short or shifted.
TEST_F(PrintJobTest, OnlyAWholeDocumentCountsAsWritten) {
  QPrinter printer(QPrinter::HighResolution);
  UseA4PdfFile(printer, pdf);
  ASSERT_EQ(PrintReportJob(printer, {PageFoundation}), 1);
  const QByteArray whole = Contents(pdf);
  const qsizetype table = whole.lastIndexOf("\nxref\n") + 1;
  const qsizetype trailer = whole.lastIndexOf("trailer");
  ASSERT_GT(table, 0);
  ASSERT_GT(trailer, table);
  // A byte of the first object's stream taken out: every later object moves.
  const qsizetype stream = whole.indexOf("stream\n") + 7;
  ASSERT_GT(stream, 7);
  QByteArray shifted = whole;
  shifted.remove(stream, 1);
  QByteArray otherEnd = whole;
  otherEnd.replace(otherEnd.size() - 6, 6, "%%EOF\r\n");

  const struct {
    const char* what;
    QByteArray bytes;
    bool complete;
  } cases[] = {
      {"the whole document", whole, true},
      {"ending in CR LF", otherEnd, true},
      {"empty", QByteArray(), false},
      {"cut in half", whole.left(whole.size() / 2), false},
      {"without its last line", whole.left(whole.size() - 6), false},
      {"cut before the trailer", whole.left(trailer), false},
      {"cut inside the table", whole.left(table + (trailer - table) / 2), false},
      {"a byte lost before the table", shifted, false},
      {"not a PDF", QByteArray("%!PS-Adobe-3.0\n") + whole.mid(9), false},
  };
  for (const auto& c : cases) {
    const auto* data = reinterpret_cast<const unsigned char*>(c.bytes.constData());
    EXPECT_EQ(IsCompletePdf({data, static_cast<std::size_t>(c.bytes.size())}), c.complete) << c.what;
  }
}

TEST_F(PrintJobTest, TitlesWithTheHalfWidthDotAreFoundInThePdfText) {
  // The rigidity pages' and the score page's titles.
  QPrinter printer(QPrinter::HighResolution);
  UseA4PdfFile(printer, pdf);
  ASSERT_GT(PrintReportJob(printer, {PageRigidity, PageScore}), 0);
  const QString text = QString::fromUtf8(
      RunPopplerTool(QStringLiteral("pdftotext"),
                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
  EXPECT_TRUE(text.contains(QStringLiteral("現況 剛心･偏心率"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("現況 低減係数･上部構造評点"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QChar(0x00B7)));
}

TEST(PdfTextMap, OnlyWholeGlyphEntriesOfTheDotAreMappedBack) {
  struct Case {
    const char* in;
    const char* out;
    int changed;
  } const cases[] = {
      // A list of characters: the dot in it, not the glyph numbers before it.
      {"begincmap\n<00B7> <00B9> [<525B> <00B7> <5FC3> ]\nendcmap",
       "begincmap\n<00B7> <00B9> [<525B> <FF65> <5FC3> ]\nendcmap", 1},
      // One glyph: its character, even where the glyph is numbered 00B7.
      {"begincmap\n<00B7> <00B7> <00B7>\n<0003> <0003> <00B7>\nendcmap",
       "begincmap\n<00B7> <00B7> <FF65>\n<0003> <0003> <FF65>\nendcmap", 2},
      // A counting range from the dot stands for more glyphs: left alone.
      {"begincmap\n<0010> <0019> <00B7>\nendcmap", "begincmap\n<0010> <0019> <00B7>\nendcmap", 0},
      // Outside a text map nothing changes.
      {"stream <0001> <0001> <00B7>\n[<00B7>] endstream", "stream <0001> <0001> <00B7>\n[<00B7>] endstream",
       0},
      {"begincmap\n[<00B7>", "begincmap\n[<00B7>", 0},  // a map without its end
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes(c.in, c.in + std::strlen(c.in));
    EXPECT_EQ(RestoreReportCharactersInPdf(bytes), c.changed) << c.in;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.out);
  }
}

// The spooler's answer about a printer decides whether a job goes to it,
// and what the user is told when not.
TEST(PrinterCheck, TheSpoolersAnswerDecidesWhetherAJobMayGo) {
  using Verdict = PrinterCheck::Verdict;
  const auto answer = [](bool reached, bool known, const char* accepting, const char* message,
                         const char* reasons) {
    SpoolerPrinterAttributes a;
    a.reached = reached;
    a.known = known;
    a.error = reached ? "" : "No such file or directory";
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
      {"no spooler", answer(false, true, "", "", ""), Verdict::Unreachable,
       "印刷の受付（CUPS）に接続できないため、プリンタ PDF に送れませんでした。\n（No such file or "
       "directory）"},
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
// in brackets, never the spooler's own "Paused".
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
// did not take: the common causes in Japanese under the frame of the
// verdict they make, the spooler's words for the rest.
TEST(PrinterCheck, TheSpoolersStatusTellsTheCommonCausesInJapanese) {
  const QString printer = QStringLiteral("relpdf");
  const std::string unreachable =
      "印刷の受付（CUPS）に接続できないため、プリンタ relpdf に送れませんでした。";
  const std::string refused = "プリンタ relpdf が印刷を受け付けませんでした。";
  const std::string unknown = "プリンタ relpdf が見つかりません。「プリンタの設定」で選び直してください。";
  const std::string busy = "\n（CUPS が混み合っています。しばらくしてから印刷し直してください。）";
  const std::string noRight = "\n（このプリンタで印刷する権限がありません。）";
  const struct {
    int status;
    const char* words;
    std::string question;  // the text when asking about the printer failed so
    std::string job;       // the text when the job was not taken so
  } cases[] = {
      {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "Bad file descriptor",
       unreachable + "\n（CUPS が起動していないか、応答しません。）",
       unreachable + "\n（CUPS が起動していないか、応答しません。）"},
      {IPP_STATUS_ERROR_NOT_FOUND, "The printer or class does not exist.", unknown, unknown},
      {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "Destination \"relpdf\" is not accepting jobs.",
       refused + "\n（プリンタが印刷を受け付けない設定になっています。）",
       refused + "\n（プリンタが印刷を受け付けない設定になっています。）"},
      {IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED, "Printer deactivated.",
       refused + "\n（プリンタが停止しています。）", refused + "\n（プリンタが停止しています。）"},
      {IPP_STATUS_ERROR_FORBIDDEN, "Forbidden", refused + noRight, refused + noRight},
      {IPP_STATUS_ERROR_NOT_AUTHORIZED, "Not authorized", refused + noRight, refused + noRight},
      {IPP_STATUS_ERROR_NOT_AUTHENTICATED, "Unauthorized", refused + noRight, refused + noRight},
      {IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED, "Authentication canceled", refused + noRight,
       refused + noRight},
      {IPP_STATUS_ERROR_BUSY, "Busy", refused + busy, refused + busy},
      {IPP_STATUS_ERROR_TEMPORARY, "Temporary error", refused + busy, refused + busy},
      {IPP_STATUS_ERROR_TOO_MANY_JOBS, "Too many active jobs.", refused + busy, refused + busy},
      {IPP_STATUS_ERROR_REQUEST_ENTITY, "Request Entity Too Large",
       refused + "\n（印刷データが大きすぎます。）", refused + "\n（印刷データが大きすぎます。）"},
      {IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED, "Unsupported document-format \"application/pdf\".",
       refused + "\n（このプリンタは PDF を印刷できません。）",
       refused + "\n（このプリンタは PDF を印刷できません。）"},
      // The rest: the spooler's words, under the frame of each.
      {IPP_STATUS_ERROR_INTERNAL, " No such file or directory ",
       unreachable + "\n（No such file or directory）", refused + "\n（No such file or directory）"},
      {0, "Connection refused", unreachable + "\n（Connection refused）",
       refused + "\n（Connection refused）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    SpoolerPrinterAttributes attributes;
    attributes.reached = false;
    attributes.status = c.status;
    attributes.error = c.words;
    EXPECT_EQ(PrinterRefusalText(printer, CheckOfPrinterAttributes(attributes)).toStdString(), c.question);
    const SpoolerSubmission job{0, QString::fromUtf8(c.words), c.status};
    EXPECT_EQ(PrinterRefusalText(printer, CheckOfSubmission(job)).toStdString(), c.job);
  }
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
