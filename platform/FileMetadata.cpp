#include "platform/FileMetadata.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kAccessList = "system.posix_acl_access";

// The errno of one change: the one ask gives, or the change's own (0: done).
template <typename Change>
int Attempt(int (*ask)(), const Change& change) {
  if (const int injected = ask ? ask() : 0) return injected;
  return change() == 0 ? 0 : errno;
}

int Tolerated(int err) { return IsMetadataRefusal(err) ? 0 : err; }

// A descriptor opened with O_PATH has no attribute calls of its own on
// every system: its file is reached through /proc instead.
std::string ProcPathOf(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

ssize_t ListAttributes(int fd, char* list, std::size_t size) {
  const ssize_t n = ::flistxattr(fd, list, size);
  if (n >= 0 || errno != EBADF) return n;
  return ::listxattr(ProcPathOf(fd).c_str(), list, size);
}

ssize_t AttributeValue(int fd, const char* name, void* value, std::size_t size) {
  const ssize_t n = ::fgetxattr(fd, name, value, size);
  if (n >= 0 || errno != EBADF) return n;
  return ::getxattr(ProcPathOf(fd).c_str(), name, value, size);
}

// Reads what read gives into out, asking its size first and again if it
// grew in between. False where it cannot be read.
template <typename Read>
bool ReadGrowing(const Read& read, std::vector<char>& out) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return false;
    out.resize(static_cast<std::size_t>(size));
    if (size == 0) return true;
    const ssize_t n = read(out.data(), out.size());
    if (n >= 0) {
      out.resize(static_cast<std::size_t>(n));
      return true;
    }
    if (errno != ERANGE) return false;
  }
  return false;
}

int CarryOwner(int to, const struct stat& replaced, int (*ask)()) {
  struct stat now;
  if (::fstat(to, &now) != 0) return errno;
  if (now.st_uid == replaced.st_uid && now.st_gid == replaced.st_gid) return 0;
  int err = Attempt(ask, [&] { return ::fchown(to, replaced.st_uid, replaced.st_gid); });
  // The owner is not this user's to give; the group is, to a member of it.
  if (err == EPERM && now.st_gid != replaced.st_gid)
    err = Attempt(ask, [&] { return ::fchown(to, static_cast<uid_t>(-1), replaced.st_gid); });
  return Tolerated(err);
}

int CarryAttributes(int to, int from, int (*ask)()) {
  std::vector<char> names;
  if (from < 0 ||
      !ReadGrowing([&](char* list, std::size_t size) { return ListAttributes(from, list, size); }, names))
    return 0;
  bool accessList = false;
  std::vector<char> value;
  for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
    const char* name = names.data() + at;
    accessList = accessList || std::strcmp(name, kAccessList) == 0;
    // One this process may not read (a user attribute of a file it may not read) stays behind.
    if (!ReadGrowing([&](char* v, std::size_t size) { return AttributeValue(from, name, v, size); }, value))
      continue;
    if (const int err =
            Tolerated(Attempt(ask, [&] { return ::fsetxattr(to, name, value.data(), value.size(), 0); })))
      return err;
  }
  if (!accessList) (void)::fremovexattr(to, kAccessList);
  return 0;
}

}  // namespace

bool IsMetadataRefusal(int err) {
  // ENOTSUP is EOPNOTSUPP on this system.
  return err == ENOSYS || err == EPERM || err == EACCES || err == EOPNOTSUPP || err == EINVAL;
}

int CarryMetadata(int to, const struct stat* replaced, int from, mode_t permissions, int (*ask)()) {
  int err = replaced ? CarryOwner(to, *replaced, ask) : 0;
  if (err == 0 && replaced) err = CarryAttributes(to, from, ask);
  if (err == 0) err = Tolerated(Attempt(ask, [&] { return ::fchmod(to, permissions); }));
  return err;
}
