#pragma once
// Where a path leads, found once and then held: every step of a save or a
// read after that is done relative to the folders found, so that a folder or
// a link on the way that another program re-points in the meantime cannot
// send the bytes elsewhere.
//
// The walk goes as the system goes, one name at a time: the folder of the
// path's own name is opened (O_PATH, one folder at a time, ".." the parent
// of the folder reached, each link among them read and followed), the name
// is looked at without following it, and a link there is read and its
// target's folder opened relative to the link's folder, until a name that
// is no link (or is not there yet). A link that another user may have put in
// a shared folder is never followed, at the name or among the folders
// (ForeignLink). Only the folder of the
// path's own name (where a backup beside the path goes) and that of the
// file it leads to (where its temporary files go) stay open; every folder
// on the way is known by its device and inode as found.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/FileAccess.h"

class FilePlace {
 public:
  explicit FilePlace(std::string path);
  FilePlace(FilePlace&& other) noexcept;
  FilePlace& operator=(FilePlace&& other) noexcept;
  FilePlace(const FilePlace&) = delete;
  FilePlace& operator=(const FilePlace&) = delete;
  ~FilePlace();

  // The path as it was given.
  const std::string& Path() const { return path_; }
  // Where it led when it was found, as ResolvePath tells it; each name's
  // folder is the one held or passed (its device and inode), and Stamp is
  // the file found at the end of the way.
  const ResolvedPath& Resolved() const { return resolved_; }

  // The folder that holds the path's own name, and the name (-1 where the
  // folder could not be reached).
  int EntryFolder() const { return entryFolder_; }
  const std::string& EntryName() const { return resolved_.Way.front().Name; }
  // The folder that holds the file the path leads to, and its name there:
  // the path's own name, or the name the last link on the way gives; the
  // file need not be there yet. -1 where the folder could not be reached.
  int FileFolder() const { return fileFolder_; }
  const std::string& FileName() const { return resolved_.Way.back().Name; }

  // 0, or the errno that kept the walk from a file's name in a folder: a
  // folder on the way missing (ENOENT) or not a folder (ENOTDIR), not to be
  // searched (EACCES), links in a ring (ELOOP), a name that is no file's
  // ("sub/..": EISDIR).
  int Failure() const { return failure_; }
  // The link the walk would not follow because another user may have put it
  // there: a link in a folder that everyone may write to and that keeps each
  // name to its owner (the sticky bit, as /tmp), owned by neither this user
  // nor the folder's owner. The system's own rule for such links is not
  // left to the machine's settings. Failure() is then EACCES and this is the
  // link's path (absolute); empty otherwise.
  const std::string& ForeignLink() const { return foreignLink_; }

 private:
  void Walk();

  std::string path_;
  ResolvedPath resolved_;
  int entryFolder_ = -1;
  int fileFolder_ = -1;
  int failure_ = 0;
  std::string foreignLink_;
};

// Reads a file that must be small and of a known kind, the file a place
// leads to: opened relative to its folder, never through a link at its name
// and never waiting. Refuses, before reading any byte of it, anything that
// is not a regular file (a FIFO, a device such as /dev/zero, a directory:
// the read never waits for a writer) and a file larger than maxBytes (also
// one that grows past it while it is read); then, before reading more than
// prefixBytes of it, a file whose first prefixBytes bytes (fewer when the
// file is shorter) acceptPrefix rejects. A file larger than maxBytes but no
// larger than kindShownUpTo has its first prefixBytes looked at before it
// is refused for its size, so that a file of another kind no larger than
// that (another kind of data file, a project) is refused as such. out is
// empty after a refusal or failure; *refusal, when given, tells which
// (BoundedReadRefusal, FileAccess.h), and *read the stamp of the file
// opened, taken before any byte is read (for a file refused as too large,
// its size).
bool ReadBoundedFileAt(
    const FilePlace& place, std::size_t maxBytes, std::size_t prefixBytes,
    const std::function<bool(std::span<const unsigned char> prefix, const std::string& path)>& acceptPrefix,
    std::vector<unsigned char>& out, BoundedReadRefusal* refusal = nullptr, FileStamp* read = nullptr,
    std::size_t kindShownUpTo = 0);

// ReplaceFileSafely (FileAccess.h) of the file a place leads to, every step
// relative to the folders it holds, of the version found there when the
// place was found: a file that is no longer that one (another version,
// another file, none where there was one, one where there was none), be it
// before the save begins or once another save of it has ended, is not
// written (report->Changed). *report, when given, tells what the save did.
//
// judge, where given, is asked once the save holds the file it replaces and
// would keep it as the backup: with that file open for reading (-1 where
// this user may not read it), its version (the one found), and the folder
// and name of the backup (what is at that name is never followed). False
// leaves the backup as it is, and the file replaced is not kept
// (report->Backup is BackupKept::None).
using BackupJudge =
    std::function<bool(int file, const FileStamp& version, int backupFolder, const std::string& backupName)>;
bool ReplaceFileAt(const FilePlace& place, const void* data, std::size_t size, const std::string& backupPath,
                   std::size_t largestBackupCopy, std::string* reason, std::string* failedPath = nullptr,
                   SaveReport* report = nullptr, const BackupJudge& judge = {});

// Why a file was not read, as the message that refuses it tells it: the
// reason in Japanese and the path it concerns (the file's, or that of the
// link not followed). An empty Reason: the file was read, or refused as no
// file of the kind looked for (its first bytes, or no regular file), which
// its reader's own message tells.
struct ReadRefusal {
  std::string Reason;
  std::string Path;
  // A regular file refused for its kind whose first bytes were never
  // written: empty, shorter than the bytes that tell the kind, or beginning
  // with a zero byte. What a save killed half-way may leave.
  bool Unwritten = false;
};
// The refusal of a ReadBoundedFileAt of place that gave refusal, error its
// errno after the call, size the size of the file opened and largest the
// bound it was read with: FileTooLargeReason for one too large; for one that
// could not be opened or read, PlaceFailureReason and PlaceFailurePath where
// the walk stopped at a link it would not follow, SpecialFileReason for a
// FIFO, a device or a socket at the name, 「読み取り権限がありません。」 for
// missing rights, else FileErrorReason(error), with the place's path; none
// for a folder's name and for a file of another kind.
ReadRefusal RefusalOfRead(const FilePlace& place, BoundedReadRefusal refusal, int error,
                          unsigned long long size, unsigned long long largest);

// Why the walk of a place stopped short of its file, in Japanese: a link
// not followed (FilePlace::ForeignLink), or FileErrorReason(Failure()). And
// the path that concerns: the link, or the place's own path.
std::string PlaceFailureReason(const FilePlace& place);
std::string PlaceFailurePath(const FilePlace& place);

// CanReplaceFile (FileAccess.h) of the file a place leads to; *failedPath,
// when given, receives what refuses: the file, its folder, or a link.
bool CanReplaceFileAt(const FilePlace& place, std::string* reason, std::string* failedPath = nullptr);

// The folder part of a path as the system takes it ("." for a bare name,
// "/" for a name in the root) and its last part.
std::string FolderOfPath(const std::string& path);
std::string NameOfPath(const std::string& path);

// The other names of the file a place leads to in its folder (a file with
// hard links): their paths, in the form of ResolvedPath::File, at most
// most of them, in order; none where the file has only its own name. The
// folder's names are read once, without following any of them.
std::vector<std::string> OtherNamesInFolder(const FilePlace& place, std::size_t most);
