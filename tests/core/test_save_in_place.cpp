// A file whose owner, group, access list or attributes a new file cannot
// carry is saved in place: the file keeps itself (its inode, its
// permissions, its access list and attributes) after its version has
// become the backup, a copy flushed to the disk. Here the new file is kept
// from carrying them by the save's failure hook at each change of its
// metadata, as a file system or the system may refuse them. A failure at
// any step leaves the file and its backup as they were; a save killed at
// any step leaves the backup whole and the file old, new or a beginning of
// the new version that no reader takes for a project.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "FolderContents.h"
#include "ModelFixture.h"
#include "files/ProjectFile.h"
#include "files/ProjectFileOpen.h"
#include "platform/FileAccess.h"
#include "platform/FileErrorReason.h"

namespace fs = std::filesystem;

namespace {

ino_t InodeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_ino;
}

std::optional<std::string> Attribute(const fs::path& p, const char* name) {
  char value[256];
  const ssize_t n = ::lgetxattr(p.c_str(), name, value, sizeof value);
  if (n < 0) return std::nullopt;
  return std::string(value, static_cast<std::size_t>(n));
}

// The step that fails (with its errno) or kills the save, after how many
// bytes of a write; every change of a new file's metadata is refused, so
// that the file is written in place.
SaveStep stoppedAt = SaveStep::Write;
std::size_t stopAfterBytes = 0;
int stopError = 0;
bool restoreFails = false;
bool StopsHere(SaveStep step, std::size_t written) {
  return step == stoppedAt && (step != SaveStep::InPlaceWrite || written >= stopAfterBytes);
}
int RefuseMetadata(SaveStep step, std::size_t) { return step == SaveStep::Metadata ? EOPNOTSUPP : 0; }
int FailInPlace(SaveStep step, std::size_t written) {
  if (step == SaveStep::Restore && restoreFails) return EIO;
  if (StopsHere(step, written)) return stopError;
  return RefuseMetadata(step, written);
}
int KillInPlace(SaveStep step, std::size_t written) {
  if (StopsHere(step, written)) ::raise(SIGKILL);
  return RefuseMetadata(step, written);
}

// Whether the reader of the current layout takes bytes for a whole project
// (read into a model reset as File > Open resets it).
bool ReadsAsProject(const std::string& bytes) {
  ResetModel(ResetBeforeLoad);
  const std::span<const unsigned char> file(reinterpret_cast<const unsigned char*>(bytes.data()),
                                            bytes.size());
  const ProjectFileFormat format = IdentifyProjectFile(file, "plan.tyc");
  return format != ProjectFileFormat::Unreadable && file.size() >= ProjectFileMagicBytes &&
         RunProjectFileReader(format, file.subspan(ProjectFileMagicBytes));
}

// An access list as the system keeps it: a version, then each entry's tag,
// permissions and id, little-endian.
std::string AccessList(std::initializer_list<std::array<std::uint32_t, 3>> entries) {
  std::string list;
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) list.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  put(2, 4);
  for (const auto& [tag, permissions, id] : entries) {
    put(tag, 2);
    put(permissions, 2);
    put(id, 4);
  }
  return list;
}

class SaveInPlaceTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    dir_ = NewScratchFolder("in-place");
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
  // Two projects: the version on the disk (every column list full, written
  // in many blocks) and a shorter one to be saved over it.
  static void TwoProjects(std::string& older, std::string& newer) {
    for (int v = 0; v < VariantCount; ++v)
      for (int st = 0; st < StoreyCount; ++st) {
        ColumnCount[v][st] = MaxColumnsPerStorey;
        for (ColumnRecord& r : Columns[v][st]) r.Type = 1;
      }
    const std::vector<unsigned char> full = WriteProjectFile();
    ColumnCount[1][0] = ColumnCount[2][0] = 0;
    const std::vector<unsigned char> fewer = WriteProjectFile();
    older.assign(full.begin(), full.end());
    newer.assign(fewer.begin(), fewer.end());
  }
  bool SaveWith(SaveFailureHook hook, const std::string& bytes, std::string* reason, std::string* failed) {
    SetSaveFailureHookForTests(hook);
    const bool saved = ReplaceFileSafely(file_.string(), bytes.data(), bytes.size(), backup_.string(), reason,
                                         failed, std::size_t{4} << 20);
    SetSaveFailureHookForTests(nullptr);
    return saved;
  }
  fs::path dir_, file_, backup_;
};

// The file keeps itself, its permissions, its access list and its
// attributes, whatever refused them to the new file (each refusal a file
// system or the system gives, no room left for attributes among them); its
// version is the backup, another file.
int refusal = 0;
int RefuseMetadataWith(SaveStep step, std::size_t) { return step == SaveStep::Metadata ? refusal : 0; }

TEST_F(SaveInPlaceTest, AFileANewOneCannotCarryKeepsItselfAndItsVersionIsTheBackup) {
  // rw- for its owner, daemon (user 1) rw-, its group r--, within the mask rw-.
  const std::string list = AccessList({{0x01, 6, 0xFFFFFFFF},
                                       {0x02, 6, 1},
                                       {0x04, 4, 0xFFFFFFFF},
                                       {0x10, 6, 0xFFFFFFFF},
                                       {0x20, 0, 0xFFFFFFFF}});
  for (const int err : {EOPNOTSUPP, EPERM, ENOSYS, EACCES, EINVAL, ENOSPC, E2BIG}) {
    SCOPED_TRACE(err);
    Put(file_, "previous version");
    Put(backup_, "older backup");
    ASSERT_EQ(::chmod(file_.c_str(), 0640), 0);
    const bool attributes =
        ::lsetxattr(file_.c_str(), "user.note", "見積", 6, 0) == 0 &&
        ::lsetxattr(file_.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) == 0;
    struct stat before {};
    ASSERT_EQ(::stat(file_.c_str(), &before), 0);
    refusal = err;
    std::string reason;
    ASSERT_TRUE(SaveWith(RefuseMetadataWith, "new version", &reason, nullptr)) << reason;
    struct stat after {};
    ASSERT_EQ(::stat(file_.c_str(), &after), 0);
    EXPECT_EQ(Contents(file_), "new version");
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (attributes) {
      EXPECT_EQ(Attribute(file_, "user.note"), std::optional<std::string>("見積"));
      EXPECT_EQ(Attribute(file_, "system.posix_acl_access"), std::optional<std::string>(list));
    }
    EXPECT_EQ(Contents(backup_), "previous version");
    EXPECT_NE(InodeOf(backup_), before.st_ino);
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
  }
}

// A failure at any step of a save in place leaves the file (itself, its
// bytes) and the backup as they were, and nothing beside them; the reason
// names the backup where its copy failed, else the file. Where the version
// before cannot be put back either, the reason says that the backup holds it.
TEST_F(SaveInPlaceTest, AFailureAtAnyStepLeavesTheFileAndItsBackupAsTheyWere) {
  std::string older, newer;
  TwoProjects(older, newer);
  const struct {
    const char* what;
    SaveStep step;
    std::size_t after;
    int error;
    bool backupNamed;
  } cases[] = {
      {"copying the version to the backup", SaveStep::Backup, 0, EIO, true},
      {"flushing the backup copy to the disk", SaveStep::BackupSync, 0, EIO, true},
      {"putting the copy in the backup's place", SaveStep::BackupRename, 0, EIO, true},
      {"clearing the file, refused", SaveStep::InPlaceClear, 0, EPERM, false},
      {"disk full at once", SaveStep::InPlaceWrite, 0, ENOSPC, false},
      {"disk full after a block", SaveStep::InPlaceWrite, 1 << 16, ENOSPC, false},
      {"flushing the file", SaveStep::InPlaceSync, 0, EIO, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(file_, older);
    Put(backup_, "older backup");
    const ino_t inode = InodeOf(file_);
    stoppedAt = c.step;
    stopAfterBytes = c.after;
    stopError = c.error;
    restoreFails = false;
    std::string reason, failed;
    EXPECT_FALSE(SaveWith(FailInPlace, newer, &reason, &failed));
    // A clearing refused leaves the file as it was, and says so.
    EXPECT_EQ(reason, FileErrorReason(c.error) +
                          (c.step == SaveStep::InPlaceClear ? "\nファイルは変更していません。" : ""));
    EXPECT_EQ(failed, (c.backupNamed ? backup_ : file_).string());
    EXPECT_TRUE(Contents(file_) == older);
    EXPECT_EQ(InodeOf(file_), inode);
    EXPECT_TRUE(Contents(backup_) == "older backup");
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
  }
  // Neither the new version written nor the one before put back.
  Put(file_, older);
  Put(backup_, "older backup");
  stoppedAt = SaveStep::InPlaceWrite;
  stopAfterBytes = 1 << 16;
  stopError = ENOSPC;
  restoreFails = true;
  std::string reason, failed;
  EXPECT_FALSE(SaveWith(FailInPlace, newer, &reason, &failed));
  EXPECT_EQ(reason, FileErrorReason(ENOSPC) +
                        "\n書きかけのファイルを元に戻せませんでした。保存する前の内容はバックアップ " +
                        backup_.string() + " にあります。");
  EXPECT_EQ(failed, file_.string());
  EXPECT_TRUE(Contents(backup_) == older);
  EXPECT_FALSE(ReadsAsProject(Contents(file_)));
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
}

// A clearing that the disk refuses for room (btrfs, filled after the backup
// copy, refuses the clearing at once and every block of zeros). Refused
// before its first byte, the file is as it was, its time of last
// modification too, the room reserved for the new version is given back,
// the backup is as it was, and the reason says that the file is
// unchanged. Refused once zeros were written, the version before goes back
// into the file, its room given back; where it cannot go back, the reason
// says that the backup holds it, the room is given back all the same, and
// the file's time (of the bytes it holds now) is not set back.
std::size_t clearingFailsAfter = 0;
int clearingAsks = 0;
int NoRoomToClear(SaveStep step, std::size_t cleared) {
  if (step == SaveStep::Restore && restoreFails) return EIO;
  if (step != SaveStep::InPlaceClear) return RefuseMetadata(step, cleared);
  // The first ask stands for the clearing at once.
  if (clearingAsks++ == 0) return ENOSPC;
  return cleared >= clearingFailsAfter ? ENOSPC : 0;
}

TEST_F(SaveInPlaceTest, AClearingRefusedForRoomTellsWhetherTheFileChangedAndGivesTheRoomBack) {
  const std::string older(128 << 10, 'o');
  const std::string newer(2 << 20, 'n');
  const struct {
    const char* what;
    std::size_t after;
    bool restoreFails;
    std::string note;
  } cases[] = {
      {"before its first byte", 0, false, "\nファイルは変更していません。"},
      {"after a block of zeros", 1 << 16, false, ""},
      {"after a block of zeros, the version not put back", 1 << 16, true,
       "\n書きかけのファイルを元に戻せませんでした。保存する前の内容はバックアップ " + backup_.string() +
           " にあります。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(file_, older);
    Put(backup_, "older backup");
    const struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file_.c_str(), past, 0), 0);
    struct stat before {};
    ASSERT_EQ(::stat(file_.c_str(), &before), 0);
    const ino_t backupInode = InodeOf(backup_);
    clearingFailsAfter = c.after;
    clearingAsks = 0;
    restoreFails = c.restoreFails;
    std::string reason, failed;
    EXPECT_FALSE(SaveWith(NoRoomToClear, newer, &reason, &failed));
    restoreFails = false;
    EXPECT_EQ(reason, FileErrorReason(ENOSPC) + c.note);
    EXPECT_EQ(failed, file_.string());
    struct stat after {};
    ASSERT_EQ(::stat(file_.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    // A block or two that the file system keeps of its extents aside.
    EXPECT_LE(after.st_blocks, before.st_blocks + 16) << "the room reserved was not given back";
    if (!c.restoreFails) {
      EXPECT_TRUE(Contents(file_) == older);
      EXPECT_EQ(after.st_mtim.tv_sec, past[1].tv_sec);
      EXPECT_EQ(Contents(backup_), "older backup");
      EXPECT_EQ(InodeOf(backup_), backupInode);
    } else {
      EXPECT_EQ(Contents(file_).find_first_not_of('\0'), std::size_t{1} << 16);
      EXPECT_NE(after.st_mtim.tv_sec, past[1].tv_sec) << "the time of the bytes before on other bytes";
      EXPECT_TRUE(Contents(backup_) == older);
    }
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
  }
}

// Where the room for the new version is missing, nothing is written and
// nothing is cut: the file keeps its bytes and its time of last
// modification, the backup stays as it was, and the refusal names the file.
// The room is looked at before anything is written: the room the disk
// tells, the new version's room reserved in the file (made, then refused:
// what it took is given back and the file's time set back), and the room
// for the backup copy once the reservation took its own.
std::size_t roomMissingAt = 0;
int NoRoomInPlace(SaveStep step, std::size_t look) {
  if (step == SaveStep::Room) return look == roomMissingAt ? ENOSPC : 0;
  return RefuseMetadata(step, look);
}

TEST_F(SaveInPlaceTest, WithoutRoomForTheNewVersionNothingIsWrittenNorCut) {
  std::string older, newer;
  TwoProjects(older, newer);
  const char* const looks[] = {"the room the disk tells", "the reservation", "the room for the copy"};
  for (const std::size_t look : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
    SCOPED_TRACE(looks[look]);
    Put(file_, older);
    Put(backup_, "older backup");
    // A time of last modification that a write now would change.
    const struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file_.c_str(), past, 0), 0);
    const ino_t backupInode = InodeOf(backup_);
    roomMissingAt = look;
    std::string reason, failed;
    EXPECT_FALSE(SaveWith(NoRoomInPlace, newer, &reason, &failed));
    EXPECT_EQ(
        reason,
        "ディスクの空きが足りないため、新しい内容を書き込めません（容量不足）。ファイルは変更していません。");
    EXPECT_EQ(failed, file_.string());
    EXPECT_TRUE(Contents(file_) == older);
    struct stat st {};
    ASSERT_EQ(::stat(file_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(Contents(backup_), "older backup");
    EXPECT_EQ(InodeOf(backup_), backupInode);
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
  }
}

// A FIFO put at the file's name while the save runs (once the file was
// held) is named as what it is, and nothing is written into it or beside it.
const char* fifoAt = nullptr;
int PutAFifoAtTheName(SaveStep step, std::size_t) {
  if (step != SaveStep::Metadata) return 0;
  if (fifoAt && ::unlink(fifoAt) == 0) (void)::mkfifo(fifoAt, 0644);
  fifoAt = nullptr;
  return EOPNOTSUPP;
}

TEST_F(SaveInPlaceTest, AFifoPutAtTheNameDuringASaveIsNamedAsSuch) {
  Put(file_, "previous version");
  Put(backup_, "older backup");
  fifoAt = file_.c_str();
  std::string reason, failed;
  EXPECT_FALSE(SaveWith(PutAFifoAtTheName, "new version", &reason, &failed));
  EXPECT_EQ(reason, "同じ名前の特殊なファイル（名前付きパイプ）があります。");
  EXPECT_EQ(failed, file_.string());
  EXPECT_TRUE(fs::is_fifo(file_));
  EXPECT_EQ(Contents(backup_), "older backup");
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
}

// Without a backup (a PDF), the version before is kept in memory only: a
// failed write puts it back; a file too large to be kept is refused with its
// size before anything is written.
TEST_F(SaveInPlaceTest, WithoutABackupAFailedWritePutsTheVersionBackAndATooLargeOneIsRefused) {
  const std::string older(3 << 16, 'p');
  Put(file_, older);
  const ino_t inode = InodeOf(file_);
  stoppedAt = SaveStep::InPlaceWrite;
  stopAfterBytes = 0;
  stopError = ENOSPC;
  restoreFails = false;
  std::string reason, failed;
  SetSaveFailureHookForTests(FailInPlace);
  EXPECT_FALSE(
      ReplaceFileSafely(file_.string(), "%PDF new", 8, std::string(), &reason, &failed, older.size()));
  EXPECT_EQ(reason, FileErrorReason(ENOSPC));
  EXPECT_EQ(failed, file_.string());
  EXPECT_TRUE(Contents(file_) == older);
  EXPECT_EQ(InodeOf(file_), inode);

  SetSaveFailureHookForTests(RefuseMetadata);
  EXPECT_FALSE(
      ReplaceFileSafely(file_.string(), "%PDF new", 8, std::string(), &reason, &failed, older.size() - 1));
  SetSaveFailureHookForTests(nullptr);
  EXPECT_EQ(reason,
            "ファイルが大きすぎるため、書き込みに失敗したときに元に戻せるよう控えておくことができません" +
                FileSizeAndLargest(older.size(), older.size() - 1) + "。");
  EXPECT_TRUE(Contents(file_) == older);
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"plan.tyc"});
}

// Killed at any step, a save in place leaves the backup whole (the backup
// before, or the version replaced) and, at the file, the version replaced,
// the new one, or a beginning of the new one that the reader refuses; the
// next save keeps the version it replaces and leaves nothing beside it.
TEST_F(SaveInPlaceTest, AKilledSaveLeavesAWholeBackupAndNoFileReadAsAnotherProject) {
  std::string older, newer;
  TwoProjects(older, newer);
  ASSERT_GT(older.size(), newer.size());
  ASSERT_GT(newer.size(), std::size_t{1} << 16);
  const struct {
    const char* what;
    SaveStep step;
    std::size_t after;
    bool backupIsVersion;  // else the backup before
    const std::string* file;
  } cases[] = {
      {"copying the version to the backup", SaveStep::Backup, 0, false, &older},
      {"flushing the backup copy to the disk", SaveStep::BackupSync, 0, false, &older},
      {"putting the copy in the backup's place", SaveStep::BackupRename, 0, false, &older},
      {"clearing the file", SaveStep::InPlaceClear, 0, true, &older},
      {"before the first block", SaveStep::InPlaceWrite, 0, true, nullptr},
      {"after a block", SaveStep::InPlaceWrite, 1 << 16, true, nullptr},
      {"flushing the file", SaveStep::InPlaceSync, 0, true, &newer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(file_, older);
    Put(backup_, "older backup");
    stoppedAt = c.step;
    stopAfterBytes = c.after;
    const pid_t child = ::fork();
    if (child == 0) {
      SetSaveFailureHookForTests(KillInPlace);
      std::string reason;
      ::_exit(ReplaceFileSafely(file_.string(), newer.data(), newer.size(), backup_.string(), &reason,
                                nullptr, std::size_t{4} << 20)
                  ? 0
                  : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(Contents(backup_) == (c.backupIsVersion ? older : std::string("older backup")));
    const std::string left = Contents(file_);
    if (c.file) {
      EXPECT_TRUE(left == *c.file);
    } else {
      // The new version's beginning, then zeros over the old bytes: the
      // file is never cut before the new version is whole.
      const std::size_t written = std::min(c.after, newer.size());
      EXPECT_EQ(left.size(), older.size());
      EXPECT_TRUE(newer.starts_with(left.substr(0, written)));
      EXPECT_EQ(left.find_first_not_of('\0', written), std::string::npos) << "old bytes after new ones";
      EXPECT_FALSE(ReadsAsProject(left));
    }

    std::string reason;
    ASSERT_TRUE(SaveWith(RefuseMetadata, newer, &reason, nullptr)) << reason;
    EXPECT_TRUE(Contents(file_) == newer);
    EXPECT_TRUE(Contents(backup_) == left);
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"})) << "a leftover stayed";
  }
}

// A new file gets what any program's new file gets in its folder, as touch
// makes one there: the folder's default access list where it has one (no
// more than it gives the others), else rw-rw-rw- less the umask.
TEST_F(SaveInPlaceTest, ANewFileGetsWhatAnyNewFileOfItsFolderGets) {
  constexpr std::uint32_t kAll = 0xFFFFFFFF;
  const struct {
    const char* what;
    std::string defaultList;
    mode_t umask;
  } cases[] = {
      {"a folder whose default list gives the others nothing",
       AccessList({{0x01, 7, kAll}, {0x04, 7, kAll}, {0x20, 0, kAll}}), 022},
      {"a folder whose default list names a user",
       AccessList({{0x01, 7, kAll}, {0x02, 6, 1003}, {0x04, 5, kAll}, {0x10, 7, kAll}, {0x20, 0, kAll}}),
       022},
      {"a plain folder, umask 022", "", 022},
      {"a plain folder, umask 027", "", 027},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = dir_ / "folder";
    fs::create_directory(folder);
    if (!c.defaultList.empty() && ::setxattr(folder.c_str(), "system.posix_acl_default", c.defaultList.data(),
                                             c.defaultList.size(), 0) != 0)
      GTEST_SKIP() << "the file system of " << dir_ << " keeps no access lists";
    const mode_t umask = ::umask(c.umask);
    const int touched = ::open((folder / "touched").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ASSERT_GE(touched, 0);
    ::close(touched);
    std::string reason;
    const bool saved = ReplaceFileSafely((folder / "new.tyc").string(), "project", 7, std::string(), &reason);
    ::umask(umask);
    ASSERT_TRUE(saved) << reason;
    struct stat made {
    }, expected{};
    ASSERT_EQ(::stat((folder / "new.tyc").c_str(), &made), 0);
    ASSERT_EQ(::stat((folder / "touched").c_str(), &expected), 0);
    EXPECT_EQ(made.st_mode & 07777, expected.st_mode & 07777);
    EXPECT_EQ(made.st_gid, expected.st_gid);
    EXPECT_EQ(Attribute(folder / "new.tyc", "system.posix_acl_access"),
              Attribute(folder / "touched", "system.posix_acl_access"));
    if (!c.defaultList.empty()) {
      EXPECT_EQ(made.st_mode & 07, 0u) << "the others may read it";
    }
    fs::remove_all(folder);
  }
}

// What a save in place killed half-way can leave is refused on opening: any
// beginning of a project, however it ends, alone or followed by zeros up to
// the length of the version it replaced (a whole project so followed among
// them); and, though the save never leaves one, a project followed by what
// remained of a longer one.
TEST_F(SaveInPlaceTest, NoBeginningOfAProjectNorAProjectFollowedByAnotherReadsAsAProject) {
  std::string older, newer;
  TwoProjects(older, newer);
  ASSERT_TRUE(ReadsAsProject(newer));
  for (std::size_t cut = 0; cut < newer.size(); cut += cut + 600 < newer.size() ? 97 : 1) {
    SCOPED_TRACE(cut);
    ASSERT_FALSE(ReadsAsProject(newer.substr(0, cut)));
    // The same beginning where the old bytes were cleared to zeros first.
    ASSERT_FALSE(ReadsAsProject(newer.substr(0, cut) + std::string(older.size() - cut, '\0')));
  }
  EXPECT_FALSE(ReadsAsProject(newer + std::string(older.size() - newer.size(), '\0')));
  EXPECT_FALSE(ReadsAsProject(newer + older.substr(newer.size())));
}

}  // namespace
