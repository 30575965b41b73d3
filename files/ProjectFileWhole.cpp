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
#include "platform/FileDescriptor.h"
#include "platform/FilePlace.h"

namespace {

// The bytes of the regular file open at fd, from its start: false where it
// holds more than largest (or cannot be read).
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
  if (got > largest) return false;
  bytes.resize(got);
  return true;
}

// Whether the bytes of a file read as a whole project, where that can be
// told: a file larger than any project is none.
bool IsWholeProject(int fd, long long size, const std::string& path) {
  if (size < 0 || static_cast<unsigned long long>(size) > MaxProjectFileBytes) return false;
  std::vector<unsigned char> bytes;
  if (!ReadAtMost(fd, MaxProjectFileBytes, bytes) || bytes.empty()) return false;
  return ReadsAsWholeProject(bytes, path) == true;
}

// Whether the backup at name in folder is a whole project: a regular file
// there, opened without following a link and without waiting.
bool IsWholeBackup(int folder, const std::string& name, const std::string& path) {
  if (folder < 0) return false;
  FileDescriptor fd(
      ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st;
  if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return IsWholeProject(fd.Get(), st.st_size, path);
}

}  // namespace

std::optional<bool> ReadsAsWholeProject(std::span<const unsigned char> file, const std::string& path) {
  const ProjectFileFormat format = IdentifyProjectFile(file, path);
  if (format == ProjectFileFormat::Unreadable) return false;
  // The reader fills the model: it runs in a child process, over its own
  // copy of the model, and tells only whether it read the file to its end.
  // The child does nothing else (no window, no output) and ends at once.
  const pid_t child = ::fork();
  if (child == 0) {
    RestoreProjectStartValuesBeforeLoad();
    ::_exit(RunProjectFileReader(format, file.subspan(ProjectFileMagicBytes)) ? 0 : 1);
  }
  if (child < 0) return std::nullopt;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return std::nullopt;
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status) == 0;
}

std::string WholeBackupOf(const std::string& path) {
  const std::string backup = BackupPathOf(path);
  const FilePlace place(backup);
  ReadRefusal refusal;
  const std::vector<unsigned char> bytes = ReadProjectFileBytes(place, nullptr, &refusal);
  return !bytes.empty() && ReadsAsWholeProject(bytes, backup) == true ? backup : std::string();
}

bool KeepsAsBackup(const ReplacedVersion& version, const FileStamp* knownWhole) {
  const FileStamp& stamp = *version.Stamp;
  if (knownWhole && knownWhole->Exists && stamp == *knownWhole) return true;
  const bool tooLarge = static_cast<unsigned long long>(stamp.Size) > MaxProjectFileBytes;
  // A file that cannot be read, but for its size, cannot be told.
  if (version.File < 0 && !tooLarge) return true;
  if (!tooLarge && IsWholeProject(version.File, stamp.Size, *version.Path)) return true;
  return !IsWholeBackup(version.BackupFolder, *version.BackupName, *version.BackupPath);
}
