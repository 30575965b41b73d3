// What a save flushes to the disk, and in which order. A save in place
// clears the file's bytes only once its backup copy is on the disk (the
// copy flushed, then its folder, after the copy took the backup's name),
// and flushes the file after writing it; a save by a rename flushes the
// new file before it takes the file's name, and the folder after. Every
// flush the program makes in this test program is seen here: fsync is
// defined below, and passes each call on to the system.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FolderContents.h"
#include "platform/FileAccess.h"

namespace fs = std::filesystem;

namespace {

// A file flushed: its device and inode; or a mark where the file's bytes
// were cleared (inode 0) or the new file put at its name (inode 1).
struct Flushed {
  dev_t Device = 0;
  ino_t Inode = 0;
  bool Mark = false;
  bool operator==(const Flushed&) const = default;
};
bool recording = false;
std::vector<Flushed> flushed;

}  // namespace

extern "C" int fsync(int fd) {
  struct stat st;
  if (recording && ::fstat(fd, &st) == 0) flushed.push_back({st.st_dev, st.st_ino, false});
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

constexpr Flushed kCleared{0, 0, true};
constexpr Flushed kRename{0, 1, true};

int MarkTheClearingAndTheRename(SaveStep step, std::size_t) {
  if (step == SaveStep::InPlaceClear) flushed.push_back(kCleared);
  if (step == SaveStep::Rename) flushed.push_back(kRename);
  return 0;
}
// Every change of a new file's metadata refused (the save is made in place),
// and the clearing marked.
int InPlaceMarkingTheClearing(SaveStep step, std::size_t written) {
  if (step == SaveStep::Metadata) return EOPNOTSUPP;
  return MarkTheClearingAndTheRename(step, written);
}

Flushed Of(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return {st.st_dev, st.st_ino, false};
}

class SaveFlushesTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = NewScratchFolder("flushes");
    ASSERT_FALSE(dir_.empty());
    file_ = dir_ / "plan.tyc";
    backup_ = dir_ / "plan.BAK";
    Put(file_, "version before");
    Put(backup_, "older backup");
    flushed.clear();
  }
  void TearDown() override {
    recording = false;
    SetSaveFailureHookForTests(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void Save(SaveFailureHook hook) {
    SetSaveFailureHookForTests(hook);
    recording = true;
    std::string reason;
    const bool saved = ReplaceFileSafely(file_.string(), "new version", 11, backup_.string(), &reason,
                                         nullptr, std::size_t{1} << 20);
    recording = false;
    SetSaveFailureHookForTests(nullptr);
    ASSERT_TRUE(saved) << reason;
  }
  // Where f was flushed first (its index), or flushed.size() where never.
  static std::size_t FirstFlush(const Flushed& f, std::size_t from = 0) {
    return static_cast<std::size_t>(std::find(flushed.begin() + static_cast<long>(from), flushed.end(), f) -
                                    flushed.begin());
  }
  fs::path dir_, file_, backup_;
};

TEST_F(SaveFlushesTest, ASaveInPlaceClearsTheFileOnlyOnceItsBackupCopyIsOnTheDisk) {
  const Flushed file = Of(file_);
  Save(InPlaceMarkingTheClearing);
  ASSERT_EQ(Of(file_), file) << "not saved in place";
  const std::size_t cleared = FirstFlush(kCleared);
  ASSERT_LT(cleared, flushed.size()) << "the file was never cleared";
  const std::size_t copy = FirstFlush(Of(backup_));
  EXPECT_LT(copy, cleared) << "the backup copy was not flushed before the file was cleared";
  EXPECT_LT(FirstFlush(Of(dir_), copy), cleared)
      << "the backup's folder was not flushed before the file was cleared";
  EXPECT_LT(FirstFlush(file, cleared), flushed.size()) << "the file was not flushed after it was written";
  EXPECT_EQ(Contents(backup_), "version before");
}

TEST_F(SaveFlushesTest, ASaveByARenameFlushesTheNewFileBeforeItTakesTheName) {
  const Flushed before = Of(file_);
  Save(MarkTheClearingAndTheRename);
  const Flushed now = Of(file_);
  ASSERT_NE(now, before) << "not saved by a rename";
  EXPECT_EQ(FirstFlush(kCleared), flushed.size()) << "a save by a rename cleared a file";
  const std::size_t renamed = FirstFlush(kRename);
  ASSERT_LT(renamed, flushed.size());
  EXPECT_LT(FirstFlush(now), renamed) << "the new file was not flushed before it took the file's name";
  EXPECT_LT(FirstFlush(Of(dir_), renamed), flushed.size()) << "the folder was not flushed after the rename";
  EXPECT_EQ(Of(backup_), before);
}

}  // namespace
