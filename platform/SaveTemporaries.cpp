// The temporary files of a safe save (FileReplaceSteps.h): their names,
// which fit their folder, the clean-up of what killed saves left, the new
// file written and flushed beside the file it is to replace, and the second
// name or copy that keeps a version as the backup.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <random>
#include <string_view>
#include <vector>

#include "platform/FileMetadata.h"
#include "platform/FilePlace.h"
#include "platform/FileReplaceSteps.h"

namespace save_steps {

namespace {

SaveFailureHook saveFailureHook = nullptr;

int AskAtMetadata() { return InjectedFailure(SaveStep::Metadata); }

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

}  // namespace

// The generator of the random characters is seeded again in a process
// forked from this one, so that two children never make the same names.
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

namespace {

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

}  // namespace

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

int MakeHeldTemporary(int folder, const std::string& name, std::string& temporary, mode_t mode) {
  for (int attempt = 0; attempt < 64; ++attempt) {
    temporary = NewTemporaryName(folder, name);
    const int fd =
        ::openat(folder, temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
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

int InjectedFailure(SaveStep step, std::size_t bytesWritten) {
  return saveFailureHook ? saveFailureHook(step, bytesWritten) : 0;
}

namespace {

// Whether the file system of fd has less room left for this user than
// bytes: some (FAT through FUSE) refuse a write on a full disk as if the
// rights were missing, which a file open for writing has not lost.
bool LacksRoomFor(int fd, std::size_t bytes) {
  struct statvfs vfs;
  if (::fstatvfs(fd, &vfs) != 0 || vfs.f_frsize == 0) return false;
  const unsigned long long blocks = ::geteuid() == 0 ? vfs.f_bfree : vfs.f_bavail;
  return blocks * vfs.f_frsize < bytes;
}

}  // namespace

int WriteAll(int fd, const unsigned char* data, std::size_t size, SaveStep step, bool injectable) {
  constexpr std::size_t kBlock = 1 << 16;
  std::size_t done = 0;
  const auto refusal = [&](int err) {
    return (err == EPERM || err == EACCES) && LacksRoomFor(fd, size - done) ? ENOSPC : err;
  };
  while (done < size) {
    if (const int injected = injectable ? InjectedFailure(step, done) : 0) return refusal(injected);
    const ssize_t w = ::write(fd, data + done, std::min(kBlock, size - done));
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return refusal(errno);
    if (w == 0) return ENOSPC;
    done += static_cast<std::size_t>(w);
  }
  return 0;
}

Failure ReadToKeep(int fd, const struct stat& st, std::size_t largest, bool noBackup,
                   std::vector<unsigned char>& bytes) {
  if (static_cast<unsigned long long>(st.st_size) > largest)
    return TooLargeToKeep(st.st_size, largest, noBackup);
  // One byte more than it holds shows a file that grew since.
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  const ssize_t n = ReadFully(fd, bytes.data(), bytes.size());
  if (n < 0) return Errno(errno);
  if (static_cast<std::size_t>(n) > largest) return TooLargeToKeep(n, largest, noBackup);
  bytes.resize(static_cast<std::size_t>(n));
  return {};
}

int WriteTemporaryFile(int folder, const std::string& name, const unsigned char* data, std::size_t size,
                       const TemporaryFileMode& mode, std::string& temporary, FileDescriptor& lock,
                       bool* carriesExactly) {
  // A new file is made as any program makes one there (rw-rw-rw- less the
  // umask, or the folder's default access list); one that is to carry
  // another's access is made for this user alone, and opened to others only
  // once it has that file's owner and group, or narrowed from private.
  FileDescriptor fd(MakeHeldTemporary(folder, name, temporary, mode.Replaced ? 0600 : 0666));
  if (fd.Get() < 0) {
    temporary.clear();
    return errno;
  }
  const auto drop = [&](int err) {
    ::unlinkat(folder, temporary.c_str(), 0);
    temporary.clear();
    lock.Reset(-1);
    return err;
  };
  const bool ownedAlike = !mode.Replaced || CarryOwnerAndGroup(fd.Get(), *mode.Replaced, AskAtMetadata);
  if (carriesExactly) *carriesExactly = ownedAlike;
  // A new version that cannot be the file's owner's and of its group cannot
  // take its place: not a byte of it is written.
  if (!ownedAlike && !mode.Copy) return drop(0);
  int err = WriteAll(fd.Get(), data, size, SaveStep::Write, mode.Injectable);
  bool exact = true;
  if (err == 0 && mode.Replaced) {
    CarryAttributes(fd.Get(), mode.Source, ownedAlike, AskAtMetadata);
    if (ownedAlike) CarryPermissions(fd.Get(), *mode.Replaced, AskAtMetadata);
    exact = ownedAlike && CarriesExactly(fd.Get(), *mode.Replaced, mode.Source);
    if (!exact && mode.Copy) NarrowToReplaced(fd.Get(), *mode.Replaced, mode.Source);
  }
  if (carriesExactly) *carriesExactly = exact;
  if (err == 0 && !exact && !mode.Copy) return drop(0);
  if (err == 0 && mode.Modified) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, *mode.Modified};
    // A file system that keeps no such time keeps the time of the copy.
    if (::futimens(fd.Get(), times) != 0 && !IsMetadataRefusal(errno)) err = errno;
  }
  if (err == 0 && mode.Injectable) err = InjectedFailure(SaveStep::Sync);
  if (err == 0 && mode.Copy) err = InjectedFailure(SaveStep::BackupSync);
  if (err == 0 && ::fsync(fd.Get()) != 0) err = errno;
  struct stat written;
  if (err == 0 && ::fstat(fd.Get(), &written) != 0) err = errno;
  if (err == 0 && static_cast<unsigned long long>(written.st_size) != size) err = EIO;
  // The lock stays with a second descriptor while this one is closed.
  if (err == 0) lock.Reset(::fcntl(fd.Get(), F_DUPFD_CLOEXEC, 0));
  if (err == 0 && lock.Get() < 0) err = errno;
  if (err == 0 && !fd.Close()) err = errno;
  return err != 0 ? drop(err) : 0;
}

namespace {

// Whether a second name failed only because the folders cannot share a
// file: two file systems (or two mounts of one), or one without hard links.
bool NoSharedName(int err) {
  return err == EXDEV || err == EPERM || err == EOPNOTSUPP || err == EMLINK || err == ENOSYS;
}

// A copy of the regular file name in from (its bytes, what it carries
// besides them as far as CarryMetadata gives it, narrowed where that is
// not all, and its time of last modification) in a new temporary file for
// besideName in to, flushed and held. A file larger than largest is refused with its size
// before any byte of it is read. *concernsSource tells whether it was the
// file copied that failed.
Failure CopyBeside(int from, const std::string& name, int to, const std::string& besideName,
                   std::size_t largest, std::string& copy, FileDescriptor& lock, bool* concernsSource) {
  *concernsSource = true;
  FileDescriptor fd(::openat(from, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st;
  if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0) return Errno(errno);
  if (!S_ISREG(st.st_mode)) return Errno(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  std::vector<unsigned char> bytes;
  if (const Failure failure = ReadToKeep(fd.Get(), st, largest, false, bytes)) return failure;
  *concernsSource = false;
  return Errno(WriteTemporaryFile(to, besideName, bytes.data(), bytes.size(),
                                  {&st, fd.Get(), &st.st_mtim, false, true}, copy, lock));
}

}  // namespace

// The second name is the same file (a hard link: nothing is opened but a
// regular file, to be locked), or, where the folders cannot share a file or
// mayLink is false (a name this user could not remove again), a copy. With
// regularOnly anything else found there is refused (EINVAL); without, it is
// kept as a name. The lock is taken where it can be (another save may hold
// the same file).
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

FileStamp StampOfOpenFile(int fd) {
  FileStamp stamp;
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0) return stamp;
  stamp = {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
  return stamp;
}

}  // namespace save_steps

using save_steps::CutUtf8;
using save_steps::NameLengthLimit;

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

void SetSaveFailureHookForTests(SaveFailureHook hook) { save_steps::saveFailureHook = hook; }
