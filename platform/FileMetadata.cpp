#include "platform/FileMetadata.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kAccessList = "system.posix_acl_access";

// A change tried: skipped where ask refuses it.
template <typename Change>
void Attempt(int (*ask)(), const Change& change) {
  if (ask && ask() != 0) return;
  (void)change();
}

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

// The extended attributes of the file known by fd that this process can
// see, by name; nothing where it cannot be read. A file system that keeps
// none has none.
std::optional<std::map<std::string, std::vector<char>>> AttributesOf(int fd) {
  std::map<std::string, std::vector<char>> attributes;
  std::vector<char> names;
  if (fd < 0) return attributes;
  if (!ReadGrowing([&](char* list, std::size_t size) { return ListAttributes(fd, list, size); }, names))
    return errno == EOPNOTSUPP || errno == ENOSYS ? std::optional(attributes) : std::nullopt;
  for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
    const char* name = names.data() + at;
    std::vector<char> value;
    if (!ReadGrowing([&](char* v, std::size_t size) { return AttributeValue(fd, name, v, size); }, value))
      return std::nullopt;
    attributes.emplace(name, std::move(value));
  }
  return attributes;
}

// Removes an access list the file open at to has (one it got from its
// folder's default). Made private (rw------- and the list's mask empty),
// the file stays private without it.
void RemoveAccessList(int to) { (void)::fremovexattr(to, kAccessList); }

// An access list as the system keeps it in "system.posix_acl_access": a
// version (2), then each entry's tag, permissions and user or group id,
// little-endian, ordered by tag and id.
constexpr std::uint32_t kListVersion = 2;
enum Tag : std::uint16_t {
  kOwner = 0x01,
  kUser = 0x02,
  kGroup = 0x04,
  kNamedGroup = 0x08,
  kMask = 0x10,
  kOthers = 0x20
};
constexpr std::uint32_t kNoId = 0xFFFFFFFF;

// Who may do what with a file (read 4, write 2, execute 1): its owner, its
// group, the others, and the users and groups its access list names, each
// as it takes effect (within the list's mask).
struct Access {
  unsigned Owner = 0;
  unsigned Group = 0;
  unsigned Others = 0;
  std::map<std::uint32_t, unsigned> Users;
  std::map<std::uint32_t, unsigned> Groups;
};

std::uint32_t Little(const char* at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(at[i]);
  return value;
}

// The access a file of status st gives, with its access list where it has
// one; nothing where the list cannot be read.
std::optional<Access> AccessOf(const struct stat& st, const std::optional<std::vector<char>>& list) {
  Access access{(st.st_mode >> 6) & 7u, (st.st_mode >> 3) & 7u, st.st_mode & 7u, {}, {}};
  if (!list) return access;
  if (list->size() < 4 || (list->size() - 4) % 8 != 0 || Little(list->data(), 4) != kListVersion)
    return std::nullopt;
  unsigned mask = 7;
  for (std::size_t at = 4; at < list->size(); at += 8) {
    const char* entry = list->data() + at;
    const unsigned permissions = Little(entry + 2, 2) & 7u;
    const std::uint32_t id = Little(entry + 4, 4);
    switch (Little(entry, 2)) {
      case kOwner:
        access.Owner = permissions;
        break;
      case kUser:
        access.Users[id] = permissions;
        break;
      case kGroup:
        access.Group = permissions;
        break;
      case kNamedGroup:
        access.Groups[id] = permissions;
        break;
      case kMask:
        mask = permissions;
        break;
      case kOthers:
        access.Others = permissions;
        break;
      default:
        return std::nullopt;
    }
  }
  access.Group &= mask;
  for (auto& [id, permissions] : access.Users) permissions &= mask;
  for (auto& [id, permissions] : access.Groups) permissions &= mask;
  return access;
}

// The access list that gives access, its mask what any entry gives.
std::vector<char> ListOf(const Access& access) {
  std::vector<char> list;
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) list.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  const auto entry = [&](std::uint16_t tag, unsigned permissions, std::uint32_t id) {
    put(tag, 2);
    put(permissions, 2);
    put(id, 4);
  };
  unsigned mask = access.Group;
  put(kListVersion, 4);
  entry(kOwner, access.Owner, kNoId);
  for (const auto& [id, permissions] : access.Users) entry(kUser, permissions, id), mask |= permissions;
  entry(kGroup, access.Group, kNoId);
  for (const auto& [id, permissions] : access.Groups)
    entry(kNamedGroup, permissions, id), mask |= permissions;
  entry(kMask, mask, kNoId);
  entry(kOthers, access.Others, kNoId);
  return list;
}

}  // namespace

bool IsMetadataRefusal(int err) {
  // ENOTSUP is EOPNOTSUPP on this system.
  return err == ENOSYS || err == EPERM || err == EACCES || err == EOPNOTSUPP || err == EINVAL;
}

bool CarryOwnerAndGroup(int to, const struct stat& replaced, int (*ask)()) {
  struct stat now;
  if (::fstat(to, &now) != 0) return false;
  if (now.st_uid != replaced.st_uid || now.st_gid != replaced.st_gid) {
    if (!ask || ask() == 0) (void)::fchown(to, replaced.st_uid, replaced.st_gid);
    if (::fstat(to, &now) != 0) return false;
    // The owner is not this user's to give; the group is, to a member of it.
    if (now.st_gid != replaced.st_gid)
      Attempt(ask, [&] { return ::fchown(to, static_cast<uid_t>(-1), replaced.st_gid); });
    if (::fstat(to, &now) != 0) return false;
  }
  return now.st_uid == replaced.st_uid && now.st_gid == replaced.st_gid;
}

void CarryAttributes(int to, int from, bool accessList, int (*ask)()) {
  std::vector<char> names;
  if (from < 0 ||
      !ReadGrowing([&](char* list, std::size_t size) { return ListAttributes(from, list, size); }, names))
    names.clear();
  const auto each = [&](const auto& visit) {
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1)
      visit(names.data() + at);
  };
  // An access list the new file got from its folder's default, which the
  // file has not (or which is not to be carried), goes first: it would take
  // room that the file's own attributes need.
  bool hasList = false;
  each([&](const char* name) { hasList = hasList || std::strcmp(name, kAccessList) == 0; });
  if (!hasList || !accessList) RemoveAccessList(to);
  std::vector<char> value;
  each([&](const char* name) {
    if (!accessList && std::strcmp(name, kAccessList) == 0) return;
    // One this process may not read (a user attribute of a file it may not read) stays behind.
    if (ReadGrowing([&](char* v, std::size_t size) { return AttributeValue(from, name, v, size); }, value))
      Attempt(ask, [&] { return ::fsetxattr(to, name, value.data(), value.size(), 0); });
  });
}

void CarryPermissions(int to, const struct stat& replaced, int (*ask)()) {
  Attempt(ask, [&] { return ::fchmod(to, replaced.st_mode & 07777); });
}

bool CarriesExactly(int to, const struct stat& replaced, int from) {
  struct stat now;
  if (::fstat(to, &now) != 0 || now.st_uid != replaced.st_uid || now.st_gid != replaced.st_gid ||
      (now.st_mode & 07777) != (replaced.st_mode & 07777))
    return false;
  const auto carried = AttributesOf(to);
  const auto carrying = AttributesOf(from);
  return carried && carrying && *carried == *carrying;
}

void NarrowToReplaced(int to, const struct stat& replaced, int from) {
  struct stat copy;
  if (::fstat(to, &copy) != 0) return;
  std::optional<std::vector<char>> list(std::in_place);
  if (from < 0 ||
      !ReadGrowing([&](char* v, std::size_t size) { return AttributeValue(from, kAccessList, v, size); },
                   *list))
    list.reset();
  const std::optional<Access> original = AccessOf(replaced, list);
  // Unknown access stays the copy's owner's alone.
  if (!original) return;
  const bool sameOwner = copy.st_uid == replaced.st_uid, sameGroup = copy.st_gid == replaced.st_gid;
  Access narrowed = *original;
  if (!sameOwner) {
    narrowed.Owner = 6;
    narrowed.Users.erase(copy.st_uid);
    narrowed.Users[replaced.st_uid] = original->Owner;
  }
  if (!sameGroup) {
    // The members of the copy's group got from the file what its list gave
    // that group, else what the others got, unless one of them is in the
    // file's group or a group its list names: no more than any of those.
    const auto named = original->Groups.find(copy.st_gid);
    unsigned members = named != original->Groups.end() ? named->second : original->Others & original->Group;
    if (named == original->Groups.end())
      for (const auto& [id, permissions] : original->Groups) members &= permissions;
    narrowed.Groups.erase(copy.st_gid);
    narrowed.Groups[replaced.st_gid] |= original->Group;
    narrowed.Group = members;
  }
  // The copy is private until now: its access goes from there to what the
  // file gave, in one step, never through anything wider.
  if (sameOwner && sameGroup && original->Users.empty() && original->Groups.empty()) {
    RemoveAccessList(to);
    (void)::fchmod(to, (original->Owner << 6) | (original->Group << 3) | original->Others);
    return;
  }
  const std::vector<char> narrowedList = ListOf(narrowed);
  if (::fsetxattr(to, kAccessList, narrowedList.data(), narrowedList.size(), 0) == 0) return;
  // A file system that takes no access list: permissions alone, where the
  // file names nobody else (else the copy stays private), which give the
  // copy's group and the others no more than each of those the file gave
  // (the file's own group, now among the others), and the file's owner, no
  // longer the copy's, no more than it had.
  if (!original->Users.empty() || !original->Groups.empty()) {
    RemoveAccessList(to);
    return;
  }
  unsigned group = narrowed.Group, others = original->Others;
  if (!sameGroup) others &= original->Group;
  if (!sameOwner) group &= original->Owner, others &= original->Owner;
  RemoveAccessList(to);
  (void)::fchmod(to, (narrowed.Owner << 6) | (group << 3) | others);
}
