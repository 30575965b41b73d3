// The project's own file reached by paths of many spellings, through links
// and through folders, and what the file commands' saves do when another
// program changed the file, a link on the way or a folder on the way: each
// case run unchanged, changed and answered いいえ, and changed and answered
// はい.
#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FileCommandsFixture.h"
#include "PrivateMount.h"
#include "files/ProjectFile.h"
#include "model/FileState.h"
#include "platform/FileAccess.h"
#include "platform/FileErrorReason.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

// The working folder set for a span of a test, put back afterwards.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& path) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  ~WorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(before_, ignored);
  }

 private:
  std::filesystem::path before_;
};

// Every entry under root with its bytes, a link with where it points.
std::map<std::string, std::string> Snapshot(const std::string& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().string();
    if (entry.is_symlink())
      entries[name] = "-> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_regular_file())
      entries[name] = Text(name);
    else
      entries[name] = "folder";
  }
  return entries;
}

// How another program changed the project's file after it was opened.
enum class Change {
  TheirSave,            // saved it as this program saves: a file of its own renamed over the name
  LinkReplacedByFile,   // put a file of its own in the place of the link the project was opened through
  FileLinkedToOther,    // put a link to an unrelated other.tyc in the file's place
  FileLinkedToNowhere,  // put a link that leads nowhere (to gone.tyc) in the file's place
  FileRemoved,          // removed the file
  // What another program did to a folder on the way to a project in the
  // folder a (reached directly, or through the link L -> a); the folder c
  // beside it holds another project and its backup.
  FolderLinkRepointed,        // re-pointed L to c
  FolderLinkRepointedToSame,  // re-pointed L to a new folder d holding the very file (a hard link)
  FolderRenamedLinkPut,       // renamed a to a-old and put a link a -> c in its place
  FolderRenamedNewFolderPut,  // renamed a to a-old and made a new a with another project
  FolderRenamedAway,          // renamed a to a-old
};
enum class SaveCommand { Overwrite, SaveButton, SaveAs, AtClosing };

// The questions of a path of the project's that now leads to another file,
// there or not yet there.
std::string OtherFileQuestion(const std::string& path, const std::string& other) {
  return path + " は開いた後に別のファイル " + other + " を指すようになっています。" + other +
         " に上書きしますか？";
}
std::string NewFileQuestion(const std::string& path, const std::string& other) {
  return path + " は開いた後に別のファイル " + other + " を指すようになっています（" + other +
         " はまだありません）。" + other + " に保存しますか？";
}

// A path case: opened by one spelling of the project's path, saved by a
// file command under another (or the same), the file changed in between.
struct PathCase {
  std::string what;
  bool commandLine;  // opened from the command line, else by File > 開く
  std::string path;  // the path it was opened by
  SaveCommand command;
  std::string savedAs;  // the save dialog's answer
  Change change;
};

// The project's own file is the file it was opened from or last saved to,
// reached by paths of many spellings. The folder holds house.tyc, links to
// it (links/house.tyc, links/chain.tyc to that link, links/absolute.tyc by
// its absolute path), an unrelated other.tyc, a second project a/house.tyc
// in a folder of its own with a link L -> a, a folder c with another
// program's project and backup and, where the test may mount, a second path
// to the folder. Each case runs three times: unchanged, then changed by
// another program and answered いいえ, then changed and answered はい. A
// path of the project's file that leads to another version, another file
// or none, or to a file through another folder, is asked about, the
// question telling which (the file changed, gone, or another file, named),
// by 上書,
// 保存, 名前を付けて保存 and the save at closing alike; いいえ leaves every
// byte, every link and every folder as it was. Unchanged, those saves ask
// no more than any save does; unchanged or after はい the save writes the
// file the path leads to now (through its links, which stay), keeps the
// version replaced as the backup beside the path and changes nothing else;
// where the path now leads into no folder, はい is told that the folder is
// missing and nothing changes.
class PathCasesTest : public FileCommandsTest {
 protected:
  void SetUp() override {
    FileCommandsTest::SetUp();
    root = folder.path().toStdString();
    file = PathOf("house.tyc");
    link = PathOf("links/house.tyc");
    opened = ProjectWithColumnAt(98, 100);
    theirs = ProjectWithColumnAt(97, 100);
  }

  void Run(const std::vector<PathCase>& cases);

  std::string root, file, link;
  std::string secondRoot;  // the folder reached through a bind mount, where there is one
  std::vector<unsigned char> opened, theirs;

 private:
  static constexpr std::string_view kOtherProject = "ytc another program's project";
  static constexpr std::string_view kOtherFolderProject = "ytc the project in the folder c";
  static constexpr std::string_view kOtherFolderBackup = "ytc the backup in the folder c";

  // The folder as each run starts.
  void LayOut() {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) fs::remove_all(entry.path());
    fs::create_directory(PathOf("sub"));
    fs::create_directory(PathOf("links"));
    ASSERT_TRUE(WriteWholeFile(file, opened.data(), opened.size(), nullptr));
    Put("other.tyc", kOtherProject);
    fs::create_symlink("../house.tyc", link);
    fs::create_symlink("house.tyc", PathOf("links/chain.tyc"));
    fs::create_symlink(file, PathOf("links/absolute.tyc"));
    fs::create_directory(PathOf("a"));
    fs::create_directory(PathOf("c"));
    ASSERT_TRUE(WriteWholeFile(PathOf("a/house.tyc"), opened.data(), opened.size(), nullptr));
    Put("c/house.tyc", kOtherFolderProject);
    Put("c/house.BAK", kOtherFolderBackup);
    fs::create_symlink("a", PathOf("L"));
  }

  // Another program's change, made as programs make them: beside the name,
  // then renamed over it.
  void MakeChange(Change change) {
    std::string reason;
    switch (change) {
      case Change::TheirSave:
        ASSERT_TRUE(ReplaceFileSafely(file, theirs.data(), theirs.size(), BackupPathOf(file), &reason))
            << reason;
        return;
      case Change::LinkReplacedByFile:
        ASSERT_TRUE(WriteWholeFile(link + ".new", theirs.data(), theirs.size(), nullptr));
        break;
      case Change::FileLinkedToOther:
        std::filesystem::create_symlink("other.tyc", file + ".new");
        break;
      case Change::FileLinkedToNowhere:
        std::filesystem::create_symlink("gone.tyc", file + ".new");
        break;
      case Change::FileRemoved:
        ASSERT_EQ(::unlink(file.c_str()), 0);
        return;
      case Change::FolderLinkRepointed:
        std::filesystem::create_symlink("c", PathOf("L.new"));
        ASSERT_EQ(::rename(PathOf("L.new").c_str(), PathOf("L").c_str()), 0);
        return;
      case Change::FolderLinkRepointedToSame:
        std::filesystem::create_directory(PathOf("d"));
        ASSERT_EQ(::link(PathOf("a/house.tyc").c_str(), PathOf("d/house.tyc").c_str()), 0);
        std::filesystem::create_symlink("d", PathOf("L.new"));
        ASSERT_EQ(::rename(PathOf("L.new").c_str(), PathOf("L").c_str()), 0);
        return;
      case Change::FolderRenamedLinkPut:
      case Change::FolderRenamedNewFolderPut:
      case Change::FolderRenamedAway:
        ASSERT_EQ(::rename(PathOf("a").c_str(), PathOf("a-old").c_str()), 0);
        if (change == Change::FolderRenamedLinkPut) std::filesystem::create_symlink("c", PathOf("a"));
        if (change == Change::FolderRenamedNewFolderPut) {
          std::filesystem::create_directory(PathOf("a"));
          ASSERT_TRUE(WriteWholeFile(PathOf("a/house.tyc"), theirs.data(), theirs.size(), nullptr));
        }
        return;
    }
    const std::string& name = change == Change::LinkReplacedByFile ? link : file;
    ASSERT_EQ(::rename((name + ".new").c_str(), name.c_str()), 0);
  }

  // path as Snapshot(root) names it: relative to the working folder (root),
  // or through the second path, ".." taken as written.
  std::string InRoot(const std::string& path) const {
    std::string inRoot = path;
    if (!secondRoot.empty() && path.starts_with(secondRoot + "/"))
      inRoot = root + path.substr(secondRoot.size());
    else if (!path.starts_with('/'))
      inRoot = root + "/" + path;
    return std::filesystem::path(inRoot).lexically_normal().string();
  }

  // The same with every link among its folders followed (a folder link such
  // as L), its last name kept: the name as Snapshot(root) lists it.
  std::string EntryInRoot(const std::string& path) const {
    namespace fs = std::filesystem;
    const fs::path whole = InRoot(path);
    fs::path at = root;
    for (const fs::path& part : whole.parent_path().lexically_relative(root)) {
      at /= part;
      for (int hops = 0; hops < 8 && fs::is_symlink(at); ++hops) {
        const fs::path target = fs::read_symlink(at);
        at = InRoot((target.is_absolute() ? target : at.parent_path() / target).string());
      }
    }
    return (at / whole.filename()).lexically_normal().string();
  }

  // The question a save onto path asks after change, before the save: the
  // file changed, another file at its name (named by its time and size), the
  // file or its folder gone, or the path now leading to another file, named
  // by its path, its folder's links resolved (the second path, reached
  // through /proc/<pid>/root, named as that link's text makes it: the
  // folder mounted over in the mount's namespace).
  std::string QuestionOn(const std::string& path, Change change) const {
    const std::size_t mounted = secondRoot.find("/root/");
    const std::string at =
        !secondRoot.empty() && path.starts_with(secondRoot + "/") && mounted != std::string::npos
            ? secondRoot.substr(mounted + 5)
            : root;
    switch (change) {
      case Change::TheirSave:
        return path + kChangedOnDisk;
      case Change::FolderRenamedNewFolderPut:
        return ReplacedQuestion(path, TimeAndSizeOf(path));
      case Change::FileRemoved:
      case Change::FolderRenamedAway:
        return path + kGoneOnDisk;
      case Change::LinkReplacedByFile:
        return OtherFileQuestion(path, link);
      case Change::FileLinkedToOther:
        return OtherFileQuestion(path, at + "/other.tyc");
      case Change::FileLinkedToNowhere:
        return NewFileQuestion(path, at + "/gone.tyc");
      case Change::FolderLinkRepointed:
      case Change::FolderRenamedLinkPut:
        return OtherFileQuestion(path, root + "/c/house.tyc");
      case Change::FolderLinkRepointedToSame:
        return OtherFileQuestion(path, root + "/d/house.tyc");
    }
    return {};
  }

  // The file path leads to, its links followed one by one, as Snapshot(root) names it.
  std::string WhereItLeads(const std::string& path) const {
    namespace fs = std::filesystem;
    fs::path at = EntryInRoot(path);
    for (int hops = 0; hops < 8 && fs::is_symlink(at); ++hops) {
      const fs::path target = fs::read_symlink(at);
      at = EntryInRoot((target.is_absolute() ? target : at.parent_path() / target).string());
    }
    return at.string();
  }
};

void PathCasesTest::Run(const std::vector<PathCase>& cases) {
  const WorkingFolder here(root);
  enum class Run { Unchanged, No, Yes };
  for (const PathCase& c : cases) {
    for (const Run run : {Run::Unchanged, Run::No, Run::Yes}) {
      const bool changed = run != Run::Unchanged;
      SCOPED_TRACE(c.what + (!changed         ? ", unchanged"
                             : run == Run::No ? ", changed by another program, いいえ"
                                              : ", changed by another program, はい"));
      LayOut();
      // A fresh start for the command line, and after the window closed.
      if (c.commandLine || !QuilmoraForm->isVisible()) {
        DestroyForms();
        StartupDialogsPending = 1;
        StartupDialogsShown = 0;
        OutlineConfirmationPending = 0;
        QStringList arguments = {QStringLiteral("Quilmora2025")};
        if (c.commandLine) arguments << QString::fromStdString(c.path);
        StartProgram(arguments);
      }
      if (!c.commandLine) {
        ModifiedFlag = 0;
        files.Answer(c.path);
        ExpectOutlineOk();
        Trigger("FileOpenItem");
      }
      ASSERT_EQ(CurrentFilePath, c.path);
      ASSERT_EQ(ColumnCount[0][0], 1);
      if (changed) MakeChange(c.change);
      PutColumn(0, 0, 99, 99);  // this instance's edit
      ModifiedFlag = 1;
      const std::map<std::string, std::string> before = Snapshot(root);
      boxes = ScriptedMessageBox();
      boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
      const bool overwrite = c.command == SaveCommand::Overwrite;
      const bool atClosing = c.command == SaveCommand::AtClosing;
      // はい on a path that now leads into no folder: the save fails.
      const bool fails = run == Run::Yes && c.change == Change::FolderRenamedAway;
      const bool written = run != Run::No && !fails;
      if (atClosing) boxes.Expect("終了", IDYES);
      if (changed)
        boxes.Expect(overwrite ? "上書き保存" : "名前を付けて保存", run == Run::Yes ? IDYES : IDNO);
      if (overwrite && written) boxes.Expect("上書き保存", IDOK);
      if (fails) boxes.Expect("保存エラー", IDOK);
      if (!overwrite) files.Answer(c.savedAs);
      const std::string saved = overwrite ? c.path : c.savedAs;
      const std::string asked = changed ? QuestionOn(saved, c.change) : std::string();
      bool closed = false;
      switch (c.command) {
        case SaveCommand::Overwrite:
          Trigger("FileSaveItem");
          break;
        case SaveCommand::SaveButton:
          QuilmoraForm->Bhozon->click();
          break;
        case SaveCommand::SaveAs:
          Trigger("FileSaveAsItem");
          break;
        case SaveCommand::AtClosing:
          closed = QuilmoraForm->close();
          break;
      }
      EXPECT_EQ(boxes.Pending(), 0u);
      const std::size_t question = atClosing ? 1 : 0;
      const std::size_t calls =
          question + (changed ? 1 : 0) + (overwrite && written ? 1 : 0) + (fails ? 1 : 0);
      EXPECT_EQ(boxes.Calls().size(), calls);
      EXPECT_EQ(closed, atClosing && written);
      if (changed && boxes.Calls().size() == calls) {
        EXPECT_EQ(boxes.Calls()[question].text, asked);
        EXPECT_EQ(boxes.Calls()[question].flags, 36);
      }
      if (fails && boxes.Calls().size() == calls) {
        EXPECT_EQ(boxes.Calls().back().text,
                  "保存できませんでした。\n" + FileErrorReason(ENOENT) + "\n\n" + saved);
      }
      const std::map<std::string, std::string> after = Snapshot(root);
      if (!written) {
        // Not a byte written, not a name or a link added, changed or taken away.
        EXPECT_EQ(after, before);
        EXPECT_EQ(ModifiedFlag, 1);
        EXPECT_EQ(CurrentFilePath, c.path);
        if (atClosing) {
          EXPECT_TRUE(QuilmoraForm->isVisible());
        }
      } else {
        std::map<std::string, std::string> expected = before;
        const std::string writtenAt = WhereItLeads(saved);
        const std::vector<unsigned char> bytes = WriteProjectFile();
        if (const auto replaced = before.find(writtenAt); replaced != before.end())
          expected[EntryInRoot(BackupPathOf(saved))] = replaced->second;
        expected[writtenAt] = std::string(bytes.begin(), bytes.end());
        EXPECT_EQ(after, expected);
        EXPECT_EQ(CurrentFilePath, saved);
        if (!atClosing) {
          EXPECT_EQ(ModifiedFlag, 0);
        }
      }
      ColumnCount[0][0] = 0;
    }
  }
}

// The project's file known by where its path leads, however the path is
// spelt: opened relative to the working folder (as a command line gives it),
// by its absolute path or with ".." in it, and saved under another of those
// spellings, another program's save in between.
TEST_F(PathCasesTest, AnotherProgramsVersionIsAskedAboutHoweverThePathIsSpelt) {
  Run({
      {"relative, 上書", true, "house.tyc", SaveCommand::Overwrite, "", Change::TheirSave},
      {"relative, 保存 onto its absolute path", false, "house.tyc", SaveCommand::SaveButton, file,
       Change::TheirSave},
      {"relative, saved at closing onto its absolute path", true, "house.tyc", SaveCommand::AtClosing, file,
       Change::TheirSave},
      {"relative, saved at closing through ..", false, "house.tyc", SaveCommand::AtClosing,
       "sub/../house.tyc", Change::TheirSave},
      {"absolute, 名前を付けて保存 through ..", false, file, SaveCommand::SaveAs, PathOf("sub/../house.tyc"),
       Change::TheirSave},
      {"through .., 上書", false, "sub/../house.tyc", SaveCommand::Overwrite, "", Change::TheirSave},
  });
}

// The same through a link: opened through it and saved onto it or onto its
// target, or the other way round; another program's save in between, or a
// file of its own in the place of the link the project was opened through.
TEST_F(PathCasesTest, AnotherProgramsVersionIsAskedAboutThroughALink) {
  Run({
      {"through a link, 上書", false, "links/house.tyc", SaveCommand::Overwrite, "", Change::TheirSave},
      {"through a link, 名前を付けて保存 onto the link's absolute path", false, "links/house.tyc",
       SaveCommand::SaveAs, link, Change::TheirSave},
      {"through a link, saved at closing onto its target", true, "links/house.tyc", SaveCommand::AtClosing,
       "house.tyc", Change::TheirSave},
      {"absolute, 保存 through a link", false, file, SaveCommand::SaveButton, "links/house.tyc",
       Change::TheirSave},
      {"through a link, 名前を付けて保存 onto the file that replaced the link", false, "links/house.tyc",
       SaveCommand::SaveAs, link, Change::LinkReplacedByFile},
  });
}

// Opened through a link, a chain of links or an absolute link, the file
// they lead to then replaced by a link to an unrelated project: the
// project's path, the file's own or that of a link on the way, now leads
// to another file. はい writes that file, as a save through a link writes
// its target.
TEST_F(PathCasesTest, APathThatNowLeadsToAnotherFileIsAskedAbout) {
  const Change other = Change::FileLinkedToOther;
  Run({
      {"through a link, 上書", false, "links/house.tyc", SaveCommand::Overwrite, "", other},
      {"through a link, 保存 onto the file", false, "links/house.tyc", SaveCommand::SaveButton, file, other},
      {"through a link, 名前を付けて保存 onto the link's absolute path", false, "links/house.tyc",
       SaveCommand::SaveAs, link, other},
      {"through a link, saved at closing onto the file", false, "links/house.tyc", SaveCommand::AtClosing,
       "house.tyc", other},
      {"through a chain, 上書", false, "links/chain.tyc", SaveCommand::Overwrite, "", other},
      {"through a chain, 保存 onto the link on the way", false, "links/chain.tyc", SaveCommand::SaveButton,
       "links/house.tyc", other},
      {"through a chain, 名前を付けて保存 onto the file", false, "links/chain.tyc", SaveCommand::SaveAs,
       "sub/../house.tyc", other},
      {"through a chain, saved at closing onto the chain", true, "links/chain.tyc", SaveCommand::AtClosing,
       PathOf("links/chain.tyc"), other},
      {"through an absolute link, 保存 onto the link", false, "links/absolute.tyc", SaveCommand::SaveButton,
       "links/absolute.tyc", other},
      {"through an absolute link, 名前を付けて保存 onto the file", false, "links/absolute.tyc",
       SaveCommand::SaveAs, file, other},
      {"through an absolute link, saved at closing onto the file", false, "links/absolute.tyc",
       SaveCommand::AtClosing, "house.tyc", other},
  });
}

// The file replaced by a link that leads nowhere, or removed: the project's
// path now leads to no file. はい writes the file the link names, or the
// file again.
TEST_F(PathCasesTest, APathThatNowLeadsNowhereIsAskedAbout) {
  const Change nowhere = Change::FileLinkedToNowhere;
  Run({
      {"relative, 上書", true, "house.tyc", SaveCommand::Overwrite, "", nowhere},
      {"relative, 保存 onto its absolute path", false, "house.tyc", SaveCommand::SaveButton, file, nowhere},
      {"through a link, 上書", false, "links/house.tyc", SaveCommand::Overwrite, "", nowhere},
      {"through a link, 名前を付けて保存 onto the file", false, "links/house.tyc", SaveCommand::SaveAs, file,
       nowhere},
      {"through a chain, 保存 onto the link on the way", false, "links/chain.tyc", SaveCommand::SaveButton,
       link, nowhere},
      {"through an absolute link, saved at closing onto the file", false, "links/absolute.tyc",
       SaveCommand::AtClosing, "house.tyc", nowhere},
      {"through an absolute link, saved at closing onto the link", false, "links/absolute.tyc",
       SaveCommand::AtClosing, "links/absolute.tyc", nowhere},
      {"through a link, 上書, the file removed", false, "links/house.tyc", SaveCommand::Overwrite, "",
       Change::FileRemoved},
  });
}

// A folder on the way now leads elsewhere: the link L on the way re-pointed
// to the folder of another project, or the project's folder renamed and a
// link to another folder, or a new folder with another project, put in its
// place, or the folder renamed away. The path is spelt as before, but it no
// longer leads through the folder that held the project's file, even where
// it reaches the very file there (a second name of it in another folder),
// which a save would replace in that other folder alone.
TEST_F(PathCasesTest, APathThatNowLeadsThroughAnotherFolderIsAskedAbout) {
  const std::string inL = PathOf("L/house.tyc");
  Run({
      {"through a folder link, 上書, the link re-pointed", false, "L/house.tyc", SaveCommand::Overwrite, "",
       Change::FolderLinkRepointed},
      {"through a folder link, 保存 onto the same path, the link re-pointed", true, "L/house.tyc",
       SaveCommand::SaveButton, "L/house.tyc", Change::FolderLinkRepointed},
      {"through a folder link, saved at closing onto its absolute path, the link re-pointed", false,
       "L/house.tyc", SaveCommand::AtClosing, inL, Change::FolderLinkRepointed},
      {"through a folder link, 上書, the link re-pointed to a folder with the very file under the name",
       false, "L/house.tyc", SaveCommand::Overwrite, "", Change::FolderLinkRepointedToSame},
      {"through a folder link, 上書, the folder renamed and a link to another put in its place", false,
       "L/house.tyc", SaveCommand::Overwrite, "", Change::FolderRenamedLinkPut},
      {"in its folder, 上書, the folder renamed and a link to another put in its place", false, "a/house.tyc",
       SaveCommand::Overwrite, "", Change::FolderRenamedLinkPut},
      {"in its folder, 名前を付けて保存, the folder renamed and a link to another put in its place", true,
       "a/house.tyc", SaveCommand::SaveAs, PathOf("a/house.tyc"), Change::FolderRenamedLinkPut},
      {"in its folder, 上書, the folder renamed and a new one with another project put in its place", false,
       PathOf("a/house.tyc"), SaveCommand::Overwrite, "", Change::FolderRenamedNewFolderPut},
      {"through a folder link, saved at closing, the folder renamed and a new one put in its place", false,
       "L/house.tyc", SaveCommand::AtClosing, "L/house.tyc", Change::FolderRenamedNewFolderPut},
      {"in its folder, 上書, the folder renamed away", false, "a/house.tyc", SaveCommand::Overwrite, "",
       Change::FolderRenamedAway},
      {"through a folder link, 保存 onto the link's path, the folder renamed away", false, "L/house.tyc",
       SaveCommand::SaveButton, inL, Change::FolderRenamedAway},
  });
}

// A second path to the project's folder (a bind mount, which a spelling of
// the path cannot show): the same name in the same folder is the project's
// path, also once the file under it is another file.
TEST_F(PathCasesTest, ASecondPathToTheFolderIsThePathOfTheSameFile) {
  QTemporaryDir at;
  ASSERT_TRUE(at.isValid());
  const PrivateMount mount(PrivateMount::Kind::SecondPath, at.path().toStdString(), 0, root);
  if (!mount.Error().empty()) GTEST_SKIP() << "no second path to the folder: " << mount.Error();
  secondRoot = mount.Path();
  const std::string second = secondRoot + "/house.tyc";
  const Change save = Change::TheirSave;
  Run({
      {"relative, 保存 onto the second path", false, "house.tyc", SaveCommand::SaveButton, second, save},
      {"absolute, 名前を付けて保存 onto the second path", false, file, SaveCommand::SaveAs, second, save},
      {"relative, saved at closing onto the second path", true, "house.tyc", SaveCommand::AtClosing, second,
       save},
      {"through a link, 保存 onto the second path", false, "links/house.tyc", SaveCommand::SaveButton, second,
       save},
      {"through a link, saved at closing onto the link on the second path", false, "links/house.tyc",
       SaveCommand::AtClosing, secondRoot + "/links/house.tyc", save},
      {"through the second path, 上書", false, second, SaveCommand::Overwrite, "", save},
      {"through the second path, 保存 onto the file", false, second, SaveCommand::SaveButton, file, save},
      {"through the second path, 名前を付けて保存 onto the file replaced by a link to another", false, second,
       SaveCommand::SaveAs, "house.tyc", Change::FileLinkedToOther},
      {"relative, saved at closing onto the second path, the file replaced by a link to nowhere", false,
       "house.tyc", SaveCommand::AtClosing, second, Change::FileLinkedToNowhere},
  });
}

}  // namespace
