// Another program's lock of any kind on the file a save replaces: a flock,
// a record lock of a process (fcntl, lockf) or of an open file, on the
// whole file or on any one of its bytes. The save waits for it and, where
// it stays, is refused as a lock (never as another save), by a rename and
// in place alike, and writes nothing; a lock given up in time lets it
// save. The program named as holding the lock is one that surely holds it,
// under its name as plain text: never a taker gone (its number another
// program's now) nor a zombie, and no program at all where none holds it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "FolderContents.h"
#include "SmallDisk.h"
#include "platform/FileAccess.h"
#include "platform/FileDescriptor.h"
#include "platform/FilePlace.h"
#include "platform/TextCodec.h"
#include "tests/support/SuperuserTests.h"

namespace fs = std::filesystem;

namespace {

// Every change of a new file's metadata refused: the file is written in place.
int RefuseMetadata(SaveStep step, std::size_t) { return step == SaveStep::Metadata ? EOPNOTSUPP : 0; }

const char* const kLockedTail =
    "がこのファイルをロックしています（保存中ではありません）。そのプログラムでファイルを閉じてから、やり直してください。";

// The refusal of a file locked by the program named (empty: none named).
std::string LockedBy(const std::string& name, pid_t pid) {
  if (name.empty()) return std::string("ほかのプログラム") + kLockedTail;
  return "ほかのプログラム（" + name + "、プロセス番号 " + std::to_string(pid) + "）" + kLockedTail;
}

// What the observer of a save's wait was told, in order.
struct ToldWait {
  SaveWaitPhase phase;
  bool bySave;
};
std::vector<ToldWait> toldWaits;
void RecordWait(const SaveWait& wait) { toldWaits.push_back({wait.Phase, wait.BySave}); }

// Ways of locking a file, each in a process of its own that keeps the
// file open; each returns whether it holds its locks.
using Locking = std::function<bool(const char* file)>;

bool RecordLock(int fd, short type, off_t start, off_t length, int command = F_SETLK) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  return ::fcntl(fd, command, &lock) == 0;
}

constexpr off_t kLastByte = std::numeric_limits<off_t>::max();

// A process named name, locking the file as locking does until it ends
// (the test kills it at the end).
class LockingProcess {
 public:
  LockingProcess(const char* name, const char* file, const Locking& locking) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::prctl(PR_SET_NAME, name);
      const char held = locking(file) ? 'y' : 'n';
      (void)!::write(ready[1], &held, 1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char held = 'n';
    holds_ = pid_ > 0 && ::read(ready[0], &held, 1) == 1 && held == 'y';
    ::close(ready[0]);
  }
  LockingProcess(const LockingProcess&) = delete;
  LockingProcess& operator=(const LockingProcess&) = delete;
  ~LockingProcess() { End(); }
  pid_t Pid() const { return pid_; }
  bool Holds() const { return holds_; }
  void End() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool holds_ = false;
};

class SaveLockHoldersTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = NewScratchFolder("lock-holders");
    ASSERT_FALSE(dir_.empty());
    file_ = dir_ / "plan.tyc";
    backup_ = dir_ / "plan.BAK";
    Put(file_, "version asked about");
    Put(backup_, "older backup");
    SetSaveWaitForTests(40);
    SetSaveWaitObserver(RecordWait);
    toldWaits.clear();
  }
  void TearDown() override {
    SetSaveFailureHookForTests(nullptr);
    SetSaveWaitForTests(SaveWaitMilliseconds);
    SetSaveWaitObserver(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A save of the file (in place, or by a rename); whether it saved.
  bool Save(bool inPlace, std::string& reason, std::string& failed) {
    const FilePlace place(file_.string());
    SetSaveFailureHookForTests(inPlace ? RefuseMetadata : nullptr);
    const std::string bytes = "new version";
    SaveReport report;
    const bool saved = ReplaceFileAt(place, bytes.data(), bytes.size(), backup_.string(),
                                     std::size_t{4} << 20, &reason, &failed, &report);
    SetSaveFailureHookForTests(nullptr);
    return saved;
  }
  // A save refused for a lock: nothing written, the wait told as a lock's.
  void ExpectRefusedUnwritten(bool inPlace, const std::string& expected) {
    std::string reason, failed;
    toldWaits.clear();
    EXPECT_FALSE(Save(inPlace, reason, failed));
    EXPECT_EQ(reason, expected);
    EXPECT_EQ(failed, file_.string());
    EXPECT_EQ(Contents(file_), "version asked about");
    EXPECT_EQ(Contents(backup_), "older backup");
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plan.BAK", "plan.tyc"}));
    ASSERT_GE(toldWaits.size(), std::size_t{3});
    EXPECT_EQ(toldWaits.front().phase, SaveWaitPhase::Begins);
    EXPECT_EQ(toldWaits.back().phase, SaveWaitPhase::Ends);
    for (const ToldWait& told : toldWaits) EXPECT_FALSE(told.bySave);
  }
  fs::path dir_, file_, backup_;
};

bool ReadRecordLock(const char* file) { return RecordLock(::open(file, O_RDONLY), F_RDLCK, 0, 0); }
bool ReadOpenFileLock(const char* file) {
  return RecordLock(::open(file, O_RDONLY), F_RDLCK, 0, 0, F_OFD_SETLK);
}
bool ReadFlock(const char* file) { return ::flock(::open(file, O_RDONLY), LOCK_SH) == 0; }

// Locks of every kind that another program may hold on a file it reads or
// writes, beside a flock or alone, on the whole file or on one byte.
const struct {
  const char* what;
  Locking locking;
} kForeignLocks[] = {
    {"a record lock for reading on the whole file", ReadRecordLock},
    {"a record lock for reading beside a flock",
     [](const char* file) {
       const int fd = ::open(file, O_RDONLY);
       return ::flock(fd, LOCK_SH) == 0 && RecordLock(fd, F_RDLCK, 0, 0);
     }},
    {"a lockf of the whole file",
     [](const char* file) { return ::lockf(::open(file, O_RDWR), F_TLOCK, 0) == 0; }},
    {"a record lock on the first byte",
     [](const char* file) { return RecordLock(::open(file, O_RDONLY), F_RDLCK, 0, 1); }},
    {"a record lock on the last byte a file can have",
     [](const char* file) { return RecordLock(::open(file, O_RDONLY), F_RDLCK, kLastByte, 1); }},
    {"a record lock on the byte before it",
     [](const char* file) { return RecordLock(::open(file, O_RDONLY), F_RDLCK, kLastByte - 1, 1); }},
    {"a lock of an open file for reading on the whole file", ReadOpenFileLock},
    {"a lock of an open file for writing beside a flock",
     [](const char* file) {
       const int fd = ::open(file, O_RDWR);
       return ::flock(fd, LOCK_EX) == 0 && RecordLock(fd, F_WRLCK, 0, 0, F_OFD_SETLK);
     }},
};

// Another program's lock of any kind, held longer than a save waits, is
// told as a lock, naming the program, the wait told as one for a lock;
// nothing is written, by a rename nor in place.
TEST_F(SaveLockHoldersTest, AnotherProgramsLockOfAnyKindIsToldAsALockAndNeverWrittenOver) {
  for (const auto& c : kForeignLocks) {
    for (const bool inPlace : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (inPlace ? ", in place" : ", by a rename"));
      const LockingProcess holder("holder", file_.c_str(), c.locking);
      ASSERT_TRUE(holder.Holds());
      ExpectRefusedUnwritten(inPlace, LockedBy("holder", holder.Pid()));
    }
  }
}

// A record lock given up while the save waits lets it save, in place or by
// a rename, over the version it found.
TEST_F(SaveLockHoldersTest, ARecordLockGivenUpWhileTheSaveWaitsLetsItSave) {
  SetSaveWaitForTests(5000);
  for (const bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "in place" : "by a rename");
    Put(file_, "version asked about");
    LockingProcess holder("holder", file_.c_str(), ReadRecordLock);
    ASSERT_TRUE(holder.Holds());
    std::thread ender([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      holder.End();
    });
    toldWaits.clear();
    std::string reason, failed;
    EXPECT_TRUE(Save(inPlace, reason, failed)) << reason;
    ender.join();
    EXPECT_EQ(Contents(file_), "new version");
    EXPECT_EQ(Contents(backup_), "version asked about");
    ASSERT_FALSE(toldWaits.empty());
    EXPECT_EQ(toldWaits.front().phase, SaveWaitPhase::Begins);
    EXPECT_EQ(toldWaits.back().phase, SaveWaitPhase::Ends);
  }
}

// The name a holder chose for itself is shown as plain text: a direction
// mark, bytes that are no UTF-8 and control characters cannot turn or
// break the message, whatever the kind of its lock; an empty name names
// nothing.
TEST_F(SaveLockHoldersTest, AHoldersNameIsShownAsPlainText) {
  const struct {
    const char* what;
    const char* name;
    const char* shown;
  } names[] = {
      {"a right-to-left override", "ab\u202Ecd", "ab\uFFFDcd"},
      {"a right-to-left isolate", "\u2067evil\u2069", "\uFFFDevil\uFFFD"},
      {"bytes that are no UTF-8", "x\xFF\xFEy", "x\uFFFD\uFFFDy"},
      {"a character cut at the name's end", "abcdefghijklm\u3042", "abcdefghijklm\uFFFD"},
      {"a line break and an escape", "a\nb\x1B[7m", "a\uFFFDb\uFFFD[7m"},
      {"no name at all: none shown", "", ""},
  };
  const Locking kinds[] = {ReadFlock, ReadRecordLock, ReadOpenFileLock};
  for (const auto& n : names) {
    for (const Locking& kind : kinds) {
      SCOPED_TRACE(std::string(n.what) + ", lock " + std::to_string(&kind - kinds));
      const LockingProcess holder(n.name, file_.c_str(), kind);
      ASSERT_TRUE(holder.Holds());
      std::string reason, failed;
      EXPECT_FALSE(Save(false, reason, failed));
      EXPECT_EQ(reason, LockedBy(n.shown, holder.Pid()));
      EXPECT_EQ(reason.find("\u202E"), std::string::npos);
      EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(reason)), reason);  // UTF-8 throughout
    }
  }
}

// On every kind of disk a save writes to, the holder of each kind of lock
// is named: also on btrfs, whose files the system's list of locks gives
// under another device than their own.
TEST_F(SaveLockHoldersTest, AHolderIsNamedOnEveryDisk) {
  QUILMORA_NEED_SUPERUSER();
  const struct {
    const char* name;
    SmallDisk::Kind kind;
    std::size_t megabytes;
  } disks[] = {{"tmpfs", SmallDisk::Kind::Tmpfs, 8},
               {"ext4", SmallDisk::Kind::Ext4, 16},
               {"btrfs", SmallDisk::Kind::Btrfs, 120}};
  const Locking kinds[] = {ReadFlock, ReadRecordLock, ReadOpenFileLock};
  for (const auto& d : disks) {
    SCOPED_TRACE(d.name);
    if (d.kind == SmallDisk::Kind::Btrfs && !KernelHasFileSystem("btrfs")) continue;
    const fs::path folder = dir_ / d.name;
    fs::create_directory(folder);
    const SmallDisk disk(d.kind, folder.string(), d.megabytes << 20,
                         (dir_ / (std::string(d.name) + ".img")).string());
    if (!disk.Error().empty()) {
      if (std::getenv("QUILMORA_REQUIRE_USER_TESTS")) ADD_FAILURE() << "no small disk: " << disk.Error();
      continue;
    }
    const fs::path file = folder / "plan.tyc";
    Put(file, "version asked about");
    for (const Locking& kind : kinds) {
      SCOPED_TRACE("lock " + std::to_string(&kind - kinds));
      const LockingProcess holder("holder", file.c_str(), kind);
      ASSERT_TRUE(holder.Holds());
      const std::string bytes = "new version";
      std::string reason;
      EXPECT_FALSE(ReplaceFileSafely(file.string(), bytes.data(), bytes.size(), std::string(), &reason,
                                     nullptr, std::size_t{4} << 20));
      EXPECT_EQ(reason, LockedBy("holder", holder.Pid()));
      EXPECT_EQ(Contents(file), "version asked about");
    }
  }
}

// A process under the number number (free: its process gone and waited
// for), named "impostor", holding the file open without a lock: with a
// lease for reading, which keeps out no save (a file server holds such
// leases on the files its clients read).
pid_t ImpostorAt(pid_t number, const char* file) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  clone_args args{};
  args.set_tid = reinterpret_cast<std::uintptr_t>(&number);
  args.set_tid_size = 1;
  args.exit_signal = SIGCHLD;
  const long child = ::syscall(SYS_clone3, &args, sizeof args);
  const int err = errno;
  if (child == 0) {
    ::prctl(PR_SET_NAME, "impostor");
    const int fd = ::open(file, O_RDONLY);
    const char leased = ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0 ? 'y' : 'n';
    (void)!::write(ready[1], &leased, 1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char leased = 'n';
  const bool started = child > 0 && ::read(ready[0], &leased, 1) == 1 && leased == 'y';
  ::close(ready[0]);
  errno = err;
  return started ? static_cast<pid_t>(child) : -1;
}

// How the lock of a process that ends lives on: a flock in its child,
// which inherited the open file; a flock in no process, its open file sent
// over a socket and never received; a record lock in a process that
// shares its descriptors (clone, CLONE_FILES).
enum class HandedOn { ToAChild, ToNoProcess, ToASharer };

// Sends the descriptor fd over the socket toward; whether it was sent.
bool SendDescriptor(int toward, int fd) {
  char data = 'f';
  iovec part{&data, 1};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  cmsghdr* rights = CMSG_FIRSTHDR(&message);
  rights->cmsg_level = SOL_SOCKET;
  rights->cmsg_type = SCM_RIGHTS;
  rights->cmsg_len = CMSG_LEN(sizeof(int));
  std::memcpy(CMSG_DATA(rights), &fd, sizeof fd);
  return ::sendmsg(toward, &message, 0) == 1;
}

// A process named "taker" that locks the file for reading and hands the
// lock on as how says (over the socket toward), then ends; *heir: the
// process that holds the lock after it, named "heir" (0: none). Returns
// the taker's number (-1: the lock not handed on).
pid_t TakeAndHandOn(const char* file, HandedOn how, int toward, pid_t* heir) {
  int told[2];
  if (::pipe(told) != 0) return -1;
  const pid_t taker = ::fork();
  if (taker == 0) {
    ::prctl(PR_SET_NAME, "taker");
    const int fd = ::open(file, O_RDONLY);
    const bool locked =
        how == HandedOn::ToASharer ? RecordLock(fd, F_RDLCK, 0, 0) : ::flock(fd, LOCK_SH) == 0;
    if (fd < 0 || !locked) ::_exit(1);
    if (how == HandedOn::ToNoProcess) {
      const pid_t none = 0;
      ::_exit(SendDescriptor(toward, fd) && ::write(told[1], &none, sizeof none) > 0 ? 0 : 1);
    }
    // A child like fork's, sharing the descriptors where CLONE_FILES says so.
    const unsigned long flags = (how == HandedOn::ToASharer ? CLONE_FILES : 0) | SIGCHLD;
    if (::syscall(SYS_clone, flags, nullptr, nullptr, nullptr, nullptr) == 0) {
      ::prctl(PR_SET_NAME, "heir");
      const pid_t self = ::getpid();
      (void)!::write(told[1], &self, sizeof self);
      for (;;) ::pause();
    }
    ::_exit(0);
  }
  ::close(told[1]);
  const bool handedOn = ::read(told[0], heir, sizeof *heir) == sizeof *heir;
  ::close(told[0]);
  return handedOn ? taker : -1;
}

// The processes a test started, killed and waited for however it ends, and
// this process no longer the one that waits for orphans.
struct StartedProcesses {
  std::vector<pid_t> Pids;  // each above 0

  StartedProcesses() = default;
  StartedProcesses(const StartedProcesses&) = delete;
  StartedProcesses& operator=(const StartedProcesses&) = delete;
  ~StartedProcesses() {
    for (const pid_t pid : Pids) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
  }
};

// A lock outlives the process that took it: a flock in a process that
// inherited it, or in no process (its open file sent away and never
// received); a record lock in a process that shares the taker's
// descriptors. Such a lock names the process that holds it where one
// does, never the taker: not when it is a zombie that no one waited for,
// nor when its number is another program's now (one that has the file
// open, with a lease that locks nothing out); where no process holds it, no
// program is named.
TEST_F(SaveLockHoldersTest, ALockWhoseTakerIsGoneNamesOnlyAProcessThatHoldsIt) {
  QUILMORA_NEED_SUPERUSER();  // a process under a number of the test's choice
  const struct {
    const char* what;
    HandedOn how;
    bool takerWaitedFor;  // else a zombie
  } cases[] = {
      {"a flock in the taker's child, the taker's number another program's", HandedOn::ToAChild, true},
      {"a flock in the taker's child, the taker a zombie", HandedOn::ToAChild, false},
      {"a flock in no process, the taker's number another program's", HandedOn::ToNoProcess, true},
      {"a record lock in a process sharing the taker's descriptors, its number another program's",
       HandedOn::ToASharer, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartedProcesses started;
    // The heirs, orphaned, are this process's to wait for.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int sockets[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, sockets), 0);
    const FileDescriptor from(sockets[0]), toward(sockets[1]);
    pid_t heir = 0;
    const pid_t taker = TakeAndHandOn(file_.c_str(), c.how, toward.Get(), &heir);
    ASSERT_GT(taker, 0);
    started.Pids.push_back(taker);
    if (heir > 0) started.Pids.push_back(heir);
    if (c.takerWaitedFor) {
      ASSERT_EQ(::waitpid(taker, nullptr, 0), taker);
      const pid_t impostor = ImpostorAt(taker, file_.c_str());
      if (impostor < 0 && (errno == EPERM || errno == ENOSYS)) {
        if (std::getenv("QUILMORA_REQUIRE_USER_TESTS")) GTEST_FAIL() << "no process under a number of choice";
        GTEST_SKIP() << "this system makes no process under a number of the test's choice";
      }
      ASSERT_EQ(impostor, taker) << std::strerror(errno);
    } else {
      siginfo_t ended{};
      ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(taker), &ended, WEXITED | WNOWAIT), 0);
    }
    for (const bool inPlace : {false, true}) {
      SCOPED_TRACE(inPlace ? "in place" : "by a rename");
      ExpectRefusedUnwritten(inPlace, heir > 0 ? LockedBy("heir", heir) : LockedBy("", 0));
    }
  }
}

}  // namespace
