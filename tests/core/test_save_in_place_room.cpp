// The room of a save in place, on real disks that fill up: a small tmpfs
// (which reserves room but cannot clear a range to zeros at once: the save
// writes zeros over the old bytes), a small ext4 image (which clears a
// range at once, and keeps 5 % for the superuser) and a small btrfs one
// (copy-on-write: no room reserved holds a rewrite). The new version's
// room is reserved in the file before anything is written, the backup
// included; the old bytes are cleared to zeros, never cut, so that the
// file keeps its blocks and the room reserved: another program filling the
// disk during the save can neither leave the project empty or cut nor make
// the save fail (but on btrfs, where it makes the clearing fail before any
// byte changed: the file is told unchanged). A reservation the disk
// refuses leaves the file, its time and the backup as they were. And what
// comes to the file's name during a save in place is told as what it is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildMessage.h"
#include "FolderContents.h"
#include "SmallDisk.h"
#include "files/ProjectFileOpen.h"
#include "platform/FileAccess.h"
#include "platform/FileErrorReason.h"
#include "platform/FilePlace.h"
#include "tests/support/SuperuserTests.h"

namespace fs = std::filesystem;

namespace {

const std::string kNoRoom =
    "ディスクの空きが足りないため、新しい内容を書き込めません（容量不足）。ファイルは変更していません。";

// A version of n bytes: each block of 4 KiB a letter of its own from
// first on, so that a block out of place shows.
std::string Version(std::size_t n, char first) {
  std::string bytes(n, ' ');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(first + static_cast<int>((i / 4096) % 20));
  return bytes;
}

struct stat StatusOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st;
}

// A time of last modification that a change now would not give.
constexpr struct timespec kPast[2] = {{1000000000, 0}, {1000000000, 0}};

// Two users who share the group 2000.
const User kUser1{1001, 1001, {2000}};
constexpr uid_t kUser2 = 1002;
constexpr gid_t kSharedGroup = 2000;

// A save of bytes over path (its backup at backup) in a child process as
// user, the failure hook of that process set to hook.
Outcome SaveAs(const User& user, SaveFailureHook hook, const fs::path& path, const std::string& bytes,
               const fs::path& backup) {
  return RunAs(user, [&] {
    SetSaveFailureHookForTests(hook);
    Outcome outcome;
    outcome.Done = ReplaceFileSafely(path.string(), bytes.data(), bytes.size(), backup.string(),
                                     &outcome.Reason, &outcome.FailedPath, std::size_t{4} << 20);
    return outcome;
  });
}

// What the failure hooks below act on: the disk's folder, how much room
// the filler leaves, whether it filled the disk, and the file the save
// writes.
std::string diskFolder;
std::size_t fillLeaves = 0;
bool filled = false;
std::string savedFile;

// Every change of a new file's metadata is refused, so that the file is
// written in place, as a file system or the system may refuse them.
int RefuseMetadata(SaveStep step, std::size_t) { return step == SaveStep::Metadata ? EOPNOTSUPP : 0; }

// Another program fills the disk once the old bytes are cleared, before
// the first block of the new version is written.
int FillBeforeTheFirstWrite(SaveStep step, std::size_t written) {
  if (step == SaveStep::InPlaceWrite && written == 0 && !filled) filled = FillDisk(diskFolder) > 0;
  return RefuseMetadata(step, written);
}

// Another program fills the disk, all but fillLeaves bytes, once the room
// the disk tells was looked at, before the new version's room is reserved.
int FillBeforeTheReservation(SaveStep step, std::size_t look) {
  if (step == SaveStep::Room && look == 0) FillDisk(diskFolder, fillLeaves);
  return RefuseMetadata(step, look);
}

class SaveInPlaceRoomTest : public testing::Test {
 protected:
  void SetUp() override {
    QUILMORA_NEED_SUPERUSER();
    dir_ = NewScratchFolder("room");
    ASSERT_FALSE(dir_.empty());
    // The users cross it to reach the disks.
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    filled = false;
  }
  void TearDown() override {
    SetSaveFailureHookForTests(nullptr);
    disk_.reset();
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  // A small disk of kind, mounted at a folder of the test's own: 12 MB of
  // tmpfs, a 16 MB ext4 image, or a 120 MB btrfs one (the smallest that
  // keeps data and metadata apart, some 40 MB of it for data); false where
  // it cannot be made, the test failed in CI (QUILMORA_REQUIRE_USER_TESTS),
  // else skipped.
  bool MountDisk(SmallDisk::Kind kind, fs::path* folder) {
    const std::size_t megabytes = kind == SmallDisk::Kind::Tmpfs  ? 12
                                  : kind == SmallDisk::Kind::Ext4 ? 16
                                                                  : 120;
    disk_.reset();
    *folder = dir_ / NameOf(kind);
    fs::create_directory(*folder);
    disk_ = std::make_unique<SmallDisk>(kind, folder->string(), megabytes << 20,
                                        (dir_ / (std::string(NameOf(kind)) + ".img")).string());
    // Nothing on it but what the test puts there.
    if (disk_->Error().empty()) return fs::remove(*folder / "lost+found") || true;
    if (std::getenv("QUILMORA_REQUIRE_USER_TESTS")) {
      ADD_FAILURE() << "no small disk: " << disk_->Error();
    } else {
      [&] { GTEST_SKIP() << "no small disk: " << disk_->Error(); }();
    }
    return false;
  }
  static const char* NameOf(SmallDisk::Kind kind) {
    return kind == SmallDisk::Kind::Tmpfs ? "tmpfs" : kind == SmallDisk::Kind::Ext4 ? "ext4" : "btrfs";
  }

  fs::path dir_;
  std::unique_ptr<SmallDisk> disk_;
};

constexpr SmallDisk::Kind kDisks[] = {SmallDisk::Kind::Tmpfs, SmallDisk::Kind::Ext4};

// Another program fills the disk between the clearing of the old bytes and
// the write of the new version, larger than the old: the room reserved
// before and the file's own blocks (cleared, never given up) hold the new
// version, and the save succeeds. Without the reservation the new version
// would not fit; with the file cut instead of cleared the other program
// would take its blocks and leave the project empty.
TEST_F(SaveInPlaceRoomTest, WhatFillsTheDiskBeforeTheWriteTakesNothingOfTheRoomReserved) {
  const std::string older = Version(1 << 20, 'a');
  const std::string newer = Version(3 << 20, 'A');
  for (const SmallDisk::Kind kind : kDisks) {
    SCOPED_TRACE(NameOf(kind));
    fs::path folder;
    if (!MountDisk(kind, &folder)) return;
    const fs::path file = folder / "plan.tyc", backup = folder / "plan.BAK";
    Put(file, older);
    Put(backup, "older backup");
    const ino_t inode = StatusOf(file).st_ino;
    diskFolder = folder.string();
    filled = false;
    SetSaveFailureHookForTests(FillBeforeTheFirstWrite);
    std::string reason, failed;
    const bool saved = ReplaceFileSafely(file.string(), newer.data(), newer.size(), backup.string(), &reason,
                                         &failed, std::size_t{4} << 20);
    SetSaveFailureHookForTests(nullptr);
    ASSERT_TRUE(filled) << "the disk was not filled";
    EXPECT_TRUE(saved) << reason << " " << failed;
    EXPECT_TRUE(Contents(file) == newer) << "the project holds " << Contents(file).size() << " bytes";
    EXPECT_EQ(StatusOf(file).st_ino, inode);
    EXPECT_TRUE(Contents(backup) == older);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"filler", "plan.BAK", "plan.tyc"}));
    // The other program had the rest: less room is left than the 2 MB the
    // new version took beyond the old one's blocks.
    EXPECT_LT(FreeBytes(folder.string()), 1u << 20);
  }
}

// The disk fills (another program) after the room it told was looked at,
// before the new version's room is reserved, leaving room for the backup
// copy but not for the new version: the reservation is refused before
// anything is written. The older backup stays as it was, also one of
// another user that the saver may not read (which a copy made first would
// have replaced for good); the project keeps its bytes, its time of last
// modification (set back by its owner, the saver) and no room beyond them.
TEST_F(SaveInPlaceRoomTest, AReservationTheDiskRefusesLeavesTheBackupAndTheFileAsTheyWere) {
  const std::string older = Version(64 << 10, 'a');
  const std::string newer = Version(2 << 20, 'A');
  const struct {
    const char* what;
    uid_t owner;
    mode_t mode;
  } backups[] = {
      {"the saver's own older backup", kUser1.Uid, 0644},
      {"another user's older backup that the saver may not read", kUser2, 0600},
  };
  for (const SmallDisk::Kind kind : kDisks) {
    SCOPED_TRACE(NameOf(kind));
    fs::path folder;
    if (!MountDisk(kind, &folder)) return;
    // A folder of the group, whose members may replace each other's files.
    ASSERT_EQ(::chown(folder.c_str(), 0, kSharedGroup), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);
    for (const auto& b : backups) {
      SCOPED_TRACE(b.what);
      const fs::path file = folder / "plan.tyc", backup = folder / "plan.BAK";
      Put(file, older);
      ASSERT_EQ(::chown(file.c_str(), kUser1.Uid, kSharedGroup), 0);
      ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
      ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), kPast, 0), 0);
      Put(backup, "older backup");
      ASSERT_EQ(::chown(backup.c_str(), b.owner, b.owner), 0);
      ASSERT_EQ(::chmod(backup.c_str(), b.mode), 0);
      const struct stat fileBefore = StatusOf(file), backupBefore = StatusOf(backup);
      diskFolder = folder.string();
      fillLeaves = 512 << 10;
      const Outcome saved = SaveAs(kUser1, FillBeforeTheReservation, file, newer, backup);
      EXPECT_FALSE(saved.Done);
      EXPECT_EQ(saved.Reason, kNoRoom);
      EXPECT_EQ(saved.FailedPath, file.string());
      const struct stat fileAfter = StatusOf(file), backupAfter = StatusOf(backup);
      EXPECT_TRUE(Contents(file) == older);
      EXPECT_EQ(fileAfter.st_ino, fileBefore.st_ino);
      EXPECT_EQ(fileAfter.st_mtim.tv_sec, kPast[1].tv_sec);
      EXPECT_EQ(fileAfter.st_mtim.tv_nsec, kPast[1].tv_nsec);
      // What the refused reservation took is given back (a block or two
      // that the file system keeps of its extents aside).
      EXPECT_LE(fileAfter.st_blocks, fileBefore.st_blocks + 16);
      EXPECT_TRUE(Contents(backup) == "older backup");
      EXPECT_EQ(backupAfter.st_ino, backupBefore.st_ino);
      EXPECT_EQ(backupAfter.st_uid, b.owner);
      EXPECT_EQ(Names(folder), (std::vector<std::string>{"filler", "plan.BAK", "plan.tyc"}));
      for (const char* name : {"filler", "plan.BAK", "plan.tyc"}) fs::remove(folder / name);
    }
  }
}

// On a disk that is full (for this user: ext4 keeps its last 5 % for the
// superuser), a user saving another user's file (written in place: no new
// file could be given its owner) a new version that takes no more blocks
// than the file has is saved all the same: the file keeps its blocks
// (cleared, never cut), so it needs no more room, and the room is judged
// so. Without a backup: the version before is kept in memory (a PDF saved
// over an old one).
TEST_F(SaveInPlaceRoomTest, AFullDiskTakesANewVersionThatFitsInTheFilesOwnBlocks) {
  const std::string older = Version(512 << 10, 'a');
  const std::string newer = Version(256 << 10, 'A');
  for (const SmallDisk::Kind kind : kDisks) {
    SCOPED_TRACE(NameOf(kind));
    fs::path folder;
    if (!MountDisk(kind, &folder)) return;
    ASSERT_EQ(::chown(folder.c_str(), 0, kSharedGroup), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);
    const fs::path file = folder / "plan.pdf";
    Put(file, older);
    ASSERT_EQ(::chown(file.c_str(), kUser2, kSharedGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
    ASSERT_GT(FillDisk(folder.string()), 0u);
    ASSERT_LT(FreeBytes(folder.string(), false), 64u << 10);
    const ino_t inode = StatusOf(file).st_ino;
    const Outcome saved = SaveAs(kUser1, nullptr, file, newer, fs::path());
    EXPECT_TRUE(saved.Done) << saved.Reason;
    EXPECT_TRUE(Contents(file) == newer);
    EXPECT_EQ(StatusOf(file).st_ino, inode);
    EXPECT_EQ(StatusOf(file).st_uid, kUser2);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"filler", "plan.pdf"}));
  }
}

// A save in place killed while it writes zeros over the old bytes (a
// tmpfs cannot clear them at once) leaves zeros from the start, then what
// remains of the old bytes: a file that begins with a zero byte, which the
// reader refuses as one no save finished (and 開く names the backup). The
// next save keeps it as the backup and leaves nothing beside it.
int KillHalfWayThroughTheClearing(SaveStep step, std::size_t cleared) {
  if (step == SaveStep::InPlaceClear && cleared >= (std::size_t{1} << 16)) ::raise(SIGKILL);
  return RefuseMetadata(step, cleared);
}

TEST_F(SaveInPlaceRoomTest, AClearingKilledHalfWayLeavesZerosFirstWhichNoReaderTakes) {
  fs::path folder;
  if (!MountDisk(SmallDisk::Kind::Tmpfs, &folder)) return;
  const fs::path file = folder / "plan.tyc", backup = folder / "plan.BAK";
  const std::string older = "ytc" + Version(256 << 10, 'a');
  const std::string newer = "ytc" + Version(100 << 10, 'A');
  Put(file, older);
  Put(backup, "older backup");
  const pid_t child = ::fork();
  if (child == 0) {
    SetSaveFailureHookForTests(KillHalfWayThroughTheClearing);
    std::string reason;
    ::_exit(ReplaceFileSafely(file.string(), newer.data(), newer.size(), backup.string(), &reason, nullptr,
                              std::size_t{4} << 20)
                ? 0
                : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save was never asked about its clearing half-way";
  EXPECT_TRUE(Contents(backup) == older);
  const std::string left = Contents(file);
  ASSERT_EQ(left.size(), older.size());
  const std::size_t zeros = left.find_first_not_of('\0');
  ASSERT_NE(zeros, std::string::npos);
  EXPECT_GE(zeros, std::size_t{1} << 16);
  EXPECT_TRUE(left.substr(zeros) == older.substr(zeros)) << "not the old bytes after the zeros";
  ReadRefusal refusal;
  EXPECT_TRUE(ReadProjectFileBytes(file.string(), &refusal).empty());
  EXPECT_TRUE(refusal.Unwritten);

  SetSaveFailureHookForTests(RefuseMetadata);
  std::string reason;
  ASSERT_TRUE(ReplaceFileSafely(file.string(), newer.data(), newer.size(), backup.string(), &reason, nullptr,
                                std::size_t{4} << 20))
      << reason;
  SetSaveFailureHookForTests(nullptr);
  EXPECT_TRUE(Contents(file) == newer);
  EXPECT_TRUE(Contents(backup) == left);
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
}

// A file the system refuses to change when its bytes are to be cleared (it
// was made immutable during the save) refuses the clearing at its first
// byte: the file stays as it was, the backup is put back, and the message
// says that the file is unchanged.
int MakeImmutableBeforeTheClearing(SaveStep step, std::size_t cleared) {
  if (step == SaveStep::InPlaceClear && cleared == 0) {
    const int fd = ::open(savedFile.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      filled = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) ::close(fd);
  }
  return RefuseMetadata(step, cleared);
}

TEST_F(SaveInPlaceRoomTest, AClearingRefusedAtItsFirstByteLeavesTheFileAsItWas) {
  const std::string older = Version(64 << 10, 'a');
  const std::string newer = Version(200 << 10, 'A');
  for (const SmallDisk::Kind kind : kDisks) {
    SCOPED_TRACE(NameOf(kind));
    fs::path folder;
    if (!MountDisk(kind, &folder)) return;
    const fs::path file = folder / "plan.tyc", backup = folder / "plan.BAK";
    Put(file, older);
    Put(backup, "older backup");
    savedFile = file.string();
    filled = false;
    SetSaveFailureHookForTests(MakeImmutableBeforeTheClearing);
    std::string reason, failed;
    const bool saved = ReplaceFileSafely(file.string(), newer.data(), newer.size(), backup.string(), &reason,
                                         &failed, std::size_t{4} << 20);
    SetSaveFailureHookForTests(nullptr);
    if (!filled) {
      SCOPED_TRACE("this file system keeps no immutable flag");
      continue;
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(reason, FileErrorReason(EPERM) + "\nファイルは変更していません。");
    EXPECT_EQ(failed, file.string());
    EXPECT_TRUE(Contents(file) == older);
    EXPECT_TRUE(Contents(backup) == "older backup");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    ASSERT_EQ(::ioctl(fd, FS_IOC_GETFLAGS, &flags), 0);
    flags &= ~FS_IMMUTABLE_FL;
    EXPECT_EQ(::ioctl(fd, FS_IOC_SETFLAGS, &flags), 0);
    ::close(fd);
  }
}

// What comes to the file's name during a save in place (once the file was
// held, before it is opened to be written) is told as what it is, before
// any right is looked at: a symbolic link as a link, another file as
// another file (even one the saver may read but not write); and the file
// itself that the saver may no longer write, or read, as that. Nothing is
// written, the backup stays, nothing is left beside the file.
enum class Change { Link, ReadOnlyFile, UnreadableFile, FileNotWritable, FileNotReadable };
Change change = Change::Link;
bool changed = false;

int ChangeTheNameOnce(SaveStep step, std::size_t) {
  if (step != SaveStep::Metadata) return 0;
  if (!changed) {
    changed = true;
    const char* at = savedFile.c_str();
    switch (change) {
      case Change::Link:
        if (::unlink(at) == 0) (void)::symlink("plan.BAK", at);
        break;
      case Change::ReadOnlyFile:
      case Change::UnreadableFile:
        if (::unlink(at) == 0) {
          const int fd = ::open(at, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
          if (fd >= 0) {
            (void)!::write(fd, "another file", 12);
            (void)::fchmod(fd, change == Change::ReadOnlyFile ? 0444 : 0);
            ::close(fd);
          }
        }
        break;
      case Change::FileNotWritable:
        (void)::chmod(at, 0444);
        break;
      case Change::FileNotReadable:
        (void)::chmod(at, 0222);
        break;
    }
  }
  return EOPNOTSUPP;
}

TEST_F(SaveInPlaceRoomTest, WhatComesToTheNameDuringASaveInPlaceIsToldAsWhatItIs) {
  const fs::path folder = dir_ / "own";
  fs::create_directory(folder);
  ASSERT_EQ(::chown(folder.c_str(), kUser1.Uid, kUser1.Gid), 0);
  const fs::path file = folder / "plan.tyc", backup = folder / "plan.BAK";
  const std::string replaced = "保存の途中で、ほかのプログラムがファイルを別のファイルに置き換えました。";
  const struct {
    const char* what;
    Change change;
    std::string reason;
    const char* left;  // the bytes at the name after the save, where a file is there
  } cases[] = {
      {"a symbolic link", Change::Link,
       "保存の途中で、ほかのプログラムがファイルをシンボリックリンクに置き換えました。", nullptr},
      {"another file the saver may read but not write", Change::ReadOnlyFile, replaced, "another file"},
      {"another file the saver may neither read nor write", Change::UnreadableFile, replaced, "another file"},
      {"the file itself, no longer to be written", Change::FileNotWritable, FileErrorReason(EACCES),
       "previous version"},
      {"the file itself, no longer to be read", Change::FileNotReadable, NotReadableReason(),
       "previous version"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(file, "previous version");
    Put(backup, "older backup");
    for (const fs::path& p : {file, backup}) {
      ASSERT_EQ(::chown(p.c_str(), kUser1.Uid, kUser1.Gid), 0);
      ASSERT_EQ(::chmod(p.c_str(), 0644), 0);
    }
    savedFile = file.string();
    change = c.change;
    changed = false;
    const Outcome saved = SaveAs(kUser1, ChangeTheNameOnce, file, "new version", backup);
    EXPECT_FALSE(saved.Done);
    EXPECT_EQ(saved.Reason, c.reason);
    EXPECT_EQ(saved.FailedPath, file.string());
    if (c.left) {
      EXPECT_EQ(Contents(file), c.left);
    } else {
      EXPECT_TRUE(fs::is_symlink(file));
    }
    EXPECT_TRUE(Contents(backup) == "older backup");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
    fs::remove(file);
  }
}

// On btrfs, which writes every block anew, a disk that another program
// fills once the backup copy is made leaves no room for the clearing: the
// system refuses it at once and refuses every block of zeros, before any
// byte changed. The save says that the file is unchanged (it is, byte for
// byte, with its time of last modification), gives back the room it
// reserved beyond the file's end, and puts the backup back as it was.
int FillBeforeTheClearing(SaveStep step, std::size_t cleared) {
  if (step == SaveStep::InPlaceClear && cleared == 0 && !filled) filled = FillDisk(diskFolder) > 0;
  return RefuseMetadata(step, cleared);
}

TEST_F(SaveInPlaceRoomTest, OnBtrfsADiskFilledAfterTheBackupLeavesTheFileAsItWasAndSaysSo) {
  if (!KernelHasFileSystem("btrfs")) GTEST_SKIP() << "this kernel has no btrfs (/proc/filesystems)";
  fs::path folder;
  if (!MountDisk(SmallDisk::Kind::Btrfs, &folder)) return;
  const fs::path file = folder / "plan.tyc", backup = folder / "plan.BAK";
  const std::string older = Version(1 << 20, 'a');
  const std::string newer = Version(2 << 20, 'A');
  Put(file, older);
  Put(backup, "older backup");
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), kPast, 0), 0);
  ::sync();
  const struct stat fileBefore = StatusOf(file), backupBefore = StatusOf(backup);
  diskFolder = folder.string();
  filled = false;
  SetSaveFailureHookForTests(FillBeforeTheClearing);
  std::string reason, failed;
  const bool saved = ReplaceFileSafely(file.string(), newer.data(), newer.size(), backup.string(), &reason,
                                       &failed, std::size_t{4} << 20);
  SetSaveFailureHookForTests(nullptr);
  ASSERT_TRUE(filled) << "the disk was not filled";
  EXPECT_FALSE(saved);
  EXPECT_EQ(reason, FileErrorReason(ENOSPC) + "\nファイルは変更していません。");
  EXPECT_EQ(failed, file.string());
  const struct stat fileAfter = StatusOf(file);
  EXPECT_TRUE(Contents(file) == older);
  EXPECT_EQ(fileAfter.st_ino, fileBefore.st_ino);
  EXPECT_EQ(fileAfter.st_mtim.tv_sec, kPast[1].tv_sec);
  EXPECT_EQ(fileAfter.st_mtim.tv_nsec, kPast[1].tv_nsec);
  EXPECT_LE(fileAfter.st_blocks, fileBefore.st_blocks + 16) << "the room reserved was not given back";
  EXPECT_TRUE(Contents(backup) == "older backup");
  EXPECT_EQ(StatusOf(backup).st_ino, backupBefore.st_ino);
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"filler", "plan.BAK", "plan.tyc"}));
}

// Some file systems (FAT through FUSE) refuse a write on a full disk as if
// the rights were missing. A write refused so while the disk has less room
// left than the bytes still to write is told as no room; with room left the
// refusal keeps its words. Either way nothing is changed.
int RefuseTheWriteAsUnpermitted(SaveStep step, std::size_t written) {
  if (step != SaveStep::Write || written == 0) return 0;
  if (!filled) filled = FillDisk(diskFolder) > 0;
  return EPERM;
}
int RefuseTheWriteWithRoomLeft(SaveStep step, std::size_t written) {
  return step == SaveStep::Write && written > 0 ? EPERM : 0;
}

TEST_F(SaveInPlaceRoomTest, AWriteRefusedForRightsOnAFullDiskIsToldAsNoRoom) {
  fs::path folder;
  if (!MountDisk(SmallDisk::Kind::Tmpfs, &folder)) return;
  const fs::path file = folder / "plan.tyc", backup = folder / "plan.BAK";
  diskFolder = folder.string();
  const struct {
    SaveFailureHook hook;
    const char* reason;
  } cases[] = {
      {RefuseTheWriteAsUnpermitted, "容量不足です（ディスクに空きがありません）。"},
      {RefuseTheWriteWithRoomLeft, "書き込み権限がありません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    Put(file, "version before");
    Put(backup, "older backup");
    filled = false;
    SetSaveFailureHookForTests(c.hook);
    const std::string newer = Version(1 << 20, 'A');
    std::string reason;
    EXPECT_FALSE(ReplaceFileSafely(file.string(), newer.data(), newer.size(), backup.string(), &reason));
    SetSaveFailureHookForTests(nullptr);
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(Contents(file), "version before");
    EXPECT_EQ(Contents(backup), "older backup");
  }
}

}  // namespace
