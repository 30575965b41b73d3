// What another program puts at a project's name while a save runs (a file
// renamed there, as file-sync clients, scripts and mv put one, or a
// symbolic link) stays there, and the save says that the project was not
// saved there. A save in place looks at the name before it clears the file
// and once the new version is flushed; a save by a new file exchanges it
// with the file at the name, which must come back as the file the save
// held, or looks at the name right before its rename where the file system
// cannot exchange two names, and looks again once the new file has the
// name. The backup holds the version before, the file the save held gets
// it back, and nothing is left beside the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "FolderContents.h"
#include "platform/FileAccess.h"

namespace fs = std::filesystem;

namespace {

const std::string kFileAtTheName =
    "保存の途中で、ほかのプログラムがこのファイル名に別のファイルを置きました。編集中のデータはこのファイル名には保存されていません。";
const std::string kLinkAtTheName =
    "保存の途中で、ほかのプログラムがこのファイル名にシンボリックリンクを置きました。編集中のデータはこのファイル名には保存されていません。";
const std::string kNameEmptied =
    "保存の途中で、ほかのプログラムがこのファイル名のファイルを削除しました。編集中のデータはこのファイル名には保存されていません。";

// What the other program does once, at a step of the save (after that many
// bytes of it): renames a file of its own over the name, puts a symbolic
// link there the same way, or removes the file. The save is made in place
// (every change of a new file's metadata refused) or by a new file, on a
// file system that can exchange two names or one taken as unable to
// (EINVAL).
enum class Act { PutFile, PutLink, Remove };
struct OtherProgram {
  SaveStep At = SaveStep::Rename;
  std::size_t After = 0;
  Act What = Act::PutFile;
  bool InPlace = false;
  bool NoExchange = false;
};
OtherProgram other;
std::string folder;
bool acted = false;
bool cleared = false;
ino_t theirs = 0;

void ActAsAnotherProgram() {
  const std::string name = folder + "/plan.tyc";
  switch (other.What) {
    case Act::PutFile: {
      const std::string made = folder + "/.theirs.new";
      Put(made, "their version");
      struct stat st {};
      if (::stat(made.c_str(), &st) == 0) theirs = st.st_ino;
      acted = ::rename(made.c_str(), name.c_str()) == 0;
      break;
    }
    case Act::PutLink: {
      const std::string made = folder + "/.link.new";
      acted = ::symlink("theirs.tyc", made.c_str()) == 0 && ::rename(made.c_str(), name.c_str()) == 0;
      break;
    }
    case Act::Remove:
      acted = ::unlink(name.c_str()) == 0;
      break;
  }
}

int AnotherProgramDuringTheSave(SaveStep step, std::size_t bytes) {
  if (step == SaveStep::InPlaceClear) cleared = true;
  if (!acted && step == other.At && bytes == other.After) ActAsAnotherProgram();
  if (step == SaveStep::Exchange && other.NoExchange) return EINVAL;
  if (step == SaveStep::Metadata && other.InPlace) return EOPNOTSUPP;
  return 0;
}

class SaveAtTheNameTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = NewScratchFolder("at-the-name");
    ASSERT_FALSE(dir_.empty());
    folder = dir_.string();
    file_ = dir_ / "plan.tyc";
    backup_ = dir_ / "plan.BAK";
    kept_ = dir_ / "kept.tyc";
  }
  void TearDown() override {
    SetSaveFailureHookForTests(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The version before at the file (another name of it kept, to look at
  // the file the save held once the name leads elsewhere), an older backup,
  // the file the link of the other program leads to; then a save of the
  // new version while the other program acts.
  bool Save(const OtherProgram& how, std::string* reason, std::string* failed) {
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
    Put(file_, kBefore);
    Put(backup_, "older backup");
    EXPECT_EQ(::link(file_.c_str(), kept_.c_str()), 0);
    if (how.What == Act::PutLink) Put(dir_ / "theirs.tyc", "their version");
    other = how;
    acted = cleared = false;
    SetSaveFailureHookForTests(AnotherProgramDuringTheSave);
    const bool saved = ReplaceFileSafely(file_.string(), kNew.data(), kNew.size(), backup_.string(), reason,
                                         failed, std::size_t{1} << 20);
    SetSaveFailureHookForTests(nullptr);
    EXPECT_TRUE(acted) << "the other program never acted";
    return saved;
  }

  const std::string kBefore = "version before";
  const std::string kNew = "new version";
  fs::path dir_, file_, backup_, kept_;
};

struct Moment {
  const char* what;
  SaveStep at;
  std::size_t after;
  bool inPlace;
  bool noExchange;
  bool clears;    // whether the save still clears the file it holds
  bool backedUp;  // whether the backup holds the version before, else as it was
};
const Moment kMoments[] = {
    {"in place, before its backup", SaveStep::Backup, 0, true, false, false, true},
    {"in place, before the clearing", SaveStep::BackupRename, 0, true, false, false, true},
    {"in place, once the file is cleared", SaveStep::InPlaceWrite, 0, true, false, true, true},
    {"in place, before the flush", SaveStep::InPlaceSync, 0, true, false, true, true},
    {"in place, once flushed", SaveStep::Placed, 0, true, false, true, true},
    {"by a new file, while it is written", SaveStep::Write, 0, false, false, false, false},
    {"by a new file, before its backup", SaveStep::Backup, 0, false, false, false, false},
    {"by a new file, before it takes the name", SaveStep::Rename, 0, false, false, false, true},
    {"by a new file, right after it took the name", SaveStep::Placed, 0, false, false, false, true},
    {"by a new file, no exchange, before its rename", SaveStep::Rename, 0, false, true, false, true},
    {"by a new file, no exchange, right after its rename", SaveStep::Placed, 0, false, true, false, true},
};

// A file renamed over the name, or a link put there, at any moment of a
// save in either way: the save is refused with words that say what came
// there and that the project was not saved at the name; what the other
// program put there is as it put it, and never becomes the backup; the
// backup holds the version before (or, refused before its backup, what it
// held),
// the file the save held has it back (a save in place looked at the name
// before its clearing wrote nothing into it); no temporary is left.
TEST_F(SaveAtTheNameTest, AFileOrALinkPutAtTheNameDuringASaveStaysAndTheSaveSaysSo) {
  for (const Moment& m : kMoments) {
    for (const Act what : {Act::PutFile, Act::PutLink}) {
      const bool link = what == Act::PutLink;
      SCOPED_TRACE(std::string(m.what) + (link ? ", a link" : ", a file"));
      std::string reason, failed;
      EXPECT_FALSE(Save({m.at, m.after, what, m.inPlace, m.noExchange}, &reason, &failed));
      EXPECT_EQ(reason, link ? kLinkAtTheName : kFileAtTheName);
      EXPECT_EQ(failed, file_.string());
      EXPECT_EQ(fs::is_symlink(file_), link);
      if (link) {
        EXPECT_EQ(fs::read_symlink(file_), fs::path("theirs.tyc"));
      } else {
        struct stat st {};
        ASSERT_EQ(::lstat(file_.c_str(), &st), 0);
        EXPECT_EQ(st.st_ino, theirs);
      }
      EXPECT_EQ(Contents(file_), "their version");
      EXPECT_EQ(Contents(backup_), m.backedUp ? kBefore : "older backup")
          << "what another program put at the name became the backup";
      EXPECT_EQ(Contents(kept_), kBefore);
      EXPECT_EQ(cleared, m.clears);
      std::vector<std::string> names{"kept.tyc", "plan.BAK", "plan.tyc"};
      if (link) names.emplace_back("theirs.tyc");
      EXPECT_EQ(Names(dir_), names);
    }
  }
}

// The file removed by another program during a save: before a new file
// takes the name, the name takes it all the same (nothing is there to be
// replaced); once the new version is at the name (written in place, or
// renamed there), the save says that the file was removed and the project
// is not saved there; the backup holds the version before.
TEST_F(SaveAtTheNameTest, AFileRemovedDuringASaveIsToldOnceTheNewVersionWasThere) {
  const struct {
    const char* what;
    SaveStep at;
    bool inPlace;
    bool noExchange;
    bool saved;
  } cases[] = {
      {"by a new file, before it takes the name", SaveStep::Rename, false, false, true},
      {"by a new file, no exchange, before its rename", SaveStep::Rename, false, true, true},
      {"by a new file, right after it took the name", SaveStep::Placed, false, false, false},
      {"in place, once flushed", SaveStep::Placed, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string reason, failed;
    const bool saved = Save({c.at, 0, Act::Remove, c.inPlace, c.noExchange}, &reason, &failed);
    EXPECT_EQ(saved, c.saved) << reason;
    EXPECT_EQ(Contents(backup_), kBefore);
    if (c.saved) {
      EXPECT_EQ(Contents(file_), kNew);
      EXPECT_EQ(Names(dir_), (std::vector<std::string>{"kept.tyc", "plan.BAK", "plan.tyc"}));
    } else {
      EXPECT_EQ(reason, kNameEmptied);
      EXPECT_EQ(failed, file_.string());
      EXPECT_EQ(Contents(kept_), kBefore);
      EXPECT_EQ(Names(dir_), (std::vector<std::string>{"kept.tyc", "plan.BAK"}));
    }
  }
}

}  // namespace
