// Every save of a project, whoever calls it, keeps the file it replaces as
// the backup only where that cannot cost a whole backup: a file at the
// project's name that is no project the reader takes (damaged, empty, cut
// short, cleared to zeros, larger than any project, of another kind) never
// replaces a backup that is a whole project, by a rename or in place. Where
// the backup is no whole project, or the file is one, the file becomes the
// backup as ever. A version the caller knows to be whole is kept unread.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FolderContents.h"
#include "ModelFixture.h"
#include "SparseFiles.h"
#include "files/ProjectFile.h"
#include "files/ProjectFileOpen.h"
#include "platform/FileAccess.h"
#include "platform/FilePlace.h"

namespace fs = std::filesystem;

namespace {

// Every change of a new file's metadata refused: the file is written in place.
int RefuseMetadata(SaveStep step, std::size_t) { return step == SaveStep::Metadata ? EOPNOTSUPP : 0; }

class SaveKeepsWholeBackupTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    dir_ = NewScratchFolder("whole-backup");
    ASSERT_FALSE(dir_.empty());
    file_ = dir_ / "plan.tyc";
    backup_ = dir_ / "plan.BAK";
  }
  void TearDown() override {
    SetSaveFailureHookForTests(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
    ModelTest::TearDown();
  }
  // The bytes of a project with one wall on storey 1 of the current state,
  // its end at axis end: each end gives another project.
  static std::string Project(int end) {
    ResetModel(ResetForStartUp);
    testmodel::SetList(0, 0, {WallRecord{0, 1, end, 5, 1}});
    const std::vector<unsigned char> bytes = WriteProjectFile();
    return {bytes.begin(), bytes.end()};
  }
  static ino_t InodeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
  }
  fs::path dir_, file_, backup_;
};

TEST_F(SaveKeepsWholeBackupTest, AFileThatIsNoProjectNeverReplacesAWholeBackup) {
  const std::string whole = Project(2);
  const std::string other = Project(3);
  ASSERT_GT(whole.size(), std::size_t{64});
  const struct {
    const char* what;
    std::string start;
    unsigned long long size;  // 0: the start alone; else holes up to it
    bool fitsInMemory;        // a save in place keeps the version in memory to put it back
  } cases[] = {
      {"a file larger than any project (3 GiB)", "ytc", 3ULL << 30, false},
      {"2 MB of zeros", std::string(), 2ULL << 20, false},
      {"an empty file", std::string(), 0, true},
      {"a project cut short", whole.substr(0, whole.size() / 2), 0, true},
      {"a project cleared to zeros", std::string(whole.size(), '\0'), 0, true},
      {"a project followed by another", whole + other, 0, true},
      {"a file of another kind", "%PDF-1.4\n%%EOF\n", 0, true},
  };
  for (const auto& c : cases) {
    for (const bool inPlace : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (inPlace ? ", in place" : ", by a rename"));
      Put(backup_, whole);
      const ino_t backupInode = InodeOf(backup_);
      if (c.size == 0)
        Put(file_, c.start);
      else
        ASSERT_TRUE(MakeSparseFile(file_.string(), c.start, c.size));
      SetSaveFailureHookForTests(inPlace ? RefuseMetadata : nullptr);
      // The project save called by its path, as a tool would.
      const std::string saved = Project(4);
      std::string reason;
      const bool done = SaveProjectFileWithBackup(file_.string(), &reason);
      SetSaveFailureHookForTests(nullptr);
      // A file larger than any project cannot be kept to be put back after
      // a failed write in place: that save is refused before it writes.
      if (inPlace && !c.fitsInMemory) {
        EXPECT_FALSE(done);
        EXPECT_EQ(fs::file_size(file_), c.size);
      } else {
        ASSERT_TRUE(done) << reason;
        EXPECT_TRUE(Contents(file_) == saved);
      }
      EXPECT_TRUE(Contents(backup_) == whole) << "the whole backup was replaced";
      EXPECT_EQ(InodeOf(backup_), backupInode);
      EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
    }
  }
}

// Where nothing whole would be lost, the file at the name becomes the
// backup as ever: a whole project over any backup, and any file over a
// backup that is no whole project (or none). The report tells how.
TEST_F(SaveKeepsWholeBackupTest, WhereNothingWholeIsLostTheFileBecomesTheBackup) {
  const std::string whole = Project(2);
  const std::string cut = whole.substr(0, whole.size() / 2);
  const struct {
    const char* what;
    std::string atTheName;
    std::optional<std::string> backup;
  } cases[] = {
      {"a whole project over a whole backup", Project(3), whole},
      {"a cut project over a cut backup", cut, cut},
      {"a cut project with no backup", cut, std::nullopt},
      {"an empty file over a backup of another kind", std::string(), std::string("notes")},
  };
  for (const auto& c : cases) {
    for (const bool inPlace : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (inPlace ? ", in place" : ", by a rename"));
      fs::remove(backup_);
      if (c.backup) Put(backup_, *c.backup);
      Put(file_, c.atTheName);
      SetSaveFailureHookForTests(inPlace ? RefuseMetadata : nullptr);
      const std::string saved = Project(4);
      SaveReport report;
      std::string reason;
      ASSERT_TRUE(SaveProjectFileWithBackup(FilePlace(file_.string()), &reason, nullptr, &report)) << reason;
      SetSaveFailureHookForTests(nullptr);
      EXPECT_TRUE(Contents(file_) == saved);
      EXPECT_TRUE(Contents(backup_) == c.atTheName);
      EXPECT_EQ(report.Backup, inPlace ? BackupKept::Copy : BackupKept::SecondName);
    }
  }
}

// A version that the caller knows to be whole (the one the project was read
// from or written to last) is kept as the backup without being judged: not
// a byte of it is read on a save by a rename. Any other version is.
TEST_F(SaveKeepsWholeBackupTest, AVersionKnownWholeIsKeptUnread) {
  const std::string whole = Project(2);
  const std::string atTheName = Project(3);
  Put(backup_, whole);
  Put(file_, atTheName);
  const FilePlace place(file_.string());
  const FileStamp known = place.Resolved().Stamp;
  const std::string saved = Project(4);
  const long long before = ProcessIoCount("rchar");
  std::string reason;
  ASSERT_TRUE(SaveProjectFileWithBackup(place, &reason, nullptr, nullptr, &known)) << reason;
  const long long read = ProcessIoCount("rchar") - before;
  EXPECT_TRUE(Contents(backup_) == atTheName);
  if (before >= 0) {
    EXPECT_LT(read, static_cast<long long>(atTheName.size())) << "the version known was read";
  }

  // Told that a file that is no project is whole, the save keeps it: the
  // caller's word stands for the reading.
  Put(backup_, whole);
  Put(file_, "no project");
  const FilePlace junk(file_.string());
  const FileStamp told = junk.Resolved().Stamp;
  ASSERT_TRUE(SaveProjectFileWithBackup(junk, &reason, nullptr, nullptr, &told)) << reason;
  EXPECT_EQ(Contents(backup_), "no project");

  // Any other version is read and judged.
  Put(backup_, whole);
  Put(file_, "no project either");
  ASSERT_TRUE(SaveProjectFileWithBackup(FilePlace(file_.string()), &reason, nullptr, nullptr, &told))
      << reason;
  EXPECT_TRUE(Contents(backup_) == whole);
}

}  // namespace
