// One save of a file at a time (ReplaceFileSafely, FileAccess.h): the lock
// a save holds on the file it replaces, the mark that tells it apart from
// any other program's lock, and the wait for a file that another holds.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "platform/FileDescriptor.h"
#include "platform/FileReplaceSteps.h"

namespace save_steps {

namespace {

int saveWaitMilliseconds = SaveWaitMilliseconds;
SaveWaitObserver saveWaitObserver = nullptr;

// The byte, far past the end of any file, on which a save of this program
// marks the file it holds: a lock of its open file's own (F_OFD_SETLK)
// beside the flock that keeps other saves out. Anyone who may read a file
// may lock it (a flock on a file opened for reading): a lock without the
// mark is another program's, and a save that waits tells the two apart.
constexpr off_t kSaveMark = std::numeric_limits<off_t>::max() - 1;

struct flock SaveMark(short type) {
  struct flock mark {};
  mark.l_type = type;
  mark.l_whence = SEEK_SET;
  mark.l_start = kSaveMark;
  mark.l_len = 1;
  return mark;
}

// Marks the file open at fd as held by a save (a lock of the kind its
// opening allows); where the system takes no such lock, nothing is marked.
void MarkAsSaving(int fd) {
  struct flock mark = SaveMark((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_WRONLY ? F_WRLCK : F_RDLCK);
  (void)::fcntl(fd, F_OFD_SETLK, &mark);
}

// Whether a save of this program marks the file open at fd as its own.
bool MarkedAsSaving(int fd) {
  struct flock probe = SaveMark(F_WRLCK);
  return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

// The program that took the flock held on the file of status st, as the
// system lists it (/proc/locks, /proc/<pid>/comm): 「（less、プロセス番号
// 4242）」, or nothing where it cannot be told (a process gone, one this
// user may not see).
std::string LockHolder(const struct stat& st) {
  std::ifstream locks("/proc/locks");
  char device[64];
  std::snprintf(device, sizeof device, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, advisory, access, file;
    long long pid = 0;
    // Waiters ("->") hold nothing.
    if (!(fields >> number >> kind) || kind != "FLOCK") continue;
    if (!(fields >> advisory >> access >> pid >> file) || file != device || pid <= 0) continue;
    // The lock outlives its taker in a process that inherited it: the
    // number of a process gone names nothing.
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name.empty() ? std::string() : "（" + name + "、プロセス番号 " + std::to_string(pid) + "）";
  }
  return std::string();
}

// Tells the observer, if any, how the wait goes.
void TellWait(SaveWaitPhase phase, bool bySave, const std::string& path, int waited) {
  if (saveWaitObserver) saveWaitObserver({phase, bySave, path, waited, saveWaitMilliseconds});
}

}  // namespace

Failure HoldReplaced(int folder, const std::string& name, const FileStamp& found, const std::string& path,
                     FileDescriptor& hold, std::string* holder) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  hold.Reset(::openat(folder, name.c_str(), O_RDONLY | kFlags));
  if (hold.Get() < 0 && errno == EACCES) hold.Reset(::openat(folder, name.c_str(), O_WRONLY | kFlags));
  if (hold.Get() < 0) return errno == ENOENT || errno == ELOOP ? Refusal(Refused::Changed) : Errno(errno);
  struct stat held;
  if (::fstat(hold.Get(), &held) != 0) return Errno(errno);
  if (const Failure refusal = RefusalOfKind(held)) return refusal;
  bool waiting = false;
  bool bySave = false;
  int waited = 0;
  for (; ::flock(hold.Get(), LOCK_EX | LOCK_NB) != 0; waited += 20) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) break;  // no such locks here
    bySave = MarkedAsSaving(hold.Get());
    TellWait(waiting ? SaveWaitPhase::Goes : SaveWaitPhase::Begins, bySave, path, waited);
    waiting = true;
    if (waited >= saveWaitMilliseconds) {
      TellWait(SaveWaitPhase::Ends, bySave, path, waited);
      if (bySave) return Refusal(Refused::Busy);
      *holder = LockHolder(held);
      return Refusal(Refused::Locked);
    }
    ::usleep(20000);
  }
  if (waiting) TellWait(SaveWaitPhase::Ends, bySave, path, waited);
  MarkAsSaving(hold.Get());
  struct stat named;
  if (::fstat(hold.Get(), &held) != 0) return Errno(errno);
  if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameInode(named, held) ||
      StampOfStatus(held) != found)
    return Refusal(Refused::Changed);
  return {};
}

}  // namespace save_steps

void SetSaveWaitForTests(int milliseconds) { save_steps::saveWaitMilliseconds = milliseconds; }

void SetSaveWaitObserver(SaveWaitObserver observer) { save_steps::saveWaitObserver = observer; }
