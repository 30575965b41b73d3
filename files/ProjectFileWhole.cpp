#include "files/ProjectFileWhole.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "files/ProjectFile.h"
#include "files/ProjectFileOpen.h"
#include "model/ProjectStartValues.h"
#include "platform/FileAccess.h"
#include "platform/FileDescriptor.h"
#include "platform/FilePlace.h"

namespace {

// The bytes of the regular file open at fd, from its start, up to one more
// than largest (so that a file larger than that shows it): false where it
// cannot be read.
bool ReadAtMost(int fd, std::size_t largest, std::vector<unsigned char>& bytes) {
  bytes.assign(largest + 1, 0);
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return true;
}

// What the file open at fd, of size bytes, is to the reader: a file larger
// than any project, or empty, is none; one that cannot be read cannot be told.
ProjectWholeness JudgeFile(int fd, long long size, const std::string& path) {
  if (size < 0 || static_cast<unsigned long long>(size) > MaxProjectFileBytes)
    return ProjectWholeness::NotWhole;
  std::vector<unsigned char> bytes;
  if (!ReadAtMost(fd, MaxProjectFileBytes, bytes)) return ProjectWholeness::CannotTell;
  if (bytes.empty() || bytes.size() > MaxProjectFileBytes) return ProjectWholeness::NotWhole;
  return ReadsAsWholeProject(bytes, path);
}

// What the backup at name in folder is, opened without following a link
// and without waiting: nothing there, a link, or anything but a regular
// file is no whole project; one this user may not open cannot be told.
ProjectWholeness JudgeBackup(int folder, const std::string& name, const std::string& path) {
  if (folder < 0) return ProjectWholeness::NotWhole;
  FileDescriptor fd(
      ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0)
    return errno == ENOENT || errno == ELOOP ? ProjectWholeness::NotWhole : ProjectWholeness::CannotTell;
  struct stat st;
  if (::fstat(fd.Get(), &st) != 0) return ProjectWholeness::CannotTell;
  if (!S_ISREG(st.st_mode)) return ProjectWholeness::NotWhole;
  return JudgeFile(fd.Get(), st.st_size, path);
}

// Reaps the child: a wait cut short by a signal is waited again; one that
// finds no child (the system reaped it, SIGCHLD being ignored) is done.
void Reap(pid_t child) {
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

ProjectWholeness ReadsAsWholeProject(std::span<const unsigned char> file, const std::string& path) {
  const ProjectFileFormat format = IdentifyProjectFile(file, path);
  if (format == ProjectFileFormat::Unreadable) return ProjectWholeness::NotWhole;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return ProjectWholeness::CannotTell;
  FileDescriptor verdictEnd(ends[0]), childEnd(ends[1]);
  // The reader fills the model: it runs in a child process, over its own
  // copy of the model, and tells only whether it read the file to its end.
  // The child does nothing else (no window, no output) and ends at once.
  const pid_t child = ::fork();
  if (child == 0) {
    RestoreProjectStartValuesBeforeLoad();
    const char verdict = RunProjectFileReader(format, file.subspan(ProjectFileMagicBytes)) ? 'W' : 'N';
    while (::write(childEnd.Get(), &verdict, 1) < 0 && errno == EINTR) {
    }
    ::_exit(0);
  }
  childEnd.Close();
  if (child < 0) return ProjectWholeness::CannotTell;
  char verdict = 0;
  ssize_t got = 0;
  do got = ::read(verdictEnd.Get(), &verdict, 1);
  while (got < 0 && errno == EINTR);
  Reap(child);
  if (got != 1) return ProjectWholeness::CannotTell;
  return verdict == 'W' ? ProjectWholeness::Whole : ProjectWholeness::NotWhole;
}

std::string WholeBackupOf(const std::string& path) {
  const std::string backup = BackupPathOf(path);
  const FilePlace place(backup);
  ReadRefusal refusal;
  const std::vector<unsigned char> bytes = ReadProjectFileBytes(place, nullptr, &refusal);
  return !bytes.empty() && ReadsAsWholeProject(bytes, backup) == ProjectWholeness::Whole ? backup
                                                                                         : std::string();
}

bool KeepsAsBackup(const ReplacedVersion& version, const FileStamp* knownWhole, BackupLeftBecause* why) {
  const FileStamp& stamp = *version.Stamp;
  if (knownWhole && knownWhole->Exists && stamp == *knownWhole) return true;
  const bool tooLarge = static_cast<unsigned long long>(stamp.Size) > MaxProjectFileBytes;
  // A file this user may not read, but for its size, cannot be told.
  const bool unread = version.File < 0 && !tooLarge;
  const ProjectWholeness file = unread     ? ProjectWholeness::CannotTell
                                : tooLarge ? ProjectWholeness::NotWhole
                                           : JudgeFile(version.File, stamp.Size, *version.Path);
  if (file == ProjectWholeness::Whole) return true;
  // Nothing whole is lost where the backup is judged no whole project. A
  // file that cannot be read is kept over a whole backup too (it may be
  // the newest version there is), never over one that cannot be told.
  const ProjectWholeness backup = JudgeBackup(version.BackupFolder, *version.BackupName, *version.BackupPath);
  if (backup == ProjectWholeness::NotWhole) return true;
  if (unread && backup == ProjectWholeness::Whole) return true;
  if (why)
    *why = file == ProjectWholeness::NotWhole ? BackupLeftBecause::NotWhole : BackupLeftBecause::CannotTell;
  return false;
}
