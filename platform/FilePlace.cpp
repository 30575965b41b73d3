#include "platform/FilePlace.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileDescriptor.h"
#include "platform/FileErrorReason.h"

namespace {

// The most links followed one after the other (the system's own limit).
constexpr int kMaxLinksFollowed = 40;

bool IsFileName(const std::string& name) { return !name.empty() && name != "." && name != ".."; }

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

// path made absolute from the working folder, "." and empty parts taken
// out; ".." and links stay as written.
std::string AbsoluteSpelling(const std::string& path) {
  std::string whole = path;
  if (!path.starts_with('/')) {
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    if (!error) whole = here.string() + "/" + path;
  }
  std::string spelling;
  std::size_t at = 0;
  while (at <= whole.size()) {
    std::size_t end = whole.find('/', at);
    if (end == std::string::npos) end = whole.size();
    const std::string_view part(whole.data() + at, end - at);
    if (!part.empty() && part != ".") spelling.append("/").append(part);
    at = end + 1;
  }
  return spelling.empty() ? "/" : spelling;
}

// The name of path, spelt and known by its folder (held at folder, -1 where
// it could not be opened).
NameInFolder NameAt(const std::string& path, int folder) {
  NameInFolder name;
  name.Entry = AbsoluteEntry(path);
  name.Spelling = AbsoluteSpelling(path);
  name.Name = NameOfPath(path);
  struct stat st;
  if (folder < 0 || !IsFileName(name.Name) || ::fstat(folder, &st) != 0) return name;
  name.FolderFound = true;
  name.FolderDevice = st.st_dev;
  name.FolderInode = st.st_ino;
  return name;
}

// Whether a link with status link in folder is one the system would not
// follow for this user where its rule for shared folders is on
// (fs.protected_symlinks): a link in a folder that everyone may write to and
// that keeps each name to its owner (sticky), owned by neither this user nor
// the folder's owner. Root is no exception.
bool IsForeignLink(int folder, const struct stat& link) {
  struct stat st;
  if (::fstat(folder, &st) != 0) return false;
  const mode_t shared = S_ISVTX | S_IWOTH;
  if ((st.st_mode & shared) != shared) return false;
  return link.st_uid != ::geteuid() && link.st_uid != st.st_uid;
}

// Where the link name in folder points, or nothing (errno set).
bool ReadLinkAt(int folder, const std::string& name, std::string& target) {
  struct stat st;
  if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  target.assign(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
  const ssize_t n = ::readlinkat(folder, name.c_str(), target.data(), target.size());
  if (n < 0) return false;
  target.resize(static_cast<std::size_t>(n));
  return true;
}

// Whether a folder held lies on the system's process file system (/proc).
bool IsOnProc(int folder) {
  struct statfs fs {};
  return ::fstatfs(folder, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

// The absolute path of a folder held (as the system names it), or nothing.
std::string PathOfFolder(int folder) {
  std::string path(4096, '\0');
  const std::string link = "/proc/self/fd/" + std::to_string(folder);
  const ssize_t n = ::readlink(link.c_str(), path.data(), path.size());
  path.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return path;
}

// The parts of a path, last first (to be taken from the back).
void PushParts(const std::string& path, std::vector<std::string>& parts) {
  std::size_t end = path.size();
  while (end > 0) {
    const std::size_t slash = path.rfind('/', end - 1);
    const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
    if (end > begin) parts.emplace_back(path, begin, end - begin);
    if (slash == std::string::npos) break;
    end = slash;
  }
}

// A folder held for the walk: path (relative to at, or absolute) opened as
// the system opens it, one name at a time, ".." as the parent of the folder
// reached, but every link among its names read and followed here, so that a
// link that IsForeignLink is not followed: -1 then, errno EACCES, and
// foreign holds the link's path. -1 with errno set on any other failure.
int OpenFolder(int at, const std::string& path, std::string& foreign) {
  constexpr int kFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  FileDescriptor folder(::openat(at, path.starts_with('/') ? "/" : ".", kFlags));
  std::vector<std::string> parts;
  PushParts(path, parts);
  int links = 0;
  while (folder.Get() >= 0 && !parts.empty()) {
    const std::string part = std::move(parts.back());
    parts.pop_back();
    if (part == ".") continue;
    struct stat st {};
    if (part != ".." && ::fstatat(folder.Get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return -1;
    const bool link = part != ".." && S_ISLNK(st.st_mode);
    if (link) {
      if (IsForeignLink(folder.Get(), st)) {
        const std::string in = PathOfFolder(folder.Get());
        foreign = (in == "/" ? "" : in) + "/" + part;
        errno = EACCES;
        return -1;
      }
      // The system's own links (/proc/<pid>/root, /proc/self/fd/<n>) lead
      // where no text can: the system follows them.
      if (IsOnProc(folder.Get())) {
        const int next = ::openat(folder.Get(), part.c_str(), kFlags);
        if (next < 0) return -1;
        folder.Reset(next);
        continue;
      }
      if (++links > kMaxLinksFollowed) {
        errno = ELOOP;
        return -1;
      }
      std::string target;
      if (!ReadLinkAt(folder.Get(), part, target)) return -1;
      PushParts(target, parts);
      if (target.starts_with('/')) folder.Reset(::openat(AT_FDCWD, "/", kFlags));
      continue;
    }
    const int next = ::openat(folder.Get(), part.c_str(), kFlags | O_NOFOLLOW);
    if (next < 0) return -1;
    folder.Reset(next);
  }
  return folder.Release();
}

}  // namespace

std::string FolderOfPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOfPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

FilePlace::FilePlace(std::string path) : path_(std::move(path)) { Walk(); }

FilePlace::FilePlace(FilePlace&& other) noexcept
    : path_(std::move(other.path_)),
      resolved_(std::move(other.resolved_)),
      entryFolder_(std::exchange(other.entryFolder_, -1)),
      fileFolder_(std::exchange(other.fileFolder_, -1)),
      failure_(other.failure_),
      foreignLink_(std::move(other.foreignLink_)) {}

FilePlace& FilePlace::operator=(FilePlace&& other) noexcept {
  if (this == &other) return *this;
  if (entryFolder_ >= 0) ::close(entryFolder_);
  if (fileFolder_ >= 0) ::close(fileFolder_);
  path_ = std::move(other.path_);
  resolved_ = std::move(other.resolved_);
  entryFolder_ = std::exchange(other.entryFolder_, -1);
  fileFolder_ = std::exchange(other.fileFolder_, -1);
  failure_ = other.failure_;
  foreignLink_ = std::move(other.foreignLink_);
  return *this;
}

FilePlace::~FilePlace() {
  if (entryFolder_ >= 0) ::close(entryFolder_);
  if (fileFolder_ >= 0) ::close(fileFolder_);
}

void FilePlace::Walk() {
  std::string current = path_;
  FileDescriptor folder(OpenFolder(AT_FDCWD, FolderOfPath(current), foreignLink_));
  int opened = folder.Get() < 0 ? errno : 0;
  for (int hops = 0;; ++hops) {
    resolved_.Way.push_back(NameAt(current, folder.Get()));
    const std::string& name = resolved_.Way.back().Name;
    if (hops == 0 && folder.Get() >= 0) entryFolder_ = ::fcntl(folder.Get(), F_DUPFD_CLOEXEC, 0);
    if (folder.Get() < 0) {
      failure_ = opened;
      break;
    }
    struct stat st;
    const bool there =
        ::fstatat(folder.Get(), name.empty() ? "." : name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    const int lookedAt = there ? 0 : errno;
    if (there && !S_ISLNK(st.st_mode)) resolved_.Stamp = StampOfStatus(st);
    if (!IsFileName(name)) {
      failure_ = EISDIR;
      break;
    }
    // A name that is not there is the file to be made.
    if (lookedAt != ENOENT) failure_ = lookedAt;
    if (!there || !S_ISLNK(st.st_mode)) break;
    if (IsForeignLink(folder.Get(), st)) {
      failure_ = EACCES;
      foreignLink_ = resolved_.Way.back().Entry;
      break;
    }
    std::string target;
    if (hops == kMaxLinksFollowed || !ReadLinkAt(folder.Get(), name, target)) {
      failure_ = hops == kMaxLinksFollowed ? ELOOP : errno;
      break;
    }
    const std::string next =
        target.starts_with('/') ? target : FolderOfPath(current).append("/").append(target);
    // The target's folder found from the link's own folder, as the system finds it.
    const int nextFolder = OpenFolder(folder.Get(), FolderOfPath(target), foreignLink_);
    opened = nextFolder < 0 ? errno : 0;
    folder.Reset(nextFolder);
    current = next;
  }
  if (folder.Get() >= 0) fileFolder_ = folder.Release();
  resolved_.Entry = resolved_.Way.front().Entry;
  resolved_.File = resolved_.Way.back().Entry;
}

std::string PlaceFailureReason(const FilePlace& place) {
  if (!place.ForeignLink().empty())
    return "誰でも書き込めるフォルダにある、他のユーザーのシンボリックリンクです（安全のため、たどりません）"
           "。";
  return FileErrorReason(place.Failure());
}

std::string PlaceFailurePath(const FilePlace& place) {
  return place.ForeignLink().empty() ? place.Path() : place.ForeignLink();
}

ReadRefusal RefusalOfRead(const FilePlace& place, BoundedReadRefusal refusal, int error,
                          unsigned long long size, unsigned long long largest) {
  // Something at the name that is no file: named as what it is.
  struct stat st;
  if (refusal != BoundedReadRefusal::None && refusal != BoundedReadRefusal::UnknownPrefix &&
      place.FileFolder() >= 0 &&
      ::fstatat(place.FileFolder(), place.FileName().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISSOCK(st.st_mode)))
    return {SpecialFileReason(st.st_mode & S_IFMT), place.Path()};
  switch (refusal) {
    case BoundedReadRefusal::None:
    case BoundedReadRefusal::NotRegularFile:
    case BoundedReadRefusal::UnknownPrefix:
      return {};
    case BoundedReadRefusal::TooLarge:
      return {FileTooLargeReason(size, largest), place.Path()};
    case BoundedReadRefusal::CannotOpen:
    case BoundedReadRefusal::ReadError:
      break;
  }
  if (!place.ForeignLink().empty()) return {PlaceFailureReason(place), PlaceFailurePath(place)};
  // A name that is a folder's: no file, so none of the kind.
  if (error == EISDIR || error == ENXIO || error == ENODEV) return {};
  if (error == EACCES || error == EPERM) return {NotReadableReason(), place.Path()};
  return {FileErrorReason(error), place.Path()};
}

ResolvedPath ResolvePath(const std::string& path) { return FilePlace(path).Resolved(); }

bool ReadBoundedFileAt(
    const FilePlace& place, std::size_t maxBytes, std::size_t prefixBytes,
    const std::function<bool(std::span<const unsigned char>, const std::string&)>& acceptPrefix,
    std::vector<unsigned char>& out, BoundedReadRefusal* refusal, FileStamp* read,
    std::size_t kindShownUpTo) {
  out.clear();
  const auto refuse = [&](BoundedReadRefusal why, int err) {
    if (refusal) *refusal = why;
    errno = err;
    return false;
  };
  if (refusal) *refusal = BoundedReadRefusal::None;
  if (place.Failure() != 0) return refuse(BoundedReadRefusal::CannotOpen, place.Failure());
  // Never through a link at the name (the walk followed those), and
  // non-blocking, so that opening a FIFO without a writer does not wait.
  FileDescriptor fd(::openat(place.FileFolder(), place.FileName().c_str(),
                             O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) return refuse(BoundedReadRefusal::CannotOpen, errno);
  struct stat st;
  if (::fstat(fd.Get(), &st) != 0) return refuse(BoundedReadRefusal::CannotOpen, errno);
  if (!S_ISREG(st.st_mode))
    return refuse(BoundedReadRefusal::NotRegularFile, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  if (read) *read = StampOfStatus(st);
  // A file larger than any of a kind that is read: not a byte of it is read.
  const auto size = static_cast<unsigned long long>(st.st_size);
  if (size > maxBytes && size > kindShownUpTo) return refuse(BoundedReadRefusal::TooLarge, EFBIG);

  // The first bytes tell what the file is meant to be.
  std::vector<unsigned char> bytes(std::min(prefixBytes, std::max(maxBytes, kindShownUpTo)));
  const ssize_t head = ReadFully(fd.Get(), bytes.data(), bytes.size());
  if (head < 0) return refuse(BoundedReadRefusal::ReadError, errno);
  bytes.resize(static_cast<std::size_t>(head));
  if (acceptPrefix && !acceptPrefix(bytes, place.Path()))
    return refuse(BoundedReadRefusal::UnknownPrefix, EINVAL);
  if (size > maxBytes) return refuse(BoundedReadRefusal::TooLarge, EFBIG);

  // The rest, to the end of the file but never beyond maxBytes (the file may
  // have grown since fstat).
  const std::size_t expected = std::min<std::size_t>(static_cast<std::size_t>(st.st_size), maxBytes);
  bytes.resize(std::max(expected, bytes.size()) + 1);
  std::size_t have = static_cast<std::size_t>(head);
  for (;;) {
    const ssize_t n = ReadFully(fd.Get(), bytes.data() + have, bytes.size() - have);
    if (n < 0) return refuse(BoundedReadRefusal::ReadError, errno);
    have += static_cast<std::size_t>(n);
    if (have > maxBytes) return refuse(BoundedReadRefusal::TooLarge, EFBIG);
    if (have < bytes.size()) break;
    bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
  }
  bytes.resize(have);
  out = std::move(bytes);
  return true;
}

std::vector<std::string> OtherNamesInFolder(const FilePlace& place, std::size_t most) {
  std::vector<std::string> names;
  struct stat file;
  if (place.FileFolder() < 0 ||
      ::fstatat(place.FileFolder(), place.FileName().c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(file.st_mode) || file.st_nlink < 2)
    return names;
  FileDescriptor listed(::openat(place.FileFolder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  DIR* dir = listed.Get() >= 0 ? ::fdopendir(listed.Get()) : nullptr;
  if (!dir) return names;
  listed.Release();  // the listing owns it now
  const std::string folder = FolderOfPath(place.Resolved().File);
  while (const struct dirent* entry = ::readdir(dir)) {
    if (names.size() >= most) break;
    if (entry->d_ino != file.st_ino || place.FileName() == entry->d_name) continue;
    struct stat named;
    if (::fstatat(place.FileFolder(), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == file.st_dev && named.st_ino == file.st_ino)
      names.push_back((folder == "/" ? folder : folder + "/") + entry->d_name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}
