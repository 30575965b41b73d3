#pragma once
// A folder of the test's own on a file system that misbehaves as a user's
// disk does: a small tmpfs that fills up, or a read-only view of a folder;
// or a second path to a folder (a bind mount), as a user's system may give.
// A child process mounts it in a mount namespace of its own (and, where the
// test does not run as root, a user namespace), so nothing changes for the
// rest of the machine; the test reaches the folder through
// /proc/<child>/root. The child only holds the namespace until the object
// goes (or the test process ends) and calls nothing but system calls after
// the fork, so it is safe to fork from a process with Qt's threads.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

class PrivateMount {
 public:
  enum class Kind {
    SmallTmpfs,    // an empty tmpfs of the given size over the folder
    ReadOnlyView,  // the folder, as it is, mounted again read-only
    SecondPath,    // another folder, as it is, mounted over the (empty) folder
  };

  // source: the folder that SecondPath mounts again.
  PrivateMount(Kind kind, const std::string& folder, std::size_t bytes = 0, const std::string& source = {}) {
    // Everything the child needs is made before the fork.
    const std::string options = "size=" + std::to_string(bytes);
    const std::string uidMap = "0 " + std::to_string(::getuid()) + " 1";
    const std::string gidMap = "0 " + std::to_string(::getgid()) + " 1";
    int ready[2];
    if (::pipe(ready) != 0) {
      error_ = std::string("pipe: ") + std::strerror(errno);
      return;
    }
    child_ = ::fork();
    if (child_ < 0) {
      error_ = std::string("fork: ") + std::strerror(errno);
      ::close(ready[0]);
      ::close(ready[1]);
      return;
    }
    if (child_ == 0) {
      ::close(ready[0]);
      RunChild(kind, folder.c_str(), source.c_str(), options.c_str(), uidMap.c_str(), gidMap.c_str(),
               ready[1]);
    }
    ::close(ready[1]);
    Report report{};
    ssize_t got = 0;
    do got = ::read(ready[0], &report, sizeof report);
    while (got < 0 && errno == EINTR);
    ::close(ready[0]);
    if (got != static_cast<ssize_t>(sizeof report)) {
      error_ = "the child that mounts ended early";
    } else if (report.error != 0) {
      error_ = std::string(report.step) + ": " + std::strerror(report.error) +
               " (the test needs a private mount namespace: root, or unprivileged user namespaces)";
    } else {
      path_ = "/proc/" + std::to_string(child_) + "/root" + folder;
    }
  }
  PrivateMount(const PrivateMount&) = delete;
  PrivateMount& operator=(const PrivateMount&) = delete;
  ~PrivateMount() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }

  // Empty when the folder is mounted; what failed otherwise.
  const std::string& Error() const { return error_; }
  // The folder as the test reaches it (empty when the mount failed).
  const std::string& Path() const { return path_; }

 private:
  struct Report {
    int error;
    char step[48];
  };

  [[noreturn]] static void RunChild(Kind kind, const char* folder, const char* source, const char* options,
                                    const char* uidMap, const char* gidMap, int ready) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Report report{};
    const auto fail = [&](const char* step) {
      report.error = errno;
      std::strncpy(report.step, step, sizeof report.step - 1);
      (void)!::write(ready, &report, sizeof report);
      ::_exit(1);
    };
    if (::unshare(CLONE_NEWNS) != 0) {
      if (errno != EPERM) fail("unshare");
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) fail("unshare user namespace");
      if (!WriteTo("/proc/self/setgroups", "deny") || !WriteTo("/proc/self/uid_map", uidMap) ||
          !WriteTo("/proc/self/gid_map", gidMap))
        fail("user namespace maps");
    }
    // Nothing mounted here may reach the namespace of the test.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) fail("private mounts");
    if (kind == Kind::SmallTmpfs) {
      if (::mount("none", folder, "tmpfs", 0, options) != 0) fail("mount tmpfs");
    } else if (kind == Kind::SecondPath) {
      if (::mount(source, folder, nullptr, MS_BIND, nullptr) != 0) fail("bind mount");
    } else {
      if (::mount(folder, folder, nullptr, MS_BIND, nullptr) != 0) fail("bind mount");
      if (::mount(nullptr, folder, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        fail("read-only remount");
    }
    (void)!::write(ready, &report, sizeof report);
    ::close(ready);
    for (;;) ::pause();
  }

  static bool WriteTo(const char* file, const char* text) {
    const int fd = ::open(file, O_WRONLY);
    if (fd < 0) return false;
    const auto length = static_cast<ssize_t>(std::strlen(text));
    const bool written = ::write(fd, text, static_cast<std::size_t>(length)) == length;
    ::close(fd);
    return written;
  }

  pid_t child_ = -1;
  std::string error_;
  std::string path_;
};
