/*
 * Implements the unbounded whole-file read, the digit grouping of the size messages, and the stamp
 * and name comparisons. Failures go through Fail, which fills *error where it is not null and
 * returns false. IsSameFile and IsSameFolder judge identity by device and inode, never by size or
 * time.
 */
#include "platform/FileAccess.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool Fail(std::string* error, const char* what, const std::string& path, int err) {
  if (err == 0) err = EIO;  // a stdio failure that left errno alone
  if (error) *error = std::string(what) + " \"" + path + "\": " + std::strerror(err);
  return false;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& out, std::string* error) {
  out.clear();
  // Cleared so that a fopen failure that sets no errno reaches Fail as 0, which it reports as EIO.
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return Fail(error, "Cannot open", path, errno);

  unsigned char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
  // fread returning 0 ends the loop both at the end of the file and on an error; ferror tells the
  // two apart, and errno is saved before fclose can change it.
  if (std::ferror(f)) {
    const int err = errno;
    std::fclose(f);
    out.clear();
    return Fail(error, "Cannot read", path, err);
  }
  std::fclose(f);
  return true;
}

std::string GroupedDigits(unsigned long long n) {
  const std::string digits = std::to_string(n);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it: 1234567 has
    // commas before 2 and 5, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

std::string FileSizeAndLargest(unsigned long long size, unsigned long long largest) {
  return "（" + GroupedDigits(size) + " バイト。" + GroupedDigits(largest) + " バイトまで）";
}

std::string FileTooLargeReason(unsigned long long size, unsigned long long largest) {
  return "ファイルが大きすぎます" + FileSizeAndLargest(size, largest) + "。";
}

FileStamp StampOfStatus(const struct stat& st) {
  FileStamp stamp;
  stamp.Exists = true;
  stamp.Device = st.st_dev;
  stamp.Inode = st.st_ino;
  stamp.Size = st.st_size;
  stamp.ModifiedSeconds = st.st_mtim.tv_sec;
  stamp.ModifiedNanoseconds = st.st_mtim.tv_nsec;
  return stamp;
}

// Two stamps of missing files are never the same file; unlike FileStamp's ==, size and times are
// not compared.
bool IsSameFile(const FileStamp& a, const FileStamp& b) {
  return a.Exists && b.Exists && a.Device == b.Device && a.Inode == b.Inode;
}

bool IsSameFolder(const NameInFolder& a, const NameInFolder& b) {
  return a.FolderFound && b.FolderFound && a.FolderDevice == b.FolderDevice && a.FolderInode == b.FolderInode;
}

bool IsSameName(const NameInFolder& a, const NameInFolder& b) {
  // Equal Entry or Spelling is enough even where neither folder was found.
  if (a.Entry == b.Entry || a.Spelling == b.Spelling) return true;
  return IsSameFolder(a, b) && a.Name == b.Name;
}
