// The save that writes a file in place (FileReplaceSteps.h): for a file
// whose owner, group, access list or attributes a new file could not
// carry. Its version first becomes the backup, a copy flushed to the disk;
// then the file is cut to nothing and written anew, so that a save killed
// at any moment leaves a whole backup and, at the file, the old version,
// the new one or a beginning of the new one, which no reader takes for a
// whole file.
#include <fcntl.h>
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

// Whether the file system lacks the room for size bytes in place of the
// file open at fd (of status st), as far as it tells: what is free to this
// user, and the blocks the file holds now.
bool LacksRoom(int fd, const struct stat& st, std::size_t size) {
  struct statvfs vfs;
  // A file system that tells no sizes (some through FUSE) is not judged.
  if (::fstatvfs(fd, &vfs) != 0 || vfs.f_frsize == 0 || vfs.f_blocks == 0) return false;
  const unsigned long long freeBlocks = ::geteuid() == 0 ? vfs.f_bfree : vfs.f_bavail;
  const unsigned long long room =
      freeBlocks * vfs.f_frsize + static_cast<unsigned long long>(st.st_blocks) * 512ULL;
  return room < size;
}

// Cuts the file open at fd to nothing, writes bytes into it and flushes it
// to the disk; the failure hook is asked at each step when injectable.
int WriteWhole(int fd, const unsigned char* bytes, std::size_t size, bool injectable) {
  if (const int injected = injectable ? InjectedFailure(SaveStep::InPlaceTruncate) : 0) return injected;
  if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) return errno;
  if (const int err = WriteAll(fd, bytes, size, SaveStep::InPlaceWrite, injectable)) return err;
  if (const int injected = injectable ? InjectedFailure(SaveStep::InPlaceSync) : 0) return injected;
  return ::fsync(fd) == 0 ? 0 : errno;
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

}  // namespace

Failure OverwriteInPlace(const FilePlace& place, const struct stat& st, const unsigned char* data,
                         std::size_t size, BackupName* backup, const std::string& backupPath,
                         std::size_t largest, std::string* concerned, std::string* note, FileStamp* written) {
  *concerned = place.Path();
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

  FormerBackup former;
  if (backup) {
    if (const Failure failure = CopyToBackup(fd.Get(), now, version, *backup, largest, former)) {
      *concerned = backupPath;
      return failure;
    }
  }
  int err = LacksRoom(fd.Get(), now, size) ? ENOSPC : 0;
  if (err == 0) err = WriteWhole(fd.Get(), data, size, true);
  if (err == 0) {
    if (!former.Second.empty()) ::unlinkat(backup->Folder, former.Second.c_str(), 0);
    if (written) *written = StampOfOpenFile(fd.Get());
    return {};
  }
  // The version before goes back into the file, and the backup's name to
  // what it held; where the file cannot be put back, the backup keeps that
  // version, and the message says where it is.
  if (PutBackVersion(fd.Get(), version)) {
    if (backup) {
      PutBackFormerBackup(backup->Folder, backup->Name, former);
      SyncFolder(backup->Folder);
    }
  } else {
    if (!former.Second.empty()) ::unlinkat(backup->Folder, former.Second.c_str(), 0);
    *note = backup ? "\n書きかけのファイルを元に戻せませんでした。保存する前の内容はバックアップ " +
                         backupPath + " にあります。"
                   : "\n書きかけのファイルを元に戻せませんでした。";
  }
  return Errno(err);
}

}  // namespace save_steps
