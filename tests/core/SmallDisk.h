#pragma once
// A small disk of the test's own, that fills up as a user's disk does: a
// tmpfs, an ext4 file system made on an image file (keeping its 5 % for
// the superuser, as ext4 does), or a btrfs one (copy-on-write: every block
// written anew), mounted over a folder. The test process
// enters a mount namespace of its own for the disk's life, so that nothing
// changes for the rest of the machine, and goes back to its own when the
// disk goes (the image's loop device is given up with the mount); the
// child processes it forks see the disk too. Only a superuser can make
// one; the tests that need it say so with QUILMORA_NEED_SUPERUSER first
// (tests/support/SuperuserTests.h).
#include <fcntl.h>
#include <linux/loop.h>
#include <sched.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

class SmallDisk {
 public:
  enum class Kind { Tmpfs, Ext4, Btrfs };

  // A disk of bytes over folder (which exists and is empty); an ext4 or a
  // btrfs one is made on image, a file outside folder that this makes.
  // mkfs.btrfs makes none below about 110 MB (data and metadata apart, as
  // on a user's disk), and metadata takes much of that: some 40 MB of 120
  // MB hold data.
  SmallDisk(Kind kind, const std::string& folder, std::size_t bytes, const std::string& image = {})
      : folder_(folder) {
    Mount(kind, bytes, image);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (mounted_ && ::umount(folder_.c_str()) != 0) ::umount2(folder_.c_str(), MNT_DETACH);
    if (entered_) {
      (void)::setns(home_, CLONE_NEWNS);
      (void)::fchdir(cwd_);
    }
    if (home_ >= 0) ::close(home_);
    if (cwd_ >= 0) ::close(cwd_);
  }

  // Empty when the disk is mounted; what failed otherwise.
  const std::string& Error() const { return error_; }

 private:
  void Mount(Kind kind, std::size_t bytes, const std::string& image) {
    const char* folder = folder_.c_str();
    if (kind != Kind::Tmpfs && !MakeImage(kind, image, bytes)) return;
    home_ = ::open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
    cwd_ = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (home_ < 0 || cwd_ < 0) return Fail("the mount namespace of the test");
    if (::unshare(CLONE_NEWNS) != 0) return Fail("unshare");
    entered_ = true;
    // Nothing mounted here may reach the namespace of the machine.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Fail("private mounts");
    if (kind == Kind::Tmpfs) {
      const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
      if (::mount("none", folder, "tmpfs", 0, options.c_str()) != 0) return Fail("mount tmpfs");
    } else {
      int loop = -1;
      const std::string device = AttachLoop(image, &loop);
      if (device.empty()) return;
      const char* type = kind == Kind::Ext4 ? "ext4" : "btrfs";
      const bool mounted = ::mount(device.c_str(), folder, type, 0, nullptr) == 0;
      const int err = errno;
      ::close(loop);
      errno = err;
      if (!mounted) return Fail(kind == Kind::Ext4 ? "mount ext4" : "mount btrfs");
    }
    mounted_ = true;
  }

  void Fail(const char* step) {
    if (error_.empty()) error_ = std::string(step) + ": " + std::strerror(errno);
  }

  // An image file of bytes at image, a file system of kind made on it.
  bool MakeImage(Kind kind, const std::string& image, std::size_t bytes) {
    const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
      Fail("the image file");
      if (fd >= 0) ::close(fd);
      return false;
    }
    ::close(fd);
    const bool ext4 = kind == Kind::Ext4;
    for (const char* mkfs : ext4 ? std::vector<const char*>{"/usr/sbin/mkfs.ext4", "/sbin/mkfs.ext4"}
                                 : std::vector<const char*>{"/usr/sbin/mkfs.btrfs", "/sbin/mkfs.btrfs",
                                                            "/usr/bin/mkfs.btrfs", "/bin/mkfs.btrfs"}) {
      if (::access(mkfs, X_OK) != 0) continue;
      std::vector<std::string> words =
          ext4 ? std::vector<std::string>{mkfs,
                                          "-q",
                                          "-F",
                                          "-m",
                                          "5",
                                          "-E",
                                          "lazy_itable_init=0,lazy_journal_init=0",
                                          image}
               : std::vector<std::string>{mkfs, "-q", "-f", image};
      std::vector<char*> argv;
      for (std::string& word : words) argv.push_back(word.data());
      argv.push_back(nullptr);
      // Its notes (mkfs.btrfs tells its defaults whatever -q says) go nowhere.
      posix_spawn_file_actions_t quiet;
      ::posix_spawn_file_actions_init(&quiet);
      ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
      ::posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
      pid_t child = 0;
      int status = 0;
      const int spawned = ::posix_spawn(&child, mkfs, &quiet, nullptr, argv.data(), environ);
      ::posix_spawn_file_actions_destroy(&quiet);
      if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
          WEXITSTATUS(status) != 0) {
        error_ = ext4 ? "mkfs.ext4 failed" : "mkfs.btrfs failed";
        return false;
      }
      return true;
    }
    error_ = ext4 ? "mkfs.ext4 is missing (e2fsprogs)" : "mkfs.btrfs is missing (btrfs-progs)";
    return false;
  }

  // The image on a free loop device that lets it go once it is neither
  // mounted nor open (the descriptor loop, which the caller closes after the
  // mount); empty where none could be had.
  std::string AttachLoop(const std::string& image, int* loop) {
    const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    const int backing = ::open(image.c_str(), O_RDWR | O_CLOEXEC);
    std::string device;
    for (int attempt = 0; attempt < 16 && control >= 0 && backing >= 0 && device.empty(); ++attempt) {
      const int free = ::ioctl(control, LOOP_CTL_GET_FREE);
      if (free < 0) break;
      const std::string candidate = "/dev/loop" + std::to_string(free);
      *loop = ::open(candidate.c_str(), O_RDWR | O_CLOEXEC);
      if (*loop < 0) continue;
      struct loop_config config {};
      config.fd = static_cast<__u32>(backing);
      config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
      // Another process may take the same free device first: try the next.
      if (::ioctl(*loop, LOOP_CONFIGURE, &config) == 0) {
        device = candidate;
      } else {
        ::close(*loop);
        *loop = -1;
      }
    }
    if (device.empty()) Fail("a loop device for the image");
    if (control >= 0) ::close(control);
    if (backing >= 0) ::close(backing);
    return device;
  }

  std::string folder_;
  std::string error_;
  int home_ = -1;
  int cwd_ = -1;
  bool entered_ = false;
  bool mounted_ = false;
};

// Fills the disk of folder with a file of its own there ("filler", owned by
// whoever calls this), written until the disk has no room left for it, then
// cut so that about leave bytes are free again, flushed. Returns the bytes
// it holds; nothing is written on a disk of 128 MB or more, which is no
// small disk.
inline std::size_t FillDisk(const std::string& folder, std::size_t leave = 0) {
  struct statvfs vfs {};
  if (::statvfs(folder.c_str(), &vfs) != 0 ||
      static_cast<unsigned long long>(vfs.f_blocks) * vfs.f_frsize >= (128ULL << 20))
    return 0;
  const std::string path = folder + "/filler";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return 0;
  static const char kFill[1 << 16] = {'f'};
  std::size_t held = 0;
  for (std::size_t block = sizeof kFill; block > 0; block /= 4)
    for (ssize_t w; (w = ::write(fd, kFill, block)) > 0;) held += static_cast<std::size_t>(w);
  if (leave > 0) {
    held = held > leave ? held - leave : 0;
    (void)::ftruncate(fd, static_cast<off_t>(held));
  }
  (void)::fsync(fd);
  ::close(fd);
  return held;
}

// The bytes free on the disk of path, for a superuser, or for other users.
inline unsigned long long FreeBytes(const std::string& path, bool superuser = true) {
  struct statvfs vfs {};
  if (::statvfs(path.c_str(), &vfs) != 0) return 0;
  return static_cast<unsigned long long>(superuser ? vfs.f_bfree : vfs.f_bavail) * vfs.f_frsize;
}

// Whether the kernel knows the file system type (/proc/filesystems lists it).
inline bool KernelHasFileSystem(const std::string& type) {
  std::ifstream list("/proc/filesystems");
  for (std::string line; std::getline(list, line);)
    if (line.size() > type.size() && line.ends_with("\t" + type)) return true;
  return false;
}
