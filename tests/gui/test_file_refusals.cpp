// The file commands and the data-file editors before a link that another
// user (uid 1002) put in a folder everyone may write to and that keeps each
// name to its owner (as /tmp): the program, run by root here, which the
// rule binds as well, never follows it. A save is refused at once, naming
// the link, without the question of a changed file; File > Open and the
// editors' 読込 refuse it with the reason and the link; a data file that is
// not there is refused with its reason, not as a file of another kind; the
// editors' 保存 onto such a link is refused naming it, the file it leads to
// left as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "FileCommandsFixture.h"
#include "elements/ElementTableDialog.h"
#include "elements/JointHardwareDialog.h"
#include "forms/Forms.h"
#include "model/FileState.h"
#include "platform/qt/ModalDialogs.h"
#include "tests/support/SuperuserTests.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 1002;
const std::string kForeignLinkReason =
    "誰でも書き込めるフォルダにある、他のユーザーのシンボリックリンクです（安全のため、たどりません）。";
const std::string kUnreadable = "読み込み出来ないファイルです。";

class FileRefusalsTest : public FileCommandsTest {
 protected:
  void SetUp() override {
    FileCommandsTest::SetUp();
    QUILMORA_NEED_SUPERUSER();
    shared = PathOf("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  }
  // A link in the shared folder that the other user made.
  std::string TheirLink(const char* name, const std::string& target) const {
    const std::string link = shared + "/" + name;
    fs::create_symlink(target, link);
    EXPECT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
    return link;
  }
  static std::string SaveRefused(const std::string& link) {
    return "保存できませんでした。\n" + kForeignLinkReason + "\n\n" + link;
  }

  std::string shared;
};

// 名前を付けて保存 onto the other user's link to a file of the user's,
// and 上書 of a project whose file the other user replaced by such a link:
// refused with the link named, nothing asked, nothing written.
TEST_F(FileRefusalsTest, ASaveOntoAnotherUsersLinkIsRefusedNamingIt) {
  const std::string mine = Put("bashrc", std::string_view("export PATH"));
  const std::string link = TheirLink("yamada.tyc", mine);
  PutColumn(0, 0, 99, 99);
  ModifiedFlag = 1;
  files.Answer(link);
  boxes.Expect("保存エラー", IDOK);
  Trigger("FileSaveAsItem");
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text, SaveRefused(link));
  EXPECT_EQ(boxes.Calls()[0].flags, 16);  // MB_ICONSTOP
  EXPECT_EQ(Text(mine), "export PATH");
  EXPECT_EQ(ModifiedFlag, 1);

  // A project of the user's own in the shared folder, opened, then replaced
  // by the other user's link.
  const std::string project = shared + "/house.tyc";
  const std::vector<unsigned char> opened = ProjectWithColumnAt(98, 100);
  ASSERT_TRUE(WriteWholeFile(project, opened.data(), opened.size(), nullptr));
  files.Answer(project);
  boxes.Expect("読込", IDYES);
  ExpectOutlineOk();
  Trigger("FileOpenItem");
  ASSERT_EQ(CurrentFilePath, project);
  ASSERT_EQ(::unlink(project.c_str()), 0);
  TheirLink("house.tyc", mine);
  ModifiedFlag = 1;
  boxes.Expect("保存エラー", IDOK);
  Trigger("FileSaveItem");
  ASSERT_EQ(boxes.Calls().size(), 3u);
  EXPECT_EQ(boxes.Calls()[2].text, SaveRefused(project));
  EXPECT_EQ(Text(mine), "export PATH");
  EXPECT_TRUE(fs::is_symlink(project));
  EXPECT_FALSE(fs::exists(shared + "/house.BAK"));
  EXPECT_EQ(ModifiedFlag, 1);
}

// File > Open through the other user's link to a project of the user's.
TEST_F(FileRefusalsTest, AnOpenThroughAnotherUsersLinkIsRefusedNamingIt) {
  const std::string project = Put("house.tyc", ProjectWithColumnAt(98, 100));
  const std::string link = TheirLink("yamada.tyc", project);
  files.Answer(link);
  boxes.Expect("読み込みエラー", IDOK);
  Trigger("FileOpenItem");
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text, kUnreadable + "\n" + kForeignLinkReason + "\n\n" + link);
  EXPECT_EQ(boxes.Calls()[0].flags, 64);
  EXPECT_EQ(ColumnCount[0][0], 0);
  EXPECT_NE(CurrentFilePath, link);
}

// The editors' 読込 through the other user's link to a data file, and of a
// data file that is not there: refused with the reason and the path, the
// working copy as it was.
TEST_F(FileRefusalsTest, TheEditorsRefuseADataFileTheyCannotReadWithItsReason) {
  ModifiedFlag = 0;
  const fs::path data = fs::path(QUILMORA_TEST_DATA_DIR) / "datafiles";
  const std::string elements = PathOf("elements.yd1");
  fs::copy_file(data / "elements.yd1", elements);
  const std::string elementsLink = TheirLink("elements.yd1", elements);
  const std::string missing = PathOf("missing.yd2");
  dialogs.Expect("DkabetsuikaDlg", [&](QDialog& d) {
    auto& dlg = static_cast<TDkabetsuikaDlg&>(d);
    const QString shown = dlg.PanelEdits[34][0]->text();
    boxes.Expect("読み込みエラー", IDOK);
    files.Answer(elementsLink);
    dlg.Bload->click();
    EXPECT_EQ(dlg.PanelEdits[34][0]->text(), shown);
    dlg.OKBtn->click();
  });
  QuilmoraForm->Bkabetsuika->click();
  dialogs.Expect("setsuDlg", [&](QDialog& d) {
    auto& dlg = static_cast<TsetsuDlg&>(d);
    const QString shown = dlg.Em[15]->text();
    boxes.Expect("読み込みエラー", IDOK);
    files.Answer(missing);
    dlg.Bload->click();
    EXPECT_EQ(dlg.Em[15]->text(), shown);
    dlg.OKBtn->click();
  });
  RunModal(*setsuDlg);
  ASSERT_EQ(boxes.Calls().size(), 2u);
  EXPECT_EQ(boxes.Calls()[0].text, kUnreadable + "\n" + kForeignLinkReason + "\n\n" + elementsLink);
  EXPECT_EQ(boxes.Calls()[1].text, kUnreadable + "\nフォルダまたはファイルが見つかりません。\n\n" + missing);
  EXPECT_EQ(boxes.Calls()[1].flags, 64);
  EXPECT_EQ(ModifiedFlag, 0);
}

// Both editors' 保存 onto the other user's link to a project of the user's.
TEST_F(FileRefusalsTest, TheEditorsRefuseASaveOntoAnotherUsersLinkNamingIt) {
  const std::vector<unsigned char> project = ProjectWithColumnAt(98, 100);
  const std::string mine = Put("house.tyc", project);
  const std::string elements = TheirLink("yamada.yd1", mine);
  const std::string hardware = TheirLink("yamada.yd2", mine);
  dialogs.Expect("DkabetsuikaDlg", [&](QDialog& d) {
    auto& dlg = static_cast<TDkabetsuikaDlg&>(d);
    boxes.Expect("保存エラー", IDOK);
    files.Answer(elements);
    dlg.Bsave->click();
    dlg.CancelBtn->click();
  });
  QuilmoraForm->Bkabetsuika->click();
  dialogs.Expect("setsuDlg", [&](QDialog& d) {
    auto& dlg = static_cast<TsetsuDlg&>(d);
    boxes.Expect("保存エラー", IDOK);
    files.Answer(hardware);
    dlg.Bsave->click();
    dlg.CancelBtn->click();
  });
  RunModal(*setsuDlg);
  ASSERT_EQ(boxes.Calls().size(), 2u);
  EXPECT_EQ(boxes.Calls()[0].text, SaveRefused(elements));
  EXPECT_EQ(boxes.Calls()[1].text, SaveRefused(hardware));
  EXPECT_EQ(Text(mine), std::string(project.begin(), project.end()));
  EXPECT_TRUE(fs::is_symlink(elements));
  EXPECT_TRUE(fs::is_symlink(hardware));
  EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 2);
}

}  // namespace
