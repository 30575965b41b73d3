#pragma once
// What the tests of huge files share: a sparse file that takes no room on
// the disk whatever its size, and the counts of this process's reads, which
// show that a refused file was not read.
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <string_view>

// Makes (or empties) the file at path: start, then holes up to size bytes.
// False when any step failed.
inline bool MakeSparseFile(const std::string& path, std::string_view start, unsigned long long size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool written = ::write(fd, start.data(), start.size()) == static_cast<ssize_t>(start.size()) &&
                       ::ftruncate(fd, static_cast<off_t>(size)) == 0;
  return ::close(fd) == 0 && written;
}

// A count of /proc/self/io so far ("rchar:" the bytes read, "syscr:" the
// read calls, which reading it adds to); -1 where the system keeps none.
inline long long ProcessIoCount(std::string_view key) {
  std::ifstream io("/proc/self/io");
  std::string name;
  long long value = 0;
  while (io >> name >> value)
    if (name == key) return value;
  return -1;
}
