#pragma once
// A file descriptor closed when it goes out of scope, shared by the file
// services (FileAccess, FilePlace and the replacement of a file).
#include <unistd.h>

#include <cerrno>
#include <cstddef>

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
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
  // Hands the descriptor over; this one holds none any more.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes now and reports whether the close succeeded.
  bool Close() { return ::close(Release()) == 0; }

 private:
  int fd_;
};

// Reads up to n bytes from fd, fewer only at the end of the file; -1 (errno
// set) on an error.
inline ssize_t ReadFully(int fd, unsigned char* to, std::size_t n) {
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
