// What lies beside the project's file under the names a save writes (the
// backup, the temporaries of the file and of the backup) may be anything
// another program put there: a link to a FIFO, to /dev/zero, to a folder or
// to itself, a FIFO, a folder. 上書 and the element-data 保存 each end
// within a second: a link at the backup's name is replaced as a name (what
// it led to untouched), a FIFO or a folder there refuses the save with a
// Japanese reason before anything is written, and what lies at a
// temporary's name stays as it was; the file is always one whole version.
// A huge file in the project's place (sparse, far past the largest
// project), answered はい, becomes the backup by its name, never copied.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FileCommandsFixture.h"
#include "elements/ElementTableDialog.h"
#include "files/ElementDataFile.h"
#include "files/ProjectFileOpen.h"
#include "model/FileState.h"
#include "platform/FileErrorReason.h"
#include "tests/core/LatinWords.h"
#include "tests/core/SparseFiles.h"

namespace {

namespace fs = std::filesystem;

// What another program put at a name.
enum class Odd { LinkToFifo, LinkToZero, LinkToFolder, LinkToItself, Fifo, Folder };

struct OddThing {
  const char* what;
  Odd odd;
};
constexpr OddThing kOddThings[] = {
    {"a link to a FIFO", Odd::LinkToFifo},
    {"a link to /dev/zero", Odd::LinkToZero},
    {"a link to a folder", Odd::LinkToFolder},
    {"a link to itself", Odd::LinkToItself},
    {"a FIFO", Odd::Fifo},
    {"a folder", Odd::Folder},
};

bool IsLink(Odd odd) { return odd != Odd::Fifo && odd != Odd::Folder; }

// Which name beside the file holds it.
enum class Beside { Backup, FilesTemporary, BackupsTemporary };

// A short mark of a file's bytes, so that a difference does not print them all.
std::string Digest(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return std::to_string(bytes.size()) + " bytes #" + std::to_string(hash);
}
std::string Digest(const std::vector<unsigned char>& bytes) {
  return Digest(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// How a name looks: a link with where it points, a FIFO, a folder with what
// it holds, a file with its bytes.
std::string Look(const fs::path& path) {
  const fs::file_status status = fs::symlink_status(path);
  if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
  if (fs::is_fifo(status)) return "FIFO";
  if (fs::is_directory(status)) {
    std::string look = "folder:";
    for (const fs::directory_entry& entry : fs::directory_iterator(path))
      look += " " + entry.path().filename().string() + "=" + Digest(Text(entry.path().string()));
    return look;
  }
  if (fs::is_regular_file(status)) return "file: " + Digest(Text(path.string()));
  return "nothing";
}

// The reason line of a 「保存できませんでした。\n<reason>\n\n<path>」 message.
std::string ReasonOf(const std::string& message) {
  const std::size_t start = message.find('\n') + 1;
  return message.substr(start, message.find("\n\n", start) - start);
}

class NamesBesideTheProjectTest : public FileCommandsTest {
 protected:
  void SetUp() override {
    FileCommandsTest::SetUp();
    aside = PathOf("aside");
  }

  // The folder as each case starts: the file, an older backup, and what
  // the links lead to (a FIFO and a folder holding a file) in aside/.
  void LayOut(const std::string& file, const std::vector<unsigned char>& bytes, const std::string& backup) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path().toStdString()))
      fs::remove_all(entry.path());
    fs::create_directory(aside);
    ASSERT_EQ(::mkfifo((aside + "/fifo").c_str(), 0644), 0);
    fs::create_directory(aside + "/folder");
    Put("aside/folder/inside", std::string_view("kept inside"));
    ASSERT_TRUE(WriteWholeFile(file, bytes.data(), bytes.size(), nullptr));
    Put(fs::path(backup).filename().string().c_str(), std::string_view("older backup"));
  }

  void PutOdd(Odd odd, const std::string& at) const {
    std::error_code ignored;
    fs::remove(at, ignored);
    switch (odd) {
      case Odd::LinkToFifo:
        fs::create_symlink(aside + "/fifo", at);
        break;
      case Odd::LinkToZero:
        fs::create_symlink("/dev/zero", at);
        break;
      case Odd::LinkToFolder:
        fs::create_symlink(aside + "/folder", at);
        break;
      case Odd::LinkToItself:
        fs::create_symlink(fs::path(at).filename(), at);
        break;
      case Odd::Fifo:
        ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
        break;
      case Odd::Folder:
        fs::create_directory(at);
        Put((fs::path(at).filename().string() + "/inside").c_str(), std::string_view("kept"));
        break;
    }
  }

  // The name of its kind beside file (house.tyc) whose backup is backup.
  static std::string NameBeside(Beside beside, const std::string& file, const std::string& backup) {
    const auto temporary = [](const std::string& of) {
      return (fs::path(of).parent_path() / ("." + fs::path(of).filename().string() + ".saving-odd001"))
          .string();
    };
    switch (beside) {
      case Beside::Backup:
        return backup;
      case Beside::FilesTemporary:
        return temporary(file);
      case Beside::BackupsTemporary:
        break;
    }
    return temporary(backup);
  }

  std::string aside;
};

// One save among the odd things: the file at path (with its backup at
// backup) is saved by save, which answers the message boxes it expects and
// gives back what a save that went through leaves in the file.
struct SaveAmongOddThings {
  std::string path, backup;
  std::vector<unsigned char> before;
  std::function<std::vector<unsigned char>(bool refused)> save;
};

TEST_F(NamesBesideTheProjectTest, OddThingsAtTheBackupsAndTemporariesNamesNeverHoldASave) {
  const std::string project = PathOf("house.tyc");
  const std::string data = PathOf("house.yd1");
  const std::vector<unsigned char> opened = ProjectWithColumnAt(98, 100);
  SaveAmongOddThings overwrite{project, PathOf("house.BAK"), opened, nullptr};
  overwrite.save = [&](bool refused) {
    ModifiedFlag = 0;
    files.Answer(project);
    ExpectOutlineOk();
    Trigger("FileOpenItem");
    EXPECT_EQ(CurrentFilePath, project);
    PutColumn(0, 0, 99, 99);
    ModifiedFlag = 1;
    boxes.Expect(refused ? "保存エラー" : "上書き保存", IDOK);
    Trigger("FileSaveItem");
    std::vector<unsigned char> bytes = WriteProjectFile();
    ColumnCount[0][0] = 0;
    return bytes;
  };
  ElementTableSet live;
  CaptureElementTables(live);
  SaveAmongOddThings elementData{data, PathOf("house.BAK.yd1"), {'o', 'l', 'd'}, nullptr};
  elementData.save = [&](bool refused) {
    dialogs.Expect("DkabetsuikaDlg", [&](QDialog& d) {
      auto& dlg = static_cast<TDkabetsuikaDlg&>(d);
      if (refused) boxes.Expect("保存エラー", IDOK);
      files.Answer(data);
      dlg.Bsave->click();
      dlg.CancelBtn->click();
    });
    QuilmoraForm->Bkabetsuika->click();
    return WriteElementDataFile(live);
  };

  for (const SaveAmongOddThings* command : {&overwrite, &elementData})
    for (const Beside beside : {Beside::Backup, Beside::FilesTemporary, Beside::BackupsTemporary})
      for (const OddThing& thing : kOddThings) {
        SCOPED_TRACE(command->path + ", " + thing.what + " at " +
                     NameBeside(beside, command->path, command->backup));
        LayOut(command->path, command->before, command->backup);
        const std::string at = NameBeside(beside, command->path, command->backup);
        PutOdd(thing.odd, at);
        const std::string fifo = Look(aside + "/fifo"), inside = Look(aside + "/folder");
        const std::string oddBefore = Look(at);
        // A FIFO or a folder at the backup's name refuses the save.
        const bool refused = beside == Beside::Backup && !IsLink(thing.odd);
        boxes = ScriptedMessageBox();
        boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        const auto start = std::chrono::steady_clock::now();
        const std::vector<unsigned char> written = command->save(refused);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(boxes.Pending(), 0u);
        EXPECT_EQ(dialogs.Pending(), 0u);
        // What the links led to is untouched.
        EXPECT_EQ(Look(aside + "/fifo"), fifo);
        EXPECT_EQ(Look(aside + "/folder"), inside);
        if (refused) {
          ASSERT_FALSE(boxes.Calls().empty());
          const std::string& message = boxes.Calls().back().text;
          EXPECT_EQ(message.substr(message.rfind("\n\n") + 2), command->backup);
          EXPECT_EQ(ReasonOf(message), thing.odd == Odd::Fifo
                                           ? "同じ名前の特殊なファイル（名前付きパイプ）があります。"
                                           : FileErrorReason(EISDIR));
          EXPECT_TRUE(LatinWords(ReasonOf(message)).empty()) << message;
          EXPECT_EQ(Look(command->path), "file: " + Digest(command->before));
          EXPECT_EQ(Look(at), oddBefore);
          continue;
        }
        EXPECT_EQ(Look(command->path), "file: " + Digest(written));
        if (beside == Beside::Backup) {
          // The link replaced as a name by the version replaced.
          EXPECT_EQ(Look(at), "file: " + Digest(command->before));
        } else {
          EXPECT_EQ(Look(at), oddBefore);  // not a temporary of this program's
          EXPECT_EQ(Look(command->backup), "file: " + Digest(command->before));
        }
      }
}

// Another program put a huge file in the project's place (sparse: 3 GiB,
// next to no disk); はい to the question replaces it at once, and the huge
// file itself, not a copy of it, becomes the backup.
TEST_F(NamesBesideTheProjectTest, AHugeFileInTheProjectsPlaceIsReplacedAtOnceAndKeptByItsName) {
  const std::string project = Put("house.tyc", ProjectWithColumnAt(98, 100));
  files.Answer(project);
  ExpectOutlineOk();
  Trigger("FileOpenItem");
  ASSERT_EQ(CurrentFilePath, project);
  constexpr off_t kHuge = off_t{3} << 30;
  static_assert(kHuge > static_cast<off_t>(MaxProjectFileBytes) * 64);
  const std::string huge = PathOf("huge.new");
  ASSERT_TRUE(MakeSparseFile(huge, "ytc", kHuge));
  struct stat hugeFile {};
  ASSERT_EQ(::stat(huge.c_str(), &hugeFile), 0);
  ASSERT_EQ(::rename(huge.c_str(), project.c_str()), 0);

  const std::string asked = ReplacedQuestion(project, TimeAndSizeOf(project));
  PutColumn(0, 0, 99, 99);
  ModifiedFlag = 1;
  boxes.Expect("上書き保存", IDYES).Expect("上書き保存", IDOK);
  const auto start = std::chrono::steady_clock::now();
  Trigger("FileSaveItem");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  ASSERT_EQ(boxes.Calls().size(), 2u);
  EXPECT_EQ(boxes.Calls()[0].text, asked);
  const std::vector<unsigned char> saved = WriteProjectFile();
  EXPECT_EQ(Text(project), std::string(saved.begin(), saved.end()));
  EXPECT_EQ(ModifiedFlag, 0);
  // The backup is the huge file itself; nothing in the folder holds a copy
  // of its bytes.
  struct stat backup {};
  ASSERT_EQ(::stat(PathOf("house.BAK").c_str(), &backup), 0);
  EXPECT_EQ(backup.st_ino, hugeFile.st_ino);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path().toStdString())) {
    struct stat st {};
    ASSERT_EQ(::stat(entry.path().c_str(), &st), 0);
    EXPECT_LT(st.st_blocks * 512, 4 << 20) << entry.path();
  }
}

}  // namespace
