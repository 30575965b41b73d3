// What the printer set-up opens on: what it took last (the file item with
// its file's name after a job into a file, the printer after a job to a
// printer), whatever item Qt's own opening chose; and a printer taken last
// that the set-up's list lacks (the spooler stopped, the printer removed) is
// told as the set-up opens, in the words of the job's refusals, and its 印刷
// is refused until the user picks an item, so that no job goes into a file
// the user did not choose. A set-up cancelled leaves the printer object as
// it found it, whatever Qt set it to while the set-up was open.
#include <cups/cups.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "LoopbackSpooler.h"
#include "PrintJobFixture.h"
#include "platform/qt/Translations.h"

namespace {

const QString kOffice = QStringLiteral("事務所");
const QString kUpstairs = QStringLiteral("二階");

// The name of the printer a request asks about, from its printer-uri
// (".../printers/<name>").
std::string PrinterAskedAbout(ipp_t* request) {
  ipp_attribute_t* uri = ippFindAttribute(request, "printer-uri", IPP_TAG_URI);
  char scheme[32], user[256], host[256], resource[1024];
  int port = 0;
  if (!uri ||
      httpSeparateURI(HTTP_URI_CODING_ALL, ippGetString(uri, 0, nullptr), scheme, sizeof scheme, user,
                      sizeof user, host, sizeof host, &port, resource, sizeof resource) < HTTP_URI_STATUS_OK)
    return {};
  const std::string path = resource;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The attributes of printer, idle and taking jobs.
void AddPrinter(ipp_t* answer, const std::string& printer) {
  ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, printer.c_str());
  ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
               ("ipp://127.0.0.1/printers/" + printer).c_str());
  ippAddInteger(answer, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-type", CUPS_PRINTER_LOCAL);
  ippAddInteger(answer, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
  ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "printer-state-reasons", nullptr, "none");
  ippAddBoolean(answer, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
  ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-info", nullptr, printer.c_str());
}

// What a spooler of the test's own answers as CUPS does to the questions
// Qt's print support asks through libcups, with two printers, idle and
// taking jobs: 事務所, the default, and 二階. It gives them in the list of
// printers, 事務所 as the default, and the attributes of the one asked
// about (another is not found); any other request, success alone.
void AnswerWithTwoPrinters(ipp_t* asked, ipp_t* answer) {
  const std::string office = kOffice.toStdString();
  switch (ippGetOperation(asked)) {
    case IPP_OP_CUPS_GET_DEFAULT:
      ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, office.c_str());
      break;
    case IPP_OP_CUPS_GET_PRINTERS:
      AddPrinter(answer, office);
      ippAddSeparator(answer);
      AddPrinter(answer, kUpstairs.toStdString());
      break;
    case IPP_OP_GET_PRINTER_ATTRIBUTES: {
      const std::string printer = PrinterAskedAbout(asked);
      if (printer == office || printer == kUpstairs.toStdString())
        AddPrinter(answer, printer);
      else
        ippSetStatusCode(answer, IPP_STATUS_ERROR_NOT_FOUND);
      break;
    }
    default:
      break;
  }
}

// Where the printer object prints: its output format, file and printer.
struct PrinterState {
  QPrinter::OutputFormat format;
  QString file, printer;
  QPrinter::ColorMode colour;
  QPageLayout layout;
  bool operator==(const PrinterState& other) const {
    return format == other.format && file == other.file && printer == other.printer &&
           colour == other.colour && layout.isEquivalentTo(other.layout);
  }
};

PrinterState StateOf(const QPrinter& printer) {
  return {printer.outputFormat(), printer.outputFileName(), printer.printerName(), printer.colorMode(),
          printer.pageLayout()};
}

void PrintTo(const PrinterState& state, std::ostream* out) {
  *out << (state.format == QPrinter::PdfFormat ? "PDF" : "native") << ", file \"" << state.file.toStdString()
       << "\", printer \"" << state.printer.toStdString() << "\", "
       << (state.colour == QPrinter::Color ? "colour" : "grey") << ", paper "
       << state.layout.pageSize().key().toStdString()
       << (state.layout.orientation() == QPageLayout::Landscape ? " landscape" : " portrait");
}

// Qt's own opening where the spooler lists printers, played on the set-up
// as it shows, before the program's own choice: the spooler's printer
// 事務所 first in the list and, where chooses, chosen, as Qt opens on the
// spooler's default printer (setting the printer object to it) whatever the
// set-up took last.
class QtOpensOnAPrinter final : public QObject {
 public:
  explicit QtOpensOnAPrinter(bool chooses) : chooses_(chooses) { qApp->installEventFilter(this); }
  ~QtOpensOnAPrinter() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == QStringLiteral("PrinterSetupDialog1")) {
      auto* printers = watched->findChild<QComboBox*>(QStringLiteral("printers"));
      if (printers && printers->findText(kOffice) < 0) {
        printers->insertItem(0, kOffice);
        if (chooses_) printers->setCurrentIndex(0);
      }
    }
    return false;
  }

 private:
  bool chooses_;
};

class SetUpOpeningTest : public JapanesePrintJobTest {
 protected:
  // The set-up from the print dialog's プリンタの設定, user playing it; the
  // print dialog is then closed.
  void SetUpOnly(const std::function<void(QDialog&)>& user) {
    Print([&](TDprintDlg& print) {
      dialogs.Expect("PrinterSetupDialog1", user);
      QTest::mouseClick(print.Bprinter, Qt::LeftButton);
      print.reject();
    });
  }
  // The print dialog's 全て選択 and 印刷, the set-up running first (user
  // plays it).
  void SetUpAndPrintAll(const std::function<void(QDialog&)>& user) {
    PrinterSetupDone = 0;
    Print([&](TDprintDlg& print) {
      dialogs.Expect("PrinterSetupDialog1", user);
      ClickAllAndPrint(print);
    });
  }
  // A job of the whole report to the test's printer 事務所.
  void PrintToTheOffice() {
    ReportPrinter().setOutputFileName(QString());
    const std::size_t before = spooler.jobs.size();
    Print(ClickAllAndPrint);
    ASSERT_EQ(spooler.jobs.size(), before + 1);
  }

  static QComboBox& Printers(QDialog& dialog) {
    return *dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  }
  static QLineEdit& FileName(QDialog& dialog) {
    return *dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  }
  static int FileItem(QDialog& dialog) { return Printers(dialog).count() - 1; }
  static void PressPrint(QDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  }
};

// After a job into the file the set-up took, the set-up opens on the file
// item with that file's name, where Qt opened on the spooler's printer; a
// page list changed alone then prints into that file, and nothing goes to
// the printer.
TEST_F(SetUpOpeningTest, AfterAJobIntoAFileTheSetUpOpensOnThatFile) {
  const QString file = folder.filePath(QStringLiteral("taken.pdf"));
  SetUpOnly([&](QDialog& dialog) {
    FileName(dialog).setText(file);
    PressPrint(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
  });
  Print(ClickAllAndPrint);
  ASSERT_TRUE(QFile::exists(file));
  QFile::remove(file);

  const QtOpensOnAPrinter qt(true);
  SetUpAndPrintAll([&](QDialog& dialog) {
    EXPECT_EQ(Printers(dialog).currentIndex(), FileItem(dialog))
        << Printers(dialog).currentText().toStdString();
    EXPECT_TRUE(FileName(dialog).isEnabled());
    EXPECT_EQ(FileName(dialog).text(), file);
    auto* pages = dialog.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    ASSERT_TRUE(pages);
    pages->setChecked(true);
    dialog.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"))->setText(QStringLiteral("2"));
    PressPrint(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  });
  EXPECT_TRUE(spooler.jobs.empty());
  EXPECT_EQ(PdfPageCount(file), 1);
  EXPECT_EQ(Status(), QStringLiteral("報告書を %1 に書き出しました（1 ページ）。").arg(file));
}

// After a job to a printer, the set-up opens on that printer, where Qt
// opened on the file item.
TEST_F(SetUpOpeningTest, AfterAJobToAPrinterTheSetUpOpensOnThatPrinter) {
  PrintToTheOffice();
  const QtOpensOnAPrinter qt(false);
  SetUpOnly([&](QDialog& dialog) {
    EXPECT_EQ(Printers(dialog).currentText(), kOffice);
    EXPECT_FALSE(FileName(dialog).isEnabled());
    dialog.reject();
  });
  EXPECT_TRUE(boxes.Calls().empty());
}

// The printer of the last job gone from the set-up's list, the spooler
// stopped or the printer removed: the set-up says so as it opens (from
// プリンタの設定 and from 印刷), in the words of the job's refusal; its
// 印刷 with the item Qt opened on instead (the file item) is refused the
// same way, the set-up staying open and nothing written, until the user
// picks the file item, which then takes the file.
TEST_F(SetUpOpeningTest, APrinterGoneIsToldAsTheSetUpOpensAndNoFileIsWrittenUnchosen) {
  SpoolerPrinterAttributes stopped;
  stopped.reached = false;
  stopped.status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
  SpoolerPrinterAttributes removed;
  removed.known = false;
  const struct {
    const char* what;
    SpoolerPrinterAttributes answer;
    QString reason;
  } cases[] = {
      {"the spooler stopped", stopped,
       QStringLiteral(
           "印刷の受付（CUPS）に接続できないため、プリンタ 事務所 を使えません。\n（CUPS が起動していないか、応答しません。）")},
      {"the printer removed", removed, QStringLiteral("プリンタ 事務所 が見つかりません。")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes = ScriptedMessageBox();
    boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    spooler.answer = SpoolerPrinterAttributes();
    PrintToTheOffice();
    spooler.answer = c.answer;
    const QString file = folder.filePath(QStringLiteral("chosen.pdf"));
    QString told;
    // From 印刷: told as the set-up opens; 印刷 refused; cancelled.
    boxes.Expect("印刷", IDOK).Expect("印刷", IDOK);
    SetUpAndPrintAll([&](QDialog& dialog) {
      EXPECT_EQ(Printers(dialog).currentIndex(), FileItem(dialog));
      told = QStringLiteral("%1\nプリンタの一覧から、印刷するプリンタか「%2」を選び直してください。")
                 .arg(c.reason, Printers(dialog).itemText(FileItem(dialog)));
      FileName(dialog).setText(file);
      PressPrint(dialog);
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_NE(dialog.result(), QDialog::Accepted);
      dialog.reject();
    });
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(QString::fromStdString(boxes.Calls()[0].text), told);
    EXPECT_EQ(QString::fromStdString(boxes.Calls()[1].text), told);
    EXPECT_FALSE(QFile::exists(file));

    // From プリンタの設定: told again; the file item picked by the user
    // is taken, and the job writes the file.
    boxes.Expect("印刷", IDOK);
    SetUpOnly([&](QDialog& dialog) {
      QComboBox& printers = Printers(dialog);
      printers.setCurrentIndex(FileItem(dialog));
      emit printers.activated(FileItem(dialog));
      FileName(dialog).setText(file);
      PressPrint(dialog);
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    ASSERT_EQ(boxes.Calls().size(), 3u);
    EXPECT_EQ(QString::fromStdString(boxes.Calls()[2].text), told);
    const std::size_t sent = spooler.jobs.size();
    Print(ClickAllAndPrint);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(spooler.jobs.size(), sent);
    QFile::remove(file);
  }
}

// A set-up opened while the spooler was stopped leaves the printer object
// on no printer (Qt's own opening, played here by the test's spooler that
// finds no printer on it): a job then names the printer taken last and why
// it cannot be used, in the job's words, rather than offering a file.
TEST_F(SetUpOpeningTest, AJobLeftOnNoPrinterNamesThePrinterTakenLastAndWhy) {
  PrintToTheOffice();
  spooler.answer.reached = false;
  spooler.answer.status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
  spooler.noPrinter = true;
  boxes.Expect("印刷", IDOK);
  PrinterSetupDone = 1;
  Print(ClickAllAndPrint);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(
      boxes.Calls()[0].text,
      "印刷できませんでした。\n印刷の受付（CUPS）に接続できないため、プリンタ 事務所 に送れませんでした。\n（CUPS が起動していないか、応答しません。）");
  EXPECT_EQ(spooler.jobs.size(), 1u);
  EXPECT_TRUE(Files().isEmpty()) << Files().join(u' ').toStdString();
}

}  // namespace

namespace {

// A set-up cancelled leaves the printer object as it found it, whatever Qt
// set it to while the set-up was open (the spooler's default printer as it
// opens, each item the user picks): a PDF that has written no file yet
// stays one, rather than turning to the default printer; a PDF file stays
// that file; a printer stays that printer, writing no file. Played against
// a spooler on which Qt finds 事務所, the default printer, and 二階.
TEST_F(SetUpOpeningTest, ASetUpCancelledLeavesThePrinterObjectAsItWas) {
  LoopbackSpooler cups(AnswerWithTwoPrinters);
  ASSERT_FALSE(cups.Server().empty());
  cupsSetServer(cups.Server().c_str());
  // Back to no spooler, and the printer object to a PDF in the colours and
  // on the paper it had, whatever fails: Qt sets them to the defaults of
  // each printer it takes (grey for a printer without a driver).
  struct Back {
    Back() = default;
    Back(const Back&) = delete;
    Back& operator=(const Back&) = delete;
    ~Back() {
      cupsSetServer(nullptr);
      ReportPrinter().setOutputFormat(QPrinter::PdfFormat);
      ReportPrinter().setColorMode(colour);
      ReportPrinter().setPageLayout(layout);
    }
    const QPrinter::ColorMode colour = ReportPrinter().colorMode();
    const QPageLayout layout = ReportPrinter().pageLayout();
  } const back;
  const QString file = folder.filePath(QStringLiteral("kept.pdf"));
  const struct {
    const char* what;
    std::function<void(QPrinter&)> set;
    bool picksThePrinter;  // else the file item
  } cases[] = {
      {"a PDF that wrote no file yet",
       [](QPrinter& printer) {
         printer.setOutputFileName(QString());
         printer.setOutputFormat(QPrinter::PdfFormat);
       },
       true},
      {"a PDF file", [&](QPrinter& printer) { printer.setOutputFileName(file); }, true},
      {"a printer other than the default",
       [](QPrinter& printer) {
         printer.setOutputFileName(QString());
         printer.setPrinterName(kUpstairs);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(ReportPrinter());
    ReportPrinter().setColorMode(QPrinter::Color);
    ReportPrinter().setPageSize(QPageSize(QPageSize::A4));
    const PrinterState before = StateOf(ReportPrinter());
    ASSERT_EQ(before.format, c.picksThePrinter ? QPrinter::PdfFormat : QPrinter::NativeFormat)
        << "Qt does not find the spooler's printers";
    ASSERT_EQ(before.printer, c.picksThePrinter ? QString() : kUpstairs);
    SetUpOnly([&](QDialog& dialog) {
      QComboBox& printers = Printers(dialog);
      const int item = c.picksThePrinter ? printers.findText(kOffice) : FileItem(dialog);
      ASSERT_GE(item, 0);
      printers.setCurrentIndex(item);
      emit printers.activated(item);
      EXPECT_NE(StateOf(ReportPrinter()), before) << "Qt did not set the object to the item picked";
      dialog.reject();
    });
    EXPECT_EQ(StateOf(ReportPrinter()), before);
  }
  EXPECT_TRUE(boxes.Calls().empty());
  EXPECT_TRUE(Files().isEmpty()) << Files().join(u' ').toStdString();
}

}  // namespace
