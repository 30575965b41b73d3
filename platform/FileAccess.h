#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct stat;

// Byte-level file services. Paths are UTF-8. When a function fails and error
// is not null, *error receives a message naming the path and the cause.

// The whole file at path into out (emptied on a failure), with no bound on
// its size. Only the tests and the fuzz seed maker (fuzz/MakeFuzzSeeds.cpp,
// which links the core alone) call this: the program reads its files
// through ReadBoundedFileAt (FilePlace.h), bounded by their kind's largest.
bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& out, std::string* error);

// A count in groups of three digits, as the messages give sizes: "3,221,225,472".
std::string GroupedDigits(unsigned long long n);

// The size of a file refused for its size and the largest size taken, as
// every such message gives them, in groups of three digits:
// 「（3,221,225,472 バイト。1,432,813 バイトまで）」.
std::string FileSizeAndLargest(unsigned long long size, unsigned long long largest);
// The reason of a file too large to be read:
// 「ファイルが大きすぎます（3,221,225,472 バイト。7,099 バイトまで）。」
std::string FileTooLargeReason(unsigned long long size, unsigned long long largest);

// Why ReadBoundedFileAt (FilePlace.h) refused a file.
enum class BoundedReadRefusal {
  None,
  CannotOpen,      // missing, unreadable
  NotRegularFile,  // a FIFO, a device, a directory
  TooLarge,        // larger than maxBytes: not a byte of it read
  UnknownPrefix,   // acceptPrefix rejected its first bytes
  ReadError,
};

// Replaces the file at path with size bytes so that a failure at any point
// loses nothing. The path is walked once (FilePlace.h) and every step after
// that is done relative to the folders found; every name beside the file
// (the temporaries, the backup) is opened without following a link at it
// and without waiting, and only a regular file there is read or replaced.
//
// One save of a file at a time. A save holds the file it replaces (an
// exclusive lock, flock, on the file itself) from before its backup until
// the new version is in place, against every other save of it, in this
// process or another, by any user; the lock ends with the process, also
// when it is killed. A save marks the file it holds as held by a save (a
// lock of its own far past the file's end), so that a lock that no save of
// this program took (any program may lock a file it may read) is told as a
// lock. A save that finds the file held waits for it (at most
// SaveWaitMilliseconds, telling SetSaveWaitObserver's observer), then it
// is refused:
//   held by a save,
//   「ほかのユーザーまたはプログラムがこのファイルを保存しているところです。しばらくしてからやり直してください。」;
//   held by another program's lock (the program and its process number
//   given where the system tells them),
//   「ほかのプログラム（less、プロセス番号 4242）がこのファイルをロックしています（保存中ではありません）。そのプログラムでファイルを閉じてから、やり直してください。」.
// Once it holds the file it looks at it again: a file that is no longer
// the version found when the path was walked (another version, another
// file at the name, none where there was one, one where there was none) is
// not written
//   「書き込む前に、ほかのユーザーまたはプログラムがこのファイルを変更しました。上書きしていません。」
// (ReplaceFileAt tells it apart, SaveReport::Changed). A new file is never
// put over a file that came to its name meanwhile.
//
// Nobody watches a save. Every file a save makes beside the file (the new
// version, a backup copy, a second name) lets nobody read or write it who
// may not read or write the file, from the moment it is made until it is
// renamed into place or removed, and after a kill:
// - a new file (nothing at path) is made as any program makes one there:
//   with its folder's default access list where it has one, else
//   rw-rw-rw- less the umask (FileMetadata.h);
// - one that is to replace a file is made for this user alone, then given
//   the file's owner and group wherever the system lets this user set them
//   (a superuser both; a member of the file's group the group). Only where
//   it then has both is it written and given the rest of what the file
//   carries (every extended attribute, its access control list among them,
//   its permissions), flushed to the disk (fsync) and checked to hold
//   exactly size bytes; where it carries exactly what the file carries, it
//   takes its place by a rename (below). A file system that keeps none of
//   these (FAT through FUSE) gives both files the same, and the save goes on.
// - where it cannot (a user saving another user's file, a file of a group
//   the user is not in, an access list or attribute the new file does not
//   take, no room left for attributes), it would let somebody read or write
//   the file who could not, or take the file from its owner: it is removed
//   (a version of another owner or group unwritten) and the file is written
//   in place instead, keeping itself (inode, owner, group, permissions,
//   access list, attributes).
//
// A save in place. What came to the file's name during the save is told
// before any right is looked at, a symbolic link
//   「保存の途中で、ほかのプログラムがファイルをシンボリックリンクに置き換えました。」
// and another file
//   「保存の途中で、ほかのプログラムがファイルを別のファイルに置き換えました。」;
// the file itself that this user may no longer write, or read, is refused
// as that. The file's version is read (at most largestBackupCopy bytes; a
// larger file is refused with its size before anything is written). Then,
// before anything is written (the backup neither), the room: where the
// file systems tell that it is missing for the backup copy and the new
// version (the new version needs only the blocks it takes beyond the
// file's own, which it keeps), the save is refused, the file named:
//   「ディスクの空きが足りないため、新しい内容を書き込めません（容量不足）。ファイルは変更していません。」
// Else the new version's room is reserved in the file (fallocate, its size
// kept), and the room for the copy judged again: a reservation the disk
// refuses (another program filled it meanwhile) is refused so too, what it
// took given back and the file's times set back where this user may (its
// owner, a superuser): the file keeps its bytes and its time of last
// modification, the backup is untouched. (The time of the file's last
// change of status stays changed, and so does the time of last
// modification of another user's file.) With a backupPath the version then
// becomes the backup: a copy made private and opened from there to what
// the file gave each user and group, never more (NarrowToReplaced),
// flushed to the disk and renamed over the backup's name, the folder
// flushed. Only then, the name looked at once more (another file or a link
// there now: nothing is written, below), are the file's bytes cleared to
// zeros, never cut: at once where the file system can, else by writing
// zeros over them from the start forwards, so that the file keeps its
// blocks and the room reserved, which nothing else filling the disk can
// take; the new version is written and the file cut to its length only
// once it is whole, then flushed. The room holds where the file system
// writes a file over its own blocks (ext4, XFS, tmpfs); one that reserves
// nothing (FAT through FUSE: judged by the room it tells) or writes every
// block anew (copy-on-write: btrfs) reserves no room a rewrite can count
// on, and there the disk may still fill after the backup copy (btrfs then
// refuses the clearing before its first byte: below). A save in place
// killed at any moment leaves the backup whole and the file old, new, a
// beginning of the new version followed by zeros, or zeros followed by old
// bytes (never new bytes followed by old ones), which no reader takes for a
// whole file (a file that begins with a zero byte is one no save
// finished). A clearing or a write that fails has the file's bytes
// compared with the version kept: where none changed (a clearing the
// system refuses at its first byte: an immutable file, a full disk), the
// file is as it was, the backup is put back as it was, and the reason says
// so, ending in 「ファイルは変更していません。」. Else the version before
// goes back into the file, and the backup as it was; where that too fails,
// the reason says that the backup holds it (without a backup, the version
// was kept in memory only, up to largestBackupCopy bytes). Either way the
// room reserved is given back, and the file's times set back where its
// bytes are those before.
//
// A save by a rename. With a backupPath (beside path; not path's own name,
// nor the name of the file it leads to), the version at path becomes the
// backup before the new file takes its place: the file itself, by a second
// name (a hard link) made beside the backup and renamed over it, so that
// the backup is never older than the version replaced, also when the
// process is killed between two steps, and no byte of it is read. Where it
// cannot have a name there (another file system, no hard links), or where
// this user could not remove that name again (another user's file, a
// backup in a folder that keeps each name to its owner: the sticky bit, as
// /tmp), a copy (bytes, what the file carries besides them, narrowed from
// private as above where the copy cannot carry it all, time of last
// modification where the file system keeps it) takes its place, of a file
// of at most largestBackupCopy bytes: a larger one is refused with its size
// before any byte is read. The backup it replaced keeps a second name
// until the new file is in place (a link there is kept as the link it
// was). The temporary file then takes the file's name: it is exchanged
// with what the name holds (renameat2, RENAME_EXCHANGE), which must come
// back under the temporary name as the file the save held and is then
// removed; anything else that another program put at the name meanwhile
// (another file, a link, a folder) is exchanged back at once and the new
// file removed (below). A file system that cannot exchange two names has
// the name looked at right before the new file is renamed over it. A name
// found empty (another program removed the file) takes the new file only
// where nothing came there since (RENAME_NOREPLACE, where the file system
// can tell). The folder is then flushed.
//
// What another program put at the file's name during a save (renamed
// there, as file-sync clients, scripts and mv put a file, or a symbolic
// link) is never replaced unasked nor hides the new version: once the new
// version is at the name (written in place and flushed, or renamed there)
// the save looks that the name still leads to the file it wrote, and where
// it does not, the save is refused, the file named, whatever is at the
// name left as it is and the backup holding the version before (an older
// backup is not put back), a file written in place given its version
// before back:
//   「保存の途中で、ほかのプログラムがこのファイル名に別のファイルを置きました。編集中のデータはこのファイル名には保存されていません。」
//   「保存の途中で、ほかのプログラムがこのファイル名にシンボリックリンクを置きました。編集中のデータはこのファイル名には保存されていません。」
//   「保存の途中で、ほかのプログラムがこのファイル名のファイルを削除しました。編集中のデータはこのファイル名には保存されていません。」
// The same holds where the name is looked at before the new version is
// there (right before a save in place clears the file, before a rename
// over it), then with nothing written into the file.
//
// On any failure the temporary files are removed and the file at path is as
// it was (or, where a write in place could not be undone, the reason says
// where its version is). The backup is as it was too, but where another
// program put something at the name (above), and for an older
// backup of another user that this user may neither read nor give a second
// name: it cannot be kept to be put back, and a failed save may leave the
// backup holding the version the save was to replace. A save never makes a
// name it could not remove again. A symbolic link at path keeps pointing
// where it pointed and its target is replaced. Refused before anything is
// written, each named in the reason:
// - a walk of the path that stopped short (PlaceFailureReason and
//   PlaceFailurePath, FilePlace.h: a folder missing, another user's link
//   in a folder that everyone may write to);
// - at the file, a read-only file, a folder, and anything else that is not
//   a regular file (a FIFO, a device, a socket: named as such), (the file
//   named: path); a folder of the file that this user may not write into
//   (「フォルダに書き込み権限がありません。」, the folder named as the user
//   knows it: the folder part of path, or of the file its links lead to);
//   another user's file in a folder that keeps each name to its owner, which
//   the system would not let this user replace (unless the user owns the
//   folder or is a superuser; ForeignFileInSharedFolderReason, the file
//   named: path, or the file its links lead to);
// - at backupPath, a folder and anything else that is neither a regular
//   file nor a link (a FIFO, a device, a socket), a folder that this user
//   may not write into (the folder of backupPath named), another user's
//   file or link in a folder that keeps each name to its owner.
// A link at backupPath is replaced as a name: what it leads to is never
// opened. *reason then receives the reason for the failure in Japanese
// (FileErrorReason, or the program's own for what it refuses) and
// *failedPath what it concerns: as above, path for a failure of a later
// step, or backupPath where the backup could not be made.
//
// Temporary files left behind. A save holds an exclusive lock (flock) on its
// temporary files from the moment it makes them until they are renamed into
// place or removed; the lock ends with the process, also when it is killed.
// Each save first removes the temporaries of its file and of its backup
// (the copy of a killed save, the second name of a backup) that no process
// holds: ".<name>.saving-" and six characters, regular files only, each
// removed while this save holds its lock. A temporary that a save running
// now (in this or another instance) holds is left alone; a save whose fresh
// temporary is taken away in the moment before it locks it makes another.
// Where the file system has no such locks nothing is removed. Two names that
// shorten to the same temporary name share their leftovers.
bool ReplaceFileSafely(const std::string& path, const void* data, std::size_t size,
                       const std::string& backupPath, std::string* reason, std::string* failedPath = nullptr,
                       std::size_t largestBackupCopy = 0);

// Whether ReplaceFileSafely could begin to replace path: what it refuses at
// once of the file (a read-only file, a directory, something else that is
// not a regular file, a folder on the way missing or not to be written into,
// another user's file or link in a folder that keeps each name to its owner)
// is refused here too, with the same reason and failedPath, and a temporary
// file can be made beside the file (it is removed again). A disk that fills
// up later is not foreseen.
bool CanReplaceFile(const std::string& path, std::string* reason, std::string* failedPath = nullptr);

// What tells one version of a file from another: the file itself (its
// device and inode: a file replaced by another under its name is another
// file), its size and its time of last modification.
struct FileStamp {
  bool Exists = false;
  unsigned long long Device = 0;
  unsigned long long Inode = 0;
  long long Size = 0;
  long long ModifiedSeconds = 0;
  long long ModifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

// What a save did, for the messages that tell it: the stamp of the file it
// put in place, whether it wrote the file in place, and how it kept the
// version it replaced as the backup (the file itself by its new name, or a
// copy). For a save refused because the file was no longer the version it
// was to replace (Changed), a caller that asked the user about that version
// asks again. Where the caller's rule (BackupJudge, FilePlace.h) left the
// backup as it was, BackupLeft tells why, as the caller's layer sets it.
enum class BackupKept { None, SecondName, Copy };
// Why a save left the backup as it was, rather than keep the version it
// replaced there: that version was found to be no whole file of its kind,
// or whether it is one could not be told (the check could not run).
enum class BackupLeftBecause { Nothing, NotWhole, CannotTell };
struct SaveReport {
  FileStamp Written;
  bool InPlace = false;
  BackupKept Backup = BackupKept::None;
  bool Changed = false;
  BackupLeftBecause BackupLeft = BackupLeftBecause::Nothing;
};

// The stamp of the file whose status st is (stat, fstat, fstatat).
FileStamp StampOfStatus(const struct stat& st);

// Whether two stamps name the same file, whatever its version.
bool IsSameFile(const FileStamp& a, const FileStamp& b);

// One name on the way from a path to its file: a name in a folder. Entry
// spells it as ResolvedPath::Entry does (absolute, the folder's links
// followed); the folder is known as well by the system's device and inode
// where it exists, so that a second path to the same folder (a bind mount,
// a path through /proc/<pid>/root), however it is spelt, gives the same
// name.
struct NameInFolder {
  std::string Entry;
  // The path as written, made absolute from the working folder with "."
  // and empty parts taken out, nothing else resolved: the same spelling now
  // may lead to another folder.
  std::string Spelling;
  std::string Name;  // the last part of the path, as written
  bool FolderFound = false;
  unsigned long long FolderDevice = 0;
  unsigned long long FolderInode = 0;
};

// Whether a and b are one name: the same absolute path (Entry, or the
// Spelling as written), or the same name in the same folder (device and
// inode).
bool IsSameName(const NameInFolder& a, const NameInFolder& b);
// Whether a and b name their folder by one folder: both found, the same
// device and inode.
bool IsSameFolder(const NameInFolder& a, const NameInFolder& b);

// Where a path leads, whatever its spelling, as the system finds it from the
// working folder of now: "house.tyc" relative to it, "sub/../house.tyc" and
// its absolute path lead to the same place, and so does a link to it as far
// as File goes.
// - Entry: the name in its folder, the folder made absolute with every link
//   in it followed ("." and ".." resolved as the system resolves them); the
//   name itself is kept, be it a link.
// - File: the file that name leads to, a link at it followed as
//   ReplaceFileSafely follows it (a link to a file that does not exist yet
//   leads to that file's name), in the same form as Entry.
// - Way: every name on the way from Entry to File: the path's own first,
//   then the name each link on the way points to, in turn (a chain of links
//   gives each of them); the last is File's.
// - Stamp: the file at the end of the way (StampOfStatus); Exists is false
//   where the way ends at no file (a name that is not there, a link that
//   leads nowhere).
// Neither needs the file to exist; a folder that does not exist is made
// absolute as written. ResolvePath walks the path as FilePlace (FilePlace.h)
// does, which also holds the folders it found.
struct ResolvedPath {
  std::string Entry;
  std::string File;
  std::vector<NameInFolder> Way;
  FileStamp Stamp;
};
ResolvedPath ResolvePath(const std::string& path);

// path with the base of its file name shortened (never inside a UTF-8
// character) so that the name, its extension kept, is no longer than its
// folder takes; path itself when it fits.
std::string PathThatFitsItsFolder(const std::string& path);
// pathWithoutSuffix followed by suffix, the base of the file name shortened
// as above so that the name, the whole suffix kept, fits its folder.
std::string PathWithSuffixThatFits(const std::string& pathWithoutSuffix, const std::string& suffix);

// For tests: the steps of a safe save at which a failure can be injected.
enum class SaveStep {
  Write,
  Sync,
  Backup,
  // The new file put at the file's name (asked before it is exchanged with
  // the file there, or renamed there).
  Rename,
  BackupRename,
  Metadata,
  // A save in place: the file's bytes cleared (asked first in place of the
  // system's clearing at once, its value taken as the system's refusal of
  // it, and, where zeros are written over them, before each block with the
  // bytes cleared so far), each block written into it, its flush, and the
  // version before put back after a failure.
  InPlaceClear,
  InPlaceWrite,
  InPlaceSync,
  Restore,
  // The flush to the disk of a copy kept as a backup.
  BackupSync,
  // Each look at the room for a save in place, all before its backup copy
  // (bytesWritten 0: the room the file systems tell, once they told
  // enough; 1: the reservation in the file, made, then taken as refused; 2:
  // the room for the copy once the reservation is made): a non-zero value
  // tells that it is missing.
  Room,
  // The new file and the file at its name exchanged (a save by a new file):
  // EINVAL, ENOSYS or EOPNOTSUPP tells a file system that cannot exchange
  // two names, and the save looks at the name, then renames the new file
  // there.
  Exchange,
  // The new version at the file's name (renamed there, or written in place
  // and flushed), asked right before the save looks that the name still
  // leads to it: a hook may act there as another program would; its value
  // is not taken.
  Placed,
};
using SaveFailureHook = int (*)(SaveStep step, std::size_t bytesWritten);
void SetSaveFailureHookForTests(SaveFailureHook hook);
// How long a save waits for another save of the same file to end before it
// refuses, in milliseconds (SaveWaitMilliseconds by default).
constexpr int SaveWaitMilliseconds = 5000;
void SetSaveWaitForTests(int milliseconds);

// What a save tells while it waits for the file it replaces, which another
// holds: Begins when it finds the file held, Goes every 20 ms or so while it
// waits (a window may show it and keep itself alive), Ends when it stops
// waiting, holding the file or refused. BySave: a save of this program
// holds the file (else another program's lock); Path: the file, as the
// save names it; the milliseconds waited, and the longest wait.
enum class SaveWaitPhase { Begins, Goes, Ends };
struct SaveWait {
  SaveWaitPhase Phase;
  bool BySave;
  const std::string& Path;
  int WaitedMilliseconds;
  int LongestMilliseconds;
};
using SaveWaitObserver = void (*)(const SaveWait& wait);
// The observer told of every save's wait (one for the program; null: none).
void SetSaveWaitObserver(SaveWaitObserver observer);
