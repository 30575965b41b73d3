// One save of a file at a time (ReplaceFileSafely, FileAccess.h): the lock
// a save holds on the file it replaces, the mark that tells it apart from
// any other program's lock of any kind, the wait for a file that another
// holds, and the program named as holding it where that is sure.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FileDescriptor.h"
#include "platform/FileReplaceSteps.h"
#include "platform/TextCodec.h"

namespace save_steps {

namespace {

int saveWaitMilliseconds = SaveWaitMilliseconds;
SaveWaitObserver saveWaitObserver = nullptr;

// The byte, far past the end of any file, on which a save of this program
// marks the file it holds: a lock of its open file's own (F_OFD_SETLK) on
// that byte alone, beside the flock that keeps other saves out. Anyone who
// may read a file may lock it (a flock, or a record lock, on a file opened
// for reading): a lock that is not the mark is another program's, and a
// save that waits tells the two apart.
constexpr off_t kSaveMark = std::numeric_limits<off_t>::max() - 1;

// A lock of type on length bytes of a file from start (0: to the end).
struct flock Range(short type, off_t start, off_t length) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = start;
  range.l_len = length;
  return range;
}

// Marks the file open at fd as held by a save (a lock of the kind its
// opening allows); where the system takes no such lock, nothing is marked.
void MarkAsSaving(int fd) {
  struct flock mark = Range((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_WRONLY ? F_WRLCK : F_RDLCK, kSaveMark, 1);
  (void)::fcntl(fd, F_OFD_SETLK, &mark);
}

// A record lock that another holds on length bytes of the file open at fd
// from start (0: to the end), one that would keep out a write lock of fd's
// own (never fd's own locks); l_type F_UNLCK where there is none, or where
// the system takes no such locks. The system tells one such lock only.
struct flock Conflicting(int fd, off_t start, off_t length) {
  struct flock probe = Range(F_WRLCK, start, length);
  if (::fcntl(fd, F_OFD_GETLK, &probe) != 0) probe.l_type = F_UNLCK;
  return probe;
}

// Whether lock is the mark of a save: exactly the mark's byte, locked by an
// open file (no process owns it).
bool IsSaveMark(const struct flock& lock) {
  return lock.l_type != F_UNLCK && lock.l_start == kSaveMark && lock.l_len == 1 && lock.l_pid == -1;
}

// What keeps a save waiting for a file: a save of this program (its mark
// beside its flock), or another program's lock, a flock, a record lock of a
// process (POSIX: fcntl, lockf; Pid the process that took it, as the
// system tells it, 0 where it does not) or of an open file (F_OFD_SETLK).
enum class Holder { None, Save, Flock, Record, OpenFile };
struct HeldBy {
  Holder Kind = Holder::None;
  pid_t Pid = 0;
};

// A record lock of another program on the file open at fd, on any of its
// bytes, that of the mark included (a save's mark aside): the ranges either
// side of the mark and the mark's byte are asked one by one, as the system
// tells one lock of each.
HeldBy RecordLock(int fd) {
  const off_t ranges[][2] = {{0, kSaveMark}, {kSaveMark + 1, 0}, {kSaveMark, 1}};
  for (const auto& range : ranges) {
    const struct flock lock = Conflicting(fd, range[0], range[1]);
    if (lock.l_type == F_UNLCK || IsSaveMark(lock)) continue;
    if (lock.l_pid == -1) return {Holder::OpenFile, 0};
    return {Holder::Record, lock.l_pid > 0 ? lock.l_pid : 0};
  }
  return {};
}

// What holds the file open at fd, which the save has locked (taken: only
// another program's record lock is left to wait for) or has not: a record
// lock of another program, else a save's mark, else a bare flock.
HeldBy Holding(int fd, bool taken) {
  const HeldBy record = RecordLock(fd);
  if (taken || record.Kind != Holder::None) return record;
  return {IsSaveMark(Conflicting(fd, kSaveMark, 1)) ? Holder::Save : Holder::Flock, 0};
}

// The text of the entry name of the folder open at folder (a file of
// /proc), empty where it cannot be read.
std::string ReadEntry(int folder, const std::string& name) {
  FileDescriptor entry(::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC));
  std::string text;
  char block[4096];
  while (entry.Get() >= 0 && text.size() < (std::size_t{1} << 20)) {
    const ssize_t got = ::read(entry.Get(), block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(block, static_cast<std::size_t>(got));
  }
  return text;
}

// The names in the folder name of the folder open at folder, "." and ".."
// left out; none where it cannot be read (another user's process).
std::vector<std::string> EntriesOf(int folder, const char* name) {
  std::vector<std::string> names;
  const int fd = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* const listing = fd < 0 ? nullptr : ::fdopendir(fd);
  if (listing == nullptr) {
    if (fd >= 0) ::close(fd);
    return names;
  }
  while (const dirent* entry = ::readdir(listing))
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
      names.emplace_back(entry->d_name);
  ::closedir(listing);
  return names;
}

// Whether the descriptor number of the process whose /proc folder is open
// at process leads to the file of status st and holds a lock of kind
// (FLOCK, POSIX, OFDLCK) on it, as its fdinfo lists it
// ("lock:\t1: FLOCK  ADVISORY  WRITE 4242 fe:00:1234 0 EOF"). The device
// and the process number in that line are not looked at: a flock carries
// the number of the process that took it, gone or reused since, and a
// file of a btrfs subvolume is listed with another device than its own.
bool HoldsThrough(int process, const std::string& number, const struct stat& st, const char* kind) {
  struct stat target;
  const std::string link = "fd/" + number;
  if (::fstatat(process, link.c_str(), &target, 0) != 0 || !SameInode(target, st)) return false;
  std::istringstream lines(ReadEntry(process, "fdinfo/" + number));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string label, order, type;
    if (fields >> label >> order >> type && label == "lock:" && type == kind) return true;
  }
  return false;
}

// The process pid as the holder of a lock of kind on the file of status
// st, 「（less、プロセス番号 4242）」, where it holds one through one of its
// descriptors (own, this process's hold of the file, aside) once its name
// is read; else nothing. Its /proc folder, held open, stays that
// process's: gone, it reads nothing, even once its number is another's. A
// process that has ended (a zombie) holds no descriptor; one of another
// user lets this user read none.
std::string HolderNamed(pid_t pid, const char* kind, const struct stat& st, int own) {
  std::string folder = "/proc/";
  folder += std::to_string(pid);
  const FileDescriptor process(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (process.Get() < 0) return std::string();
  const std::vector<std::string> numbers = EntriesOf(process.Get(), "fd");
  std::string name = numbers.empty() ? std::string() : ReadEntry(process.Get(), "comm");
  if (!name.empty() && name.back() == '\n') name.pop_back();
  if (name.empty()) return std::string();
  for (const std::string& number : numbers) {
    if (pid == ::getpid() && number == std::to_string(own)) continue;
    if (!HoldsThrough(process.Get(), number, st, kind)) continue;
    std::string text = "（";
    text += PlainText(name);
    text += "、プロセス番号 ";
    text += std::to_string(pid);
    text += "）";
    return text;
  }
  return std::string();
}

// The program holding the lock by on the file of status st, open at own
// in this process, named where it surely holds it (HolderNamed), or
// nothing. It is looked for in every process this user may see; the owner
// that the system tells of a record lock first. That number is the one of
// the process that took the lock, which may have ended meanwhile while
// another that shares its descriptors (clone, CLONE_FILES) keeps it.
std::string LockHolder(const HeldBy& by, const struct stat& st, int own) {
  const char* const kind = by.Kind == Holder::Record     ? "POSIX"
                           : by.Kind == Holder::OpenFile ? "OFDLCK"
                                                         : "FLOCK";
  if (by.Pid > 0) {
    std::string name = HolderNamed(by.Pid, kind, st, own);
    if (!name.empty()) return name;
  }
  for (const std::string& entry : EntriesOf(AT_FDCWD, "/proc")) {
    if (entry.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string name =
        HolderNamed(static_cast<pid_t>(std::strtol(entry.c_str(), nullptr, 10)), kind, st, own);
    if (!name.empty()) return name;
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
  // The flock first; then, where it is taken, the mark and a look for
  // another program's record lock, which is waited for as well.
  bool taken = false;
  bool waiting = false;
  bool bySave = false;
  int waited = 0;
  for (;; waited += 20) {
    if (!taken && ::flock(hold.Get(), LOCK_EX | LOCK_NB) == 0) {
      taken = true;
      MarkAsSaving(hold.Get());
    } else if (!taken && errno == EINTR) {
      continue;
    } else if (!taken && errno != EWOULDBLOCK) {
      break;  // no such locks here
    }
    const HeldBy by = Holding(hold.Get(), taken);
    if (by.Kind == Holder::None) break;
    bySave = by.Kind == Holder::Save;
    TellWait(waiting ? SaveWaitPhase::Goes : SaveWaitPhase::Begins, bySave, path, waited);
    waiting = true;
    if (waited >= saveWaitMilliseconds) {
      TellWait(SaveWaitPhase::Ends, bySave, path, waited);
      if (bySave) return Refusal(Refused::Busy);
      *holder = LockHolder(by, held, hold.Get());
      return Refusal(Refused::Locked);
    }
    ::usleep(20000);
  }
  if (waiting) TellWait(SaveWaitPhase::Ends, bySave, path, waited);
  if (!taken) MarkAsSaving(hold.Get());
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
