#include "platform/FileAccess.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/FilePlace.h"

namespace {

bool Fail(std::string* error, const char* what, const std::string& path, int err) {
  if (err == 0) err = EIO;  // a stdio failure that left errno alone
  if (error) *error = std::string(what) + " \"" + path + "\": " + std::strerror(err);
  return false;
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
  BoundedReadRefusal why = BoundedReadRefusal::None;
  const FilePlace place(path);
  errno = 0;
  const bool read = ReadBoundedFileAt(place, maxBytes, prefixBytes, acceptPrefix, out, &why);
  const int err = errno;
  if (refusal) *refusal = why;
  if (read) return true;
  switch (why) {
    case BoundedReadRefusal::NotRegularFile:
      return Fail(error, "Not a regular file", path, err);
    case BoundedReadRefusal::UnknownPrefix:
      return Fail(error, "Not a known file", path, EINVAL);
    case BoundedReadRefusal::TooLarge:
      return Fail(error, "Too large", path, EFBIG);
    case BoundedReadRefusal::ReadError:
      return Fail(error, "Cannot read", path, err);
    case BoundedReadRefusal::CannotOpen:
    case BoundedReadRefusal::None:
      break;
  }
  return Fail(error, "Cannot open", path, err);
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

bool IsSameFolder(const NameInFolder& a, const NameInFolder& b) {
  return a.FolderFound && b.FolderFound && a.FolderDevice == b.FolderDevice && a.FolderInode == b.FolderInode;
}

bool IsSameName(const NameInFolder& a, const NameInFolder& b) {
  if (a.Entry == b.Entry || a.Spelling == b.Spelling) return true;
  return IsSameFolder(a, b) && a.Name == b.Name;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}
