// The safe replacement of a file (ReplaceFileSafely, FileAccess.h), every
// step relative to the folders a FilePlace holds: what is refused before
// anything is written, the temporary file that takes what the file replaced
// carries, the backup made of the file itself by a second name, the clean-up
// of what killed saves left, and the names that fit their folder.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <random>
#include <string_view>
#include <vector>

#include "platform/FileDescriptor.h"
#include "platform/FileErrorReason.h"
#include "platform/FileMetadata.h"
#include "platform/FilePlace.h"

namespace {

SaveFailureHook saveFailureHook = nullptr;

int InjectedFailure(SaveStep step, std::size_t bytesWritten = 0) {
  return saveFailureHook ? saveFailureHook(step, bytesWritten) : 0;
}

int AskAtMetadata() { return InjectedFailure(SaveStep::Metadata); }

// What a save refuses of its own before it writes anything: a folder this
// user may not write into, another user's name in a folder that keeps each
// name to its owner.
enum class Refused { Nothing, FolderNotWritable, ForeignFile };

// Why a step failed: the system's errno, or what the program refuses of its
// own (something at the backup's name that only a file or a link may hold,
// a file too large to be copied, a Refused). Empty: no failure.
struct Failure {
  int Error = 0;
  mode_t OddType = 0;       // its file type (S_IFIFO, S_IFCHR, ...)
  long long TooLarge = -1;  // its size
  std::size_t Largest = 0;  // and the largest copied
  Refused Own = Refused::Nothing;
  explicit operator bool() const {
    return Error != 0 || OddType != 0 || TooLarge >= 0 || Own != Refused::Nothing;
  }
};

// The failure of errno value err; 0 is none.
Failure Errno(int err) { return {err, 0, -1, 0, Refused::Nothing}; }
Failure Refusal(Refused why) { return {0, 0, -1, 0, why}; }

std::string ReasonOf(const Failure& failure) {
  if (failure.Own == Refused::FolderNotWritable) return FolderNotWritableReason();
  if (failure.Own == Refused::ForeignFile) return ForeignFileInSharedFolderReason();
  if (failure.TooLarge >= 0)
    return "ファイルが大きすぎるため、バックアップを作れません" +
           FileSizeAndLargest(static_cast<unsigned long long>(failure.TooLarge), failure.Largest) + "。";
  switch (failure.OddType) {
    case 0:
      return FileErrorReason(failure.Error);
    case S_IFIFO:
      return "同じ名前の特殊なファイル（名前付きパイプ）があります。";
    case S_IFCHR:
    case S_IFBLK:
      return "同じ名前の特殊なファイル（デバイス）があります。";
    case S_IFSOCK:
      return "同じ名前の特殊なファイル（ソケット）があります。";
    default:
      return "同じ名前の特殊なファイルがあります。";
  }
}

// The longest file name the folder takes (NAME_MAX where the system does not say).
std::size_t NameLengthLimit(int folder) {
  const long limit = ::fpathconf(folder, _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

std::size_t NameLengthLimit(const std::string& folder) {
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// name cut to at most bytes bytes, never inside a UTF-8 character.
std::string CutUtf8(std::string name, std::size_t bytes) {
  if (name.size() <= bytes) return name;
  std::size_t cut = bytes;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  name.resize(cut);
  return name;
}

constexpr std::string_view kTemporarySuffix = ".saving-XXXXXX";
// The characters at the end of a temporary name that make it one of its own.
constexpr std::size_t kTemporaryRandomChars = 6;

// The pattern of the temporary names for name in folder: "." + the name +
// ".saving-XXXXXX", the name shortened (never inside a UTF-8 character) so
// that the whole is no longer than the folder allows: any name that the
// file system takes can be saved.
std::string TemporaryPattern(int folder, const std::string& name) {
  const std::size_t limit = NameLengthLimit(folder);
  const std::size_t room = limit > kTemporarySuffix.size() + 1 ? limit - kTemporarySuffix.size() - 1 : 0;
  std::string pattern(".");
  pattern.append(CutUtf8(name, room)).append(kTemporarySuffix);
  return pattern;
}

bool IsTemporaryCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A temporary name for name in folder, its last characters random. The
// generator is seeded again in a process forked from this one, so that two
// children never make the same names.
std::string NewTemporaryName(int folder, const std::string& name) {
  static constexpr char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 generator;
  static pid_t seededFor = 0;
  if (seededFor != ::getpid()) {
    seededFor = ::getpid();
    generator.seed(std::random_device{}());
  }
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kCharacters - 2);
  std::string temporary = TemporaryPattern(folder, name);
  for (std::size_t i = temporary.size() - kTemporaryRandomChars; i < temporary.size(); ++i)
    temporary[i] = kCharacters[pick(generator)];
  return temporary;
}

bool SameInode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether name in folder still names the file open at fd.
bool StillNames(int fd, int folder, const std::string& name) {
  struct stat opened, named;
  return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         SameInode(opened, named);
}

// Removes the temporary file name in folder unless a save holds it: it is
// opened (never through a link, never waiting), locked without waiting, and
// removed only while the lock is held and the name still names the file
// locked.
void RemoveUnlessHeld(int folder, const std::string& name) {
  FileDescriptor fd(
      ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened;
  if (fd.Get() < 0 || ::fstat(fd.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return;
  if (StillNames(fd.Get(), folder, name)) ::unlinkat(folder, name.c_str(), 0);
}

// Removes the temporary files of saves of name in folder that no save holds
// any longer (see ReplaceFileSafely).
void RemoveStaleTemporaries(int folder, const std::string& name) {
  const std::string pattern = TemporaryPattern(folder, name);
  const std::string_view prefix = std::string_view(pattern).substr(0, pattern.size() - kTemporaryRandomChars);
  std::vector<std::string> stale;
  FileDescriptor listed(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (DIR* dir = listed.Get() >= 0 ? ::fdopendir(listed.Get()) : nullptr) {
    listed.Release();  // the listing owns it now
    while (const struct dirent* entry = ::readdir(dir)) {
      const std::string_view found(entry->d_name);
      if (found.size() != pattern.size() || !found.starts_with(prefix)) continue;
      const std::string_view random = found.substr(prefix.size());
      if (std::all_of(random.begin(), random.end(), IsTemporaryCharacter)) stale.emplace_back(found);
    }
    ::closedir(dir);
  }
  for (const std::string& each : stale) RemoveUnlessHeld(folder, each);
}

// Makes a new temporary file for name in folder (under a name nothing had:
// never through a link) and locks it. Returns its descriptor, or -1 with
// errno set.
int MakeHeldTemporary(int folder, const std::string& name, std::string& temporary) {
  for (int attempt = 0; attempt < 64; ++attempt) {
    temporary = NewTemporaryName(folder, name);
    const int fd =
        ::openat(folder, temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    // Without locks on this file system no save removes a temporary either.
    if (!locked && errno != EWOULDBLOCK) return fd;
    if (locked && StillNames(fd, folder, temporary)) return fd;
    // Another save's clean-up took it in the moment before the lock.
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// Writes all bytes to fd, asking the failure hook before every block when
// injectable.
int WriteAll(int fd, const unsigned char* data, std::size_t size, bool injectable) {
  constexpr std::size_t kBlock = 1 << 16;
  std::size_t done = 0;
  while (done < size) {
    if (const int injected = injectable ? InjectedFailure(SaveStep::Write, done) : 0) return injected;
    const ssize_t w = ::write(fd, data + done, std::min(kBlock, size - done));
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return errno;
    if (w == 0) return ENOSPC;
    done += static_cast<std::size_t>(w);
  }
  return 0;
}

// The permissions a new file gets: those of the file it replaces, or what
// the process's umask leaves of rw-rw-rw-.
mode_t NewFileMode(const struct stat* replaced) {
  if (replaced) return replaced->st_mode & 07777;
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

// How a temporary file is written: its permissions, the status of the file
// whose owner and group it takes and the descriptor of the file whose
// attributes it takes (CarryMetadata; null and -1 for a new file), the time
// of last modification it keeps (null: now), and whether the failure hook
// is asked at its write and its flush (the file that a save puts in place).
struct TemporaryFileMode {
  mode_t Permissions = 0;
  const struct stat* Replaced = nullptr;
  int Source = -1;
  const struct timespec* Modified = nullptr;
  bool Injectable = false;
};

// Writes bytes to a new temporary file for name in folder, flushed to the
// disk and checked to hold size bytes; lock keeps the file's lock until the
// caller is done with it. Returns 0 and the temporary file's name, or the
// errno of the failure (the temporary file is then gone).
int WriteTemporaryFile(int folder, const std::string& name, const unsigned char* data, std::size_t size,
                       const TemporaryFileMode& mode, std::string& temporary, FileDescriptor& lock) {
  FileDescriptor fd(MakeHeldTemporary(folder, name, temporary));
  if (fd.Get() < 0) {
    temporary.clear();
    return errno;
  }
  int err = WriteAll(fd.Get(), data, size, mode.Injectable);
  if (err == 0) err = CarryMetadata(fd.Get(), mode.Replaced, mode.Source, mode.Permissions, AskAtMetadata);
  if (err == 0 && mode.Modified) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, *mode.Modified};
    // A file system that keeps no such time keeps the time of the copy.
    if (::futimens(fd.Get(), times) != 0 && !IsMetadataRefusal(errno)) err = errno;
  }
  if (err == 0 && mode.Injectable) err = InjectedFailure(SaveStep::Sync);
  if (err == 0 && ::fsync(fd.Get()) != 0) err = errno;
  struct stat written;
  if (err == 0 && ::fstat(fd.Get(), &written) != 0) err = errno;
  if (err == 0 && static_cast<unsigned long long>(written.st_size) != size) err = EIO;
  // The lock stays with a second descriptor while this one is closed.
  if (err == 0) lock.Reset(::fcntl(fd.Get(), F_DUPFD_CLOEXEC, 0));
  if (err == 0 && lock.Get() < 0) err = errno;
  if (err == 0 && !fd.Close()) err = errno;
  if (err != 0) {
    ::unlinkat(folder, temporary.c_str(), 0);
    temporary.clear();
    lock.Reset(-1);
  }
  return err;
}

// Whether a second name failed only because the folders cannot share a
// file: two file systems (or two mounts of one), or one without hard links.
bool NoSharedName(int err) {
  return err == EXDEV || err == EPERM || err == EOPNOTSUPP || err == EMLINK || err == ENOSYS;
}

// A copy of the regular file name in from (its bytes, what it carries
// besides them as far as CarryMetadata gives it, and its time of last
// modification) in a new temporary file for besideName in to,
// flushed and held. A file larger than largest is refused with its size
// before any byte of it is read. *concernsSource tells whether it was the
// file copied that failed.
Failure CopyBeside(int from, const std::string& name, int to, const std::string& besideName,
                   std::size_t largest, std::string& copy, FileDescriptor& lock, bool* concernsSource) {
  *concernsSource = true;
  FileDescriptor fd(::openat(from, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st;
  if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0) return Errno(errno);
  if (!S_ISREG(st.st_mode)) return Errno(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  if (static_cast<unsigned long long>(st.st_size) > largest)
    return {0, 0, st.st_size, largest, Refused::Nothing};
  // One byte more than it holds shows a file that grew since.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(st.st_size) + 1);
  const ssize_t n = ReadFully(fd.Get(), bytes.data(), bytes.size());
  if (n < 0) return Errno(errno);
  if (static_cast<std::size_t>(n) > largest) return {0, 0, n, largest, Refused::Nothing};
  bytes.resize(static_cast<std::size_t>(n));
  *concernsSource = false;
  return Errno(WriteTemporaryFile(to, besideName, bytes.data(), bytes.size(),
                                  {st.st_mode & 07777, &st, fd.Get(), &st.st_mtim, false}, copy, lock));
}

// A second name in to for what name in from names, as a temporary of
// besideName there: the same file (a hard link: nothing is opened but a
// regular file, to be locked), or, where the folders cannot share a file or
// mayLink is false (a name this user could not remove again), a copy of a
// regular file of at most largest bytes. With regularOnly
// anything else found there is refused (EINVAL); without, it is kept as a
// name. The lock is taken where it can be (another save may hold the same
// file).
Failure SecondName(int from, const std::string& name, int to, const std::string& besideName,
                   std::size_t largest, bool regularOnly, bool mayLink, std::string& second,
                   FileDescriptor& lock, bool* concernsSource) {
  *concernsSource = false;
  for (int attempt = 0; mayLink && attempt < 64; ++attempt) {
    second = NewTemporaryName(to, besideName);
    if (::linkat(from, name.c_str(), to, second.c_str(), 0) != 0) {
      if (errno == EEXIST) continue;
      if (!NoSharedName(errno)) {
        *concernsSource = errno == ENOENT;
        second.clear();
        return Errno(errno);
      }
      break;
    }
    struct stat named;
    const bool regular =
        ::fstatat(to, second.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(named.st_mode);
    if (!regular && regularOnly) {
      // The file became something else since it was looked at.
      ::unlinkat(to, second.c_str(), 0);
      second.clear();
      *concernsSource = true;
      return Errno(EINVAL);
    }
    if (!regular) return {};
    lock.Reset(::openat(to, second.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // A file this process may not read is kept by its name alone.
    if (lock.Get() < 0 && errno != ENOENT) return {};
    if (lock.Get() >= 0) (void)::flock(lock.Get(), LOCK_EX | LOCK_NB);
    if (lock.Get() >= 0 && StillNames(lock.Get(), to, second)) return {};
    // Another save's clean-up took it in the moment before the lock.
    lock.Reset(-1);
  }
  second.clear();
  return CopyBeside(from, name, to, besideName, largest, second, lock, concernsSource);
}

void SyncFolder(int folder) {
  FileDescriptor fd(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

int RenameAt(SaveStep step, int folder, const std::string& from, const std::string& to) {
  if (const int injected = InjectedFailure(step)) return injected;
  return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? 0 : errno;
}

// What the backup's name held before the save, kept so that a failure puts
// it back: a second name of it, or the text of the link it was.
struct FormerBackup {
  bool Present = false;
  bool IsLink = false;
  std::string LinkText;
  std::string Second;
  FileDescriptor Lock;
};

// Whether this user may take a name owned by owner away from the folder of
// status folder (rename over it, remove it): in a folder that keeps each
// name to its owner (the sticky bit, as /tmp) only the name's owner, the
// folder's owner and a superuser may, as the system rules (CAP_FOWNER, taken
// here as user 0).
bool MayTakeAway(const struct stat& folder, uid_t owner) {
  const uid_t me = ::geteuid();
  return (folder.st_mode & S_ISVTX) == 0 || owner == me || folder.st_uid == me || me == 0;
}

Failure KeepFormerBackup(int folder, const std::string& name, std::size_t largest, FormerBackup& former) {
  struct stat st, folderStatus;
  if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return Errno(errno == ENOENT ? 0 : errno);
  former.Present = true;
  if (S_ISLNK(st.st_mode)) {
    former.IsLink = true;
    former.LinkText.assign(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlinkat(folder, name.c_str(), former.LinkText.data(), former.LinkText.size());
    if (n < 0) return Errno(errno);
    former.LinkText.resize(static_cast<std::size_t>(n));
    return {};
  }
  bool concernsSource = false;
  const bool mayLink = ::fstat(folder, &folderStatus) == 0 && MayTakeAway(folderStatus, st.st_uid);
  return SecondName(folder, name, folder, name, largest, false, mayLink, former.Second, former.Lock,
                    &concernsSource);
}

// The backup's name as it was before the save: what it held, or nothing.
void PutBackFormerBackup(int folder, const std::string& name, const FormerBackup& former) {
  if (!former.Present) {
    ::unlinkat(folder, name.c_str(), 0);
  } else if (former.IsLink) {
    const std::string link = NewTemporaryName(folder, name);
    if (::symlinkat(former.LinkText.c_str(), folder, link.c_str()) == 0 &&
        ::renameat(folder, link.c_str(), folder, name.c_str()) != 0)
      ::unlinkat(folder, link.c_str(), 0);
  } else if (::renameat(folder, former.Second.c_str(), folder, name.c_str()) != 0) {
    ::unlinkat(folder, former.Second.c_str(), 0);
  }
}

// The file a place leads to as its user knows it: the path as given, or
// where the links on it lead.
std::string FileAsKnown(const FilePlace& place) {
  return place.Resolved().Way.size() == 1 ? place.Path() : place.Resolved().File;
}

// The folder of that file as its user knows it: the folder part of the path
// as given (made absolute), or of the file its links lead to.
std::string FolderAsKnown(const FilePlace& place) {
  const ResolvedPath& resolved = place.Resolved();
  return FolderOfPath(resolved.Way.size() == 1 ? resolved.Way.front().Spelling : resolved.File);
}

// What keeps this user from making and taking away names in folder.
Failure RefusalOfFolder(int folder) {
  if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0) return {};
  return errno == EACCES || errno == EPERM ? Refusal(Refused::FolderNotWritable) : Errno(errno);
}

// What ReplaceFileSafely refuses before it writes anything at the file a
// place leads to (whose walk reached its name), and *concerned the path it
// names: the file, or its folder. *st and *exists tell what is there.
Failure RefusalToReplace(const FilePlace& place, struct stat* st, bool* exists, std::string* concerned) {
  *concerned = place.Path();
  const int folder = place.FileFolder();
  const char* name = place.FileName().c_str();
  *exists = ::fstatat(folder, name, st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!*exists && errno != ENOENT) return Errno(errno);
  if (*exists) {
    if (S_ISDIR(st->st_mode)) return Errno(EISDIR);
    if (!S_ISREG(st->st_mode)) return Errno(EINVAL);
    // Read-only for everyone (also for a superuser, whom access() would let
    // through), for this user, or on a read-only file system.
    if ((st->st_mode & 0222) == 0) return Errno(EACCES);
    if (::faccessat(folder, name, W_OK, 0) != 0) return Errno(errno);
  }
  struct stat folderStatus;
  if (::fstat(folder, &folderStatus) != 0) return Errno(errno);
  *concerned = FolderAsKnown(place);
  if (const Failure refusal = RefusalOfFolder(folder)) return refusal;
  *concerned = FileAsKnown(place);
  if (*exists && !MayTakeAway(folderStatus, st->st_uid)) return Refusal(Refused::ForeignFile);
  return {};
}

// What keeps a backup from taking the place of what is at name in folder
// (backupPath): a folder, anything else that is neither a file nor a link
// (never opened), a folder this user may not write into, another user's
// name that this user could not take away. *concerned: the path it names,
// backupPath or its folder.
Failure RefusalOfBackup(int folder, const std::string& name, const std::string& backupPath,
                        std::string* concerned) {
  *concerned = backupPath;
  struct stat st, folderStatus;
  const bool there = ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!there && errno != ENOENT) return Errno(errno);
  if (there && S_ISDIR(st.st_mode)) return Errno(EISDIR);
  if (there && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
    return {0, st.st_mode & S_IFMT, -1, 0, Refused::Nothing};
  if (::fstat(folder, &folderStatus) != 0) return Errno(errno);
  if (const Failure refusal = RefusalOfFolder(folder)) {
    *concerned = FolderOfPath(backupPath);
    return refusal;
  }
  if (there && !MayTakeAway(folderStatus, st.st_uid)) return Refusal(Refused::ForeignFile);
  return {};
}

// A descriptor (O_PATH: nothing of it is read but its attributes) of the
// file at name in folder, which a save replaces; -1 where it is no longer
// the file of status st.
int OpenReplaced(int folder, const std::string& name, const struct stat& st) {
  FileDescriptor fd(::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat now;
  if (fd.Get() < 0 || ::fstat(fd.Get(), &now) != 0 || !SameInode(now, st)) return -1;
  return fd.Release();
}

bool SameFolder(int a, int b) {
  struct stat sa, sb;
  return a >= 0 && b >= 0 && ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && SameInode(sa, sb);
}

FileStamp StampOfOpenFile(int fd) {
  FileStamp stamp;
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0) return stamp;
  stamp = {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
  return stamp;
}

// The folder a backup lies in and its name there: beside the path (the
// folder of the path's own name, held), or a folder of its own.
struct BackupName {
  FileDescriptor Own;
  int Folder = -1;
  std::string Name;
};

int OpenBackupFolder(const FilePlace& place, const std::string& backupPath, BackupName& backup) {
  backup.Name = NameOfPath(backupPath);
  if (FolderOfPath(backupPath) == FolderOfPath(place.Path())) {
    backup.Folder = place.EntryFolder();
    return 0;
  }
  backup.Own.Reset(::open(FolderOfPath(backupPath).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  backup.Folder = backup.Own.Get();
  return backup.Folder < 0 ? errno : 0;
}

}  // namespace

bool ReplaceFileAt(const FilePlace& place, const void* data, std::size_t size, const std::string& backupPath,
                   std::size_t largestBackupCopy, std::string* reason, std::string* failedPath,
                   FileStamp* written) {
  const auto fail = [&](const Failure& failure, const std::string& concerned) {
    if (failedPath) *failedPath = concerned;
    if (reason) *reason = ReasonOf(failure);
    return false;
  };
  if (place.Failure() != 0) {
    if (failedPath) *failedPath = PlaceFailurePath(place);
    if (reason) *reason = PlaceFailureReason(place);
    return false;
  }
  const std::string& path = place.Path();
  struct stat st;
  bool exists = false;
  std::string concerned;
  if (const Failure refusal = RefusalToReplace(place, &st, &exists, &concerned))
    return fail(refusal, concerned);
  const int folder = place.FileFolder();
  const std::string& name = place.FileName();
  BackupName backup;
  bool keepBackup = exists && !backupPath.empty();
  if (keepBackup)
    if (const int err = OpenBackupFolder(place, backupPath, backup)) return fail(Errno(err), backupPath);
  // Saving onto the backup's own name (or through a link to it) keeps none.
  keepBackup = keepBackup &&
               !(backup.Name == place.EntryName() && SameFolder(backup.Folder, place.EntryFolder())) &&
               !(backup.Name == name && SameFolder(backup.Folder, folder));
  if (keepBackup)
    if (const Failure refusal = RefusalOfBackup(backup.Folder, backup.Name, backupPath, &concerned))
      return fail(refusal, concerned);
  RemoveStaleTemporaries(folder, name);
  if (keepBackup) RemoveStaleTemporaries(backup.Folder, backup.Name);

  std::string temporary;
  FileDescriptor temporaryLock;
  const FileDescriptor replaced(exists ? OpenReplaced(folder, name, st) : -1);
  if (const int err = WriteTemporaryFile(
          folder, name, static_cast<const unsigned char*>(data), size,
          {NewFileMode(exists ? &st : nullptr), exists ? &st : nullptr, replaced.Get(), nullptr, true},
          temporary, temporaryLock))
    return fail(Errno(err), path);

  // The backup becomes the version about to be replaced before the new file
  // takes its place, so that no moment leaves the backup older than that
  // version: the file itself, under a second name beside the backup, takes
  // the backup's name at once. What the backup's name held keeps a second
  // name until the new file is in place, so that a failure can put it back.
  FormerBackup former;
  if (keepBackup) {
    std::string previous;
    FileDescriptor previousLock;
    bool concernsFile = false;
    // Another user's file is never given a name this user could not remove again.
    struct stat backupFolder;
    const bool mayLink = ::fstat(backup.Folder, &backupFolder) == 0 && MayTakeAway(backupFolder, st.st_uid);
    Failure failure = Errno(InjectedFailure(SaveStep::Backup));
    if (!failure)
      failure = SecondName(folder, name, backup.Folder, backup.Name, largestBackupCopy, true, mayLink,
                           previous, previousLock, &concernsFile);
    if (!failure) failure = KeepFormerBackup(backup.Folder, backup.Name, largestBackupCopy, former);
    if (!failure) failure = Errno(RenameAt(SaveStep::BackupRename, backup.Folder, previous, backup.Name));
    if (failure) {
      ::unlinkat(folder, temporary.c_str(), 0);
      if (!previous.empty()) ::unlinkat(backup.Folder, previous.c_str(), 0);
      if (!former.Second.empty()) ::unlinkat(backup.Folder, former.Second.c_str(), 0);
      return fail(failure, concernsFile ? path : backupPath);
    }
    // Two names of one file (a backup that was the version replaced already)
    // stay both after the rename: the second one goes.
    if (struct stat left; ::fstatat(backup.Folder, previous.c_str(), &left, AT_SYMLINK_NOFOLLOW) == 0)
      ::unlinkat(backup.Folder, previous.c_str(), 0);
    SyncFolder(backup.Folder);
  }
  if (const int err = RenameAt(SaveStep::Rename, folder, temporary, name)) {
    ::unlinkat(folder, temporary.c_str(), 0);
    if (keepBackup) {
      PutBackFormerBackup(backup.Folder, backup.Name, former);
      SyncFolder(backup.Folder);
    }
    return fail(Errno(err), path);
  }
  if (!former.Second.empty()) ::unlinkat(backup.Folder, former.Second.c_str(), 0);
  SyncFolder(folder);
  if (written) *written = StampOfOpenFile(temporaryLock.Get());
  return true;
}

namespace {

bool CanReplace(const FilePlace& place, std::string* reason, std::string* failedPath) {
  const auto refuse = [&](const std::string& why, const std::string& concerned) {
    if (reason) *reason = why;
    if (failedPath) *failedPath = concerned;
    return false;
  };
  if (place.Failure() != 0) return refuse(PlaceFailureReason(place), PlaceFailurePath(place));
  struct stat st;
  bool exists = false;
  std::string concerned;
  if (const Failure refusal = RefusalToReplace(place, &st, &exists, &concerned))
    return refuse(ReasonOf(refusal), concerned);
  std::string probe;
  FileDescriptor fd(MakeHeldTemporary(place.FileFolder(), place.FileName(), probe));
  if (fd.Get() < 0) return refuse(FileErrorReason(errno), place.Path());
  ::unlinkat(place.FileFolder(), probe.c_str(), 0);
  return true;
}

}  // namespace

bool CanReplaceFileAt(const FilePlace& place, std::string* reason, std::string* failedPath) {
  return CanReplace(place, reason, failedPath);
}

bool ReplaceFileSafely(const std::string& path, const void* data, std::size_t size,
                       const std::string& backupPath, std::string* reason, std::string* failedPath,
                       std::size_t largestBackupCopy) {
  return ReplaceFileAt(FilePlace(path), data, size, backupPath, largestBackupCopy, reason, failedPath);
}

bool CanReplaceFile(const std::string& path, std::string* reason, std::string* failedPath) {
  return CanReplace(FilePlace(path), reason, failedPath);
}

std::string PathWithSuffixThatFits(const std::string& pathWithoutSuffix, const std::string& suffix) {
  const std::size_t slash = pathWithoutSuffix.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t limit = NameLengthLimit(FolderOfPath(pathWithoutSuffix));
  const std::string base = pathWithoutSuffix.substr(start);
  if (base.size() + suffix.size() <= limit || suffix.size() >= limit) return pathWithoutSuffix + suffix;
  return pathWithoutSuffix.substr(0, start) + CutUtf8(base, limit - suffix.size()) + suffix;
}

std::string PathThatFitsItsFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  // A leading dot begins the name, not an extension.
  if (dot == std::string::npos || dot <= start) return PathWithSuffixThatFits(path, std::string());
  return PathWithSuffixThatFits(path.substr(0, dot), path.substr(dot));
}

void SetSaveFailureHookForTests(SaveFailureHook hook) { saveFailureHook = hook; }
