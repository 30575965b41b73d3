// A file far larger than any the program writes (sparse, 3 GiB) chosen in
// File > Open, in the element-table editor's 読込 and in the joint-hardware
// editor's 読込: refused at once, its size and the largest size taken in
// the message, not read, and nothing changed (the model, the tables, the
// editors' cells, ModifiedFlag, the project's path). A data file of its
// one length passes the size check and is judged by its contents; one
// byte more is refused by its size.
#include <fcntl.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FileCommandsFixture.h"
#include "elements/ElementTableDialog.h"
#include "elements/JointHardwareDialog.h"
#include "files/ElementDataFile.h"
#include "files/JointHardwareFile.h"
#include "files/ProjectFileOpen.h"
#include "forms/Forms.h"
#include "model/FileState.h"
#include "tests/core/SparseFiles.h"

namespace {

constexpr unsigned long long kThreeGiB = 3ull << 30;
const char* const kThreeGiBText = "3,221,225,472";

// The bytes this process has read so far.
long long BytesReadSoFar() { return ProcessIoCount("rchar:"); }
// Far less than the bound of any file: the window's own reads meanwhile.
constexpr long long kNothingOfTheFile = 64 << 10;

class FilesPastTheirBoundTest : public FileCommandsTest {
 protected:
  // A sparse file of size bytes that begins with start.
  std::string Sparse(const char* name, std::string_view start, unsigned long long size) const {
    const std::string path = PathOf(name);
    EXPECT_TRUE(MakeSparseFile(path, start, size)) << path;
    return path;
  }

  // Runs act, then checks that it took well under a second and read next to nothing.
  static void Promptly(const std::function<void()>& act) {
    const auto start = std::chrono::steady_clock::now();
    const long long before = BytesReadSoFar();
    act();
    EXPECT_LT(BytesReadSoFar() - before, kNothingOfTheFile);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  }

  void LoadInElementTables(const std::string& path) {
    dialogs.Expect("DkabetsuikaDlg", [&](QDialog& d) {
      auto& dlg = static_cast<TDkabetsuikaDlg&>(d);
      const QString shown = dlg.PanelEdits[34][0]->text();
      boxes.Expect("読み込みエラー", IDOK);
      files.Answer(path);
      Promptly([&] { dlg.Bload->click(); });
      EXPECT_EQ(dlg.PanelEdits[34][0]->text(), shown);
      dlg.OKBtn->click();
    });
    QuilmoraForm->Bkabetsuika->click();
    EXPECT_EQ(dialogs.Pending(), 0u);
  }
  void LoadInHardware(const std::string& path) {
    dialogs.Expect("setsuDlg", [&](QDialog& d) {
      auto& dlg = static_cast<TsetsuDlg&>(d);
      const QString shown = dlg.Em[15]->text();
      boxes.Expect("読み込みエラー", IDOK);
      files.Answer(path);
      Promptly([&] { dlg.Bload->click(); });
      EXPECT_EQ(dlg.Em[15]->text(), shown);
      dlg.OKBtn->click();
    });
    RunModal(*setsuDlg);
    EXPECT_EQ(dialogs.Pending(), 0u);
  }
};

TEST_F(FilesPastTheirBoundTest, AHugeProjectIsRefusedWithItsSizeAndChangesNothing) {
  const std::string project = Put("house.tyc", ProjectWithColumnAt(98, 100));
  files.Answer(project);
  ExpectOutlineOk();
  Trigger("FileOpenItem");
  ASSERT_EQ(CurrentFilePath, project);
  PutColumn(0, 0, 99, 99);
  ModifiedFlag = 1;
  const std::vector<unsigned char> model = WriteProjectFile();
  const std::string title = Title();

  const std::string huge = Sparse("huge.tyc", {"ytc\0", 4}, kThreeGiB);
  boxes.Expect("読込", IDYES).Expect("読み込みエラー", IDOK);
  files.Answer(huge);
  Promptly([] { Trigger("FileOpenItem"); });
  ASSERT_EQ(boxes.Calls().size(), 2u);
  EXPECT_EQ(boxes.Calls()[1].text, "読み込み出来ないファイルです。\nファイルが大きすぎます" +
                                       FileSizeAndLargest(kThreeGiB, MaxProjectFileBytes) + "。\n\n" + huge);
  EXPECT_NE(boxes.Calls()[1].text.find(std::string("（") + kThreeGiBText + " バイト。"), std::string::npos);
  EXPECT_EQ(WriteProjectFile(), model);
  EXPECT_EQ(ModifiedFlag, 1);
  EXPECT_EQ(CurrentFilePath, project);
  EXPECT_EQ(Title(), title);
}

TEST_F(FilesPastTheirBoundTest, HugeDataFilesAreRefusedWithTheirSizesAndChangeNothing) {
  ModifiedFlag = 0;
  ElementTableSet tables;
  CaptureElementTables(tables);
  const JointHardwareRow hardware15 = JointHardwareTable[15];
  const std::string elements = Sparse("huge.yd1", {"yd1\0", 4}, kThreeGiB);
  const std::string hardware = Sparse("huge.yd2", {"yd2\0", 4}, kThreeGiB);

  LoadInElementTables(elements);
  LoadInHardware(hardware);
  ASSERT_EQ(boxes.Calls().size(), 2u);
  EXPECT_EQ(boxes.Calls()[0].text, std::string("データが異常です。\nファイルが大きすぎます（") +
                                       kThreeGiBText + " バイト。7,099 バイトまで）。\n\n" + elements +
                                       "\n\n読み込みを中止します。");
  EXPECT_EQ(boxes.Calls()[1].text, std::string("データが異常です。\nファイルが大きすぎます（") +
                                       kThreeGiBText + " バイト。3,034 バイトまで）。\n\n" + hardware +
                                       "\n\n読み込みを中止します。");
  ElementTableSet after;
  CaptureElementTables(after);
  EXPECT_TRUE(after == tables);
  EXPECT_TRUE(JointHardwareTable[15] == hardware15);
  EXPECT_EQ(ModifiedFlag, 0);
}

TEST_F(FilesPastTheirBoundTest, ADataFileOfItsLengthIsJudgedByItsContentsOneByteMoreByItsSize) {
  const std::string atLength = Sparse("zeros.yd1", {"yd1\0", 4}, ElementDataFileSize);
  const std::string longer = Sparse("longer.yd1", {"yd1\0", 4}, ElementDataFileSize + 1);
  LoadInElementTables(atLength);
  LoadInElementTables(longer);
  ASSERT_EQ(boxes.Calls().size(), 2u);
  EXPECT_EQ(boxes.Calls()[0].text, "データが異常です。\n\n読み込みを中止します。");
  EXPECT_EQ(boxes.Calls()[1].text,
            "データが異常です。\nファイルが大きすぎます（7,100 バイト。7,099 バイトまで）。\n\n" + longer +
                "\n\n読み込みを中止します。");
}

}  // namespace
