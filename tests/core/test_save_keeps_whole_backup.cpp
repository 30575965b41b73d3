// Every save of a project, whoever calls it, keeps the file it replaces as
// the backup only where that cannot cost a whole backup: a file at the
// project's name that is no project the reader takes (damaged, empty, cut
// short, cleared to zeros, larger than any project, of another kind), or
// one that cannot be judged (no process could be made for the judge),
// never replaces a backup that is a whole project, that the saver may not
// read, or that cannot be judged either, by a rename or in place; the
// report tells why the backup was left. Where the backup is no whole
// project, or the file is one, the file becomes the backup as ever; so
// does a file the saver may not read. A version the caller knows to be
// whole is kept unread. The judge tells the same whatever the program's
// signal dispositions (SIGCHLD ignored).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ChildMessage.h"
#include "FolderContents.h"
#include "ModelFixture.h"
#include "SparseFiles.h"
#include "files/ProjectFile.h"
#include "files/ProjectFileOpen.h"
#include "platform/FileAccess.h"
#include "platform/FilePlace.h"
#include "tests/support/SuperuserTests.h"

namespace fs = std::filesystem;

namespace {

// Every change of a new file's metadata refused: the file is written in place.
int RefuseMetadata(SaveStep step, std::size_t) { return step == SaveStep::Metadata ? EOPNOTSUPP : 0; }

// The saver of the tests that act as several users, and the other user
// whose files the saver may not read.
constexpr uid_t kSaver = 1001;
constexpr uid_t kOther = 1002;

// What a save gave, as its report tells it.
struct Saved {
  bool Done = false;
  std::string Reason;
  BackupKept Backup = BackupKept::None;
  BackupLeftBecause Left = BackupLeftBecause::Nothing;
};

// The project in the model saved over file by the project save, in a child
// process as the saver: in place where inPlace; where noProcesses, the
// saver may have no process but that child (RLIMIT_NPROC), so that no
// process can be made for the judge.
Saved SaveAsTheSaver(const fs::path& file, bool inPlace, bool noProcesses = false) {
  const std::optional<std::string> message = MessageFromChild([&] {
    Saved saved{false, "could not become the saver"};
    const struct rlimit one = {1, 1};
    if (BecomeUser({kSaver, kSaver, {kSaver}}) && (!noProcesses || ::setrlimit(RLIMIT_NPROC, &one) == 0)) {
      SetSaveFailureHookForTests(inPlace ? RefuseMetadata : nullptr);
      SaveReport report;
      saved.Done = SaveProjectFileWithBackup(FilePlace(file.string()), &saved.Reason, nullptr, &report);
      saved.Backup = report.Backup;
      saved.Left = report.BackupLeft;
    }
    return std::string{static_cast<char>('0' + static_cast<int>(saved.Done)),
                       static_cast<char>('0' + static_cast<int>(saved.Backup)),
                       static_cast<char>('0' + static_cast<int>(saved.Left))} +
           saved.Reason;
  });
  if (!message || message->size() < 3) return {false, "the child failed"};
  return {(*message)[0] == '1', message->substr(3), static_cast<BackupKept>((*message)[1] - '0'),
          static_cast<BackupLeftBecause>((*message)[2] - '0')};
}

// SIGCHLD ignored while it lives, as a program started with it ignored has
// it (the disposition passes through exec): the system reaps every child
// itself, and a wait for one finds none.
class ChildSignalIgnored {
 public:
  ChildSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGCHLD, &ignore, &before_);
  }
  ChildSignalIgnored(const ChildSignalIgnored&) = delete;
  ChildSignalIgnored& operator=(const ChildSignalIgnored&) = delete;
  ~ChildSignalIgnored() { ::sigaction(SIGCHLD, &before_, nullptr); }

 private:
  struct sigaction before_ {};
};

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
  // p put in the folder, which is open to every user (the saver and the
  // other user may replace each other's files there), as owner's with mode.
  void PutAs(const fs::path& p, std::string_view content, uid_t owner, mode_t mode) const {
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    Put(p, content);
    ASSERT_EQ(::chown(p.c_str(), owner, owner), 0);
    ASSERT_EQ(::chmod(p.c_str(), mode), 0);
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

// A whole backup of another user's that the saver may not read cannot be
// judged: it may be the only whole version left. A file at the name that is
// no project the reader takes never replaces it, by a rename or in place;
// the backup keeps its bytes and its inode, and the report says that the
// file was no whole project.
TEST_F(SaveKeepsWholeBackupTest, ABackupTheSaverMayNotReadStaysBesideAFileThatIsNoProject) {
  QUILMORA_NEED_SUPERUSER();
  const std::string whole = Project(2);
  const struct {
    const char* what;
    std::string start;
    unsigned long long size;  // 0: the start alone; else holes up to it
  } cases[] = {
      {"an empty file", std::string(), 0},
      {"a project cleared to zeros", std::string(whole.size(), '\0'), 0},
      {"a project cut short", whole.substr(0, whole.size() / 2), 0},
      {"a file of another kind", "%PDF-1.4\n%%EOF\n", 0},
      {"a file larger than any project (3 GiB)", "ytc", 3ULL << 30},
  };
  for (const auto& c : cases) {
    for (const bool inPlace : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (inPlace ? ", in place" : ", by a rename"));
      PutAs(backup_, whole, kOther, 0600);
      const ino_t backupInode = InodeOf(backup_);
      PutAs(file_, c.start, kSaver, 0644);
      if (c.size > 0) {
        ASSERT_TRUE(MakeSparseFile(file_.string(), c.start, c.size));
      }
      const std::string saved = Project(4);
      const Saved outcome = SaveAsTheSaver(file_, inPlace);
      // A file larger than any project cannot be kept to be put back after
      // a failed write in place: that save is refused before it writes.
      if (inPlace && c.size > 0) {
        EXPECT_FALSE(outcome.Done);
      } else {
        ASSERT_TRUE(outcome.Done) << outcome.Reason;
        EXPECT_TRUE(Contents(file_) == saved);
        EXPECT_EQ(outcome.Backup, BackupKept::None);
        EXPECT_EQ(outcome.Left, BackupLeftBecause::NotWhole);
      }
      EXPECT_TRUE(Contents(backup_) == whole) << "the backup the saver may not read was replaced";
      EXPECT_EQ(InodeOf(backup_), backupInode);
      EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
    }
  }
}

// A file the saver may not read (the saver's own, write-only) cannot be
// judged either: it becomes the backup, as the version the saver had,
// where the backup is a whole project the saver may read, or where there is
// none; never where the backup is one the saver may not read (another
// user's), which stays, the report saying that the file could not be told.
TEST_F(SaveKeepsWholeBackupTest, AFileTheSaverMayNotReadBecomesTheBackupButNeverOverOneItMayNotRead) {
  QUILMORA_NEED_SUPERUSER();
  const std::string whole = Project(2);
  const std::string cut = Project(3).substr(0, whole.size() / 2);
  const struct {
    const char* what;
    bool backupThere;
    uid_t backupOwner;
    mode_t backupMode;
    bool fileBecomesTheBackup;
  } cases[] = {
      {"a whole backup", true, 0, 0644, true},
      {"no backup", false, 0, 0, true},
      {"a whole backup the saver may not read", true, kOther, 0600, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(backup_);
    if (c.backupThere) PutAs(backup_, whole, c.backupOwner, c.backupMode);
    const ino_t backupInode = InodeOf(backup_);
    PutAs(file_, cut, kSaver, 0200);
    const ino_t fileInode = InodeOf(file_);
    const std::string saved = Project(4);
    const Saved outcome = SaveAsTheSaver(file_, false);
    ASSERT_TRUE(outcome.Done) << outcome.Reason;
    EXPECT_TRUE(Contents(file_) == saved);
    if (c.fileBecomesTheBackup) {
      EXPECT_TRUE(Contents(backup_) == cut);
      EXPECT_EQ(InodeOf(backup_), fileInode);
      EXPECT_EQ(outcome.Backup, BackupKept::SecondName);
      EXPECT_EQ(outcome.Left, BackupLeftBecause::Nothing);
    } else {
      EXPECT_TRUE(Contents(backup_) == whole) << "a backup the saver may not read was given up";
      EXPECT_EQ(InodeOf(backup_), backupInode);
      EXPECT_EQ(outcome.Backup, BackupKept::None);
      EXPECT_EQ(outcome.Left, BackupLeftBecause::CannotTell);
    }
  }
}

// Where no process can be made for the judge (the saver at its limit of
// processes), a file that needs the reader cannot be judged, nor can the
// backup: neither replaces the other's place, and the report says that the
// file could not be judged. A file that is plainly no project (zeros) is
// told without the reader. Over no backup, the file that cannot be judged
// becomes the backup as ever.
TEST_F(SaveKeepsWholeBackupTest, WhereTheJudgeCannotRunTheBackupStays) {
  QUILMORA_NEED_SUPERUSER();
  const std::string whole = Project(2);
  const std::string cut = Project(3).substr(0, whole.size() / 2);
  const struct {
    const char* what;
    std::string atTheName;
    bool backupThere;
    BackupLeftBecause left;  // Nothing: the file becomes the backup
  } cases[] = {
      {"a project cut short over a whole backup", cut, true, BackupLeftBecause::CannotTell},
      {"a project cleared to zeros over a whole backup", std::string(whole.size(), '\0'), true,
       BackupLeftBecause::NotWhole},
      {"a project cut short over no backup", cut, false, BackupLeftBecause::Nothing},
  };
  for (const auto& c : cases) {
    for (const bool inPlace : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (inPlace ? ", in place" : ", by a rename"));
      fs::remove(backup_);
      if (c.backupThere) PutAs(backup_, whole, 0, 0644);
      const ino_t backupInode = InodeOf(backup_);
      PutAs(file_, c.atTheName, kSaver, 0644);
      const std::string saved = Project(4);
      const Saved outcome = SaveAsTheSaver(file_, inPlace, true);
      ASSERT_TRUE(outcome.Done) << outcome.Reason;
      EXPECT_TRUE(Contents(file_) == saved);
      EXPECT_EQ(outcome.Left, c.left);
      if (c.left == BackupLeftBecause::Nothing) {
        EXPECT_TRUE(Contents(backup_) == c.atTheName);
        EXPECT_NE(outcome.Backup, BackupKept::None);
      } else {
        EXPECT_TRUE(Contents(backup_) == whole) << "the whole backup was replaced";
        EXPECT_EQ(InodeOf(backup_), backupInode);
        EXPECT_EQ(outcome.Backup, BackupKept::None);
      }
    }
  }
}

// A program started with SIGCHLD ignored: the system reaps the judge's
// child itself, and the judge still tells what the reader found. A file of
// zeros or a project cut short leaves the whole backup as it was (the file
// found no whole project, not left untold); a whole project becomes the
// backup.
TEST_F(SaveKeepsWholeBackupTest, TheJudgeTellsTheSameWithChildSignalsIgnored) {
  const std::string whole = Project(2);
  const std::string other = Project(3);
  const struct {
    const char* what;
    std::string atTheName;
    bool kept;  // the file becomes the backup
  } cases[] = {
      {"a project cleared to zeros", std::string(whole.size(), '\0'), false},
      {"a project cut short", other.substr(0, other.size() / 2), false},
      {"a whole project", other, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(backup_, whole);
    const ino_t backupInode = InodeOf(backup_);
    Put(file_, c.atTheName);
    const std::string saved = Project(4);
    SaveReport report;
    std::string reason;
    bool done = false;
    {
      const ChildSignalIgnored ignored;
      done = SaveProjectFileWithBackup(FilePlace(file_.string()), &reason, nullptr, &report);
    }
    ASSERT_TRUE(done) << reason;
    EXPECT_TRUE(Contents(file_) == saved);
    if (c.kept) {
      EXPECT_TRUE(Contents(backup_) == c.atTheName);
      EXPECT_EQ(report.Backup, BackupKept::SecondName);
      EXPECT_EQ(report.BackupLeft, BackupLeftBecause::Nothing);
    } else {
      EXPECT_TRUE(Contents(backup_) == whole) << "the whole backup was replaced";
      EXPECT_EQ(InodeOf(backup_), backupInode);
      EXPECT_EQ(report.Backup, BackupKept::None);
      EXPECT_EQ(report.BackupLeft, BackupLeftBecause::NotWhole);
    }
  }
  // SIGCHLD is back as it was.
  struct sigaction now {};
  ASSERT_EQ(::sigaction(SIGCHLD, nullptr, &now), 0);
  EXPECT_NE(now.sa_handler, SIG_IGN);
}

}  // namespace
