// The printer set-up while it is open: Qt takes a printer chosen in its list,
// and opens its プロパティ, by asking the spooler on the window's thread, a
// minute for each answer. A spooler that stops answering while the set-up
// is open holds the window no longer than the silence limit: the list keeps
// the item it had (and Qt its printer), the properties do not open, and the
// user is told why; a spooler that answers lets Qt take the printer.
#include <cups/cups.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "PrintJobFixture.h"
#include "SilentSpooler.h"

namespace {

const QString kSilentDetail = QStringLiteral("\n（しばらく待っても答えがありませんでした。）");
const QString kOffice = QStringLiteral("事務所");

// Ticks 基礎 and prints.
void PrintTheFoundation(TDprintDlg& print) {
  print.findChild<QCheckBox*>(QStringLiteral("Ckiso"))->setChecked(true);
  QTest::mouseClick(print.OKBtn, Qt::LeftButton);
}

// Milliseconds that what takes.
qint64 Took(const std::function<void()>& what) {
  QElapsedTimer clock;
  clock.start();
  what();
  return clock.elapsed();
}

class SetUpWhileOpenTest : public PrintJobTest {
 protected:
  void SetUp() override {
    PrintJobTest::SetUp();
    SpoolerSilenceLimit = 400;
    // Qt's printer properties, once open, are noted and closed, so that a
    // test that lets them open fails instead of waiting.
    QObject::connect(&closer, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal && modal->inherits("QPrintPropertiesDialog")) {
        opened << QString::fromLatin1(modal->metaObject()->className());
        modal->close();
      }
    });
    closer.start(50);
  }

  // Runs the printer set-up from the print dialog; inside plays the user on
  // it, which then is cancelled.
  void InTheSetUp(const std::function<void(QDialog&, QComboBox&)>& inside) {
    PrinterSetupDone = 0;
    Print([&](TDprintDlg& print) {
      dialogs.Expect("PrinterSetupDialog1", [&](QDialog& dialog) {
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_TRUE(printers);
        // The printer of the test, before the file item (which stays the
        // one chosen: the fixture's printer writes a PDF).
        printers->insertItem(0, kOffice);
        ASSERT_TRUE(dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->isEnabled());
        inside(dialog, *printers);
        dialog.reject();
      });
      PrintTheFoundation(print);
    });
  }

  static bool WritesAFile(QDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->isEnabled();
  }
  static QPushButton* Properties(QDialog& dialog) {
    return dialog.findChild<QPushButton*>(QStringLiteral("properties"));
  }

  QTimer closer;
  QStringList opened;
};

// A printer chosen, then its properties, while the spooler keeps silent:
// each is given up within the limit; the list shows the file item again and
// Qt still writes a file; the properties never open. Once the spooler
// answers, Qt takes the printer; the properties of the file item ask no
// spooler.
TEST_F(SetUpWhileOpenTest, ASpoolerSilentWhileTheSetUpIsOpenHoldsItNoLongerThanTheLimit) {
  boxes.Expect("印刷", IDOK).Expect("印刷", IDOK);
  InTheSetUp([&](QDialog& dialog, QComboBox& printers) {
    const int file = printers.count() - 1;
    spooler.silentAnything = true;
    const qint64 choosing = Took([&] { printers.setCurrentIndex(0); });
    EXPECT_GE(choosing, SpoolerSilenceLimit);
    EXPECT_LT(choosing, SpoolerSilenceLimit + 1500);
    EXPECT_EQ(printers.currentIndex(), file);
    EXPECT_TRUE(WritesAFile(dialog)) << "Qt took the printer";

    spooler.silentAnything = false;
    printers.setCurrentIndex(0);
    EXPECT_EQ(printers.currentIndex(), 0);
    EXPECT_FALSE(WritesAFile(dialog)) << "Qt did not take the printer";

    spooler.silentAnything = true;
    ASSERT_TRUE(Properties(dialog));
    const qint64 opening = Took([&] { Properties(dialog)->click(); });
    EXPECT_LT(opening, SpoolerSilenceLimit + 1500);
    QTest::qWait(100);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u' ').toStdString();

    // The file item's properties are Qt's at once, whatever the spooler.
    const int asked = spooler.askedAnything;
    printers.setCurrentIndex(file);
    EXPECT_TRUE(WritesAFile(dialog));
    Properties(dialog)->click();
    QTest::qWait(100);
    EXPECT_EQ(opened.size(), 1) << "the properties of the file item did not open";
    EXPECT_EQ(spooler.askedAnything, asked);
  });
  // The set-up's opening, the two printers chosen and the properties.
  EXPECT_EQ(spooler.askedAnything, 4);
  ASSERT_EQ(boxes.Calls().size(), 2u);
  const std::string silent = kSilentDetail.toStdString();
  EXPECT_EQ(boxes.Calls()[0].text,
            "印刷の受付（CUPS）が応答しないため、プリンタ 事務所 "
            "を選べませんでした。ファイル（PDF）への出力のままです"
            "。" +
                silent);
  EXPECT_EQ(boxes.Calls()[1].text,
            "印刷の受付（CUPS）が応答しないため、プリンタ 事務所 のプロパティを開けませんでした。" + silent);
  EXPECT_EQ(PrinterSetupDone, 0);
}

// The same against CUPS itself, on a spooler that takes the connection and
// never answers once the set-up is open: Qt, left to ask it, would hold the
// window a minute and more for the printer chosen.
TEST_F(SetUpWhileOpenTest, ASilentCupsWhileTheSetUpIsOpenHoldsItNoLongerThanTheLimit) {
  SilentSpooler silent;
  ASSERT_GT(silent.Port(), 0);
  SetReportSpooler(nullptr);
  const std::string server = "127.0.0.1:" + std::to_string(silent.Port());
  boxes.Expect("印刷", IDOK).Expect("印刷", IDOK);
  InTheSetUp([&](QDialog& dialog, QComboBox& printers) {
    const int file = printers.count() - 1;
    cupsSetServer(server.c_str());
    const qint64 choosing = Took([&] { printers.setCurrentIndex(0); });
    cupsSetServer(nullptr);
    EXPECT_GE(choosing, SpoolerSilenceLimit);
    EXPECT_LT(choosing, SpoolerSilenceLimit + 1500);
    EXPECT_EQ(printers.currentIndex(), file);
    EXPECT_TRUE(WritesAFile(dialog));

    // Taken while CUPS answers (here: is not there, which answers at once).
    printers.setCurrentIndex(0);
    EXPECT_FALSE(WritesAFile(dialog));
    cupsSetServer(server.c_str());
    const qint64 opening = Took([&] { Properties(dialog)->click(); });
    cupsSetServer(nullptr);
    EXPECT_LT(opening, SpoolerSilenceLimit + 1500);
    QTest::qWait(100);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u' ').toStdString();
  });
  ASSERT_EQ(boxes.Calls().size(), 2u);
  EXPECT_TRUE(QString::fromStdString(boxes.Calls()[0].text)
                  .startsWith(QStringLiteral(
                      "印刷の受付（CUPS）が応答しないため、プリンタ 事務所 を選べませんでした。")));
  EXPECT_TRUE(
      QString::fromStdString(boxes.Calls()[1].text)
          .startsWith(QStringLiteral("印刷の受付（CUPS）が応答しないため、プリンタ 事務所 のプロパティ")));
}

}  // namespace
