#pragma once
// Whether a file is a whole project, as File > Open reads it, told without
// touching the model; and the rule by which every save of a project keeps
// (or does not keep) the file it replaces as the backup.
#include <span>
#include <string>

struct FileStamp;
enum class BackupLeftBecause;

// What the reader makes of a file: a whole project, no whole project, or
// what could not be told (the reader could not run, or ended without a word).
enum class ProjectWholeness { Whole, NotWhole, CannotTell };

// Whether the bytes of the file at path read as a whole project, as File >
// Open reads them, without touching the model: the reader runs in a child
// process, over that process's copy of the model, from the start values a
// load begins with, and writes its verdict, one byte, into a pipe before it
// ends. Bytes of no kind the reader knows are no whole project, unread.
// CannotTell where no pipe or no process could be made, or the child ended
// without writing its byte (the reader crashed). The child is reaped
// whatever the program's signal dispositions (with SIGCHLD ignored the
// system reaps it itself).
ProjectWholeness ReadsAsWholeProject(std::span<const unsigned char> file, const std::string& path);

// The backup beside the project file at path (BackupPathOf) where it reads
// as a whole project; empty where there is none, or none whole.
std::string WholeBackupOf(const std::string& path);

// The version of the file a save is about to replace, and its backup's
// place, as the save holds them (ReplaceFileAt's BackupJudge).
struct ReplacedVersion {
  int File = -1;  // open for reading; -1 where this user may not read it
  const FileStamp* Stamp = nullptr;
  const std::string* Path = nullptr;  // as the save names the file
  int BackupFolder = -1;
  const std::string* BackupName = nullptr;
  const std::string* BackupPath = nullptr;
};

// Whether a save of a project keeps the file it replaces as the backup.
// knownWhole, where given, is a version the caller knows to be whole (one
// the program read to its end as a project, or wrote itself): that version
// is kept without being read again. A file this user may not read, no
// larger than a project, cannot be told: it is kept where there is no
// backup or the backup is judged (whole or not), never over a backup that
// cannot be judged. Any other file is judged (ReadsAsWholeProject): one that reads whole is kept; one that is
// no project the reader takes (damaged, empty, cut short or cleared by a
// save that was killed, larger than any project, of another kind), or that
// cannot be judged (the judge could not run, the file could not be read),
// is kept only where the backup is judged no whole project: none there, a
// link or anything but a regular file at its name, or a file that reads as
// no whole project. A backup that is whole, that this user may not read or
// that cannot be judged may be the only whole version left, and it stays;
// *why, where given, then tells why (the file no whole project, or not
// judged). The backup's name is read without following a link at it and
// without waiting.
bool KeepsAsBackup(const ReplacedVersion& version, const FileStamp* knownWhole,
                   BackupLeftBecause* why = nullptr);
