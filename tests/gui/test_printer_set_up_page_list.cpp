// The page list beside ページ指定 in the printer set-up, typed into the real
// field and taken by the set-up's own 印刷 button: a list prints those pages
// of the next job (numbered as in the whole job, each once, in the job's
// order), into the PDF file and to a printer alike, and only that job; the
// set-up shows the list it took when it opens again; a list with a page past
// the job's end prints nothing and names those pages and the job's page
// count; a text that is no list is refused in the set-up, which stays open
// as the user left it; for a printer, a list with only the odd or even
// pages chosen beside it is refused too (the spooler would count them in
// the pages sent).
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <vector>

#include "PrintJobFixture.h"
#include "platform/qt/Translations.h"

namespace {

class PageListTest : public JapanesePrintJobTest {
 protected:
  // The program keeps the list a set-up took, for the life of the process,
  // until a job prints it: a list an earlier test left (one past the
  // report's end prints nothing, and stays) is taken off first by a set-up
  // accepted with every page chosen, as a user would.
  void SetUp() override {
    JapanesePrintJobTest::SetUp();
    dialogs.Expect("PrinterSetupDialog1", [&](QDialog& dialog) {
      dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
      dialog.findChild<QRadioButton*>(QStringLiteral("printAll"))->setChecked(true);
      PressPrint(dialog);
    });
    ASSERT_EQ(RunPrinterSetupDialog(), 1);
  }

  // The whole report, every family, page by page; at least five pages,
  // each known by its text.
  void PrintWhole() {
    QFile::remove(pdf);
    Print(ClickAllAndPrint);
    whole = PageTexts(pdf);
    n = static_cast<int>(whole.size());
    ASSERT_GE(n, 5);
    ASSERT_EQ(PdfPageCount(pdf), n);
    ASSERT_TRUE(AllDiffer(whole)) << "two pages of the report read alike";
    QFile::remove(pdf);
  }

  // The number in the whole report of each page of the PDF file at path
  // (-1 for a page it lacks).
  std::vector<int> PagesOf(const QString& path) const { return PageNumbers(path, whole); }

  // Shows the set-up's options (オプション >>) where they are hidden.
  static void ShowOptions(QDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"));
    ASSERT_TRUE(buttons && tabs);
    if (tabs->isVisible()) return;
    for (QAbstractButton* button : buttons->buttons())
      if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
        QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();  // the dialog takes the room of its options
    ASSERT_TRUE(tabs->isVisible());
  }

  // Ticks (or unticks) 逆順 among the shown options with a click, as a user
  // does.
  static void SetReverse(QDialog& dialog, bool ticked) {
    ShowOptions(dialog);
    auto* reverse = dialog.findChild<QCheckBox*>(QStringLiteral("reverse"));
    ASSERT_TRUE(reverse);
    ASSERT_TRUE(reverse->isVisible() && reverse->isEnabled()) << "逆順 is not offered";
    EXPECT_EQ(reverse->text(), QStringLiteral("逆順"));
    if (reverse->isChecked() != ticked) QTest::mouseClick(reverse, Qt::LeftButton);
    ASSERT_EQ(reverse->isChecked(), ticked);
  }

  // Shows the set-up's options, chooses ページ指定 with a click and types
  // text into its field, as a user does; the file item stays chosen,
  // writing pdf.
  void TypeList(QDialog& dialog, const QString& text) {
    dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
    auto* chosen = dialog.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    auto* list = dialog.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
    ASSERT_TRUE(chosen && list);
    ShowOptions(dialog);
    ASSERT_TRUE(chosen->isVisible() && chosen->isEnabled()) << "ページ指定 is not offered for the file";
    QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(5, chosen->height() / 2));
    ASSERT_TRUE(chosen->isChecked());
    ASSERT_TRUE(list->isEnabled());
    list->selectAll();
    QTest::keyClick(list, Qt::Key_Delete);
    // Keys for ASCII; what an input method types comes as its commit.
    for (const QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClicks(list, QString(c));
      } else {
        QInputMethodEvent typed;
        typed.setCommitString(QString(c));
        QCoreApplication::sendEvent(list, &typed);
      }
    }
    ASSERT_EQ(list->text(), text);
  }

  static void PressPrint(QDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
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

  // The set-up from the print dialog's プリンタの設定, user playing it; the
  // print dialog is then closed.
  void SetUpOnly(const std::function<void(QDialog&)>& user) {
    Print([&](TDprintDlg& print) {
      dialogs.Expect("PrinterSetupDialog1", user);
      QTest::mouseClick(print.Bprinter, Qt::LeftButton);
      print.reject();
    });
  }

  // The numbers 1 to n.
  std::vector<int> EveryPage() const { return Numbers(1, n); }
  // The numbers 1 to n, the last first.
  std::vector<int> EveryPageReversed() const {
    std::vector<int> pages = EveryPage();
    std::reverse(pages.begin(), pages.end());
    return pages;
  }

  QStringList whole;
  int n = 0;
};

// Lists as the tip writes them, and as a Japanese input method types them:
// the PDF holds those pages of the whole report (their headers numbered as
// there), in the report's order; the next job prints every page again. The
// PDF of "2,4-5" stays in tests/artifacts/page_list.pdf; with QUILMORA_SHOT
// set, the set-up with that list typed is saved as <shot>-page-list.png.
TEST_F(PageListTest, AListPrintsThosePagesOfTheReportIntoThePdfForOneJob) {
  PrintWhole();
  const QString shot = QString::fromLocal8Bit(qgetenv("QUILMORA_SHOT"));
  const struct {
    const char* text;
    std::vector<int> pages;
  } cases[] = {
      {"1", {1}},
      {"1-2", {1, 2}},
      {"2,4-5", {2, 4, 5}},
      {"4,2", {2, 4}},            // in the report's order
      {"2-3,3-4", {2, 3, 4}},     // each page once
      {"１－２，４", {1, 2, 4}},  // full-width, as an input method types it
      {" 3 ", {3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QString text = QString::fromUtf8(c.text);
    const bool kept = text == QStringLiteral("2,4-5");
    SetUpAndPrintAll([&](QDialog& dialog) {
      TypeList(dialog, text);
      if (kept && !shot.isEmpty()) dialog.grab().save(shot + QStringLiteral("-page-list.png"));
      PressPrint(dialog);
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    EXPECT_EQ(PagesOf(pdf), c.pages);
    if (kept) QFile::copy(pdf, ReportArtifactPath(QStringLiteral("page_list.pdf")));
    EXPECT_EQ(Status(),
              QStringLiteral("報告書を %1 に書き出しました（%2 ページ）。").arg(pdf).arg(c.pages.size()));
    QFile::remove(pdf);
    Print(ClickAllAndPrint);
    EXPECT_EQ(PdfPageCount(pdf), n) << "the list served a second job";
    QFile::remove(pdf);
  }
  // The last page of the report is in it.
  SetUpAndPrintAll([&](QDialog& dialog) {
    TypeList(dialog, QString::number(n));
    PressPrint(dialog);
  });
  EXPECT_EQ(PagesOf(pdf), std::vector<int>{n});
}

// A list that goes past the report's last page prints nothing, writes no
// file, and names the pages past it and the report's page count.
TEST_F(PageListTest, AListPastTheReportsEndIsRefusedWithItsPageCount) {
  PrintWhole();
  const struct {
    QString text, missing;
  } cases[] = {
      {QStringLiteral("2,%1").arg(n + 2), QString::number(n + 2)},
      {QStringLiteral("%1-%2").arg(n - 1).arg(n + 3), QStringLiteral("%1-%2").arg(n + 1).arg(n + 3)},
      {QStringLiteral("%1-%2").arg(n + 1).arg(n + 4), QStringLiteral("%1-%2").arg(n + 1).arg(n + 4)},
      {QStringLiteral("1-99999999999"), QStringLiteral("%1-2147483647").arg(n + 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    boxes = ScriptedMessageBox();
    boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    boxes.Expect("印刷", IDOK);
    SetUpAndPrintAll([&](QDialog& dialog) {
      TypeList(dialog, c.text);
      PressPrint(dialog);
    });
    ASSERT_EQ(boxes.Calls().size(), 1u);
    const QString reason =
        QStringLiteral("ページ %1 は報告書にありません（この印刷は %2 ページです）。").arg(c.missing).arg(n);
    EXPECT_EQ(QString::fromStdString(boxes.Calls()[0].text),
              QStringLiteral("印刷できませんでした。\n") + reason + QStringLiteral("\n\n") + pdf);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(Status(), QStringLiteral("印刷できませんでした。%1（%2）").arg(reason, pdf));
  }
}

// A text that is no list is refused at the set-up's 印刷, naming the text
// and what is wrong with it, and the set-up stays open with ページ指定 and
// the text as they were; the list then typed is taken.
TEST_F(PageListTest, ATextThatIsNoListIsRefusedInTheSetUpWhichStaysOpen) {
  PrintWhole();
  const char* const refused[] = {"5-3", "a", "", "1,,2", "0", "1、、3"};
  for (std::size_t i = 0; i < std::size(refused); ++i) boxes.Expect("印刷", IDOK);
  SetUpAndPrintAll([&](QDialog& dialog) {
    auto* chosen = dialog.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    auto* list = dialog.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
    for (const char* text : refused) {
      SCOPED_TRACE(text);
      TypeList(dialog, QString::fromUtf8(text));
      PressPrint(dialog);
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_NE(dialog.result(), QDialog::Accepted);
      EXPECT_TRUE(chosen->isChecked());
      EXPECT_EQ(list->text(), QString::fromUtf8(text));
    }
    TypeList(dialog, QStringLiteral("2"));
    PressPrint(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  });
  ASSERT_EQ(boxes.Calls().size(), std::size(refused));
  EXPECT_EQ(
      boxes.Calls()[0].text,
      "ページ指定「5-3」は読み取れません。\n"
      "範囲「5-3」は、最初のページ番号が最後のページ番号より大きくなっています。\n"
      "ページ番号と範囲を「,」で区切り、範囲は最初と最後のページ番号を「-」でつないで指定してください（例: "
      "1,3-5,8）。");
  // The separator at fault as typed by an input method.
  EXPECT_EQ(boxes.Calls()[5].text.substr(0, boxes.Calls()[5].text.find("ページ番号と")),
            "ページ指定「1、、3」は読み取れません。\nページ番号のない「、」があります。\n");
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    EXPECT_EQ(boxes.Calls()[i].caption, "印刷");
    EXPECT_EQ(
        boxes.Calls()[i].text.rfind(std::string("ページ指定「") + refused[i] + "」は読み取れません。\n", 0),
        0u)
        << boxes.Calls()[i].text;
  }
  EXPECT_EQ(PagesOf(pdf), std::vector<int>{2});
}

// The set-up opened again shows the list it took, chosen, and taking it as
// it stands prints it; after the job it shows every page chosen.
TEST_F(PageListTest, TheSetUpShowsTheListItTookWhenItOpensAgain) {
  PrintWhole();
  SetUpOnly([&](QDialog& dialog) {
    TypeList(dialog, QStringLiteral("2, 4"));
    PressPrint(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  });
  SetUpAndPrintAll([&](QDialog& dialog) {
    auto* chosen = dialog.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    EXPECT_TRUE(chosen->isChecked());
    EXPECT_TRUE(chosen->isEnabled());
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"))->text(), QStringLiteral("2, 4"));
    PressPrint(dialog);
  });
  EXPECT_EQ(PagesOf(pdf), (std::vector<int>{2, 4}));
  SetUpOnly([&](QDialog& dialog) {
    EXPECT_FALSE(dialog.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"))->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("printAll"))->isChecked());
    dialog.reject();
  });
}

// A job for a printer gets the list's pages as the document it hands to the
// spooler, and the spooler is given no page list or page set of its own to
// pick from them again. (Qt takes no printer without a spooler of its own,
// so the list is set up with the file, and the printer then chosen on the
// printer object, as the set-up leaves it for a printer.)
TEST_F(PageListTest, APrinterJobHandsTheSpoolerTheListsPagesAlone) {
  PrintWhole();
  SetUpOnly([&](QDialog& dialog) {
    TypeList(dialog, QStringLiteral("2-3,5"));
    PressPrint(dialog);
  });
  ReportPrinter().setOutputFileName(QString());
  Print(ClickAllAndPrint);
  ASSERT_EQ(spooler.jobs.size(), 1u);
  const QString sent = folder.filePath(QStringLiteral("sent.pdf"));
  Write(sent, spooler.jobs[0].pdf);
  EXPECT_EQ(PagesOf(sent), (std::vector<int>{2, 3, 5}));
  for (const auto& [name, value] : spooler.jobs[0].options)
    EXPECT_TRUE(name != "page-ranges" && name != "page-set")
        << name.toStdString() << "=" << value.toStdString();
  EXPECT_EQ(Status(), QStringLiteral("報告書をプリンタ 事務所 に送りました（3 ページ）。"));
}

// For a printer, only the odd or the even pages chosen beside a list are
// refused: the spooler would take them of the pages sent, not of the
// report's.
TEST_F(PageListTest, AListWithOnlyTheOddPagesOfAPrinterIsRefused) {
  boxes.Expect("印刷", IDOK);
  SetUpOnly([&](QDialog& dialog) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    printers->insertItem(0, QStringLiteral("事務所"));
    printers->setCurrentIndex(0);
    TypeList(dialog, QStringLiteral("2-5"));
    auto* pageSet = dialog.findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
    ASSERT_TRUE(pageSet && pageSet->isEnabled());
    pageSet->setCurrentIndex(1);
    PressPrint(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"))->isChecked());
    dialog.reject();
  });
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(
      QString::fromStdString(boxes.Calls()[0].text),
      QStringLiteral("ページ指定と「%1」は一緒に使えません。印刷するページは、ページ指定に書いてください。")
          .arg(QStringLiteral("奇数ページ")));
}

}  // namespace

namespace {

// 逆順 ticked in the set-up's options puts the last page first: the whole
// report and a list's pages, each page the same as in the report (its own
// number and header), into the PDF; the box stays ticked when the set-up
// opens again and goes on reversing until it is unticked. The PDF of
// 「2,4-5」 reversed stays in tests/artifacts/page_list_reversed.pdf; with
// QUILMORA_SHOT set, the set-up with 逆順 ticked is saved as
// <shot>-reverse.png.
TEST_F(PageListTest, ReverseTickedPutsTheLastPageFirstIntoThePdf) {
  PrintWhole();
  const QString shot = QString::fromLocal8Bit(qgetenv("QUILMORA_SHOT"));
  SetUpAndPrintAll([&](QDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
    SetReverse(dialog, true);
    if (!shot.isEmpty()) dialog.grab().save(shot + QStringLiteral("-reverse.png"));
    PressPrint(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  });
  EXPECT_EQ(PagesOf(pdf), EveryPageReversed());
  EXPECT_EQ(Status(), QStringLiteral("報告書を %1 に書き出しました（%2 ページ）。").arg(pdf).arg(n));
  QFile::remove(pdf);

  SetUpAndPrintAll([&](QDialog& dialog) {
    ShowOptions(dialog);
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("reverse"))->isChecked());
    TypeList(dialog, QStringLiteral("2,4-5"));
    PressPrint(dialog);
  });
  EXPECT_EQ(PagesOf(pdf), (std::vector<int>{5, 4, 2}));
  QFile::copy(pdf, ReportArtifactPath(QStringLiteral("page_list_reversed.pdf")));
  QFile::remove(pdf);

  // The next job, with no set-up, is reversed still; unticked, the report
  // comes in its order again.
  Print(ClickAllAndPrint);
  EXPECT_EQ(PagesOf(pdf), EveryPageReversed());
  QFile::remove(pdf);
  SetUpAndPrintAll([&](QDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
    SetReverse(dialog, false);
    PressPrint(dialog);
  });
  EXPECT_EQ(PagesOf(pdf), EveryPage());
}

// A printer's job is the document reversed, the list's pages too, and the
// spooler is given no output order of its own (it would turn the pages
// back). (The list and 逆順 are set up with the file, and the printer then
// chosen on the printer object, as the set-up leaves it for a printer.)
TEST_F(PageListTest, ReverseTickedPutsTheLastPageFirstIntoAPrintersJob) {
  PrintWhole();
  SetUpOnly([&](QDialog& dialog) {
    SetReverse(dialog, true);
    TypeList(dialog, QStringLiteral("2-3,5"));
    PressPrint(dialog);
  });
  ReportPrinter().setOutputFileName(QString());
  Print(ClickAllAndPrint);
  Print(ClickAllAndPrint);
  ASSERT_EQ(spooler.jobs.size(), 2u);
  const QString sent = folder.filePath(QStringLiteral("sent.pdf"));
  Write(sent, spooler.jobs[0].pdf);
  EXPECT_EQ(PagesOf(sent), (std::vector<int>{5, 3, 2}));
  Write(sent, spooler.jobs[1].pdf);
  EXPECT_EQ(PagesOf(sent), EveryPageReversed());
  for (const auto& job : spooler.jobs)
    for (const auto& [name, value] : job.options)
      EXPECT_NE(name.toLower(), "outputorder") << value.toStdString();
  EXPECT_EQ(Status(), QStringLiteral("報告書をプリンタ 事務所 に送りました（%1 ページ）。").arg(n));
}

}  // namespace

namespace {

// The names of Qt's form that the set-up built for the next test loses as
// Qt has built it, as another Qt may name its widgets otherwise.
std::vector<QString> namesTaken;

void TakeNames(QPrintDialog& dialog) {
  for (const QString& name : namesTaken)
    if (auto* widget = dialog.findChild<QWidget*>(name)) widget->setObjectName(QString());
}

// The radio button of the set-up captioned ページ指定.
QRadioButton* PageListRadio(QDialog& dialog) {
  for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
    if (radio->text() == QStringLiteral("ページ指定")) return radio;
  return nullptr;
}

// Where the program cannot find the page list's widgets by their names in
// Qt's form (the names taken away as Qt has built the set-up), ページ指定 is
// not offered: hidden, disabled and not chosen, for the file and a printer
// alike; chosen all the same, it is refused at 印刷 in the program's message
// box, the set-up staying open and nothing written, rather than printing
// every page. The set-up then left as it opens prints the whole report.
TEST_F(PageListTest, APageListThatCannotBeFoundIsNotOfferedNorPrintedWhole) {
  PrintWhole();
  // Qt's own message boxes, which no test may wait on, are noted and closed.
  QStringList qtBoxes;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      qtBoxes << box->text();
      box->close();
    }
  });
  closer.start(50);
  PrinterSetUpBuilt = TakeNames;
  const std::vector<QString> cases[] = {
      {QStringLiteral("pagesRadioButton"), QStringLiteral("pagesLineEdit")},
      {QStringLiteral("pagesLineEdit")},
      {QStringLiteral("printAll")},
  };
  for (const std::vector<QString>& names : cases) {
    SCOPED_TRACE(names.front().toStdString());
    namesTaken = names;
    boxes = ScriptedMessageBox();
    boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    boxes.Expect("印刷", IDOK);
    SetUpAndPrintAll([&](QDialog& dialog) {
      ShowOptions(dialog);
      QRadioButton* pages = PageListRadio(dialog);
      ASSERT_TRUE(pages);
      auto& printers = *dialog.findChild<QComboBox*>(QStringLiteral("printers"));
      printers.insertItem(0, QStringLiteral("事務所"));
      for (const int item : {0, printers.count() - 1}) {
        printers.setCurrentIndex(item);
        EXPECT_FALSE(pages->isVisible()) << "ページ指定 is offered";
        EXPECT_FALSE(pages->isEnabled()) << "ページ指定 is offered";
        EXPECT_FALSE(pages->isChecked());
      }
      dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
      pages->setChecked(true);
      PressPrint(dialog);
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_NE(dialog.result(), QDialog::Accepted);
      dialog.reject();
    });
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(
        boxes.Calls()[0].text,
        "ページ指定の欄が見つからないため、ページ指定では印刷できません。印刷する報告書は、印刷の画面で選んでください。");
    EXPECT_FALSE(QFile::exists(pdf));
    SetUpAndPrintAll([&](QDialog& dialog) {
      dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
      PressPrint(dialog);
    });
    EXPECT_EQ(PagesOf(pdf), EveryPage());
    QFile::remove(pdf);
  }
  PrinterSetUpBuilt = nullptr;
  EXPECT_TRUE(qtBoxes.isEmpty()) << qtBoxes.join(u'\n').toStdString();
}

}  // namespace
