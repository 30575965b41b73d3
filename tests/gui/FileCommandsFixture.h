#pragma once
// What the tests of the file commands share: a started program whose
// message boxes and dialogs must all be used up, a folder of the test's own,
// the project's file written there, the menu items triggered, and the texts
// of the questions before a save.
#include <sys/stat.h>

#include <QAction>
#include <QTemporaryDir>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "GuiFixture.h"
#include "files/ProjectFile.h"
#include "model/ElementLists.h"
#include "platform/FileAccess.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestOnlyFunctions.h"

inline const char* const kChangedOnDisk = " は開いた後に他のプログラムで変更されています。上書きしますか？";
inline const char* const kGoneOnDisk =
    " は開いた後に削除されています（またはフォルダがなくなっています）。保存しますか？";

// The question before a save over path whose name now holds another file
// (renamed or linked there), named as the question names it: its other
// names, or its time of last modification and size.
inline std::string ReplacedQuestion(const std::string& path, const std::string& named) {
  return path + " は開いた後に別のファイル（" + named + "）に置き換えられています。上書きしますか？";
}
// The file at path named by its time of last modification, to the minute,
// and its size: 「2026/12/13 15:02 に更新された 20,758 バイトのファイル」.
inline std::string TimeAndSizeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  std::tm local{};
  char time[32] = "";
  ::localtime_r(&st.st_mtim.tv_sec, &local);
  std::strftime(time, sizeof time, "%Y/%m/%d %H:%M", &local);
  return std::string(time) + " に更新された " + GroupedDigits(static_cast<unsigned long long>(st.st_size)) +
         " バイトのファイル";
}

inline void PutColumn(int v, int s, int32_t x, int32_t y) {
  const int32_t n = ColumnCount[v][s]++;
  Columns[v][s][n] = ColumnRecord{};
  Columns[v][s][n].X = x, Columns[v][s][n].Y = y, Columns[v][s][n].Type = 1;
}

inline std::string Text(const std::string& path) {
  std::vector<unsigned char> bytes;
  if (!ReadWholeFile(path, bytes, nullptr)) return "<none>";
  return {bytes.begin(), bytes.end()};
}

inline std::string Title() { return QuilmoraForm->windowTitle().toStdString(); }

class FileCommandsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    StartProgram();
  }
  void TearDown() override {
    EXPECT_EQ(boxes.Pending(), 0u) << "a message box expected was not shown";
    EXPECT_EQ(dialogs.Pending(), 0u) << "a dialog expected was not shown";
    GuiTest::TearDown();
  }

  std::string PathOf(const char* name) const {
    return folder.filePath(QString::fromUtf8(name)).toStdString();
  }
  std::string Put(const char* name, const std::vector<unsigned char>& bytes) const {
    const std::string path = PathOf(name);
    EXPECT_TRUE(WriteWholeFile(path, bytes.data(), bytes.size(), nullptr));
    return path;
  }
  std::string Put(const char* name, std::string_view bytes) const {
    return Put(name, std::vector<unsigned char>(bytes.begin(), bytes.end()));
  }

  static void Trigger(const char* item) {
    QAction* action = QuilmoraForm->findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    ASSERT_TRUE(action->isEnabled()) << item;
    action->trigger();
  }
  void ExpectOutlineOk() {
    dialogs.Expect("gaiyouDlg", [](QDialog& dialog) {
      EXPECT_EQ(OutlineConfirmationPending, 1);
      ClickButton("OKBtn")(dialog);
    });
  }
  // A project of the current layout whose model is then cleared again.
  static std::vector<unsigned char> ProjectWithColumnAt(int32_t x, int32_t y) {
    PutColumn(0, 0, x, y);
    std::vector<unsigned char> bytes = WriteProjectFile();
    ColumnCount[0][0] = 0;
    return bytes;
  }

  QTemporaryDir folder;
};
