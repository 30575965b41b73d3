// A save on a machine shared by several users: the file keeps its owner,
// group, permissions, access list and attributes, and nobody may read or
// write it, or its backup, who could not before (a new file that cannot
// carry them all is not put in its place: the file is written in place),
// and a save that the system would not let this user finish (another user's file in a folder that keeps
// each name to its owner, a folder the user may not write into) is refused
// before anything is written, naming what refuses, and leaves nothing
// behind. Each save runs in a child process as the user (the tests need a
// superuser to become them; they are skipped otherwise).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChildMessage.h"
#include "FolderContents.h"
#include "platform/FileAccess.h"
#include "platform/FileErrorReason.h"
#include "tests/support/SuperuserTests.h"

namespace fs = std::filesystem;

namespace {

// Three users who share the group 2000, each with a group of their own, and
// one who shares no group with them.
const User kRoot{0, 0, {}};
const User kUser1{1001, 1001, {2000}};
const User kUser2{1002, 1002, {2000}};
const User kUser3{1003, 1003, {2000}};
const User kOutsider{1004, 1004, {}};
constexpr gid_t kSharedGroup = 2000;

Outcome SaveAs(const User& user, const std::string& path, const std::string& bytes,
               const std::string& backup) {
  return RunAs(user, [&] {
    Outcome outcome;
    outcome.Done = ReplaceFileSafely(path, bytes.data(), bytes.size(), backup, &outcome.Reason,
                                     &outcome.FailedPath, std::size_t{1} << 20);
    return outcome;
  });
}

// Whether user may read and write p, as the system rules it: "rw", "r-",
// "-w" or "--".
std::string AccessAs(const User& user, const fs::path& p) {
  const bool read = RunAs(user, [&] { return Outcome{::access(p.c_str(), R_OK) == 0, "", ""}; }).Done;
  const bool write = RunAs(user, [&] { return Outcome{::access(p.c_str(), W_OK) == 0, "", ""}; }).Done;
  return std::string(read ? "r" : "-") + (write ? "w" : "-");
}

// Who may do what with p: each user's access, in turn.
std::vector<std::string> WhoMay(const fs::path& p) {
  std::vector<std::string> access;
  for (const User* user : {&kUser1, &kUser2, &kUser3, &kOutsider}) access.push_back(AccessAs(*user, p));
  return access;
}

// Whether an access is within another: nothing allowed that it does not allow.
bool Within(const std::vector<std::string>& narrower, const std::vector<std::string>& wider) {
  for (std::size_t i = 0; i < narrower.size(); ++i)
    for (std::size_t at = 0; at < 2; ++at)
      if (narrower[i][at] != '-' && wider[i][at] == '-') return false;
  return true;
}

Outcome CanReplaceAs(const User& user, const std::string& path) {
  return RunAs(user, [&] {
    Outcome outcome;
    outcome.Done = CanReplaceFile(path, &outcome.Reason, &outcome.FailedPath);
    return outcome;
  });
}

struct stat StatusOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st;
}

// Every name under a folder with what it is: the bytes of a file, where a
// link points, and its owner, group and mode.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const struct stat st = StatusOf(entry.path());
    std::string what =
        std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid) + " " + std::to_string(st.st_mode) + " ";
    if (entry.is_symlink())
      what += "-> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_regular_file())
      what += Contents(entry.path());
    names[entry.path().string()] = what;
  }
  return names;
}

// An access list as the system keeps it in "system.posix_acl_*": a version,
// then each entry's tag, permissions and user or group, little-endian.
struct AclEntry {
  std::uint16_t Tag;
  std::uint16_t Permissions;
  std::uint32_t Id;
};
constexpr std::uint32_t kNoId = 0xFFFFFFFF;
std::string AccessList(const std::vector<AclEntry>& entries) {
  std::string blob;
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) blob.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  put(2, 4);
  for (const AclEntry& e : entries) {
    put(e.Tag, 2);
    put(e.Permissions, 2);
    put(e.Id, 4);
  }
  return blob;
}
// rw-rw-r-- and user 1003 rw-: owner, user, group, mask, others.
const std::string kListFor1003 =
    AccessList({{0x01, 6, kNoId}, {0x02, 6, 1003}, {0x04, 6, kNoId}, {0x10, 6, kNoId}, {0x20, 4, kNoId}});

std::optional<std::string> Attribute(const fs::path& p, const char* name) {
  char value[256];
  const ssize_t n = ::lgetxattr(p.c_str(), name, value, sizeof value);
  if (n < 0) return std::nullopt;
  return std::string(value, static_cast<std::size_t>(n));
}

bool SetAttribute(const fs::path& p, const char* name, const std::string& value) {
  return ::lsetxattr(p.c_str(), name, value.data(), value.size(), 0) == 0;
}

class SharedMachineTest : public testing::Test {
 protected:
  void SetUp() override {
    QUILMORA_NEED_SUPERUSER();
    std::string pattern = (fs::temp_directory_path() / "quilmora-users-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // As the system names it: a link on the way to it would be followed in
    // the paths the refusals name.
    dir_ = fs::canonical(pattern);
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  // A folder of the given owner, group and mode (1777: everyone's, each
  // name kept to its owner, as /tmp).
  fs::path Folder(const char* name, uid_t uid, gid_t gid, mode_t mode) const {
    const fs::path folder = dir_ / name;
    fs::create_directory(folder);
    EXPECT_EQ(::chown(folder.c_str(), uid, gid), 0);
    EXPECT_EQ(::chmod(folder.c_str(), mode), 0);
    return folder;
  }
  static void Put(const fs::path& p, const std::string& bytes, uid_t uid, gid_t gid, mode_t mode) {
    std::ofstream(p, std::ios::binary) << bytes;
    EXPECT_EQ(::chown(p.c_str(), uid, gid), 0);
    EXPECT_EQ(::chmod(p.c_str(), mode), 0);
  }
  static void Link(const std::string& target, const fs::path& at, uid_t uid) {
    fs::create_symlink(target, at);
    EXPECT_EQ(::lchown(at.c_str(), uid, static_cast<gid_t>(-1)), 0);
  }

  fs::path dir_;
};

// After a save, by anyone, the file is its owner's still, in its group, with
// its permissions and access list, and nobody may read or write it who could
// not, nor read or write its backup, and the backup lets each do what the
// file let them. Where the new version carries exactly
// that (a superuser's save, one's own file of one's own group), it takes
// the file's place and the version replaced becomes the backup by a second
// name, as it was; else (another user's file, a group the saver is not in)
// the file is written in place after its version was copied to the backup,
// which lets its owner and the users its list names read it, and nobody
// else more than the file did. The next save, by another user, works too.
TEST_F(SharedMachineTest, ASaveNeverWidensWhoMayReadTheFileNorTakesItFromItsOwner) {
  const fs::path plain = Folder("plain", 0, 0, 0755);
  const fs::path team = Folder("team", 0, kSharedGroup, 0775);
  const fs::path office = Folder("office", 0, kSharedGroup, 02775);  // new files take its group
  const fs::path sticky = Folder("sticky", 0, 0, 01777);
  const std::string only1001 =
      AccessList({{0x01, 6, kNoId}, {0x02, 6, 1001}, {0x04, 6, kNoId}, {0x10, 6, kNoId}, {0x20, 0, kNoId}});
  // rw-r--r-- and user 1001 rw- (the mask rw-: its permissions rw-rw-r--).
  const std::string readable1001 =
      AccessList({{0x01, 6, kNoId}, {0x02, 6, 1001}, {0x04, 4, kNoId}, {0x10, 6, kNoId}, {0x20, 4, kNoId}});
  const struct {
    const char* what;
    User saver;
    fs::path folder;
    uid_t uid;
    gid_t gid;
    mode_t mode;
    std::string list;  // its access list, if any
    bool inPlace;
    const User* next;  // who saves it next, if anyone
  } cases[] = {
      {"a superuser saves another user's file", kRoot, plain, 1001, kSharedGroup, 0640, "", false, nullptr},
      {"a superuser saves a set-user-id file", kRoot, plain, 1001, kSharedGroup, 04750, "", false, nullptr},
      {"a superuser saves in a folder as /tmp", kRoot, sticky, 1002, 1002, 0600, "", false, nullptr},
      {"a superuser saves a file with an access list", kRoot, office, 1003, 1003, 0660, only1001, false,
       nullptr},
      {"a user saves a file of the group set-group-id", kUser1, team, 1001, kSharedGroup, 02660, "", false,
       &kUser2},
      {"a member of the group saves another member's file", kUser1, team, 1002, kSharedGroup, 0664, "", true,
       &kUser2},
      {"a user named in the list saves it in a set-group-id folder", kUser1, office, 1003, 1003, 0660,
       only1001, true, &kUser3},
      {"a user named in the list saves it in a plain folder", kUser1, team, 1003, 1003, 0660, only1001, true,
       &kUser3},
      {"a user saves a file of a group the user is not in", kUser1, team, 1001, 1002, 0664, "", true,
       &kUser2},
      {"a user named in the list saves a file the others may read, in a set-group-id folder", kUser1, office,
       1003, 1003, 0664, readable1001, true, &kUser3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = c.folder / "house.tyc";
    const fs::path backup = c.folder / "house.BAK";
    Put(file, "previous version", c.uid, c.gid, c.mode);
    if (!c.list.empty() && !SetAttribute(file, "system.posix_acl_access", c.list))
      GTEST_SKIP() << "the file system of " << dir_ << " keeps no access lists";
    const struct stat replaced = StatusOf(file);
    const std::vector<std::string> before = WhoMay(file);
    const Outcome saved = SaveAs(c.saver, file, "new version", backup);
    ASSERT_TRUE(saved.Done) << saved.Reason << " " << saved.FailedPath;
    EXPECT_EQ(Contents(file), "new version");
    const struct stat now = StatusOf(file);
    EXPECT_EQ(now.st_uid, c.uid);
    EXPECT_EQ(now.st_gid, c.gid);
    EXPECT_EQ(now.st_mode & 07777, c.mode);
    EXPECT_EQ(Attribute(file, "system.posix_acl_access"),
              c.list.empty() ? std::nullopt : std::optional<std::string>(c.list));
    EXPECT_EQ(WhoMay(file), before);
    EXPECT_EQ(now.st_ino == replaced.st_ino, c.inPlace);
    EXPECT_EQ(StatusOf(backup).st_ino == replaced.st_ino, !c.inPlace);
    EXPECT_EQ(Contents(backup), "previous version");
    // Each user may do with the backup what the file let them do: a copy
    // of another group gives its members what the file gave them.
    EXPECT_EQ(WhoMay(backup), before);
    // The owner, and the users the list names, still read the version before.
    if (c.uid != 0) {
      EXPECT_EQ(AccessAs(User{c.uid, c.uid, {}}, backup)[0], 'r');
    }
    if (!c.list.empty()) {
      EXPECT_EQ(AccessAs(kUser1, backup)[0], 'r');
    }
    EXPECT_EQ(Names(c.folder), (std::vector<std::string>{"house.BAK", "house.tyc"}));
    if (c.next) {
      const Outcome again = SaveAs(*c.next, file, "third version", backup);
      EXPECT_TRUE(again.Done) << again.Reason << " " << again.FailedPath;
      EXPECT_EQ(Contents(file), "third version");
      EXPECT_EQ(StatusOf(file).st_uid, c.uid);
      EXPECT_EQ(StatusOf(file).st_gid, c.gid);
      EXPECT_EQ(WhoMay(file), before);
      EXPECT_TRUE(Within(WhoMay(backup), before));
    }
    fs::remove(file);
    fs::remove(backup);
  }
}

// An older backup that the saver may neither read nor give a second name
// (another user's, of rights the saver lacks) cannot be kept to be put back
// should the save fail; it does not keep the save from replacing it.
TEST_F(SharedMachineTest, AnOlderBackupTheSaverMayNotReadIsReplacedAllTheSame) {
  const fs::path team = Folder("team", 0, kSharedGroup, 0775);
  const std::string only1001 =
      AccessList({{0x01, 6, kNoId}, {0x02, 6, 1001}, {0x04, 6, kNoId}, {0x10, 6, kNoId}, {0x20, 0, kNoId}});
  for (const User* saver : {&kUser1, &kUser3}) {
    SCOPED_TRACE(saver->Uid);
    Put(team / "w.tyc", "previous version", 1003, 1003, 0660);
    if (!SetAttribute(team / "w.tyc", "system.posix_acl_access", only1001))
      GTEST_SKIP() << "the file system of " << dir_ << " keeps no access lists";
    Put(team / "w.BAK", "user 2's older backup", 1002, 1002, 0600);
    const Outcome saved = SaveAs(*saver, team / "w.tyc", "new version", team / "w.BAK");
    ASSERT_TRUE(saved.Done) << saved.Reason << " " << saved.FailedPath;
    EXPECT_EQ(Contents(team / "w.tyc"), "new version");
    EXPECT_EQ(Contents(team / "w.BAK"), "previous version");
    EXPECT_EQ(Names(team), (std::vector<std::string>{"w.BAK", "w.tyc"}));
  }
}

// The access list and the attributes of the version replaced stay with the
// file, also those the saver may not set ("security.*" and "trusted.*" for a
// user: the file is then written in place). An access list the new file
// would get from its folder's default, which the version replaced had not,
// is not given to it.
TEST_F(SharedMachineTest, TheAccessListAndAttributesStayWithTheFile) {
  const fs::path shared = Folder("team", 0, kSharedGroup, 0775);
  const fs::path probe = shared / "probe";
  Put(probe, "", 0, 0, 0644);
  if (!SetAttribute(probe, "user.probe", "x") ||
      !SetAttribute(probe, "system.posix_acl_access", kListFor1003))
    GTEST_SKIP() << "the file system of " << dir_ << " keeps no attributes or access lists";
  const bool privileged =
      SetAttribute(probe, "security.note", "x") && SetAttribute(probe, "trusted.note", "x");
  fs::remove(probe);
  const struct {
    const char* what;
    User saver;
  } cases[] = {
      {"a member of the group", kUser1},
      {"a superuser", kRoot},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = shared / "house.tyc";
    Put(file, "previous version", 1002, kSharedGroup, 0664);
    ASSERT_TRUE(SetAttribute(file, "system.posix_acl_access", kListFor1003));
    ASSERT_TRUE(SetAttribute(file, "user.note", "見積り済み"));
    if (privileged) {
      ASSERT_TRUE(SetAttribute(file, "security.note", "label"));
      ASSERT_TRUE(SetAttribute(file, "trusted.note", "trust"));
    }
    const std::optional<std::string> list = Attribute(file, "system.posix_acl_access");
    const Outcome saved = SaveAs(c.saver, file, "new version", (shared / "house.BAK").string());
    ASSERT_TRUE(saved.Done) << saved.Reason;
    EXPECT_EQ(Contents(file), "new version");
    EXPECT_EQ(Attribute(file, "system.posix_acl_access"), list);
    EXPECT_EQ(Attribute(file, "user.note"), std::optional<std::string>("見積り済み"));
    EXPECT_EQ(StatusOf(file).st_mode & 07777, 0664u);
    if (privileged) {
      EXPECT_EQ(Attribute(file, "security.note"), std::optional<std::string>("label"));
      EXPECT_EQ(Attribute(file, "trusted.note"), std::optional<std::string>("trust"));
    }
    fs::remove(file);
    fs::remove(shared / "house.BAK");
  }
  // A folder whose default list gives user 1003 every new file.
  const fs::path file = shared / "plain.tyc";
  Put(file, "previous version", 1001, kSharedGroup, 0664);
  ASSERT_TRUE(SetAttribute(shared, "system.posix_acl_default", kListFor1003));
  const Outcome saved = SaveAs(kUser1, file, "new version", std::string());
  ASSERT_TRUE(saved.Done) << saved.Reason;
  EXPECT_FALSE(Attribute(file, "system.posix_acl_access").has_value());
  EXPECT_EQ(StatusOf(file).st_mode & 07777, 0664u);
}

// A save the system would not let this user finish is refused before a
// byte is written, naming what refuses: another user's file in a folder as
// /tmp (which this user may not replace), the folder this user may not write
// into (as the user knows it: the folder part of the path, or of the file a
// link leads to), another user's file at the backup's name in a folder as
// /tmp. Nothing is left behind (a second name of another user's file, which
// this user could not remove, once was), and the check before a print
// (CanReplaceFile) gives the same refusal.
TEST_F(SharedMachineTest, ASaveTheSystemWouldRefuseIsRefusedFirstNamingWhatRefuses) {
  const fs::path sticky = Folder("sticky", 0, 0, 01777);
  const fs::path locked = Folder("locked", 0, 0, 0755);
  const fs::path own = Folder("own", 1001, 1001, 0755);
  Put(sticky / "k2proj.tyc", "user 2's project", 1002, 1002, 0666);
  Put(sticky / "k2proj.BAK", "user 2's backup", 1002, 1002, 0666);
  Put(sticky / "house.tyc", "user 1's project", 1001, 1001, 0644);
  Put(sticky / "house.BAK", "user 2's file", 1002, 1002, 0666);
  Put(locked / "mine.tyc", "user 1's file", 1001, 1001, 0644);
  Link("../sticky/k2proj.tyc", own / "to-k2proj.tyc", 1001);
  Link("../locked/mine.tyc", own / "to-mine.tyc", 1001);
  const std::string foreign = ForeignFileInSharedFolderReason();
  const std::string folder = FolderNotWritableReason();
  const struct {
    const char* what;
    fs::path path;
    fs::path backup;
    const std::string& reason;
    fs::path named;
    bool printable;  // the backup alone refuses: a print (no backup) is not refused
  } cases[] = {
      {"another user's file in a folder as /tmp", sticky / "k2proj.tyc", sticky / "k2proj.BAK", foreign,
       sticky / "k2proj.tyc", false},
      {"that file through a link", own / "to-k2proj.tyc", own / "to-k2proj.BAK", foreign,
       sticky / "k2proj.tyc", false},
      {"a folder this user may not write into", locked / "mine.tyc", locked / "mine.BAK", folder, locked,
       false},
      {"that folder through a link", own / "to-mine.tyc", own / "to-mine.BAK", folder, locked, false},
      {"a new file there", locked / "new.tyc", locked / "new.BAK", folder, locked, false},
      {"another user's file at the backup's name", sticky / "house.tyc", sticky / "house.BAK", foreign,
       sticky / "house.BAK", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::map<std::string, std::string> before = Snapshot(dir_);
    for (int attempt = 1; attempt <= 2; ++attempt) {
      const Outcome saved = SaveAs(kUser1, c.path, "new version", c.backup);
      EXPECT_FALSE(saved.Done);
      EXPECT_EQ(saved.Reason, c.reason);
      EXPECT_EQ(saved.FailedPath, c.named.string());
      EXPECT_EQ(Snapshot(dir_), before) << "something was written or left behind";
    }
    const Outcome printable = CanReplaceAs(kUser1, c.path);
    EXPECT_EQ(printable.Done, c.printable);
    if (!c.printable) {
      EXPECT_EQ(printable.Reason, c.reason);
      EXPECT_EQ(printable.FailedPath, c.named.string());
    }
    EXPECT_EQ(Snapshot(dir_), before);
  }
}

// In a folder as /tmp a save never gives another user's file a second name
// (which this user could not remove nor, as the backup, replace at the next
// save): the backup there is a copy of it, this user's own, and the file,
// written in place, stays its owner's.
TEST_F(SharedMachineTest, InAFolderAsTmpTheBackupOfAnotherUsersFileIsACopy) {
  const fs::path shared = Folder("team", 0, kSharedGroup, 0775);
  const fs::path sticky = Folder("sticky", 0, 0, 01777);
  Put(shared / "house.tyc", "previous version", 1002, kSharedGroup, 0664);
  const struct stat replaced = StatusOf(shared / "house.tyc");
  Link("../team/house.tyc", sticky / "house.tyc", 1001);
  const fs::path backup = sticky / "house.BAK";
  for (const char* version : {"new version", "third version"}) {
    SCOPED_TRACE(version);
    const Outcome saved = SaveAs(kUser1, sticky / "house.tyc", version, backup);
    ASSERT_TRUE(saved.Done) << saved.Reason << " " << saved.FailedPath;
    EXPECT_EQ(Contents(shared / "house.tyc"), version);
    EXPECT_EQ(StatusOf(shared / "house.tyc").st_ino, replaced.st_ino);
    EXPECT_EQ(StatusOf(shared / "house.tyc").st_uid, 1002u);
    const struct stat kept = StatusOf(backup);
    EXPECT_NE(kept.st_ino, replaced.st_ino);
    EXPECT_EQ(kept.st_uid, 1001u);
    EXPECT_EQ(kept.st_gid, kSharedGroup);
    EXPECT_EQ(Names(sticky), (std::vector<std::string>{"house.BAK", "house.tyc"}));
  }
  EXPECT_EQ(Contents(backup), "new version");
  EXPECT_EQ(StatusOf(shared / "house.tyc").st_gid, kSharedGroup);
}

}  // namespace

namespace {

// A save that stops at each of its steps until it is told to go on: the
// failure hook of the saver's process hands each step to the test over one
// pipe and waits for a byte on the other. Nothing is refused.
int stepsOut = -1, goOn = -1;
int PauseAtEachStep(SaveStep step, std::size_t) {
  const char which = static_cast<char>(step);
  char answer = 0;
  if (::write(stepsOut, &which, 1) != 1 || ::read(goOn, &answer, 1) != 1) ::_exit(9);
  return 0;
}

// The names in folders that user may open, for reading or for writing
// (never through a link, never waiting): "name r" or "name w".
std::vector<std::string> OpenedBy(const User& user, const std::vector<fs::path>& folders) {
  const Outcome opened = RunAs(user, [&] {
    std::string names;
    for (const fs::path& folder : folders)
      for (const auto& entry : fs::directory_iterator(folder))
        for (const auto& [flag, mark] : {std::pair{O_RDONLY, " r"}, std::pair{O_WRONLY, " w"}}) {
          const int fd = ::open(entry.path().c_str(), flag | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
          if (fd < 0) continue;
          ::close(fd);
          names += entry.path().filename().string() + mark + "\n";
        }
    return Outcome{true, names, ""};
  });
  std::vector<std::string> names;
  for (std::size_t at = 0, end; (end = opened.Reason.find('\n', at)) != std::string::npos; at = end + 1)
    names.push_back(opened.Reason.substr(at, end - at));
  return names;
}

}  // namespace

// Nobody watches a save. A user of the folder's group who may not read the
// project, looking at every step of a colleague's save (and after a kill
// at each step), opens nothing the save makes: neither the new version nor
// the backup copy, in a set-group-id folder of that group, in a folder
// where the saver's own group is that group, nor a superuser's save.
TEST_F(SharedMachineTest, AWatcherOpensNothingThatASaveMakes) {
  const fs::path office = Folder("office", 0, kSharedGroup, 02775);
  const fs::path team = Folder("team", 0, kSharedGroup, 0775);
  const std::string only1001 =
      AccessList({{0x01, 6, kNoId}, {0x02, 6, 1001}, {0x04, 6, kNoId}, {0x10, 6, kNoId}, {0x20, 0, kNoId}});
  // User 1 with the office's group as its own.
  const User officeUser1{1001, kSharedGroup, {kSharedGroup}};
  const struct {
    const char* what;
    User saver;
    fs::path folder;
  } cases[] = {
      {"a set-group-id folder of the watcher's group", kUser1, office},
      {"the saver's own group the watcher's", officeUser1, team},
      {"a superuser's save", kRoot, office},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = c.folder / "p.tyc";
    const fs::path backup = c.folder / "p.BAK";
    const auto putProject = [&] {
      Put(file, "version before", 1003, 1003, 0660);
      Put(backup, "older backup", 1003, 1003, 0660);
      return SetAttribute(file, "system.posix_acl_access", only1001);
    };
    if (!putProject()) GTEST_SKIP() << "the file system of " << dir_ << " keeps no access lists";
    ASSERT_TRUE(OpenedBy(kUser2, {c.folder}).empty());
    // killAt: the step at which the saver is killed; past the last, none.
    std::size_t steps = 0;
    for (std::size_t killAt = 0; killAt <= steps; ++killAt) {
      SCOPED_TRACE("killed at step " + std::to_string(killAt));
      if (killAt > 0) {
        ASSERT_TRUE(putProject());
      }
      int stepPipe[2], goPipe[2];
      ASSERT_EQ(::pipe(stepPipe), 0);
      ASSERT_EQ(::pipe(goPipe), 0);
      const pid_t saver = ::fork();
      if (saver == 0) {
        ::close(stepPipe[0]);
        ::close(goPipe[1]);
        stepsOut = stepPipe[1];
        goOn = goPipe[0];
        if (!BecomeUser(c.saver)) ::_exit(8);
        SetSaveFailureHookForTests(PauseAtEachStep);
        std::string reason;
        ::_exit(ReplaceFileSafely(file.string(), "new version", 11, backup.string(), &reason, nullptr,
                                  std::size_t{1} << 20)
                    ? 0
                    : 1);
      }
      ::close(stepPipe[1]);
      ::close(goPipe[0]);
      std::size_t step = 0;
      for (char which = 0; ::read(stepPipe[0], &which, 1) == 1; ++step) {
        const std::vector<std::string> opened = OpenedBy(kUser2, {c.folder});
        EXPECT_TRUE(opened.empty()) << "at step " << step << " (" << static_cast<int>(which)
                                    << "): " << testing::PrintToString(opened);
        if (step + 1 == killAt) {
          ::kill(saver, SIGKILL);
          break;
        }
        const char go = 1;
        ASSERT_EQ(::write(goPipe[1], &go, 1), 1);
      }
      ::close(stepPipe[0]);
      ::close(goPipe[1]);
      int status = 0;
      ASSERT_EQ(::waitpid(saver, &status, 0), saver);
      if (killAt == 0) {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(Contents(file), "new version");
        steps = step;
      }
      EXPECT_TRUE(OpenedBy(kUser2, {c.folder}).empty())
          << testing::PrintToString(OpenedBy(kUser2, {c.folder}));
      if (killAt == 0) {
        EXPECT_EQ(Contents(backup), "version before");
      }
      for (const auto& entry : fs::directory_iterator(c.folder)) fs::remove(entry.path());
    }
    EXPECT_GT(steps, 3u);
  }
}
