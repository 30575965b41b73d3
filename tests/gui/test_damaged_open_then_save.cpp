// A project file whose read stopped at damage (cut short, or shifted by a
// byte that a text-mode transfer put in) is opened part-way, as an untitled
// copy of what was kept, and its message sends the user to the backup
// beside it, the whole version before. The save that follows onto the
// damaged file's own name never takes the damaged file for a whole one:
// 保存 (the file dialog's answer replacing the file) and the save at
// closing keep that backup byte for byte. 上書 cannot reach the name: the
// project has none after a part-way open. What 上書 tells where the backup
// was left as it was: why.
#include <QPushButton>
#include <string>
#include <vector>

#include "FileCommandsFixture.h"
#include "files/ProjectFile.h"
#include "mainwindow/MainMenuCommands.h"
#include "model/FileState.h"
#include "platform/FileAccess.h"

namespace {

const char* const kOpenedPartWay = "次のファイルはデータが異常なため、読み込みを途中で中止しました。\n\n";

// A whole project and a damaged version of it.
struct DamagedVersion {
  const char* what;
  std::string whole;
  std::string damaged;
};

std::vector<DamagedVersion> DamagedVersions() {
  const std::string whole = Text(QUILMORA_DAMAGED_FIXTURES_DIR "/house2-client-ue.tyc");
  EXPECT_GT(whole.size(), 4000u);
  return {
      {"cut short", whole, whole.substr(0, whole.size() / 2)},
      {"a byte put in by a transfer", whole,
       Text(QUILMORA_DAMAGED_FIXTURES_DIR "/house2-client-ue-lf-to-crlf.tyc")},
  };
}

std::string Written() {
  const std::vector<unsigned char> bytes = WriteProjectFile();
  return {bytes.begin(), bytes.end()};
}

class DamagedOpenThenSaveTest : public FileCommandsTest {
 protected:
  // The whole version as plan.BAK and the damaged one as plan.tyc, opened
  // by File > Open: the message of a damaged file, naming the backup, then
  // the outline dialog, each OK. The path of plan.tyc.
  std::string OpenDamaged(const DamagedVersion& version) {
    Put("plan.BAK", version.whole);
    const std::string path = Put("plan.tyc", version.damaged);
    ModifiedFlag = 0;
    files.Answer(path);
    boxes.Expect("読込ファイルエラー", IDOK);
    ExpectOutlineOk();
    Trigger("FileOpenItem");
    const std::string told = boxes.Calls().back().text;
    EXPECT_TRUE(told.starts_with(kOpenedPartWay + path)) << told;
    EXPECT_NE(told.find("バックアップ " + PathOf("plan.BAK")), std::string::npos) << told;
    EXPECT_EQ(CurrentFilePath, UntitledFilePath);
    return path;
  }
};

// 保存 onto the damaged file's own name, the dialog's answer replacing it:
// the damaged file is judged, found no whole project, and not kept; the
// whole backup stays. The version written is the project's file from then
// on: 上書 makes it the backup.
TEST_F(DamagedOpenThenSaveTest, ASaveAsOntoTheDamagedFileKeepsTheWholeBackup) {
  for (const DamagedVersion& version : DamagedVersions()) {
    SCOPED_TRACE(version.what);
    const std::string path = OpenDamaged(version);
    const std::size_t asked = files.Requests().size();
    files.Answer(path);
    QuilmoraForm->Bhozon->click();
    ASSERT_EQ(files.Requests().size(), asked + 1) << "no save dialog";
    EXPECT_TRUE(files.Requests().back().Save);
    EXPECT_EQ(CurrentFilePath, path);
    const std::string saved = Written();
    EXPECT_TRUE(Text(path) == saved);
    EXPECT_TRUE(Text(PathOf("plan.BAK")) == version.whole) << "the whole backup was replaced";

    boxes.Expect("上書き保存", IDOK);
    Trigger("FileSaveItem");
    EXPECT_EQ(boxes.Calls().back().text,
              "同名のファイル名で保存しました。\n\n元のファイルはＢＡＫファイルにリネームしました。");
    EXPECT_TRUE(Text(PathOf("plan.BAK")) == saved);
  }
}

// The save offered at closing, onto the damaged file's own name: the
// whole backup stays.
TEST_F(DamagedOpenThenSaveTest, TheSaveAtClosingOntoTheDamagedFileKeepsTheWholeBackup) {
  const DamagedVersion version = DamagedVersions().front();
  const std::string path = OpenDamaged(version);
  boxes.Expect("終了", IDYES);
  files.Answer(path);
  EXPECT_TRUE(QuilmoraForm->close());
  EXPECT_TRUE(Text(path) == Written());
  EXPECT_TRUE(Text(PathOf("plan.BAK")) == version.whole) << "the whole backup was replaced";
}

// After a part-way open the project has no name: 上書 asks for one and
// writes nothing.
TEST_F(DamagedOpenThenSaveTest, OverwriteAfterAPartWayOpenWritesNothing) {
  const DamagedVersion version = DamagedVersions().front();
  const std::string path = OpenDamaged(version);
  RepaintPlan();
  ASSERT_TRUE(QuilmoraForm->Buwagaki->isEnabled());
  boxes.Expect("ファイル名がありません", IDOK);
  QuilmoraForm->Buwagaki->click();
  EXPECT_EQ(boxes.Calls().back().text, "「名前を付けて保存」でファイル名を付けて下さい。");
  EXPECT_TRUE(Text(path) == version.damaged);
  EXPECT_TRUE(Text(PathOf("plan.BAK")) == version.whole);
}

// What 上書 tells after its save: where the version replaced went, or why
// the backup was left as it was (that version broken, or not judged).
TEST(OverwriteDoneTextTest, TellsWhereTheVersionReplacedWentOrWhyTheBackupStayed) {
  const std::string done = "同名のファイル名で保存しました。";
  const struct {
    BackupKept backup;
    BackupLeftBecause left;
    bool existed;
    std::string text;
  } cases[] = {
      {BackupKept::SecondName, BackupLeftBecause::Nothing, true,
       done + "\n\n元のファイルはＢＡＫファイルにリネームしました。"},
      {BackupKept::Copy, BackupLeftBecause::Nothing, true,
       done + "\n\n元のファイルの内容はＢＡＫファイルにコピーしました。"},
      {BackupKept::None, BackupLeftBecause::NotWhole, true,
       done + "\n\n元のファイルは読み込めない（壊れている）ため、ＢＡＫファイルは前の内容のまま残しました。"},
      {BackupKept::None, BackupLeftBecause::CannotTell, true,
       done +
           "\n\n元のファイルが完全なデータかどうか確かめられないため、ＢＡＫファイルは前の内容のまま残しました。"},
      {BackupKept::None, BackupLeftBecause::Nothing, false, done},
  };
  for (const auto& c : cases) {
    SaveReport report;
    report.Backup = c.backup;
    report.BackupLeft = c.left;
    EXPECT_EQ(OverwriteDoneText(report, c.existed), c.text);
  }
}

}  // namespace
