// 上書 of a project while another program renames a file of its own at the
// project's name (a file-sync client, a script, mv): whether the save is
// made in place or by a new file, the program says that the project was not
// saved there, the other program's file stays at the name, the backup holds
// the version before, and the project stays marked as changed: closing the
// window asks whether to save it.
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "FileCommandsFixture.h"
#include "model/FileState.h"
#include "platform/FileAccess.h"

namespace {

const std::string kFileAtTheName =
    "保存の途中で、ほかのプログラムがこのファイル名に別のファイルを置きました。編集中のデータはこのファイル名には保存されていません。";

// The other program renames renamedFrom over renamedTo once, at a step of
// the save; with inPlace every change of a new file's metadata is refused,
// as for another user's file, so that the save is made in place.
std::string renamedFrom, renamedTo;
SaveStep renamedAt = SaveStep::Rename;
bool inPlace = false;

int AnotherProgramRenamesAFileThere(SaveStep step, std::size_t bytes) {
  if (step == renamedAt && bytes == 0 && !renamedFrom.empty() &&
      ::rename(renamedFrom.c_str(), renamedTo.c_str()) == 0)
    renamedFrom.clear();
  return inPlace && step == SaveStep::Metadata ? EOPNOTSUPP : 0;
}

class SaveAtTheNameTest : public FileCommandsTest {
 protected:
  void TearDown() override {
    SetSaveFailureHookForTests(nullptr);
    FileCommandsTest::TearDown();
  }
};

TEST_F(SaveAtTheNameTest, OverwriteWhileAnotherProgramRenamesAFileAtTheNameKeepsTheProjectChanged) {
  const struct {
    const char* what;
    bool inPlace;
    SaveStep at;
  } cases[] = {
      {"in place, once the file is cleared", true, SaveStep::InPlaceWrite},
      {"by a new file, before it takes the name", false, SaveStep::Rename},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::unlink(PathOf("plan.BAK").c_str());
    const std::vector<unsigned char> theirs = ProjectWithColumnAt(97, 100);
    const std::vector<unsigned char> opened = ProjectWithColumnAt(98, 100);
    const std::string path = Put("plan.tyc", opened);
    ModifiedFlag = 0;
    files.Answer(path);
    ExpectOutlineOk();
    Trigger("FileOpenItem");
    ASSERT_EQ(CurrentFilePath, path);
    PutColumn(0, 0, 99, 99);
    ModifiedFlag = 1;
    const std::string title = Title();

    renamedFrom = Put("theirs.new", theirs);
    renamedTo = path;
    renamedAt = c.at;
    inPlace = c.inPlace;
    SetSaveFailureHookForTests(AnotherProgramRenamesAFileThere);
    boxes.Expect("保存エラー", IDOK);
    Trigger("FileSaveItem");
    SetSaveFailureHookForTests(nullptr);
    ASSERT_TRUE(renamedFrom.empty()) << "the other program never acted";
    EXPECT_EQ(boxes.Calls().back().text, "保存できませんでした。\n" + kFileAtTheName + "\n\n" + path);
    EXPECT_EQ(Text(path), std::string(theirs.begin(), theirs.end()));
    EXPECT_EQ(Text(PathOf("plan.BAK")), std::string(opened.begin(), opened.end()));
    EXPECT_EQ(ModifiedFlag, 1);
    EXPECT_EQ(Title(), title);

    // Closing asks whether to save the project first; キャンセル keeps it open.
    boxes.Expect("終了", IDCANCEL);
    EXPECT_FALSE(QuilmoraForm->close());
    EXPECT_TRUE(boxes.Calls().back().text.starts_with("保存してから終了しますか？"))
        << boxes.Calls().back().text;
  }
}

}  // namespace
