// The print command as a user meets it, printing into a PDF file: a job
// that runs longer than the progress delay shows a progress dialog with
// キャンセル, and its end is told on the main window's status bar; キャンセル
// stops the job and leaves the output file as it was; printing onto a PDF
// file that exists asks first (not when the printer set-up of the same
// command has just asked); a job that cannot write its file (a disk that
// fills up, a read-only folder, a folder the user may not write, something
// that is no file: a pipe, a device, a link that loops) says why in
// Japanese and names the file, at once, shows no progress, keeps what was
// there and tells of no pages printed, and the printer set-up refuses such
// an output without opening it; the page range of the set-up prints those sheets of the
// job, once; the PDF carries the project's name and the families as its
// title, and its text gives back the half-width middle dot the titles are
// written with. Printer jobs: test_report_print_spooler.cpp.
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "PrintJobFixture.h"
#include "PrivateMount.h"
#include "model/FileState.h"
#include "platform/FileAccess.h"
#include "platform/FileErrorReason.h"
#include "report/ReportFamilies.h"
#include "tests/core/LatinWords.h"
#include "tests/support/GuiTestOnlyFunctions.h"

namespace {

// With QUILMORA_SHOT set, the progress dialog and the main window after the
// job are saved beside that file.
TEST_F(PrintJobTest, TheWholeReportShowsItsProgressAndEndsWithTheStatusLine) {
  const QString shot = QString::fromLocal8Bit(qgetenv("QUILMORA_SHOT"));
  Print(ClickAllAndPrint, [&](QProgressDialog& progress) {
    if (!shot.isEmpty()) progress.grab().save(shot + QStringLiteral("-progress.png"));
    return true;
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
  Print(ClickAllAndPrint, ClickCancel);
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
    // The reason, and what it concerns: the folder the user may not write
    // into is what refuses there, elsewhere the file.
    const bool folderRefuses = c.error == EACCES;
    const std::string reason = folderRefuses ? FolderNotWritableReason() : FileErrorReason(c.error);
    const std::string concerned = folderRefuses ? c.folder.toStdString() : target.toStdString();
    EXPECT_EQ(boxes.Calls()[1].text, "印刷できませんでした。\n" + reason + "\n\n" + concerned);
    EXPECT_EQ(boxes.Calls()[1].flags, 16);
    EXPECT_EQ(Contents(target), earlier);
    EXPECT_EQ(Files(c.folder), c.files) << "a part of the new file was left";
    EXPECT_EQ(Status().toStdString(), "印刷できませんでした。" + reason + "（" + concerned + "）");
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

// Something at the PDF's name that is no file (a pipe, a link to one, the
// devices /dev/null and /dev/full, a link that loops): the job is refused at
// once with a Japanese reason and leaves it as it was; the program never
// waits on a pipe (a reader opens it after a while to free a job that
// would, and the test fails).
TEST_F(PrintJobTest, APdfOntoSomethingThatIsNoFileIsRefusedAtOnceInJapanese) {
  const QString fifo = folder.filePath(QStringLiteral("pipe.pdf"));
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
  const QString toFifo = folder.filePath(QStringLiteral("to-pipe.pdf"));
  ASSERT_TRUE(QFile::link(fifo, toFifo));
  const QString loop = folder.filePath(QStringLiteral("loop.pdf"));
  ASSERT_TRUE(QFile::link(loop, loop));
  const struct {
    const char* what;
    QString target;
    bool asks;  // it is there: the replace question comes first
  } cases[] = {
      {"a pipe", fifo, true},
      {"a link to a pipe", toFifo, true},
      {"/dev/null", QStringLiteral("/dev/null"), true},
      {"/dev/full", QStringLiteral("/dev/full"), true},
      {"a link that loops", loop, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReportPrinter().setOutputFileName(c.target);
    if (c.asks) boxes.Expect("印刷", IDYES);
    boxes.Expect("印刷", IDOK);
    FifoRescue rescue(fifo.toStdString());
    QElapsedTimer clock;
    clock.start();
    Print([](TDprintDlg& print) {
      print.findChild<QCheckBox*>(QStringLiteral("Ckiso"))->setChecked(true);
      QTest::mouseClick(print.OKBtn, Qt::LeftButton);
    });
    rescue.Done();
    EXPECT_FALSE(rescue.Freed()) << "the job waited on the pipe";
    EXPECT_LT(clock.elapsed(), 3000);
    ASSERT_EQ(boxes.Calls().size(), c.asks ? 2u : 1u);
    const std::string& told = boxes.Calls().back().text;
    const std::string head = "印刷できませんでした。\n";
    ASSERT_EQ(told.substr(0, head.size()), head);
    // The reason, and the path of the PDF.
    const std::string path = "\n\n" + c.target.toStdString();
    ASSERT_GT(told.size(), head.size() + path.size());
    ASSERT_EQ(told.substr(told.size() - path.size()), path);
    const std::string reason = told.substr(head.size(), told.size() - head.size() - path.size());
    EXPECT_FALSE(reason.empty());
    EXPECT_TRUE(LatinWords(reason).empty()) << reason;
    EXPECT_EQ(watch.overProgress, 0);
    EXPECT_EQ(Status().toStdString(),
              "印刷できませんでした。" + reason + "（" + c.target.toStdString() + "）");
    boxes = ScriptedMessageBox();
    boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
  }
  // What was there is still there.
  struct stat st;
  ASSERT_EQ(::lstat(fifo.toLocal8Bit().constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(QFile::symLinkTarget(toFifo), fifo);
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(
      QDir(folder.path())
          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
      QStringList({QStringLiteral("loop.pdf"), QStringLiteral("pipe.pdf"), QStringLiteral("to-pipe.pdf")}))
      << "a part of the new file was left";
}

// The printer set-up's own check of its output file opens it to write, which
// on a pipe waits for a reader: what the job would refuse (a pipe, a
// device, a link that loops) is refused when its 印刷 is pressed, in
// Japanese and without opening it, the dialog staying open for another
// name; a file it takes is accepted as before.
TEST_F(PrintJobTest, ThePrinterSetUpRefusesAnOutputThatIsNoFileWithoutOpeningIt) {
  const QString fifo = folder.filePath(QStringLiteral("pipe.pdf"));
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
  const QString loop = folder.filePath(QStringLiteral("loop.pdf"));
  ASSERT_TRUE(QFile::link(loop, loop));
  for (const QString& refused : {fifo, QStringLiteral("/dev/null"), loop}) {
    SCOPED_TRACE(refused.toStdString());
    QFile::remove(pdf);
    FifoRescue rescue(fifo.toStdString());
    // Were Qt's own check to open the pipe and, once freed, ask its own
    // question, this answers it, and the test fails instead of waiting.
    QTimer qtQuestion;
    QObject::connect(&qtQuestion, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    qtQuestion.start(100);
    bool stayedOpen = false;
    boxes.Expect("印刷", IDOK);
    PrinterSetupDone = 0;
    Print([&](TDprintDlg& print) {
      dialogs.Expect("PrinterSetupDialog1", [&](QDialog& dialog) {
        auto* filename = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_TRUE(filename && filename->isEnabled());
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        filename->setText(refused);
        ok->click();
        stayedOpen = !dialog.result() && dialog.isVisible();
        filename->setText(pdf);
        ok->click();
      });
      print.findChild<QCheckBox*>(QStringLiteral("Ckiso"))->setChecked(true);
      QTest::mouseClick(print.OKBtn, Qt::LeftButton);
    });
    rescue.Done();
    EXPECT_FALSE(rescue.Freed()) << "the set-up waited on the pipe";
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    const std::string head = refused.toStdString() + " には書き出せません。\n";
    const std::string& told = boxes.Calls()[0].text;
    ASSERT_EQ(told.substr(0, head.size()), head);
    const std::string reason = told.substr(head.size());
    EXPECT_FALSE(reason.empty());
    EXPECT_TRUE(LatinWords(reason).empty()) << reason;
    EXPECT_EQ(PdfPageCount(pdf), 1) << "the name taken after the refusal was not printed";
    boxes = ScriptedMessageBox();
    boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
  }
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
  ASSERT_TRUE(AllDiffer(whole)) << "two pages of the report read alike";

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
    EXPECT_EQ(PageNumbers(pdf, whole), Numbers(c.first, c.first + c.pages - 1));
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
            QStringLiteral("印刷できませんでした。\n") + reason + QStringLiteral("\n\n") + pdf);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(Status(), QStringLiteral("印刷できませんでした。%1（%2）").arg(reason, pdf));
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

// A whole document reversed holds the same pages the other way round, each
// page's text as it was, at the same length (every object where the table
// says); reversed again it is the document it was. What is no whole
// document of that many pages is left as it was.
TEST_F(PrintJobTest, ReversingADocumentTurnsOnlyTheOrderOfItsPages) {
  QPrinter printer(QPrinter::HighResolution);
  UseA4PdfFile(printer, pdf);
  const int n = PrintReportJob(printer, {PageCover, PageFoundation, PageScore});
  ASSERT_GE(n, 3);
  const QStringList pages = PageTexts(pdf);
  ASSERT_EQ(pages.size(), n);
  ASSERT_TRUE(AllDiffer(pages)) << "two pages of the document read alike";
  const QByteArray original = Contents(pdf);
  std::vector<unsigned char> bytes(original.begin(), original.end());
  ASSERT_TRUE(ReversePdfPageOrder(bytes, n));
  EXPECT_EQ(bytes.size(), static_cast<std::size_t>(original.size()));
  EXPECT_TRUE(IsCompletePdf(bytes));
  const QString reversedPath = folder.filePath(QStringLiteral("reversed.pdf"));
  Write(reversedPath,
        QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  std::vector<int> expected = Numbers(1, n);
  std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(PageNumbers(reversedPath, pages), expected);
  ASSERT_TRUE(ReversePdfPageOrder(bytes, n));
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
            original);

  const struct {
    const char* what;
    QByteArray bytes;
    int pages;
  } refused[] = {
      {"a page more than it has", original, n + 1},
      {"a page less than it has", original, n - 1},
      {"cut short", original.left(original.size() - 6), n},
      {"without a catalog",
       QByteArray(original).replace("/Type /Catalog", "/Type /Katalog").replace("/Root", "/Rooo"), n},
      {"empty", QByteArray(), 0},
  };
  for (const auto& c : refused) {
    std::vector<unsigned char> kept(c.bytes.begin(), c.bytes.end());
    EXPECT_FALSE(ReversePdfPageOrder(kept, c.pages)) << c.what;
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(kept.data()), static_cast<qsizetype>(kept.size())),
              c.bytes)
        << c.what;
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

}  // namespace
