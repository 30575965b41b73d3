// Saving never loses the last good copy, and opening reads only what can be
// a project: failures injected at every step of a save (a disk that fills
// up, a failed flush or rename) leave the file and its backup byte for byte
// as they were, also after a second failed save; a read-only file is
// refused; a symbolic link survives; every name the file system takes can
// be saved again and again; a killed save never leaves the backup older
// than the version replaced, and its temporary files go at the next save,
// those of a save still running stay; a FIFO, /dev/zero and a
// huge file are refused at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FolderContents.h"
#include "ModelFixture.h"
#include "editing/ProjectLoad.h"
#include "files/ProjectFile.h"
#include "files/ProjectFileOpen.h"
#include "model/FileState.h"
#include "platform/FileAccess.h"
#include "platform/FileErrorReason.h"
#include "platform/FilePlace.h"
#include "tests/support/TestOnlyFunctions.h"

namespace fs = std::filesystem;

namespace {

// The injected failure: at which step, after how many bytes of a write.
SaveStep failingStep = SaveStep::Write;
std::size_t failAfterBytes = 0;
int FailingHook(SaveStep step, std::size_t written) {
  if (step != failingStep) return 0;
  if (step == SaveStep::Write && written < failAfterBytes) return 0;
  return step == SaveStep::Write ? ENOSPC : EIO;
}

class SaveTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "quilmora-save-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    SetSaveFailureHookForTests(nullptr);
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
    ModelTest::TearDown();
  }
  fs::path dir_;
};

// A project big enough that its bytes are written in several blocks (every
// column list full of 管柱 at the origin).
void MakeProject() {
  testmodel::SetList(0, 0, {WallRecord{0, 1, 1, 5, 1}});
  for (int v = 0; v < VariantCount; ++v)
    for (int st = 0; st < StoreyCount; ++st) {
      ColumnCount[v][st] = MaxColumnsPerStorey;
      for (ColumnRecord& r : Columns[v][st]) r.Type = 1;
    }
}

TEST_F(SaveTest, AFailedSaveAtAnyStepLeavesTheFileAndItsBackupAsTheyWere) {
  MakeProject();
  const std::size_t size = WriteProjectFile().size();
  ASSERT_GT(size, std::size_t{1} << 17);
  const struct {
    const char* what;
    SaveStep step;
    std::size_t afterBytes;
  } cases[] = {
      {"disk full at once", SaveStep::Write, 0},
      {"disk full after the first block", SaveStep::Write, 1},
      {"disk full halfway", SaveStep::Write, size / 2},
      {"flush to disk", SaveStep::Sync, 0},
      {"second name of the previous version", SaveStep::Backup, 0},
      {"rename into place", SaveStep::Rename, 0},
      {"backup rename", SaveStep::BackupRename, 0},
  };
  const fs::path file = dir_ / "家.tyc";
  const fs::path backup = dir_ / "家.BAK";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(file, "previous version");
    Put(backup, "older backup");
    failingStep = c.step;
    failAfterBytes = c.afterBytes;
    SetSaveFailureHookForTests(FailingHook);
    for (int attempt = 1; attempt <= 2; ++attempt) {
      std::string reason;
      EXPECT_FALSE(SaveProjectFileWithBackup(file.string(), &reason)) << attempt;
      EXPECT_FALSE(reason.empty());
      EXPECT_TRUE(Contents(file) == "previous version") << attempt;
      EXPECT_TRUE(Contents(backup) == "older backup") << attempt;
      EXPECT_EQ(Names(dir_), (std::vector<std::string>{"家.BAK", "家.tyc"})) << "a temporary file was left";
    }
    SetSaveFailureHookForTests(nullptr);
  }
  // The reason of a full disk is the system's own.
  failingStep = SaveStep::Write;
  failAfterBytes = 1;
  SetSaveFailureHookForTests(FailingHook);
  std::string reason;
  EXPECT_FALSE(SaveProjectFileWithBackup(file.string(), &reason));
  EXPECT_EQ(reason, FileErrorReason(ENOSPC));
}

TEST_F(SaveTest, SuccessfulSavesKeepThePreviousVersionAsTheBackup) {
  const fs::path file = dir_ / "plan.tyc";
  std::string reason;
  ASSERT_TRUE(SaveProjectFileWithBackup(file.string(), &reason)) << reason;
  const std::string first = Contents(file);
  EXPECT_EQ(first.substr(0, 3), "ytc");
  EXPECT_FALSE(fs::exists(dir_ / "plan.BAK"));

  MakeProject();
  ASSERT_TRUE(SaveProjectFileWithBackup(file.string(), &reason)) << reason;
  const std::vector<unsigned char> bytes = WriteProjectFile();
  EXPECT_EQ(Contents(file), std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(Contents(dir_ / "plan.BAK"), first);
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
}

// Save As onto the backup's own name used to delete it and then fail.
TEST_F(SaveTest, SavingOntoTheBackupsOwnNameReplacesIt) {
  const fs::path backup = dir_ / "plan.BAK";
  Put(backup, "old backup");
  std::string reason;
  ASSERT_TRUE(SaveProjectFileWithBackup(backup.string(), &reason)) << reason;
  EXPECT_EQ(Contents(backup).substr(0, 3), "ytc");
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"plan.BAK"});
}

TEST_F(SaveTest, AReadOnlyFileIsRefusedNotReplaced) {
  const fs::path file = dir_ / "plan.tyc";
  Put(file, "protected");
  Put(dir_ / "plan.BAK", "older backup");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::string reason;
  EXPECT_FALSE(SaveProjectFileWithBackup(file.string(), &reason));
  EXPECT_EQ(reason, FileErrorReason(EACCES));
  EXPECT_EQ(Contents(file), "protected");
  EXPECT_EQ(Contents(dir_ / "plan.BAK"), "older backup");
}

TEST_F(SaveTest, ASymbolicLinkKeepsPointingAtItsTargetWhichIsReplaced) {
  fs::create_directory(dir_ / "real");
  const fs::path target = dir_ / "real" / "plan.tyc";
  const fs::path link = dir_ / "plan.tyc";
  Put(target, "previous version");
  fs::create_symlink("real/plan.tyc", link);
  std::string reason;
  ASSERT_TRUE(SaveProjectFileWithBackup(link.string(), &reason)) << reason;
  ASSERT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), fs::path("real/plan.tyc"));
  EXPECT_EQ(Contents(target).substr(0, 3), "ytc");
  EXPECT_EQ(Contents(dir_ / "plan.BAK"), "previous version");
}

TEST_F(SaveTest, TheNewFileKeepsThePermissionsOfTheOneItReplaces) {
  const fs::path file = dir_ / "plan.tyc";
  Put(file, "x");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::string reason;
  ASSERT_TRUE(SaveProjectFile(file.string(), &reason)) << reason;
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SaveTest, AMissingFolderIsReportedWithTheSystemsReason) {
  std::string reason;
  EXPECT_FALSE(SaveProjectFileWithBackup((dir_ / "absent" / "plan.tyc").string(), &reason));
  EXPECT_EQ(reason, FileErrorReason(ENOENT));
  EXPECT_EQ(Names(dir_), std::vector<std::string>{});
}

// The temporary file of a save lies beside the file under a longer name; it
// once exceeded the file system's limit of 255 bytes, so that a name of 80
// kanji could not be saved ("File name too long").
TEST_F(SaveTest, ANameTheFileSystemTakesCanBeSavedAndReopened) {
  std::string kanji80;
  for (int i = 0; i < 80; ++i) kanji80 += "耐";  // 3 bytes each in UTF-8
  const struct {
    const char* what;
    std::string name;
    bool fits;
  } cases[] = {
      {"80 kanji: 244 bytes", kanji80 + ".tyc", true},
      {"255 bytes, the limit", std::string(251, 'a') + ".tyc", true},
      {"84 kanji: 256 bytes, over the limit", kanji80 + "耐耐耐耐.tyc", false},
  };
  testmodel::SetList(0, 0, {WallRecord{0, 1, 1, 5, 1}});
  const std::vector<unsigned char> bytes = WriteProjectFile();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir_ / c.name;
    std::string reason;
    // The second save also keeps the first as the backup.
    for (int save = 0; save < 2; ++save)
      EXPECT_EQ(SaveProjectFileWithBackup(file.string(), &reason), c.fits) << reason;
    if (!c.fits) {
      EXPECT_EQ(reason, FileErrorReason(ENAMETOOLONG));
      EXPECT_EQ(Names(dir_), std::vector<std::string>{}) << "a temporary file was left";
      continue;
    }
    EXPECT_EQ(ReadProjectFileBytes(file.string()), bytes);
    EXPECT_TRUE(fs::exists(fs::path(file).replace_extension(".BAK")));
    EXPECT_EQ(OpenProjectFile(ReadProjectFileBytes(file.string()), file.string()), OpenResult::Loaded);
    EXPECT_EQ(CurrentFilePath, file.string());
    EXPECT_EQ(Names(dir_).size(), 2u) << "a temporary file was left";
    fs::remove_all(dir_);
    fs::create_directory(dir_);
  }
}

// A name of 255 bytes whose extension is shorter than ".BAK" saved once and
// then never again: its backup's name was too long. The backup's base name
// is cut to fit (never inside a UTF-8 character).
TEST_F(SaveTest, ALongNameWhoseBackupNameWouldNotFitIsSavedAgainAndAgain) {
  std::string kanji84;
  for (int i = 0; i < 84; ++i) kanji84 += "耐";  // 3 bytes each: 252 bytes
  const struct {
    const char* what;
    std::string name;    // 255 bytes
    std::string backup;  // the longest that fits: 255 bytes or just below
  } cases[] = {
      // 252 + ".ab": 252 + ".BAK" = 256, so the base loses one byte.
      {"extension of three", std::string(252, 'a') + ".ab", std::string(251, 'a') + ".BAK"},
      // No extension: 255 + ".BAK" = 259, the base keeps 251 bytes.
      {"no extension", std::string(255, 'b'), std::string(251, 'b') + ".BAK"},
      {"extension of two", std::string(253, 'c') + ".x", std::string(251, 'c') + ".BAK"},
      // 84 kanji + ".ab": 251 bytes would end inside the 84th kanji, so 83 kanji (249 bytes) stay.
      {"kanji, extension of three", kanji84 + ".ab", kanji84.substr(0, 249) + ".BAK"},
      // An extension of four needs no cut.
      {"extension of four", std::string(251, 'd') + ".tyc", std::string(251, 'd') + ".BAK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.name.size(), 255u);
    const fs::path file = dir_ / c.name;
    std::vector<std::string> written;
    for (int save = 0; save < 3; ++save) {
      ColumnCount[0][0] = save;  // each save a different project
      for (ColumnRecord& r : Columns[0][0]) r.Type = 1;
      std::string reason;
      ASSERT_TRUE(SaveProjectFileWithBackup(file.string(), &reason)) << "save " << save << ": " << reason;
      const std::vector<unsigned char> bytes = WriteProjectFile();
      written.emplace_back(bytes.begin(), bytes.end());
    }
    EXPECT_EQ(BackupPathOf(file.string()), (dir_ / c.backup).string());
    EXPECT_EQ(Contents(file), written[2]);
    EXPECT_EQ(Contents(dir_ / c.backup), written[1]);
    std::vector<std::string> expected = {c.backup, c.name};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(dir_), expected) << "a temporary file was left";
    fs::remove_all(dir_);
    fs::create_directory(dir_);
  }
}

// The temporary files of a save and of the save of its backup.
const char* const kTemporaryOfPlan = ".plan.tyc.saving-";
const char* const kTemporaryOfBackup = ".plan.BAK.saving-";

// The step at which a save in a child process stops: killed, or waiting
// until the test lets it go on.
int childSignal = -1;
int childGo = -1;
int KillAtFlush(SaveStep step, std::size_t) {
  if (step == SaveStep::Sync) ::raise(SIGKILL);
  return 0;
}
int WaitAtFlush(SaveStep step, std::size_t) {
  if (step != SaveStep::Sync) return 0;
  char byte = 'w';
  (void)!::write(childSignal, &byte, 1);
  (void)!::read(childGo, &byte, 1);
  return 0;
}

// Saves the project to path in a child process whose hook stops it at the
// flush; the child's exit status or signal comes back through waitpid.
pid_t SaveInChild(const fs::path& path, SaveFailureHook hook) {
  const pid_t child = ::fork();
  if (child == 0) {
    SetSaveFailureHookForTests(hook);
    std::string reason;
    ::_exit(SaveProjectFileWithBackup(path.string(), &reason) ? 0 : 1);
  }
  return child;
}

std::vector<std::string> NamesStartingWith(const fs::path& folder, std::string_view prefix) {
  std::vector<std::string> names;
  for (const std::string& name : Names(folder))
    if (name.starts_with(prefix)) names.push_back(name);
  return names;
}

TEST_F(SaveTest, TheTemporariesOfAKilledSaveGoAtTheNextSaveButNotThoseOfASaveStillRunning) {
  MakeProject();
  const fs::path file = dir_ / "plan.tyc";
  Put(file, "previous version");

  // A save killed after writing its temporary file leaves it behind.
  const pid_t killed = SaveInChild(file, KillAtFlush);
  int status = 0;
  ASSERT_EQ(::waitpid(killed, &status, 0), killed);
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::vector<std::string> left = NamesStartingWith(dir_, kTemporaryOfPlan);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_GT(fs::file_size(dir_ / left[0]), 1u << 17) << "the killed save had written its file";
  EXPECT_EQ(Contents(file), "previous version");

  // A save of another instance is running: its temporary is written and locked.
  int toTest[2], toChild[2];
  ASSERT_EQ(::pipe(toTest), 0);
  ASSERT_EQ(::pipe(toChild), 0);
  childSignal = toTest[1];
  childGo = toChild[0];
  const pid_t running = SaveInChild(file, WaitAtFlush);
  char byte = 0;
  ASSERT_EQ(::read(toTest[0], &byte, 1), 1);
  std::vector<std::string> held = NamesStartingWith(dir_, kTemporaryOfPlan);
  std::erase(held, left[0]);
  ASSERT_EQ(held.size(), 1u);

  // Names like a temporary that are not one of this file's, or not stale.
  const struct {
    std::string name;
    bool removed;
  } others[] = {
      {std::string(kTemporaryOfPlan) + "Qz09aB", true},    // left by hand: nobody holds it
      {std::string(kTemporaryOfBackup) + "k3M9xx", true},  // a killed copy of the backup
      {".other.tyc.saving-Qz09aB", false},                 // another file's
      {std::string(kTemporaryOfPlan) + "Qz09a", false},    // five characters, not six
      {std::string(kTemporaryOfPlan) + "Qz09aB7", false},  // seven
      {std::string(kTemporaryOfPlan) + "Qz-9aB", false},   // not one mkstemp makes
      {std::string(kTemporaryOfPlan) + "folder", false},   // a directory
      {std::string(kTemporaryOfPlan) + "link01", false},   // a symbolic link
      {std::string(kTemporaryOfPlan) + "locked", false},   // held by a save here
  };
  for (const auto& other : others) {
    if (other.name.ends_with("folder"))
      fs::create_directory(dir_ / other.name);
    else if (other.name.ends_with("link01"))
      fs::create_symlink("plan.tyc", dir_ / other.name);
    else
      Put(dir_ / other.name, "someone's bytes");
  }
  const int lockedHere = ::open((dir_ / (std::string(kTemporaryOfPlan) + "locked")).c_str(), O_RDONLY);
  ASSERT_EQ(::flock(lockedHere, LOCK_EX | LOCK_NB), 0);

  // This save removes the stale temporaries of the file and its backup, and
  // nothing else; then it waits for the running save, which holds the file,
  // and is refused when that does not end in time (one save of a file at a
  // time).
  SetSaveWaitForTests(200);
  std::string reason;
  const bool saved = SaveProjectFileWithBackup(file.string(), &reason);
  SetSaveWaitForTests(SaveWaitMilliseconds);
  if (saved) ::kill(running, SIGKILL);
  ASSERT_FALSE(saved) << "two saves of one file at once";
  EXPECT_EQ(reason,
            "ほかのユーザーまたはプログラムがこのファイルを保存しているところです。しばらくしてからやり直して"
            "ください。");
  EXPECT_FALSE(fs::exists(dir_ / left[0])) << "the killed save's temporary stayed";
  EXPECT_TRUE(fs::exists(dir_ / held[0])) << "the running save's temporary was taken";
  for (const auto& other : others)
    EXPECT_EQ(fs::exists(fs::symlink_status(dir_ / other.name)), !other.removed) << other.name;
  ::close(lockedHere);

  // The running save ends as it would have: its file is in place, the
  // version it replaced is the backup, and its temporary is gone.
  ASSERT_EQ(::write(toChild[1], "g", 1), 1);
  ASSERT_EQ(::waitpid(running, &status, 0), running);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the running save failed";
  const std::vector<unsigned char> bytes = WriteProjectFile();
  EXPECT_EQ(Contents(file), std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(Contents(dir_ / "plan.BAK"), "previous version");
  EXPECT_FALSE(fs::exists(dir_ / held[0]));
  for (int fd : {toTest[0], toTest[1], toChild[0], toChild[1]}) ::close(fd);
}

// A save killed at any of its steps never leaves the backup older than the
// version the file holds: the backup takes the version about to be
// replaced before the new file takes its place. Whatever the killed save
// left behind goes at the next save, which keeps the version it replaces.
// (A save once killed between its two renames left the new file in place,
// the backup one version older and the version replaced in a hidden file
// that no later save removed.)
SaveStep killedAt = SaveStep::Write;
int KillAtStep(SaveStep step, std::size_t) {
  if (step == killedAt) ::raise(SIGKILL);
  return 0;
}

TEST_F(SaveTest, AKilledSaveNeverLeavesTheBackupOlderThanTheVersionReplacedNorLeftoversAfterTheNextSave) {
  MakeProject();
  const std::vector<unsigned char> bytes = WriteProjectFile();
  const std::string project(bytes.begin(), bytes.end());
  const fs::path file = dir_ / "plan.tyc";
  const fs::path backup = dir_ / "plan.BAK";
  const struct {
    const char* what;
    SaveStep step;
    const char* backupAfter;  // the file itself stays "previous version" at every step
  } cases[] = {
      {"writing the new file", SaveStep::Write, "older backup"},
      {"flushing it", SaveStep::Sync, "older backup"},
      {"copying the version to be replaced", SaveStep::Backup, "older backup"},
      {"putting the copy in the backup's place", SaveStep::BackupRename, "older backup"},
      {"putting the new file in place", SaveStep::Rename, "previous version"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(file, "previous version");
    Put(backup, "older backup");
    killedAt = c.step;
    const pid_t killed = SaveInChild(file, KillAtStep);
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Contents(file), "previous version");
    EXPECT_EQ(Contents(backup), c.backupAfter);

    std::string reason;
    ASSERT_TRUE(SaveProjectFileWithBackup(file.string(), &reason)) << reason;
    EXPECT_EQ(Contents(file), project);
    EXPECT_EQ(Contents(backup), "previous version");
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"})) << "a leftover stayed";
  }
}

// A folder named as the backup: the save is refused before anything is
// written, and the reason names the backup, not the project file.
TEST_F(SaveTest, AFolderInTheBackupsPlaceIsNamedAndNothingChanges) {
  const fs::path file = dir_ / "p.tyc";
  const fs::path backup = dir_ / "p.BAK";
  Put(file, "previous version");
  fs::create_directory(backup);
  Put(backup / "inside", "kept");
  std::string reason, failedPath;
  EXPECT_FALSE(SaveProjectFileWithBackup(file.string(), &reason, &failedPath));
  EXPECT_EQ(reason, "同じ名前のフォルダがあります。");
  EXPECT_EQ(failedPath, backup.string());
  EXPECT_EQ(Contents(file), "previous version");
  EXPECT_EQ(Contents(backup / "inside"), "kept");
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"p.BAK", "p.tyc"}));
}

// The version replaced becomes the backup by a second name: the file
// itself, none of its bytes read or copied. A link at the backup's name is
// replaced as a name; what it led to is never opened nor changed.
TEST_F(SaveTest, TheVersionReplacedIsKeptByItsNameAndALinkAtTheBackupIsReplacedAsAName) {
  const fs::path file = dir_ / "plan.tyc";
  const fs::path backup = dir_ / "plan.BAK";
  Put(file, "previous version");
  struct stat replaced {};
  ASSERT_EQ(::stat(file.c_str(), &replaced), 0);
  fs::create_directory(dir_ / "elsewhere");
  Put(dir_ / "elsewhere" / "target", "someone's file");
  fs::create_symlink("elsewhere/target", backup);
  std::string reason;
  ASSERT_TRUE(SaveProjectFileWithBackup(file.string(), &reason)) << reason;
  EXPECT_FALSE(fs::is_symlink(backup));
  struct stat kept {};
  ASSERT_EQ(::stat(backup.c_str(), &kept), 0);
  EXPECT_EQ(kept.st_ino, replaced.st_ino);
  EXPECT_EQ(Contents(backup), "previous version");
  EXPECT_EQ(Contents(dir_ / "elsewhere" / "target"), "someone's file");
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"elsewhere", "plan.BAK", "plan.tyc"}));
}

// A save that fails once the backup's name is taken puts back what stood
// there, a link as the link it was.
TEST_F(SaveTest, AFailedSaveLeavesALinkAtTheBackupsNameAsItWas) {
  const fs::path file = dir_ / "plan.tyc";
  const fs::path backup = dir_ / "plan.BAK";
  fs::create_directory(dir_ / "elsewhere");
  Put(dir_ / "elsewhere" / "target", "someone's file");
  fs::create_symlink("elsewhere/target", backup);
  for (const SaveStep step : {SaveStep::Backup, SaveStep::BackupRename, SaveStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    Put(file, "previous version");
    failingStep = step;
    SetSaveFailureHookForTests(FailingHook);
    std::string reason;
    EXPECT_FALSE(SaveProjectFileWithBackup(file.string(), &reason));
    SetSaveFailureHookForTests(nullptr);
    EXPECT_EQ(reason, FileErrorReason(EIO));
    EXPECT_EQ(Contents(file), "previous version");
    ASSERT_TRUE(fs::is_symlink(backup));
    EXPECT_EQ(fs::read_symlink(backup), fs::path("elsewhere/target"));
    EXPECT_EQ(Contents(dir_ / "elsewhere" / "target"), "someone's file");
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"elsewhere", "plan.BAK", "plan.tyc"}));
  }
}

// Where the version replaced cannot have a second name beside the backup
// (the path a link into another file system), a copy of it becomes the
// backup, of a file no larger than the largest project: a larger one is
// refused with its size before a byte of it is read, and nothing changes.
TEST_F(SaveTest, AcrossFileSystemsTheBackupIsACopyOfAtMostTheLargestProject) {
  struct stat here {
  }, there{};
  if (::stat(dir_.c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev ||
      ::access("/dev/shm", W_OK) != 0)
    GTEST_SKIP() << "no second file system at /dev/shm";
  std::string pattern = "/dev/shm/quilmora-other-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path other = pattern;
  const fs::path target = other / "plan.tyc";
  const fs::path link = dir_ / "plan.tyc";
  const fs::path backup = dir_ / "plan.BAK";
  Put(target, "previous version");
  fs::create_symlink(target, link);
  std::string reason, failedPath;
  ASSERT_TRUE(SaveProjectFileWithBackup(link.string(), &reason)) << reason;
  const std::vector<unsigned char> bytes = WriteProjectFile();
  EXPECT_EQ(Contents(target), std::string(bytes.begin(), bytes.end()));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(backup), "previous version");

  // Another program put a huge file (sparse) in the target's place.
  const fs::path huge = other / "huge";
  Put(huge, "ytc");
  ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(MaxProjectFileBytes) + 1), 0);
  fs::rename(huge, target);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(SaveProjectFileWithBackup(link.string(), &reason, &failedPath));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(reason, "ファイルが大きすぎるため、バックアップを作れません" +
                        FileSizeAndLargest(MaxProjectFileBytes + 1, MaxProjectFileBytes) + "。");
  EXPECT_EQ(failedPath, link.string());
  EXPECT_EQ(fs::file_size(target), MaxProjectFileBytes + 1);
  EXPECT_EQ(Contents(backup), "previous version");
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
  EXPECT_EQ(Names(other), std::vector<std::string>{"plan.tyc"});
  fs::remove_all(other);
}

// Something at the project's own name that is no file is named as what it
// is, and stays as it was: nothing is written.
TEST_F(SaveTest, APipeOrASocketAtTheProjectsNameIsNamedAsSuch) {
  MakeProject();
  const fs::path fifo = dir_ / "pipe.tyc";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path socketPath = dir_ / "socket.tyc";
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const struct {
    fs::path path;
    const char* reason;
  } cases[] = {
      {fifo, "同じ名前の特殊なファイル（名前付きパイプ）があります。"},
      {socketPath, "同じ名前の特殊なファイル（ソケット）があります。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    std::string reason, failed;
    EXPECT_FALSE(SaveProjectFileWithBackup(c.path.string(), &reason, &failed));
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(failed, c.path.string());
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_socket(socketPath));
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"pipe.tyc", "socket.tyc"}));
  ::close(listener);
}

// ---------------------------------------------------------------------------
// Opening

class BoundedOpenTest : public SaveTest {};

TEST_F(BoundedOpenTest, WhatCannotBeAProjectIsRefusedPromptly) {
  const fs::path fifo = dir_ / "pipe.tyc";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path huge = dir_ / "huge.tyc";
  {
    Put(huge, std::string("ytc\0", 4));
    ASSERT_EQ(truncate(huge.c_str(), 100 << 20), 0);  // 100 MB, sparse
  }
  const fs::path otherMagic = dir_ / "other.tyc";
  Put(otherMagic, "PK\x03\x04 not a project");
  const fs::path wrongExtension = dir_ / "old.tyc";
  Put(wrongExtension, std::string("yt8\0", 4) + std::string(100, ' '));

  for (const fs::path& path : {fifo, fs::path("/dev/zero"), huge, otherMagic, wrongExtension, dir_}) {
    SCOPED_TRACE(path.string());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(ReadProjectFileBytes(path.string()).empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }

  // File > Open then reports the file as unreadable, naming what it is, and
  // changes nothing.
  boxes.Expect("読み込みエラー", IDOK);
  ReadRefusal refusal;
  const std::vector<unsigned char> bytes = ReadProjectFileBytes(fifo.string(), &refusal);
  EXPECT_EQ(OpenProjectFile(bytes, fifo.string(), refusal), OpenResult::Unreadable);
  EXPECT_EQ(
      boxes.Calls().back().text,
      "読み込み出来ないファイルです。\n通常のファイルではなく、特殊なファイル（名前付きパイプ）です。\n\n" +
          fifo.string());
  EXPECT_EQ(CurrentFilePath, UntitledFilePath);
}

TEST_F(BoundedOpenTest, AProjectIsReadWhole) {
  MakeProject();
  const fs::path file = dir_ / "plan.tyc";
  std::string reason;
  ASSERT_TRUE(SaveProjectFile(file.string(), &reason)) << reason;
  EXPECT_EQ(ReadProjectFileBytes(file.string()), WriteProjectFile());
  Put(dir_ / "old.TY0", std::string("yt8\0", 4) + "abc");
  EXPECT_EQ(ReadProjectFileBytes((dir_ / "old.TY0").string()).size(), 7u);
}

}  // namespace
