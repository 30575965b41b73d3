// The save that writes a file in place (FileReplaceSteps.h): for a file
// whose owner, group, access list or attributes a new file could not
// carry. The room of the new version is reserved in the file first, before
// anything is written; then its version becomes the backup, a copy flushed
// to the disk; then, where the file's name still leads to it, the file's
// old bytes are cleared to zeros (its blocks and the room reserved kept)
// and the new version written, the file cut to its length only once it is
// whole, flushed, and its name looked at again: another program that put a
// file or a link at the name meanwhile refuses the save. A save killed at
// any moment leaves a whole backup and, at the file, the old version, the
// new one, a beginning of the new one followed by zeros, or zeros followed
// by old bytes, none of which a reader takes for a whole file.
//
// The room reserved holds only where the file system writes a file's bytes
// over its own blocks (ext4, XFS, tmpfs). A file system that reserves
// nothing (FAT through FUSE) is judged by the room it tells; a
// copy-on-write one (btrfs) writes every block anew, so that neither its
// reservation nor the file's own blocks hold a rewrite: there the disk can
// still fill after the backup copy. btrfs then refuses the clearing before
// its first byte, which leaves the file as it was (and says so); a write
// that fails once bytes changed has the version before go back.
#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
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
// through FUSE), which is then not judged. A superuser has every free
// block; another user those beyond what the disk keeps for the superuser.
struct Room {
  bool Known = false;
  unsigned long long Blocks = 0;
  unsigned long long Unit = 0;
};

Room RoomOf(int fd) {
  struct statvfs vfs;
  if (fd < 0 || ::fstatvfs(fd, &vfs) != 0 || vfs.f_frsize == 0 || vfs.f_blocks == 0) return {};
  return {true, ::geteuid() == 0 ? vfs.f_bfree : vfs.f_bavail, vfs.f_frsize};
}

// What the file system keeps of a file's blocks besides them (extents,
// indirect blocks), in blocks.
constexpr unsigned long long kKeptBesides = 8;

// The blocks that bytes take, with what is kept of them besides.
unsigned long long BlocksFor(unsigned long long bytes, unsigned long long unit) {
  return (bytes + unit - 1) / unit + kKeptBesides;
}

// Whether the room is missing for a save in place of size bytes over the
// file open at fd (of status st), its backup first a copy of copied bytes
// in backupFolder (-1: none), as far as the file systems tell: the copy
// takes its room, and the new version the blocks it takes beyond those the
// file has (the file keeps its own: it is cleared, never cut), unless its
// room is reserved already.
bool LacksRoom(int fd, const struct stat& st, std::size_t size, bool reserved, int backupFolder,
               std::size_t copied) {
  const Room file = RoomOf(fd);
  const Room backup = backupFolder >= 0 ? RoomOf(backupFolder) : Room{};
  struct stat folderStatus;
  const bool sameDisk =
      backupFolder >= 0 && ::fstat(backupFolder, &folderStatus) == 0 && folderStatus.st_dev == st.st_dev;
  unsigned long long fileBlocks = file.Blocks;
  if (backup.Known && copied > 0) {
    const unsigned long long copy = BlocksFor(copied, backup.Unit);
    if (backup.Blocks < copy) return true;
    if (sameDisk) fileBlocks = fileBlocks > copy ? fileBlocks - copy : 0;
  }
  if (!file.Known || reserved) return false;
  const unsigned long long present = static_cast<unsigned long long>(st.st_blocks) * 512ULL / file.Unit;
  const unsigned long long taken = (size + file.Unit - 1) / file.Unit;
  return taken > present && fileBlocks < taken - present + kKeptBesides;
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

// Gives back the room that a reservation of size bytes took beyond the end
// of the file open at fd (also one that failed part-way: ext4 keeps what
// it found), and, with setTimes, sets the file's times back to those of its
// status before the save, which the reservation and its undoing may have
// changed (only for a file whose bytes are those before). A hole frees the
// blocks beyond a file's end where the file system frees them so (tmpfs,
// XFS, btrfs), a cut to the file's own length where it frees them only so
// (ext4); a file that holds no more blocks than before is left alone. The
// times go back where this user may set them (the file's owner, a
// superuser); the time of the file's last change of status stays changed.
void GiveBackRoom(int fd, const struct stat& before, std::size_t size, bool setTimes) {
  struct stat now;
  const auto grew = [&] { return ::fstat(fd, &now) == 0 && now.st_blocks > before.st_blocks; };
  if (grew()) {
    const off_t unit = now.st_blksize > 0 ? now.st_blksize : 4096;
    const off_t end = (now.st_size + unit - 1) / unit * unit;
    const off_t reservedEnd = (static_cast<off_t>(size) + unit - 1) / unit * unit;
    if (reservedEnd > end)
      (void)::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, end, reservedEnd - end);
    if (grew()) (void)::ftruncate(fd, now.st_size);
  }
  if (!setTimes || ::fstat(fd, &now) != 0 ||
      (now.st_mtim.tv_sec == before.st_mtim.tv_sec && now.st_mtim.tv_nsec == before.st_mtim.tv_nsec))
    return;
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  (void)::futimens(fd, times);
}

// Clears the first length bytes of the file open at fd to zeros, its blocks
// (and the room reserved) kept, so that nothing else filling the disk can
// take them: at once where the file system can (FALLOC_FL_ZERO_RANGE), else
// by writing zeros over them from the start forwards, so that a file
// cleared part-way begins with a zero byte, which no reader takes for a
// file. When injectable, the failure hook is asked in place of the clearing
// at once (its value taken as the system's), then before each block of
// zeros with the bytes cleared so far. A file that refuses every change
// (an immutable or append-only flag) refuses the first and stays as it
// was; so may a full disk that writes every block anew (btrfs).
int ClearToZeros(int fd, off_t length, bool injectable) {
  if (length <= 0) return 0;
  int refused = injectable ? InjectedFailure(SaveStep::InPlaceClear, 0) : 0;
  if (refused == 0) {
    if (::fallocate(fd, FALLOC_FL_ZERO_RANGE, 0, length) == 0) return 0;
    refused = errno;
  }
  if (refused == EPERM || refused == EACCES || refused == EROFS || refused == ETXTBSY) return refused;
  // Refused for what it is (tmpfs, FAT through FUSE), or for room (btrfs):
  // zeros written instead, which a full disk refuses in turn.
  static const unsigned char kZeros[1 << 16] = {};
  for (off_t done = 0; done < length;) {
    if (const int injected =
            injectable ? InjectedFailure(SaveStep::InPlaceClear, static_cast<std::size_t>(done)) : 0)
      return injected;
    const ssize_t w =
        ::pwrite(fd, kZeros, static_cast<std::size_t>(std::min<off_t>(sizeof kZeros, length - done)), done);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return errno;
    if (w == 0) return ENOSPC;
    done += w;
  }
  return 0;
}

// Writes bytes into the file open at fd in place of all it held, and
// flushes it to the disk; the failure hook is asked at each step when
// injectable. Its old bytes are cleared to zeros first, so that no moment
// leaves new bytes followed by old ones, nor a file cut short that another
// program filling the disk could take the room of; the new version is then
// written from the start and the file cut to its length.
int WriteWhole(int fd, const unsigned char* bytes, std::size_t size, bool injectable) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return errno;
  if (const int err = ClearToZeros(fd, st.st_size, injectable)) return err;
  if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
  if (const int err = WriteAll(fd, bytes, size, SaveStep::InPlaceWrite, injectable)) return err;
  if (::ftruncate(fd, static_cast<off_t>(size)) != 0) return errno;
  if (const int injected = injectable ? InjectedFailure(SaveStep::InPlaceSync) : 0) return injected;
  return ::fsync(fd) == 0 ? 0 : errno;
}

// Whether the file open at fd holds exactly the bytes of version.
bool HoldsVersion(int fd, const std::vector<unsigned char>& version) {
  // One byte more than the version shows a file that grew.
  std::vector<unsigned char> bytes(version.size() + 1);
  const ssize_t n = ::lseek(fd, 0, SEEK_SET) == 0 ? ReadFully(fd, bytes.data(), bytes.size()) : -1;
  return n == static_cast<ssize_t>(version.size()) &&
         std::equal(version.begin(), version.end(), bytes.begin());
}

// Puts the version kept back into the file open at fd after a failed write.
bool PutBackVersion(int fd, const std::vector<unsigned char>& version) {
  if (InjectedFailure(SaveStep::Restore) != 0) return false;
  return WriteWhole(fd, version.data(), version.size(), false) == 0;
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

// What stands at the file's name, of a place found as the file of status
// st: that file, opened for reading and writing into fd (its status now in
// *now), or the refusal that tells what came there during the save, before
// any right is looked at (a link, another file, something that is no file),
// or what this user may no longer do with the file itself (write it, or read
// it: its version is kept).
Failure OpenTheFileItself(const FilePlace& place, const struct stat& st, FileDescriptor& fd,
                          struct stat* now) {
  const int folder = place.FileFolder();
  const char* name = place.FileName().c_str();
  const auto atTheName = [&]() -> Failure {
    struct stat named;
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0) return Errno(errno);
    if (S_ISLNK(named.st_mode)) return Refusal(Refused::ReplacedByLink);
    if (const Failure refusal = RefusalOfKind(named)) return refusal;
    return SameInode(named, st) ? Failure{} : Refusal(Refused::ReplacedMeanwhile);
  };
  if (const Failure refusal = atTheName()) return refusal;
  fd.Reset(::openat(folder, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) {
    const int err = errno;
    if (const Failure refusal = atTheName()) return refusal;
    if (err != EACCES) return Errno(err);
    if (::faccessat(folder, name, W_OK, AT_EACCESS) != 0) return Errno(errno);
    return Refusal(Refused::NotReadable);
  }
  if (::fstat(fd.Get(), now) != 0) return Errno(errno);
  return SameInode(*now, st) ? Failure{} : Refusal(Refused::ReplacedMeanwhile);
}

}  // namespace

Failure OverwriteInPlace(const FilePlace& place, const struct stat& st, const unsigned char* data,
                         std::size_t size, BackupName* backup, const std::string& backupPath,
                         std::size_t largest, std::string* concerned, std::string* note, FileStamp* written) {
  *concerned = place.Path();
  // Opened for reading too: its version is kept (in the backup, and in
  // memory to put back after a failed write).
  FileDescriptor fd;
  struct stat now;
  if (const Failure refusal = OpenTheFileItself(place, st, fd, &now)) return refusal;
  std::vector<unsigned char> version;
  if (const Failure failure = ReadToKeep(fd.Get(), now, largest, backup == nullptr, version)) return failure;

  // Room first, while nothing (the backup neither) is touched: the room the
  // file systems tell, for the backup copy and the new version; then the
  // new version's room reserved in the file where the file system can (also
  // when it tells no room); then, the reservation taken from the disk, the
  // room for the copy. A refusal gives back what was reserved, and the file
  // its times.
  const int backupFolder = backup ? backup->Folder : -1;
  if (LacksRoom(fd.Get(), now, size, false, backupFolder, version.size()) ||
      InjectedFailure(SaveStep::Room, 0) != 0)
    return Refusal(Refused::NoRoom);
  int reserved = ReserveRoom(fd.Get(), size);
  if (InjectedFailure(SaveStep::Room, 1) != 0) reserved = ENOSPC;
  if (reserved > 0 || InjectedFailure(SaveStep::Room, 2) != 0 ||
      LacksRoom(fd.Get(), now, size, reserved == 0, backupFolder, version.size())) {
    GiveBackRoom(fd.Get(), now, size, true);
    return Refusal(Refused::NoRoom);
  }

  FormerBackup former;
  if (backup) {
    if (const Failure failure = CopyToBackup(fd.Get(), now, version, *backup, largest, former)) {
      GiveBackRoom(fd.Get(), now, size, true);
      *concerned = backupPath;
      return failure;
    }
  }
  // The backup's name put back to what it held before the save, or left
  // holding the version before (what it held then goes).
  const auto settleBackup = [&](bool putBack) {
    if (!backup) return;
    if (putBack) {
      PutBackFormerBackup(backup->Folder, backup->Name, former);
      SyncFolder(backup->Folder);
    } else if (!former.Second.empty()) {
      ::unlinkat(backup->Folder, former.Second.c_str(), 0);
    }
  };
  // Nothing is written into a file that its name no longer leads to: what
  // another program put there stays, and the backup holds the version.
  const int folder = place.FileFolder();
  if (const Failure moved = AtTheName(folder, place.FileName(), now)) {
    settleBackup(false);
    GiveBackRoom(fd.Get(), now, size, true);
    return moved;
  }
  const int err = WriteWhole(fd.Get(), data, size, true);
  // Written and flushed, the new version must be what the name leads to.
  const bool flushed = err == 0;
  const Failure failure = flushed ? StillAtTheName(folder, place.FileName(), fd.Get()) : Errno(err);
  if (!failure) {
    settleBackup(false);
    if (written) *written = StampOfOpenFile(fd.Get());
    return {};
  }
  // A clearing or a write that failed before any byte changed (refused at
  // its first: an immutable file, a full disk that writes every block anew)
  // leaves the file as it was, and the backup too.
  if (!flushed && HoldsVersion(fd.Get(), version)) {
    settleBackup(true);
    GiveBackRoom(fd.Get(), now, size, true);
    *note = "\nファイルは変更していません。";
    return failure;
  }
  // The version before goes back into the file, the room reserved given
  // back first (a disk that writes every block anew may need it for that),
  // and the backup's name to what it held, but where another program put
  // something at the name: the backup then keeps the version. Where the
  // file cannot be put back, the backup keeps that version too, and the
  // message says where it is.
  GiveBackRoom(fd.Get(), now, size, false);
  const bool putBack = PutBackVersion(fd.Get(), version);
  settleBackup(putBack && !flushed);
  if (putBack) GiveBackRoom(fd.Get(), now, size, true);
  if (!putBack && !flushed)
    *note = backup ? "\n書きかけのファイルを元に戻せませんでした。保存する前の内容はバックアップ " +
                         backupPath + " にあります。"
                   : "\n書きかけのファイルを元に戻せませんでした。";
  return failure;
}

}  // namespace save_steps
