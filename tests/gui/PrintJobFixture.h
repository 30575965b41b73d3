#pragma once
// The print jobs' tests share: a spooler of the test's own that answers what
// the test sets (or keeps silent) and notes what the job showed as each
// exchange began, a message box port that notes a progress dialog behind a
// message, and the fixture that plays the print dialog on the started
// program, writing into a PDF file of a folder of its own.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "GuiFixture.h"
#include "ReportPdf.h"
#include "platform/qt/Translations.h"
#include "report/ReportPrinting.h"
#include "report/qt/PrintSpooler.h"
#include "report/qt/ReportDialogs.h"
#include "report/qt/ReportPrintService.h"

// Frees a program that waits on the FIFO at path, as a user would end a
// hang: three seconds on, unless Done() came first, opens it for reading and
// takes whatever is written into it. Freed() tells whether it had to.
class FifoRescue {
 public:
  explicit FifoRescue(std::string path) : path_(std::move(path)), reader_([this] { Run(); }) {}
  FifoRescue(const FifoRescue&) = delete;
  FifoRescue& operator=(const FifoRescue&) = delete;
  ~FifoRescue() { Done(); }
  void Done() {
    done_ = true;
    if (reader_.joinable()) reader_.join();
  }
  bool Freed() const { return freed_; }

 private:
  void Run() {
    for (int i = 0; i < 300 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done_) return;
    freed_ = true;
    const int fd = ::open(path_.c_str(), O_RDONLY);
    char sink[4096];
    while (fd >= 0 && ::read(fd, sink, sizeof sink) > 0) {
    }
    if (fd >= 0) ::close(fd);
  }

  std::string path_;
  std::atomic<bool> done_ = false, freed_ = false;
  std::thread reader_;
};

// The spooler's answer about a printer that takes jobs, in the state, with
// the reasons and the message given.
inline SpoolerPrinterAttributes TakingJobs(const char* state, const char* reasons, const char* message = "") {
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

// The print progress dialog shown, if any: its label, empty when none shows
// with キャンセル.
inline QString ShownProgress() {
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* progress = qobject_cast<QProgressDialog*>(widget))
      if (progress->isVisible() && progress->findChild<QPushButton*>() &&
          progress->findChild<QPushButton*>()->text() == QStringLiteral("キャンセル"))
        return progress->findChild<QLabel*>()->text();
  return QString();
}

// The spooler of a printer named 事務所 (for a printer object that writes no
// file): it answers what the test sets (once a document was handed over,
// answerAfterJob where set) and keeps the documents handed over. An
// exchange set silent answers nothing: it waits as libcups does, asking the
// wait a step at a time, until the wait ends it; an exchange set slow takes
// the document a piece at a time for that long, hearing from the spooler
// at each piece. Each exchange notes what the progress dialog showed as it
// began.
class FakeSpooler final : public PrintSpooler {
 public:
  struct Job {
    QString printer, title;
    QByteArray pdf;
    SpoolerOptions options;
  };
  // An exchange: its kind ("printer", "submit", "job") and the label of the
  // progress dialog shown with キャンセル as it began (empty: none).
  struct Exchange {
    std::string kind;
    QString shown;
  };

  QString PrinterOf(const QPrinter& printer) const override {
    return printer.outputFileName().isEmpty() && !noPrinter ? QStringLiteral("事務所") : QString();
  }
  SpoolerPrinterAttributes AskPrinter(const QString& printer, SpoolerWait& wait) override {
    Begin("printer");
    asked << printer;
    if (!Answers(silentPrinter, wait)) {
      SpoolerPrinterAttributes none;
      none.reached = false;
      return none;
    }
    return !jobs.empty() && answerAfterJob ? *answerAfterJob : answer;
  }
  SpoolerSubmission Submit(const QString& printer, const QString& title, std::span<const unsigned char> pdf,
                           const SpoolerOptions& options, SpoolerWait& wait) override {
    Begin("submit");
    if (!Answers(silentSubmit, wait)) return {};
    QElapsedTimer slow;
    slow.start();
    while (slow.elapsed() < slowSubmitMs) {
      QThread::msleep(20);
      wait.Heard();
      if (!wait.KeepWaiting()) return {};
    }
    jobs.push_back({printer, title,
                    QByteArray(reinterpret_cast<const char*>(pdf.data()), static_cast<qsizetype>(pdf.size())),
                    options});
    return submission;
  }
  void AskAnything(SpoolerWait& wait) override {
    ++askedAnything;
    Answers(silentAnything, wait);
  }
  SpoolerJobAttributes AskJob(const QString& /*printer*/, int32_t jobId, SpoolerWait& wait) override {
    Begin("job");
    askedJobs.push_back(jobId);
    if (!Answers(silentJob, wait)) return {false, {}, {}};
    return jobAnswer;
  }

  bool noPrinter = false;
  SpoolerPrinterAttributes answer;
  std::optional<SpoolerPrinterAttributes> answerAfterJob;
  SpoolerSubmission submission{17, 0};
  SpoolerJobAttributes jobAnswer{true, "pending", ""};
  bool silentPrinter = false, silentSubmit = false, silentJob = false;
  // The question asked before Qt's own (not noted among the exchanges).
  bool silentAnything = false;
  int askedAnything = 0;
  int slowSubmitMs = 0;
  QStringList asked;
  std::vector<int32_t> askedJobs;
  std::vector<Job> jobs;
  std::vector<Exchange> exchanges;
  // When the last exchange began.
  QElapsedTimer lastBegun;

 private:
  void Begin(const char* kind) {
    exchanges.push_back({kind, ShownProgress()});
    lastBegun.start();
  }
  static bool Answers(bool silent, SpoolerWait& wait) {
    if (!silent) return true;
    while (wait.KeepWaiting()) QThread::msleep(10);
    return false;
  }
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
    // The program's printer lives as long as the process: what an earlier
    // test set on it (a range, copies, 逆順) is set back.
    ReportPrinter().setOutputFormat(QPrinter::PdfFormat);
    ReportPrinter().setOutputFileName(pdf);
    ReportPrinter().setPrintRange(QPrinter::AllPages);
    ReportPrinter().setPageRanges(QPageRanges());
    ReportPrinter().setCopyCount(1);
    ReportPrinter().setPageOrder(QPrinter::FirstPageFirst);
    SetReportSpooler(&spooler);
  }
  void TearDown() override {
    SetReportSpooler(nullptr);
    PrintProgressDelay = 500;
    SpoolerSilenceLimit = 5000;
    GuiTest::TearDown();
  }

  // Runs the print dialog; click plays the user on it. Each time the job's
  // progress dialog lets events run, its labels are noted (seen holds the
  // first sight) and onProgress sees it, until it says it is done.
  void Print(const std::function<void(TDprintDlg&)>& click,
             const std::function<bool(QProgressDialog&)>& onProgress = {}) {
    QTimer probe;
    bool done = false;
    QObject::connect(&probe, &QTimer::timeout, [&] {
      auto* progress = DprintDlg->findChild<QProgressDialog*>(QStringLiteral("PrintProgress"));
      if (!progress) return;
      const QString label = progress->findChild<QLabel*>()->text();
      if (!seen.visible) {
        seen.visible = progress->isVisible();
        seen.title = progress->windowTitle();
        seen.label = label;
        seen.cancel = progress->findChild<QPushButton*>()->text();
      }
      if (labels.isEmpty() || labels.last() != label) labels << label;
      if (onProgress && !done) done = onProgress(*progress);
    });
    dialogs.Expect("DprintDlg", [&](QDialog& dialog) {
      probe.start(0);
      click(static_cast<TDprintDlg&>(dialog));
    });
    RunModal(*DprintDlg);
    probe.stop();
    EXPECT_EQ(dialogs.Pending(), 0u);
  }
  // Clicks キャンセル on the progress dialog.
  static bool ClickCancel(QProgressDialog& progress) {
    QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
    return true;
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
  // The number of each page of the PDF file at path in a whole job, whose
  // pages' texts (PageTexts) job holds: the page of the job with the same
  // text, counted from 1, or -1 where no page of the job has it. Compared as
  // numbers, pages out of place show as {5, 4, 2} against {2, 4, 5}.
  static std::vector<int> PageNumbers(const QString& path, const QStringList& job) {
    std::vector<int> numbers;
    for (const QString& page : PageTexts(path)) {
      const qsizetype found = job.indexOf(page);
      numbers.push_back(found < 0 ? -1 : static_cast<int>(found) + 1);
    }
    return numbers;
  }
  // Whether the pages of a job (their texts) all read differently, so that
  // each page of it is known by its text.
  static bool AllDiffer(const QStringList& pages) {
    return QSet<QString>(pages.begin(), pages.end()).size() == pages.size();
  }
  // The numbers first to last.
  static std::vector<int> Numbers(int first, int last) {
    std::vector<int> numbers;
    for (int page = first; page <= last; ++page) numbers.push_back(page);
    return numbers;
  }

  QTemporaryDir folder;
  QString pdf;
  ProgressSeen seen;
  QStringList labels;
  FakeSpooler spooler;
  ProgressAtBoxes watch{boxes};
  ScopedMessageBoxPort watchPort{&watch};
};

// A print job test with Qt's own texts in Japanese, as the program's start
// puts them (the printer set-up's words and messages).
class JapanesePrintJobTest : public PrintJobTest {
 protected:
  void SetUp() override {
    InstallJapaneseQtTranslations(*QCoreApplication::instance());
    PrintJobTest::SetUp();
  }
  void TearDown() override {
    PrintJobTest::TearDown();
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
};
