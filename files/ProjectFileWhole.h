#pragma once
// Whether a file is a whole project, as File > Open reads it, told without
// touching the model; and the rule by which every save of a project keeps
// (or does not keep) the file it replaces as the backup.
#include <optional>
#include <span>
#include <string>

struct FileStamp;

// Whether the bytes of the file at path read as a whole project, as File >
// Open reads them, without touching the model: the reader runs in a child
// process, over that process's copy of the model, from the start values a
// load begins with. Nothing where it cannot be told (no process could be
// made).
std::optional<bool> ReadsAsWholeProject(std::span<const unsigned char> file, const std::string& path);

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

// Whether a save of a project keeps the file it replaces as the backup. Not
// where that file is no project the reader takes (damaged, empty, cut short
// or cleared by a save that was killed, larger than any project, of another
// kind) while the backup is a whole project: that backup may be the only
// whole version left, and it stays. knownWhole, where given, is a version
// the caller knows to be whole (the one the project was read from or
// written to last): that version is kept without being read again. A file
// this user may not read, no larger than a project, cannot be told and is
// kept. The backup's name is read without following a link at it and
// without waiting: only a regular file there can be a whole backup.
bool KeepsAsBackup(const ReplacedVersion& version, const FileStamp* knownWhole);
