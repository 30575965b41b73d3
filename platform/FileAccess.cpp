#include "platform/FileAccess.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string_view>
#include <utility>

#include "platform/FileErrorReason.h"

namespace {

bool Fail(std::string* error, const char* what, const std::string& path, int err) {
  if (err == 0) err = EIO;  // a stdio failure that left errno alone
  if (error) *error = std::string(what) + " \"" + path + "\": " + std::strerror(err);
  return false;
}

SaveFailureHook saveFailureHook = nullptr;

int InjectedFailure(SaveStep step, std::size_t bytesWritten = 0) {
  return saveFailureHook ? saveFailureHook(step, bytesWritten) : 0;
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Takes fd in place of the descriptor held, which is closed.
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes now and reports whether the close succeeded.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Reads up to n bytes, fewer only at the end of the file. -1 on an error.
ssize_t ReadFully(int fd, unsigned char* to, std::size_t n) {
  std::size_t done = 0;
  while (done < n) {
    const ssize_t r = ::read(fd, to + done, n - done);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return -1;
    if (r == 0) break;
    done += static_cast<std::size_t>(r);
  }
  return static_cast<ssize_t>(done);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Sets *next to where the symbolic link at path points (a relative target
// taken from the link's folder); false when path is no link.
bool NextOnTheWay(const std::string& path, std::string* next) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return false;
  std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
  const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
  if (n < 0) return false;
  target.resize(static_cast<std::size_t>(n));
  if (target.starts_with('/'))
    *next = std::move(target);
  else
    *next = FolderOf(path).append("/").append(target);
  return true;
}

// The most links followed one after the other (the system's own limit).
constexpr int kMaxLinksFollowed = 40;

// The file a path names after following symbolic links (a link to a file
// that does not exist yet gives that file's path).
std::string FollowLinks(const std::string& path) {
  std::string current = path;
  std::string next;
  for (int hops = 0; hops < kMaxLinksFollowed && NextOnTheWay(current, &next); ++hops)
    current = std::move(next);
  return current;
}

// path made absolute from the working folder, its folder resolved by the
// system (links followed, "." and ".." as the system takes them), its name
// kept as it is.
std::string AbsoluteEntry(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path absolute = fs::absolute(fs::path(path), error);
  if (error) return path;
  const fs::path name = absolute.filename();
  // A name that is no file's ("sub/..", "sub/"): the whole path resolved.
  if (name.empty() || name == "." || name == "..") {
    const fs::path whole = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal().string() : whole.string();
  }
  fs::path folder = fs::weakly_canonical(absolute.parent_path(), error);
  if (error) folder = absolute.parent_path().lexically_normal();
  return (folder / name).string();
}

// path's name in its folder, the folder looked at now (a name that is no
// file's, "sub/..", "sub/", has no folder of its own).
NameInFolder NameInFolderOf(const std::string& path) {
  NameInFolder name;
  name.Entry = AbsoluteEntry(path);
  const std::size_t slash = path.rfind('/');
  name.Name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.Name.empty() || name.Name == "." || name.Name == "..") return name;
  struct stat st;
  if (::stat(FolderOf(path).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return name;
  name.FolderFound = true;
  name.FolderDevice = st.st_dev;
  name.FolderInode = st.st_ino;
  return name;
}

// The longest file name the folder takes (NAME_MAX where the system does not say).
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
// The characters that mkstemp puts in place of the X's.
constexpr std::size_t kTemporaryRandomChars = 6;

// A mkstemp template beside finalPath: "." + its name + ".saving-XXXXXX".
// A long name is shortened (never inside a UTF-8 character) so that the
// temporary name is no longer than the folder allows: any name that the file
// system takes can be saved.
std::string TemporaryPathBeside(const std::string& finalPath) {
  const std::string folder = FolderOf(finalPath);
  const std::size_t slash = finalPath.rfind('/');
  const std::string name = slash == std::string::npos ? finalPath : finalPath.substr(slash + 1);
  const std::size_t limit = NameLengthLimit(folder);
  const std::size_t room = limit > kTemporarySuffix.size() + 1 ? limit - kTemporarySuffix.size() - 1 : 0;
  return folder + "/." + CutUtf8(name, room) + std::string(kTemporarySuffix);
}

bool SameInode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporary file at path unless a save holds it: it is opened
// (never through a link), locked without waiting, and removed only while
// the lock is held and the name still names the file locked.
void RemoveUnlessHeld(const std::string& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened, named;
  if (fd.Get() < 0 || ::fstat(fd.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return;
  if (::lstat(path.c_str(), &named) == 0 && SameInode(opened, named)) ::unlink(path.c_str());
}

// Removes the temporary files of saves of finalPath that no save holds any
// longer (see ReplaceFileSafely).
void RemoveStaleTemporaries(const std::string& finalPath) {
  const std::string folder = FolderOf(finalPath);
  const std::string pattern = TemporaryPathBeside(finalPath).substr(folder.size() + 1);
  const std::string_view prefix = std::string_view(pattern).substr(0, pattern.size() - kTemporaryRandomChars);
  std::vector<std::string> stale;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const struct dirent* entry = ::readdir(dir)) {
      const std::string_view name(entry->d_name);
      if (name.size() != pattern.size() || !name.starts_with(prefix)) continue;
      const std::string_view random = name.substr(prefix.size());
      if (std::all_of(random.begin(), random.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
          }))
        stale.emplace_back(name);
    }
    ::closedir(dir);
  }
  for (const std::string& name : stale) RemoveUnlessHeld(std::string(folder).append("/").append(name));
}

// Makes a new temporary file beside finalPath and locks it (see
// ReplaceFileSafely). Returns its descriptor, or -1 with errno set.
int MakeHeldTemporary(const std::string& finalPath, std::string& temporary) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary = TemporaryPathBeside(finalPath);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return -1;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    // Without locks on this file system no save removes a temporary either.
    if (!locked && errno != EWOULDBLOCK) return fd;
    struct stat opened, named;
    if (locked && ::fstat(fd, &opened) == 0 && ::lstat(temporary.c_str(), &named) == 0 &&
        SameInode(opened, named))
      return fd;
    // Another save's clean-up took it in the moment before the lock.
    ::close(fd);
  }
  errno = EAGAIN;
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

// How a temporary file is written: its permissions, the time of last
// modification it keeps (null: now), and whether the failure hook is asked
// at its write and its flush (the file that a save puts in place).
struct TemporaryFileMode {
  mode_t Permissions = 0;
  const struct timespec* Modified = nullptr;
  bool Injectable = false;
};

// Writes bytes to a new temporary file beside finalPath, flushed to the disk
// and checked to hold size bytes; lock keeps the file's lock until the
// caller is done with it. Returns 0 and the temporary file's path, or the
// errno of the failure (the temporary file is then gone).
int WriteTemporaryFile(const std::string& finalPath, const unsigned char* data, std::size_t size,
                       const TemporaryFileMode& mode, std::string& temporary, FileDescriptor& lock) {
  FileDescriptor fd(MakeHeldTemporary(finalPath, temporary));
  if (fd.Get() < 0) {
    temporary.clear();
    return errno;
  }
  int err = WriteAll(fd.Get(), data, size, mode.Injectable);
  if (err == 0 && ::fchmod(fd.Get(), mode.Permissions) != 0) err = errno;
  if (err == 0 && mode.Modified) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, *mode.Modified};
    if (::futimens(fd.Get(), times) != 0) err = errno;
  }
  if (err == 0 && mode.Injectable) err = InjectedFailure(SaveStep::Sync);
  if (err == 0 && ::fsync(fd.Get()) != 0) err = errno;
  struct stat written;
  if (err == 0 && ::fstat(fd.Get(), &written) != 0) err = errno;
  if (err == 0 && static_cast<unsigned long long>(written.st_size) != size) err = EIO;
  // The lock stays with a second descriptor while this one is closed.
  if (err == 0) lock.Reset(::dup(fd.Get()));
  if (err == 0 && lock.Get() < 0) err = errno;
  if (err == 0 && !fd.Close()) err = errno;
  if (err != 0) {
    ::unlink(temporary.c_str());
    temporary.clear();
    lock.Reset(-1);
  }
  return err;
}

// A copy of the file at path (its bytes, permissions and time of last
// modification) in a new temporary file beside copyBeside, flushed to the
// disk and held. 0 or the errno of the failure; *readFailed, when given,
// tells whether it was the file at path that could not be read.
int CopyToTemporary(const std::string& path, const std::string& copyBeside, std::string& copy,
                    FileDescriptor& lock, bool* readFailed) {
  struct stat st;
  std::vector<unsigned char> bytes;
  errno = 0;
  const bool read = ::stat(path.c_str(), &st) == 0 && ReadWholeFile(path, bytes, nullptr);
  if (readFailed) *readFailed = !read;
  if (!read) return errno ? errno : EIO;
  return WriteTemporaryFile(copyBeside, bytes.data(), bytes.size(), {st.st_mode & 07777, &st.st_mtim, false},
                            copy, lock);
}

// name with its last count characters made random, in the characters that
// mkstemp uses.
void MakeRandomEnding(std::string& name, std::size_t count) {
  static constexpr char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kCharacters - 2);
  for (std::size_t i = name.size() - count; i < name.size(); ++i) name[i] = kCharacters[pick(generator)];
}

// A second name for the existing file at path, named and held like a
// temporary file of path's saves, so that the file can be put back under its
// name: a hard link, or a copy where the file system has none. The lock is
// taken where it can be (another save may hold the same file). 0 or the
// errno of the failure.
int KeepSecondName(const std::string& path, std::string& second, FileDescriptor& lock) {
  struct stat st;
  const bool regular = ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  for (int attempt = 0; regular && attempt < 16; ++attempt) {
    second = TemporaryPathBeside(path);
    MakeRandomEnding(second, kTemporaryRandomChars);
    if (::link(path.c_str(), second.c_str()) != 0) {
      if (errno == EEXIST) continue;
      break;
    }
    lock.Reset(::open(second.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // A file this process may not read is kept by its name alone.
    if (lock.Get() < 0 && errno != ENOENT) return 0;
    if (lock.Get() >= 0) (void)::flock(lock.Get(), LOCK_EX | LOCK_NB);
    struct stat opened, named;
    if (lock.Get() >= 0 && ::fstat(lock.Get(), &opened) == 0 && ::lstat(second.c_str(), &named) == 0 &&
        SameInode(opened, named))
      return 0;
    // Another save's clean-up took it in the moment before the lock.
    lock.Reset(-1);
  }
  // A copy beside it, also of what a link at path points to.
  return CopyToTemporary(path, path, second, lock, nullptr);
}

void SyncFolder(const std::string& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

int Rename(SaveStep step, const std::string& from, const std::string& to) {
  if (const int injected = InjectedFailure(step)) return injected;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool Refuse(std::string* reason, int err) {
  if (reason) *reason = FileErrorReason(err);
  return false;
}

// The same, naming the file the failure concerns.
bool Refuse(std::string* reason, std::string* failedPath, int err, const std::string& concerned) {
  if (failedPath) *failedPath = concerned;
  return Refuse(reason, err);
}

// What ReplaceFileSafely refuses before it writes anything, for the file
// target (links followed): 0 or the errno of the refusal. *st and *exists
// tell what is there.
int RefusalToReplace(const std::string& target, struct stat* st, bool* exists) {
  *exists = ::stat(target.c_str(), st) == 0;
  if (!*exists && errno != ENOENT) return errno;
  if (*exists && S_ISDIR(st->st_mode)) return EISDIR;
  if (*exists && !S_ISREG(st->st_mode)) return EINVAL;
  // Read-only for everyone (also for a superuser, whom access() would let
  // through), for this user, or on a read-only file system.
  if (*exists && (st->st_mode & 0222) == 0) return EACCES;
  if (*exists && ::access(target.c_str(), W_OK) != 0) return errno;
  return 0;
}

// What keeps a backup from taking the place of what is at backupPath: a
// folder, or anything else that is neither a file nor a link. 0 when there
// is nothing there, a file or a link.
int RefusalOfBackup(const std::string& backupPath) {
  struct stat st;
  if (::lstat(backupPath.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return EINVAL;
  return 0;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& out, std::string* error) {
  out.clear();
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return Fail(error, "Cannot open", path, errno);

  unsigned char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
  if (std::ferror(f)) {
    const int err = errno;
    std::fclose(f);
    out.clear();
    return Fail(error, "Cannot read", path, err);
  }
  std::fclose(f);
  return true;
}

bool ReadBoundedFile(
    const std::string& path, std::size_t maxBytes, std::size_t prefixBytes,
    const std::function<bool(std::span<const unsigned char>, const std::string&)>& acceptPrefix,
    std::vector<unsigned char>& out, std::string* error, BoundedReadRefusal* refusal) {
  out.clear();
  auto refuse = [&](BoundedReadRefusal why, const char* what, int err) {
    if (refusal) *refusal = why;
    return Fail(error, what, path, err);
  };
  if (refusal) *refusal = BoundedReadRefusal::None;
  // Non-blocking, so that opening a FIFO without a writer does not wait.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) return refuse(BoundedReadRefusal::CannotOpen, "Cannot open", errno);
  struct stat st;
  if (::fstat(fd.Get(), &st) != 0) return refuse(BoundedReadRefusal::CannotOpen, "Cannot open", errno);
  if (!S_ISREG(st.st_mode))
    return refuse(BoundedReadRefusal::NotRegularFile, "Not a regular file",
                  S_ISDIR(st.st_mode) ? EISDIR : EINVAL);

  // The first bytes tell what the file is meant to be, also when it is too
  // large to be read.
  std::vector<unsigned char> bytes(std::min(prefixBytes, maxBytes));
  const ssize_t head = ReadFully(fd.Get(), bytes.data(), bytes.size());
  if (head < 0) return refuse(BoundedReadRefusal::ReadError, "Cannot read", errno);
  bytes.resize(static_cast<std::size_t>(head));
  if (acceptPrefix && !acceptPrefix(bytes, path))
    return refuse(BoundedReadRefusal::UnknownPrefix, "Not a known file", EINVAL);
  if (static_cast<unsigned long long>(st.st_size) > maxBytes)
    return refuse(BoundedReadRefusal::TooLarge, "Too large", EFBIG);

  // The rest, to the end of the file but never beyond maxBytes (the file may
  // have grown since fstat).
  const std::size_t expected = std::min<std::size_t>(static_cast<std::size_t>(st.st_size), maxBytes);
  bytes.resize(std::max(expected, bytes.size()) + 1);
  std::size_t have = static_cast<std::size_t>(head);
  for (;;) {
    const ssize_t n = ReadFully(fd.Get(), bytes.data() + have, bytes.size() - have);
    if (n < 0) return refuse(BoundedReadRefusal::ReadError, "Cannot read", errno);
    have += static_cast<std::size_t>(n);
    if (have > maxBytes) return refuse(BoundedReadRefusal::TooLarge, "Too large", EFBIG);
    if (have < bytes.size()) break;
    bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
  }
  bytes.resize(have);
  out = std::move(bytes);
  return true;
}

bool ReplaceFileSafely(const std::string& path, const void* data, std::size_t size,
                       const std::string& backupPath, std::string* reason, std::string* failedPath) {
  const std::string target = FollowLinks(path);
  struct stat st;
  bool exists = false;
  if (const int refusal = RefusalToReplace(target, &st, &exists))
    return Refuse(reason, failedPath, refusal, path);
  const bool keepBackup = exists && !backupPath.empty() && FollowLinks(backupPath) != target;
  if (keepBackup)
    if (const int refusal = RefusalOfBackup(backupPath))
      return Refuse(reason, failedPath, refusal, backupPath);
  RemoveStaleTemporaries(target);
  if (keepBackup) RemoveStaleTemporaries(backupPath);

  std::string temporary;
  FileDescriptor temporaryLock(-1);
  int err =
      WriteTemporaryFile(target, static_cast<const unsigned char*>(data), size,
                         {NewFileMode(exists ? &st : nullptr), nullptr, true}, temporary, temporaryLock);
  if (err != 0) return Refuse(reason, failedPath, err, path);

  // The backup becomes the version about to be replaced before the new file
  // takes its place, so that no moment leaves the backup older than that
  // version: a copy of it, made beside the backup, replaces the backup at
  // once. The backup it replaces keeps a second name until the new file is
  // in place, so that a failure can put it back.
  std::string older;
  FileDescriptor olderLock(-1);
  if (keepBackup) {
    std::string previous;
    FileDescriptor previousLock(-1);
    bool readFailed = false;
    err = InjectedFailure(SaveStep::Backup);
    if (err == 0) err = CopyToTemporary(target, backupPath, previous, previousLock, &readFailed);
    if (err == 0 && FileExists(backupPath)) err = KeepSecondName(backupPath, older, olderLock);
    if (err == 0) err = Rename(SaveStep::BackupRename, previous, backupPath);
    if (err != 0) {
      ::unlink(temporary.c_str());
      if (!previous.empty()) ::unlink(previous.c_str());
      if (!older.empty()) ::unlink(older.c_str());
      return Refuse(reason, failedPath, err, readFailed ? path : backupPath);
    }
    SyncFolder(FolderOf(backupPath));
  }
  err = Rename(SaveStep::Rename, temporary, target);
  if (err != 0) {
    ::unlink(temporary.c_str());
    if (keepBackup) {
      // The backup as it was: the one that was there, or none.
      if (older.empty())
        ::unlink(backupPath.c_str());
      else if (::rename(older.c_str(), backupPath.c_str()) != 0)
        ::unlink(older.c_str());
      SyncFolder(FolderOf(backupPath));
    }
    return Refuse(reason, failedPath, err, path);
  }
  if (!older.empty()) ::unlink(older.c_str());
  SyncFolder(FolderOf(target));
  return true;
}

bool CanReplaceFile(const std::string& path, std::string* reason) {
  const std::string target = FollowLinks(path);
  struct stat st;
  bool exists = false;
  if (const int refusal = RefusalToReplace(target, &st, &exists)) return Refuse(reason, refusal);
  std::string probe = TemporaryPathBeside(target);
  FileDescriptor fd(::mkstemp(probe.data()));
  if (fd.Get() < 0) return Refuse(reason, errno);
  ::unlink(probe.c_str());
  return true;
}

FileStamp StampOfFile(const std::string& path) {
  FileStamp stamp;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return stamp;
  stamp.Exists = true;
  stamp.Device = st.st_dev;
  stamp.Inode = st.st_ino;
  stamp.Size = st.st_size;
  stamp.ModifiedSeconds = st.st_mtim.tv_sec;
  stamp.ModifiedNanoseconds = st.st_mtim.tv_nsec;
  return stamp;
}

bool IsSameFile(const FileStamp& a, const FileStamp& b) {
  return a.Exists && b.Exists && a.Device == b.Device && a.Inode == b.Inode;
}

bool IsSameName(const NameInFolder& a, const NameInFolder& b) {
  if (a.Entry == b.Entry) return true;
  return a.FolderFound && b.FolderFound && a.FolderDevice == b.FolderDevice &&
         a.FolderInode == b.FolderInode && a.Name == b.Name;
}

ResolvedPath ResolvePath(const std::string& path) {
  ResolvedPath resolved;
  std::string current = path;
  std::string next;
  resolved.Way.push_back(NameInFolderOf(current));
  for (int hops = 0; hops < kMaxLinksFollowed && NextOnTheWay(current, &next); ++hops) {
    current = std::move(next);
    resolved.Way.push_back(NameInFolderOf(current));
  }
  resolved.Entry = resolved.Way.front().Entry;
  resolved.File = resolved.Way.back().Entry;
  resolved.Stamp = StampOfFile(path);
  return resolved;
}

std::string PathWithSuffixThatFits(const std::string& pathWithoutSuffix, const std::string& suffix) {
  const std::size_t slash = pathWithoutSuffix.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t limit = NameLengthLimit(FolderOf(pathWithoutSuffix));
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

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

void SetSaveFailureHookForTests(SaveFailureHook hook) { saveFailureHook = hook; }
