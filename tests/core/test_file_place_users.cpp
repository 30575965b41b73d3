// Two users on one machine, run for real: the tests start as root and do each
// step in a child process that has become user 1 (uid 1001) or user 2 (uid
// 1002), both of one group. They guard that
// - a link in a folder everyone may write to and that keeps each name to its
//   owner (sticky, as /tmp), owned by neither the user nor the folder's
//   owner, is never followed by a save, an open or a data file's read,
//   whatever the machine's fs.protected_symlinks, root included: at the
//   path's own name, later on a chain of links, or among its folders;
// - one's own link there, a link of the folder's owner, and a link in a
//   folder that keeps no names to their owners are followed as before;
// - a file the user may not read is refused with that reason and its path,
//   and read once its rights allow it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ChildMessage.h"
#include "ModelFixture.h"
#include "editing/ProjectLoad.h"
#include "files/ElementDataFile.h"
#include "files/ProjectFile.h"
#include "files/ProjectFileOpen.h"
#include "platform/FileAccess.h"
#include "platform/FilePlace.h"
#include "tests/support/SuperuserTests.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kRoot = 0;
constexpr uid_t kUser1 = 1001;
constexpr uid_t kUser2 = 1002;
constexpr gid_t kGroup = 1500;

const fs::path kDataFiles = fs::path(QUILMORA_TEST_DATA_DIR) / "datafiles";

// Runs what in a child process as uid (with the group kGroup alone; root
// stays root) and hands back the text it returned, or "<child failed>".
std::string AsUser(uid_t uid, const std::function<std::string()>& what) {
  const std::optional<std::string> text = MessageFromChild([&] {
    if (uid != kRoot && !BecomeUser({uid, kGroup, {kGroup}})) ::_exit(2);
    return what();
  });
  return text.value_or("<child failed>");
}

std::string Bytes(const fs::path& path) {
  std::vector<unsigned char> bytes;
  if (!ReadWholeFile(path.string(), bytes, nullptr)) return "<none>";
  return {bytes.begin(), bytes.end()};
}

// What each step tells of itself, as the child hands it back.
std::string Save(const fs::path& path, const std::string& bytes) {
  std::string reason;
  const std::string backup = path.string() + ".BAK";
  return ReplaceFileSafely(path.string(), bytes.data(), bytes.size(), backup, &reason) ? "saved"
                                                                                       : "refused: " + reason;
}
std::string Open(const fs::path& path) {
  ReadRefusal refusal;
  const std::vector<unsigned char> bytes = ReadProjectFileBytes(path.string(), &refusal);
  if (!bytes.empty()) return "read " + std::to_string(bytes.size());
  return "refused\n" + refusal.Reason + "\n" + refusal.Path;
}
std::string ReadData(const fs::path& path) {
  ReadRefusal refusal;
  ElementTableSet set;
  const DataFileRead read = LoadElementDataFile(path.string(), set, &refusal);
  if (read == DataFileRead::Read) return "read";
  return "refused " + std::to_string(static_cast<int>(read)) + "\n" + refusal.Reason + "\n" + refusal.Path;
}
std::string Refused(const std::string& reason, const fs::path& path) {
  return "refused\n" + reason + "\n" + path.string();
}
std::string DataRefused(const std::string& reason, const fs::path& path) {
  return "refused " + std::to_string(static_cast<int>(DataFileRead::CannotRead)) + "\n" + reason + "\n" +
         path.string();
}

// The machine's folders: public (root's, 01777, as /tmp), open (root's,
// 0777, no sticky bit), sticky1 (user 1's, 01777), and the two users' home
// folders. User 1 has a .bashrc, a project house.tyc and a data file
// elements.yd1; user 2 a project theirs.tyc.
class FilePlaceUsersTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    QUILMORA_NEED_SUPERUSER();
    std::string pattern = (fs::temp_directory_path() / "quilmora-users-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    base = pattern;
    fs::permissions(base, fs::perms(0755));
    Folder("public", kRoot, 01777);
    Folder("open", kRoot, 0777);
    Folder("sticky1", kUser1, 01777);
    Folder("home1", kUser1, 0755);
    Folder("home2", kUser2, 0755);
    const std::vector<unsigned char> written = WriteProjectFile();
    project.assign(written.begin(), written.end());
    File("home1/.bashrc", "export PATH", kUser1, 0644);
    File("home1/house.tyc", project, kUser1, 0644);
    File("home1/elements.yd1", Bytes(kDataFiles / "elements.yd1"), kUser1, 0644);
    File("home2/theirs.tyc", project, kUser2, 0644);
  }
  void TearDown() override {
    if (!base.empty()) fs::remove_all(base);
    ModelTest::TearDown();
  }

  void Folder(const char* name, uid_t owner, int mode) const {
    ASSERT_EQ(::mkdir((base / name).c_str(), 0700), 0);
    ASSERT_EQ(::chown((base / name).c_str(), owner, kGroup), 0);
    ASSERT_EQ(::chmod((base / name).c_str(), static_cast<mode_t>(mode)), 0);
  }
  void File(const char* name, const std::string& bytes, uid_t owner, int mode) const {
    ASSERT_TRUE(WriteWholeFile((base / name).string(), bytes.data(), bytes.size(), nullptr));
    ASSERT_EQ(::chown((base / name).c_str(), owner, kGroup), 0);
    ASSERT_EQ(::chmod((base / name).c_str(), static_cast<mode_t>(mode)), 0);
  }
  // A link made by owner.
  fs::path Link(const char* name, const fs::path& target, uid_t owner) const {
    const fs::path link = base / name;
    fs::create_symlink(target, link);
    EXPECT_EQ(::lchown(link.c_str(), owner, kGroup), 0);
    return link;
  }

  fs::path base;
  std::string project;
};

const std::string kForeignLinkReason =
    "誰でも書き込めるフォルダにある、他のユーザーのシンボリックリンクです（安全のため、たどりません）。";

// User 2's link /tmp/yamada.tyc to user 1's .bashrc, project or data file:
// user 1's save through it is refused and leaves the file as it was (no
// file made beside it either), an open and a data file's read are refused
// naming the link. Root fares the same: the rule holds for it too.
TEST_F(FilePlaceUsersTest, AnotherUsersLinkInASharedFolderIsNeverFollowed) {
  const fs::path bashrc = Link("public/yamada.tyc", base / "home1/.bashrc", kUser2);
  const fs::path house = Link("public/house.tyc", base / "home1/house.tyc", kUser2);
  const fs::path data = Link("public/data.yd1", base / "home1/elements.yd1", kUser2);
  for (const uid_t saver : {kUser1, kRoot}) {
    SCOPED_TRACE(saver == kRoot ? "root" : "user 1");
    EXPECT_TRUE(AsUser(saver, [&] { return Save(bashrc, project); }).starts_with("refused: "));
    EXPECT_TRUE(AsUser(saver, [&] { return Save(house, "ytc changed"); }).starts_with("refused: "));
    EXPECT_EQ(Bytes(base / "home1/.bashrc"), "export PATH");
    EXPECT_EQ(Bytes(base / "home1/house.tyc"), project);
    EXPECT_TRUE(fs::is_symlink(bashrc));
    EXPECT_TRUE(fs::is_symlink(house));
    EXPECT_EQ(std::distance(fs::directory_iterator(base / "public"), fs::directory_iterator()), 3);
    EXPECT_EQ(std::distance(fs::directory_iterator(base / "home1"), fs::directory_iterator()), 3);

    EXPECT_EQ(AsUser(saver, [&] { return Open(house); }), Refused(kForeignLinkReason, house));
    EXPECT_EQ(AsUser(saver, [&] { return ReadData(data); }), DataRefused(kForeignLinkReason, data));
  }
}

// The link met later: user 1's own link to user 2's link in the shared
// folder, or user 2's link to a folder, a name among the folders of the
// path. The walk stops at user 2's link and names it.
TEST_F(FilePlaceUsersTest, AnotherUsersLinkOnTheWayOrAmongTheFoldersIsNeverFollowed) {
  const fs::path theirs = Link("public/yamada.tyc", base / "home1/house.tyc", kUser2);
  const fs::path mine = Link("home1/via.tyc", "../public/yamada.tyc", kUser1);
  const fs::path folderLink = Link("public/proj", base / "home1", kUser2);
  const struct {
    const char* what;
    fs::path path, foreign;
  } cases[] = {
      {"user 1's link to user 2's link", mine, theirs},
      {"user 2's link to a folder", folderLink / "house.tyc", folderLink},
      {"user 2's link to a folder, then ..", folderLink / "../public/x/../../home1/house.tyc", folderLink},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string place = AsUser(kUser1, [&] {
      const FilePlace at(c.path.string());
      return std::to_string(at.Failure()) + " " + at.ForeignLink() + " " + PlaceFailurePath(at);
    });
    EXPECT_EQ(place, std::to_string(EACCES) + " " + c.foreign.string() + " " + c.foreign.string());
    EXPECT_EQ(AsUser(kUser1, [&] { return Open(c.path); }), Refused(kForeignLinkReason, c.foreign));
    EXPECT_TRUE(AsUser(kUser1, [&] { return Save(c.path, "ytc changed"); }).starts_with("refused: "));
    EXPECT_EQ(Bytes(base / "home1/house.tyc"), project);
  }
}

// The links the system's rule lets the user follow are followed as before:
// one's own in the shared folder, one of the folder's owner in a sticky
// folder of a user's, another user's in a folder that keeps no names to
// their owners. The save writes the file the link leads to; the link stays.
TEST_F(FilePlaceUsersTest, LinksTheSystemWouldFollowAreFollowed) {
  const struct {
    const char* what;
    uid_t user;
    fs::path link, path, target;
  } cases[] = {
      {"user 1's own link in the shared folder", kUser1,
       Link("public/mine.tyc", base / "home1/house.tyc", kUser1), base / "public/mine.tyc",
       base / "home1/house.tyc"},
      {"the folder owner's link, followed by user 2", kUser2,
       Link("sticky1/for-2.tyc", base / "home2/theirs.tyc", kUser1), base / "sticky1/for-2.tyc",
       base / "home2/theirs.tyc"},
      {"user 2's link in a folder with no sticky bit", kUser1,
       Link("open/yamada.tyc", base / "home1/house.tyc", kUser2), base / "open/yamada.tyc",
       base / "home1/house.tyc"},
      {"user 1's own link to a folder in the shared folder", kUser1,
       Link("public/myproj", base / "home1", kUser1), base / "public/myproj/house.tyc",
       base / "home1/house.tyc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = Bytes(c.target);
    EXPECT_EQ(AsUser(c.user, [&] { return Open(c.path); }), "read " + std::to_string(before.size()));
    const std::string saved = std::string("ytc saved through ") + c.what;
    EXPECT_EQ(AsUser(c.user, [&] { return Save(c.path, saved); }), "saved");
    EXPECT_EQ(Bytes(c.target), saved);
    EXPECT_EQ(Bytes(c.path.string() + ".BAK"), before);
    EXPECT_TRUE(fs::is_symlink(c.link));
  }
  // A data file through one's own link.
  const fs::path data = Link("public/data.yd1", base / "home1/elements.yd1", kUser1);
  EXPECT_EQ(AsUser(kUser1, [&] { return ReadData(data); }), "read");
}

// A project or data file of user 1's that user 2 may not read is refused
// with that reason and its path, and File > Open says so; once its group
// may read it, it is read.
TEST_F(FilePlaceUsersTest, AFileTheUserMayNotReadIsRefusedWithItsReason) {
  const fs::path house = base / "home1/house.tyc";
  const fs::path data = base / "home1/elements.yd1";
  ASSERT_EQ(::chmod(house.c_str(), 0600), 0);
  ASSERT_EQ(::chmod(data.c_str(), 0600), 0);
  const std::string noRights = "読み取り権限がありません。";
  EXPECT_EQ(AsUser(kUser2, [&] { return Open(house); }), Refused(noRights, house));
  EXPECT_EQ(AsUser(kUser2, [&] { return ReadData(data); }), DataRefused(noRights, data));

  boxes.Expect("読み込みエラー", IDOK);
  EXPECT_EQ(OpenProjectFile({}, house.string(), ReadRefusal{noRights, house.string()}),
            OpenResult::Unreadable);
  EXPECT_EQ(boxes.Calls().back().text,
            "読み込み出来ないファイルです。\n" + noRights + "\n\n" + house.string());

  ASSERT_EQ(::chmod(house.c_str(), 0640), 0);
  ASSERT_EQ(::chmod(data.c_str(), 0640), 0);
  EXPECT_EQ(AsUser(kUser2, [&] { return Open(house); }), "read " + std::to_string(project.size()));
  EXPECT_EQ(AsUser(kUser2, [&] { return ReadData(data); }), "read");
}

// What is read but is no file of its kind keeps its own refusal: no reason.
TEST_F(FilePlaceUsersTest, AFileOfAnotherKindIsRefusedWithoutAReason) {
  File("home1/note.tyc", "not a project", kUser1, 0644);
  EXPECT_EQ(AsUser(kUser2, [&] { return Open(base / "home1/note.tyc"); }), Refused("", ""));
  EXPECT_EQ(AsUser(kUser2, [&] { return ReadData(base / "home1/house.tyc"); }),
            "refused " + std::to_string(static_cast<int>(DataFileRead::WrongMagic)) + "\n\n");
}

}  // namespace

namespace {

// The system's own links (/proc/self/root, /proc/self/cwd) lead where no
// text can, into the process's root and working folder as it holds them:
// the walk lets the system follow them.
TEST(FilePlaceSystemLinks, ThePathsThroughProcAreFollowedByTheSystem) {
  std::string pattern = (fs::temp_directory_path() / "quilmora-proc-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  const std::string bytes = "ytc and the rest";
  ASSERT_TRUE(WriteWholeFile((folder / "house.tyc").string(), bytes.data(), bytes.size(), nullptr));
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  for (const std::string& path :
       {"/proc/self/root" + (folder / "house.tyc").string(), std::string("/proc/self/cwd/house.tyc")}) {
    SCOPED_TRACE(path);
    const FilePlace place(path);
    EXPECT_EQ(place.Failure(), 0);
    EXPECT_EQ(ReadProjectFileBytes(path).size(), bytes.size());
  }
  fs::current_path(before);
  fs::remove_all(folder);
}

}  // namespace
