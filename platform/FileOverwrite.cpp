// The save that writes a file in place (FileReplaceSteps.h): for a file
// whose owner, group, access list or attributes a new file could not
// carry. Its version first becomes the backup, a copy flushed to the disk;
// then the room of the new version is reserved, the file's old bytes
// cleared (or the file cut to nothing) and the new version written, so
// that a save killed at any moment leaves a whole backup and, at the file,
// the old version, the new one, or a beginning of the new one (followed by
// zeros where the bytes were cleared), which no reader takes for a whole
// file.
#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/FileDescriptor.h"
#include "platform/FilePlace.h"
#include "platform/FileReplaceSteps.h"

namespace save_steps {

namespace {

// The room this user has on the file system of fd, in its blocks, and the
// size of a block; Known false where the file system tells no sizes (some
// through FUSE), which is then not judged. Freed tells whether blocks freed
// there come to this user: to a superuser always; to another user only
// while some room is left, as blocks freed on a disk full up to the room it
// keeps for the superuser fall into that.
struct Room {
  bool Known = false;
  unsigned long long Blocks = 0;
  unsigned long long Unit = 0;
  bool Freed = false;
};

Room RoomOf(int fd) {
  struct statvfs vfs;
  if (fd < 0 || ::fstatvfs(fd, &vfs) != 0 || vfs.f_frsize == 0 || vfs.f_blocks == 0) return {};
  const bool superuser = ::geteuid() == 0;
  const unsigned long long blocks = superuser ? vfs.f_bfree : vfs.f_bavail;
  return {true, blocks, vfs.f_frsize, superuser || blocks > 0};
}

// The blocks that bytes take, with a few more for what the file system
// keeps of them besides (extents, indirect blocks).
unsigned long long BlocksFor(unsigned long long bytes, unsigned long long unit) {
  constexpr unsigned long long kKeptBesides = 8;
  return (bytes + unit - 1) / unit + kKeptBesides;
}

// Whether the room is missing for a save in place of size bytes over the
// file open at fd (of status st), its backup first a copy of copied bytes
// in backupFolder (-1: none), as far as the file systems tell: the copy
// takes its room first, then the file's blocks are freed as it is cut, then
// the new version takes its room.
bool LacksRoom(int fd, const struct stat& st, std::size_t size, int backupFolder, std::size_t copied) {
  const Room file = RoomOf(fd);
  Room backup = backupFolder >= 0 ? RoomOf(backupFolder) : Room{};
  struct stat folderStatus;
  const bool sameDisk =
      backupFolder >= 0 && ::fstat(backupFolder, &folderStatus) == 0 && folderStatus.st_dev == st.st_dev;
  unsigned long long fileBlocks = file.Blocks;
  if (backup.Known && backupFolder >= 0 && copied > 0) {
    const unsigned long long copy = BlocksFor(copied, backup.Unit);
    if (backup.Blocks < copy) return true;
    if (sameDisk) fileBlocks = fileBlocks > copy ? fileBlocks - copy : 0;
  }
  if (!file.Known) return false;
  const unsigned long long freed =
      file.Freed ? static_cast<unsigned long long>(st.st_blocks) * 512ULL / file.Unit : 0;
  return fileBlocks + freed < BlocksFor(size, file.Unit);
}

// Reserves the room for size bytes in the file open at fd, its size and
// bytes unchanged (blocks beyond its end), so that once its old bytes are
// cleared the new version cannot run short of room, whatever else fills the
// disk meanwhile: 0; ENOSPC or EDQUOT where the room is missing; -1 where
// the file system reserves nothing (FAT through FUSE, some network disks).
int ReserveRoom(int fd, std::size_t size) {
  if (size == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return 0;
  return errno == ENOSPC || errno == EDQUOT ? errno : -1;
}

// Writes bytes into the file open at fd in place of all it held, and
// flushes it to the disk; the failure hook is asked at each step when
// injectable. Its old bytes go first, so that no moment leaves new bytes
// followed by old ones: cleared to zeros where the file system keeps the
// file's room meanwhile (so that nothing else takes it), else cut to
// nothing; the new version is then written from the start and the file cut
// to its length. *began tells whether the old bytes went.
int WriteWhole(int fd, const unsigned char* bytes, std::size_t size, bool injectable, bool* began) {
  *began = false;
  if (const int injected = injectable ? InjectedFailure(SaveStep::InPlaceTruncate) : 0) return injected;
  struct stat st;
  if (::fstat(fd, &st) != 0) return errno;
  const bool cleared = st.st_size > 0 && ::fallocate(fd, FALLOC_FL_ZERO_RANGE, 0, st.st_size) == 0;
  if (!cleared && ::ftruncate(fd, 0) != 0) return errno;
  *began = true;
  if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
  if (const int err = WriteAll(fd, bytes, size, SaveStep::InPlaceWrite, injectable)) return err;
  if (cleared && ::ftruncate(fd, static_cast<off_t>(size)) != 0) return errno;
  if (const int injected = injectable ? InjectedFailure(SaveStep::InPlaceSync) : 0) return injected;
  return ::fsync(fd) == 0 ? 0 : errno;
}

// Puts the version kept back into the file open at fd after a failed write.
bool PutBackVersion(int fd, const std::vector<unsigned char>& version) {
  if (InjectedFailure(SaveStep::Restore) != 0) return false;
  bool began = false;
  return WriteWhole(fd, version.data(), version.size(), false, &began) == 0;
}

// Makes the backup a copy of the version kept (what the file carries
// narrowed where the copy cannot carry it), flushed to the disk before the
// file is touched; what the backup's name held keeps a second name in
// former until the save is done.
Failure CopyToBackup(int fd, const struct stat& st, const std::vector<unsigned char>& version,
                     const BackupName& backup, std::size_t largest, FormerBackup& former) {
  std::string copy;
  FileDescriptor copyLock;
  Failure failure = Errno(InjectedFailure(SaveStep::Backup));
  if (!failure)
    failure = Errno(WriteTemporaryFile(backup.Folder, backup.Name, version.data(), version.size(),
                                       {&st, fd, &st.st_mtim, false, true}, copy, copyLock));
  if (!failure) failure = KeepFormerBackup(backup.Folder, backup.Name, largest, former);
  if (!failure) failure = Errno(RenameAt(SaveStep::BackupRename, backup.Folder, copy, backup.Name));
  if (failure) {
    if (!copy.empty()) ::unlinkat(backup.Folder, copy.c_str(), 0);
    if (!former.Second.empty()) ::unlinkat(backup.Folder, former.Second.c_str(), 0);
    return failure;
  }
  SyncFolder(backup.Folder);
  return {};
}

}  // namespace

Failure OverwriteInPlace(const FilePlace& place, const struct stat& st, const unsigned char* data,
                         std::size_t size, BackupName* backup, const std::string& backupPath,
                         std::size_t largest, std::string* concerned, std::string* note, FileStamp* written) {
  *concerned = place.Path();
  // Something else put at the name meanwhile (a FIFO, a device) is named as what it is.
  struct stat named;
  if (::fstatat(place.FileFolder(), place.FileName().c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0)
    return Errno(errno);
  if (const Failure refusal = RefusalOfKind(named)) return refusal;
  // Opened for reading too: its version is kept (in the backup, and in
  // memory to put back after a failed write).
  FileDescriptor fd(::openat(place.FileFolder(), place.FileName().c_str(),
                             O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) return errno == EACCES ? Refusal(Refused::NotReadable) : Errno(errno);
  struct stat now;
  if (::fstat(fd.Get(), &now) != 0) return Errno(errno);
  if (!S_ISREG(now.st_mode) || !SameInode(now, st)) return Refusal(Refused::ReplacedMeanwhile);
  std::vector<unsigned char> version;
  if (const Failure failure = ReadToKeep(fd.Get(), now, largest, backup == nullptr, version)) return failure;
  // Without the room for the new version nothing is written, nor cut.
  if (InjectedFailure(SaveStep::Room, 0) != 0 ||
      LacksRoom(fd.Get(), now, size, backup ? backup->Folder : -1, version.size()))
    return Refusal(Refused::NoRoom);

  FormerBackup former;
  if (backup) {
    if (const Failure failure = CopyToBackup(fd.Get(), now, version, *backup, largest, former)) {
      *concerned = backupPath;
      return failure;
    }
  }
  const auto putBackBackup = [&] {
    if (!backup) return;
    PutBackFormerBackup(backup->Folder, backup->Name, former);
    SyncFolder(backup->Folder);
  };
  // The copy took its room: there may be none left for the new version.
  // Its room is reserved in the file where the file system can, else
  // judged by what the file system tells.
  const int reserved = InjectedFailure(SaveStep::Room, 1) != 0 ? ENOSPC : ReserveRoom(fd.Get(), size);
  if (reserved > 0 || (reserved < 0 && LacksRoom(fd.Get(), now, size, -1, 0))) {
    putBackBackup();
    return Refusal(Refused::NoRoom);
  }
  bool began = false;
  const int err = WriteWhole(fd.Get(), data, size, true, &began);
  if (err == 0) {
    if (!former.Second.empty()) ::unlinkat(backup->Folder, former.Second.c_str(), 0);
    if (written) *written = StampOfOpenFile(fd.Get());
    return {};
  }
  // A file the system would neither clear nor cut is as it was.
  if (!began) {
    putBackBackup();
    *note = "\nファイルは変更していません。";
    return Errno(err);
  }
  // The version before goes back into the file, and the backup's name to
  // what it held; where the file cannot be put back, the backup keeps that
  // version, and the message says where it is.
  if (PutBackVersion(fd.Get(), version)) {
    putBackBackup();
  } else {
    if (!former.Second.empty()) ::unlinkat(backup->Folder, former.Second.c_str(), 0);
    *note = backup ? "\n書きかけのファイルを元に戻せませんでした。保存する前の内容はバックアップ " +
                         backupPath + " にあります。"
                   : "\n書きかけのファイルを元に戻せませんでした。";
  }
  return Errno(err);
}

}  // namespace save_steps
