#pragma once
// The steps of a safe save (ReplaceFileSafely, FileAccess.h) that its parts
// share: the save's own temporary files (SaveTemporaries.cpp), the save that
// replaces a file by a new one (FileReplace.cpp) and the save that writes a
// file in place (FileOverwrite.cpp). Only those files include this.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/FileAccess.h"
#include "platform/FileDescriptor.h"

class FilePlace;

namespace save_steps {

// The errno that the tests' failure hook gives for step (0: none).
int InjectedFailure(SaveStep step, std::size_t bytesWritten = 0);

// What a save refuses of its own before it writes anything: a folder this
// user may not write into, another user's name in a folder that keeps each
// name to its owner, a file this user may not read where it must be read,
// a file replaced by another during the save, no room for the new version
// of a file written in place, a file that another save holds, a file that
// another program holds a lock on, a file that is no longer the version the
// save was to replace; and, before or once the new version is written, a
// name that no longer leads to the file the save wrote (or was to write):
// another file put there by another program, a symbolic link, or nothing.
enum class Refused {
  Nothing,
  FolderNotWritable,
  ForeignFile,
  NotReadable,
  ReplacedMeanwhile,
  ReplacedByLink,
  NoRoom,
  Busy,
  Locked,
  Changed,
  NameTaken,
  NameTakenByLink,
  NameEmptied
};

// Why a step failed: the system's errno, or what the program refuses of its
// own (something at the backup's name that only a file or a link may hold,
// a file too large to be copied, a Refused). Empty: no failure.
struct Failure {
  int Error = 0;
  mode_t OddType = 0;       // its file type (S_IFIFO, S_IFCHR, ...)
  long long TooLarge = -1;  // its size
  std::size_t Largest = 0;  // and the largest copied
  Refused Own = Refused::Nothing;
  bool NoBackup = false;  // too large to be kept in memory where there is no backup
  explicit operator bool() const {
    return Error != 0 || OddType != 0 || TooLarge >= 0 || Own != Refused::Nothing;
  }
};

// The failure of errno value err; 0 is none.
inline Failure Errno(int err) { return {err, 0, -1, 0, Refused::Nothing, false}; }
inline Failure Refusal(Refused why) { return {0, 0, -1, 0, why, false}; }
// Something other than a regular file (a FIFO, a device, a socket) of status st.
inline Failure OddFile(const struct stat& st) {
  return {0, st.st_mode & S_IFMT, -1, 0, Refused::Nothing, false};
}
// What keeps a save from writing the file of status st at a file's name:
// nothing for a regular file, a folder (EISDIR), anything else (OddFile).
inline Failure RefusalOfKind(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return {};
  return S_ISDIR(st.st_mode) ? Errno(EISDIR) : OddFile(st);
}
inline Failure TooLargeToKeep(long long size, std::size_t largest, bool noBackup) {
  return {0, 0, size, largest, Refused::Nothing, noBackup};
}
// The reason of a failure in Japanese.
std::string ReasonOf(const Failure& failure);
// The reason of a file that another program holds a lock on, that program
// named where it is surely the one (holder, as HoldReplaced gives it:
// 「（less、プロセス番号 4242）」, or empty).
std::string LockedReason(const std::string& holder);

inline bool SameInode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
FileStamp StampOfOpenFile(int fd);

// Holds the file at name in folder (path, as the save names it) against
// every other save of it, in this process or another, by any user: an
// exclusive lock (flock) on the file itself, from before its backup until
// the new version is in place, which ends with the process, also when it is
// killed; and a mark of its own beside it (a lock of its open file on one
// byte far past the end), so that a save that finds the file held tells
// another save (Busy) from another program's lock of any kind (Locked): a
// flock, a record lock of a process (fcntl, lockf) or of an open file, on
// any of its bytes, the mark's included. Another program's record lock is
// waited for, and refused, also where the flock is taken (meanwhile the
// flock and the mark are kept: another save is told that this one saves);
// the file it covers is never written. The file held is waited for (at most
// SaveWaitMilliseconds; SetSaveWaitObserver is told of the wait, BySave
// false for another program's lock), then looked at again: it must still
// be at its name, the version found (Changed otherwise). A lock refused
// names in *holder the program holding it where that is sure: a process
// alive that holds the lock through a descriptor of its own, as /proc
// shows it to this user, under its name as plain text (PlainText); else
// nothing (a taker gone, whose number may be another's now, a zombie, a
// lock that no process holds, a process of another user). A file system
// without such locks is not held.
// hold receives a descriptor of the file (for reading where this user may,
// else for writing), which the save also reads attributes through.
Failure HoldReplaced(int folder, const std::string& name, const FileStamp& found, const std::string& path,
                     FileDescriptor& hold, std::string* holder);

// Removes the temporary files of saves of name in folder that no save holds
// any longer (see ReplaceFileSafely).
void RemoveStaleTemporaries(int folder, const std::string& name);
// Makes a new temporary file for name in folder (under a name nothing had:
// never through a link), created with mode (less the umask, or as the
// folder's default access list gives it), and locks it. Returns its
// descriptor, or -1 with errno set.
int MakeHeldTemporary(int folder, const std::string& name, std::string& temporary, mode_t mode = 0600);
// A temporary name for name in folder, its last characters random.
std::string NewTemporaryName(int folder, const std::string& name);

// Writes all bytes to fd from where it stands, asking the failure hook at
// step before every block (with the bytes written so far) when injectable.
int WriteAll(int fd, const unsigned char* data, std::size_t size, SaveStep step, bool injectable);

// Reads the regular file open at fd, of status st, whole into bytes: at most
// largest bytes, a larger file (or one grown past it) refused with its size
// before a byte is read; noBackup tells the refusal's reason.
Failure ReadToKeep(int fd, const struct stat& st, std::size_t largest, bool noBackup,
                   std::vector<unsigned char>& bytes);

// How a temporary file is written: as a new file of its folder (Replaced
// null: what any program's new file there gets, the folder's default access
// list or the umask), or carrying what the file of status Replaced, known
// by the descriptor Source, carries (CarryMetadata); the time of last
// modification it keeps (null: now); whether the failure hook is asked at
// its write and its flush (the file that a save puts in place); and whether
// it is a copy (a backup), whose access is narrowed where it cannot carry
// exactly what that file carries (NarrowToReplaced).
struct TemporaryFileMode {
  const struct stat* Replaced = nullptr;
  int Source = -1;
  const struct timespec* Modified = nullptr;
  bool Injectable = false;
  bool Copy = false;
};

// Writes bytes to a new temporary file for name in folder, flushed to the
// disk and checked to hold size bytes; lock keeps the file's lock until the
// caller is done with it. Returns 0 and the temporary file's name, or the
// errno of the failure (the temporary file is then gone). A file that is no
// copy and does not carry exactly what the file it replaces carries is not
// flushed: it is removed, temporary is empty and *carriesExactly false.
int WriteTemporaryFile(int folder, const std::string& name, const unsigned char* data, std::size_t size,
                       const TemporaryFileMode& mode, std::string& temporary, FileDescriptor& lock,
                       bool* carriesExactly = nullptr);

// A second name in to for what name in from names, as a temporary of
// besideName there: the same file (a hard link), or, where the folders
// cannot share a file or mayLink is false, a copy of a regular file of at
// most largest bytes (see SaveTemporaries.cpp).
Failure SecondName(int from, const std::string& name, int to, const std::string& besideName,
                   std::size_t largest, bool regularOnly, bool mayLink, std::string& second,
                   FileDescriptor& lock, bool* concernsSource);

void SyncFolder(int folder);
int RenameAt(SaveStep step, int folder, const std::string& from, const std::string& to);

// Whether the name in folder leads to the file of status written (the
// version a save wrote, or is to write): nothing where it does, else what
// another program put there (NameTaken, NameTakenByLink; NameEmptied where
// nothing is there), or the errno of the look.
Failure AtTheName(int folder, const std::string& name, const struct stat& written);
// Once the new version is at the name in folder (renamed there, or
// written in place into the file open at fd and flushed), whether the name
// still leads to it (AtTheName), the failure hook asked first (Placed).
Failure StillAtTheName(int folder, const std::string& name, int fd);

// What the backup's name held before the save, kept so that a failure puts
// it back: a second name of it, or the text of the link it was. A file this
// user may neither give a second name nor read (another user's, whose rights
// this user lacks) cannot be kept: a failed save then leaves the backup
// holding the version the save was to replace.
struct FormerBackup {
  bool Present = false;
  bool Unkept = false;
  bool IsLink = false;
  std::string LinkText;
  std::string Second;
  FileDescriptor Lock;
};
Failure KeepFormerBackup(int folder, const std::string& name, std::size_t largest, FormerBackup& former);
// The backup's name as it was before the save: what it held, or nothing.
void PutBackFormerBackup(int folder, const std::string& name, const FormerBackup& former);

// The folder a backup lies in and its name there: beside the path (the
// folder of the path's own name, held), or a folder of its own.
struct BackupName {
  FileDescriptor Own;
  int Folder = -1;
  std::string Name;
};

// Writes data over the regular file of status st that place leads to, in
// place: the file keeps itself (its inode, and so its owner, group,
// permissions, access list and attributes). A link or another file put at
// its name during the save, or something that is no file, is refused as
// such before any right is looked at; the file itself that this user may
// no longer write, or read, is refused as that. The new version's room is
// reserved in the file first: without it, nothing is written, the backup
// included (Refused::NoRoom), what was reserved is given back and the
// file's times set back where this user may. With backup (not null), the
// version there then becomes the backup, a copy flushed to the disk (at
// most largest bytes; NarrowToReplaced where it cannot carry what the file
// carries); then, where the name still leads to the file, the file's bytes
// are cleared to zeros (never cut: its blocks and the room reserved stay
// with it) and the new version written, the file cut to its length once
// it is whole, and flushed: a save killed at any moment leaves the backup
// whole and the file old, new, a beginning of the new one followed by
// zeros, or zeros followed by old bytes (never new bytes followed by old
// ones). Once flushed, the name must still lead to the file (AtTheName).
// A name that leads elsewhere, before the clearing or after the flush, is
// refused so, the backup keeping the version before (the older backup is
// not put back) and the file written given that version back. A failure of
// the clearing or the write has the file's bytes compared with the version
// kept: where none changed, the backup is put back as it was and *note
// says that the file is unchanged; else the version goes back into the
// file, and the backup as it was (where the file cannot be put back, *note
// says that the backup holds the version). Every failure gives back the
// room reserved, and sets the file's times back where its bytes are those
// before. *concerned: the path the failure concerns.
Failure OverwriteInPlace(const FilePlace& place, const struct stat& st, const unsigned char* data,
                         std::size_t size, BackupName* backup, const std::string& backupPath,
                         std::size_t largest, std::string* concerned, std::string* note, FileStamp* written);

}  // namespace save_steps
