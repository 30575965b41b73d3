// One save of a file at a time, and only over the version asked about.
// A save holds the file it replaces (a lock on it) from before its backup
// until the new version is in place: another save of that file, in another
// process, waits for it, then finds the file changed and writes nothing;
// a lock that is not given up in time refuses the save, naming the file.
// Two saves started together never leave a mixed file, nor a backup that is
// a beginning. A place found before its file changed (another version,
// another file linked or renamed to the name, the file gone, a file come
// where there was none) is not written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "FolderContents.h"
#include "platform/FileAccess.h"
#include "platform/FileDescriptor.h"
#include "platform/FilePlace.h"

namespace fs = std::filesystem;

namespace {

// Every change of a new file's metadata refused: the file is written in place.
int RefuseMetadata(SaveStep step, std::size_t) { return step == SaveStep::Metadata ? EOPNOTSUPP : 0; }
// The same, each block written in place slowed down, as on a slow disk.
int RefuseMetadataSlowly(SaveStep step, std::size_t) {
  if (step == SaveStep::InPlaceWrite) ::usleep(2000);
  return RefuseMetadata(step, 0);
}
// Each block of a new file slowed down; its metadata taken.
int WriteSlowly(SaveStep step, std::size_t) {
  if (step == SaveStep::Write) ::usleep(2000);
  return 0;
}

class SaveOneAtATimeTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = NewScratchFolder("one-save");
    ASSERT_FALSE(dir_.empty());
    file_ = dir_ / "plan.tyc";
    backup_ = dir_ / "plan.BAK";
  }
  void TearDown() override {
    SetSaveFailureHookForTests(nullptr);
    SetSaveWaitForTests(SaveWaitMilliseconds);
    SetSaveWaitObserver(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  bool Save(const FilePlace& place, const std::string& bytes, SaveReport& report, std::string& reason,
            std::string& failed) {
    return ReplaceFileAt(place, bytes.data(), bytes.size(), backup_.string(), std::size_t{4} << 20, &reason,
                         &failed, &report);
  }
  // A save of bytes in a child process with hook; whether it saved.
  pid_t SaveInChild(const std::string& bytes, SaveFailureHook hook) const {
    const pid_t child = ::fork();
    if (child == 0) {
      SetSaveFailureHookForTests(hook);
      std::string reason;
      ::_exit(ReplaceFileSafely(file_.string(), bytes.data(), bytes.size(), backup_.string(), &reason,
                                nullptr, std::size_t{4} << 20)
                  ? 0
                  : 1);
    }
    return child;
  }
  static bool Saved(pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  fs::path dir_, file_, backup_;
};

// The name the system gives this process (its command, at most 15 bytes).
std::string OwnName() {
  std::ifstream comm("/proc/self/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

// What the observer of a save's wait was told, in order.
struct ToldWait {
  SaveWaitPhase phase;
  bool bySave;
  std::string path;
};
std::vector<ToldWait> toldWaits;
void RecordWait(const SaveWait& wait) { toldWaits.push_back({wait.Phase, wait.BySave, wait.Path}); }

// The write end of a pipe on which a save held in a child tells that it
// holds its file; the hook then keeps that save from ending for a while.
int holdingPipe = -1;
int HoldTheFileAWhile(SaveStep step, std::size_t written) {
  if (step != SaveStep::Write || written != 0 || holdingPipe < 0) return 0;
  (void)!::write(holdingPipe, "h", 1);
  holdingPipe = -1;
  ::usleep(1500 * 1000);
  return 0;
}

// A version of n blocks of 64 KiB, each byte its mark: a file mixed of two
// versions holds two marks.
std::string Version(char mark, std::size_t blocks) { return std::string(blocks << 16, mark); }

// Another holder of the file (another open file, as another process has
// one) holds its lock for a while, and may change the file before it gives
// the lock up: a save that waited writes only over the version it found.
TEST_F(SaveOneAtATimeTest, ASaveWaitsForAnotherAndWritesOnlyOverTheVersionItFound) {
  const struct {
    const char* what;
    SaveFailureHook hook;  // a save in place, or by a rename
    int heldFor;           // milliseconds; -1: not given up
    bool changed;          // the holder writes another version before it gives up the lock
    bool saved;
  } cases[] = {
      {"given up unchanged, a save by a rename", nullptr, 150, false, true},
      {"given up unchanged, a save in place", RefuseMetadata, 150, false, true},
      {"changed, then given up, by a rename", nullptr, 150, true, false},
      {"changed, then given up, in place", RefuseMetadata, 150, true, false},
      {"never given up", nullptr, -1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(file_, "version asked about");
    Put(backup_, "older backup");
    const FilePlace place(file_.string());
    FileDescriptor holder(::open(file_.c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_EQ(::flock(holder.Get(), LOCK_EX), 0);
    SetSaveWaitForTests(c.heldFor < 0 ? 300 : 5000);
    std::thread other([&] {
      if (c.heldFor < 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(c.heldFor));
      if (c.changed) {
        ASSERT_EQ(::pwrite(holder.Get(), "VERSION", 7, 0), 7);
      }
      ::flock(holder.Get(), LOCK_UN);
    });
    SetSaveFailureHookForTests(c.hook);
    SaveReport report;
    std::string reason, failed;
    const bool saved = Save(place, "new version", report, reason, failed);
    SetSaveFailureHookForTests(nullptr);
    other.join();
    EXPECT_EQ(saved, c.saved) << reason;
    if (c.saved) {
      EXPECT_EQ(Contents(file_), "new version");
      EXPECT_EQ(Contents(backup_), "version asked about");
      continue;
    }
    EXPECT_EQ(Contents(file_), c.changed ? "VERSION asked about" : "version asked about");
    EXPECT_EQ(Contents(backup_), "older backup");
    EXPECT_EQ(failed, file_.string());
    EXPECT_EQ(report.Changed, c.changed);
    // A holder that is no save of this program is told as a lock.
    EXPECT_EQ(
        reason,
        c.changed
            ? "書き込む前に、ほかのユーザーまたはプログラムがこのファイルを変更しました。上書きしていません。"
            : "ほかのプログラム（" + OwnName() + "、プロセス番号 " + std::to_string(::getpid()) +
                  "）がこのファイルをロックしています（保存中ではありません）。そのプログラムでファイルを閉じてから、やり直してください。");
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
    ::flock(holder.Get(), LOCK_UN);
  }
}

// Anyone who may read a file may lock it. A lock that no save of this
// program took, held longer than a save waits, is told as a lock, naming
// the program that holds it; a file that a save of this program holds is
// told as being saved. Either way nothing is written, and the observer of
// the wait hears it begin, go on and end, and by whom the file is held.
TEST_F(SaveOneAtATimeTest, AReadersLockIsToldAsALockAndASaveAsASave) {
  SetSaveWaitForTests(300);
  SetSaveWaitObserver(RecordWait);
  const auto expectWaitTold = [&](bool bySave) {
    ASSERT_GE(toldWaits.size(), std::size_t{3});
    EXPECT_EQ(toldWaits.front().phase, SaveWaitPhase::Begins);
    EXPECT_EQ(toldWaits[1].phase, SaveWaitPhase::Goes);
    EXPECT_EQ(toldWaits.back().phase, SaveWaitPhase::Ends);
    for (const ToldWait& told : toldWaits) {
      EXPECT_EQ(told.bySave, bySave);
      EXPECT_EQ(told.path, file_.string());
    }
  };
  // A reader in another process: the file opened for reading only, and locked.
  for (const SaveFailureHook hook : {SaveFailureHook{nullptr}, SaveFailureHook{RefuseMetadata}}) {
    SCOPED_TRACE(hook ? "in place" : "by a rename");
    Put(file_, "version asked about");
    Put(backup_, "older backup");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t reader = ::fork();
    if (reader == 0) {
      ::prctl(PR_SET_NAME, "reader");
      const int fd = ::open(file_.c_str(), O_RDONLY);
      if (fd < 0 || ::flock(fd, LOCK_SH) != 0) ::_exit(1);
      (void)!::write(ready[1], "r", 1);
      ::pause();
      ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    toldWaits.clear();
    SetSaveFailureHookForTests(hook);
    SaveReport report;
    std::string reason, failed;
    const bool saved = Save(FilePlace(file_.string()), "new version", report, reason, failed);
    SetSaveFailureHookForTests(nullptr);
    ::kill(reader, SIGKILL);
    ::waitpid(reader, nullptr, 0);
    EXPECT_FALSE(saved);
    EXPECT_EQ(
        reason,
        "ほかのプログラム（reader、プロセス番号 " + std::to_string(reader) +
            "）がこのファイルをロックしています（保存中ではありません）。そのプログラムでファイルを閉じてから、やり直してください。");
    EXPECT_EQ(failed, file_.string());
    EXPECT_FALSE(report.Changed);
    EXPECT_EQ(Contents(file_), "version asked about");
    EXPECT_EQ(Contents(backup_), "older backup");
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
    expectWaitTold(false);
  }

  // A save of this program in another process, holding the file for a while.
  Put(file_, "version asked about");
  Put(backup_, "older backup");
  int holding[2];
  ASSERT_EQ(::pipe(holding), 0);
  holdingPipe = holding[1];
  const pid_t saver = SaveInChild("their version", HoldTheFileAWhile);
  holdingPipe = -1;
  ::close(holding[1]);
  char byte = 0;
  ASSERT_EQ(::read(holding[0], &byte, 1), 1);
  ::close(holding[0]);
  toldWaits.clear();
  SaveReport report;
  std::string reason, failed;
  EXPECT_FALSE(Save(FilePlace(file_.string()), "new version", report, reason, failed));
  EXPECT_EQ(
      reason,
      "ほかのユーザーまたはプログラムがこのファイルを保存しているところです。しばらくしてからやり直してください。");
  EXPECT_EQ(failed, file_.string());
  expectWaitTold(true);
  EXPECT_TRUE(Saved(saver));
  EXPECT_EQ(Contents(file_), "their version");
  EXPECT_EQ(Contents(backup_), "version asked about");
  SetSaveWaitObserver(nullptr);
}

// Two saves of one file started together, in two processes, each written
// slowly: one writes, the other finds the file changed when it gets its
// turn and writes nothing. The file is one whole version, the backup the
// version before both or the first one's, never a mix nor a beginning.
TEST_F(SaveOneAtATimeTest, TwoSavesStartedTogetherNeverMixAVersionNorCutTheBackup) {
  const std::string before = Version('o', 4);
  const std::string first = Version('a', 6);
  const std::string second = Version('b', 3);
  const struct {
    const char* what;
    SaveFailureHook a, b;
  } cases[] = {
      {"both in place", RefuseMetadataSlowly, RefuseMetadataSlowly},
      {"one in place, one by a rename", RefuseMetadataSlowly, WriteSlowly},
      {"both by a rename", WriteSlowly, WriteSlowly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int round = 0; round < 8; ++round) {
      Put(file_, before);
      Put(backup_, "older backup");
      const pid_t a = SaveInChild(first, c.a);
      const pid_t b = SaveInChild(second, c.b);
      const bool savedA = Saved(a), savedB = Saved(b);
      const std::string left = Contents(file_), kept = Contents(backup_);
      // Both save where one ended before the other found the file: the
      // later one's version, the earlier one's as its backup.
      ASSERT_TRUE(savedA || savedB);
      if (savedA && savedB)
        ASSERT_TRUE((left == first && kept == second) || (left == second && kept == first)) << round;
      else
        ASSERT_TRUE(left == (savedA ? first : second) && kept == before) << round;
      ASSERT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
    }
  }
}

// A place found before its file changed is not written: the file that is
// there now (another version, another file linked or renamed to the name,
// one come where there was none) stays as it is, and so does the file that
// was there, wherever it went.
TEST_F(SaveOneAtATimeTest, APlaceFoundBeforeItsFileChangedIsNotWritten) {
  const fs::path other = dir_ / "other.tyc";
  const struct {
    const char* what;
    bool existed;
    std::function<void()> change;
    const char* leftAtName;  // nullptr: no file
  } cases[] = {
      {"written meanwhile", true, [&] { Put(file_, "changed meanwhile"); }, "changed meanwhile"},
      {"another file linked to the name", true,
       [&] {
         fs::remove(file_);
         fs::create_hard_link(other, file_);
       },
       "another project"},
      {"another file renamed to the name", true, [&] { fs::rename(other, file_); }, "another project"},
      // Told as another file, before what would refuse that file.
      {"a read-only file linked to the name", true,
       [&] {
         fs::remove(file_);
         fs::permissions(other, fs::perms::owner_read);
         fs::create_hard_link(other, file_);
       },
       "another project"},
      {"the file removed", true, [&] { fs::remove(file_); }, nullptr},
      {"a file come where there was none", false, [&] { Put(file_, "come meanwhile"); }, "come meanwhile"},
  };
  for (const bool inPlace : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (inPlace ? ", in place" : ", by a rename"));
      fs::remove(file_);
      fs::remove(backup_);
      fs::remove(other);
      Put(other, "another project");
      if (c.existed) Put(file_, "version asked about");
      const FilePlace place(file_.string());
      // A file whose time of last modification would not tell it.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      c.change();
      SetSaveFailureHookForTests(inPlace ? RefuseMetadata : nullptr);
      SaveReport report;
      std::string reason, failed;
      EXPECT_FALSE(Save(place, "new version", report, reason, failed));
      SetSaveFailureHookForTests(nullptr);
      EXPECT_TRUE(report.Changed);
      EXPECT_EQ(failed, file_.string());
      EXPECT_EQ(fs::exists(file_), c.leftAtName != nullptr);
      if (c.leftAtName) {
        EXPECT_EQ(Contents(file_), c.leftAtName);
      }
      if (fs::exists(other)) {
        EXPECT_EQ(Contents(other), "another project");
      }
      EXPECT_FALSE(fs::exists(backup_));
      for (const std::string& name : Names(dir_)) EXPECT_EQ(name.find(".saving-"), std::string::npos) << name;
    }
  }
}

}  // namespace
