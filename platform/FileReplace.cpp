// The safe replacement of a file (ReplaceFileSafely, FileAccess.h), every
// step relative to the folders a FilePlace holds: what is refused before
// anything is written, the new file that takes the place of the file
// replaced where it can carry all that the file carries (else the file is
// written in place, FileOverwrite.cpp), and the backup made of the file
// itself by a second name. The new file takes the name by an exchange with
// the file there, so that nothing another program put at the name during
// the save is replaced, and the name is looked at once it is there.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/FileDescriptor.h"
#include "platform/FileErrorReason.h"
#include "platform/FilePlace.h"
#include "platform/FileReplaceSteps.h"

namespace save_steps {

std::string LockedReason(const std::string& holder) {
  return "ほかのプログラム" + holder +
         "がこのファイルをロックしています（保存中ではありません）。そのプログラムでファイルを閉じてから、やり直してください。";
}

std::string ReasonOf(const Failure& failure) {
  switch (failure.Own) {
    case Refused::FolderNotWritable:
      return FolderNotWritableReason();
    case Refused::ForeignFile:
      return ForeignFileInSharedFolderReason();
    case Refused::NotReadable:
      return NotReadableReason();
    case Refused::ReplacedMeanwhile:
      return "保存の途中で、ほかのプログラムがファイルを別のファイルに置き換えました。";
    case Refused::ReplacedByLink:
      return "保存の途中で、ほかのプログラムがファイルをシンボリックリンクに置き換えました。";
    case Refused::NoRoom:
      return "ディスクの空きが足りないため、新しい内容を書き込めません（容量不足）。ファイルは変更していません。";
    case Refused::Busy:
      return "ほかのユーザーまたはプログラムがこのファイルを保存しているところです。しばらくしてからやり直してください。";
    case Refused::Locked:
      return LockedReason(std::string());
    case Refused::Changed:
      return "書き込む前に、ほかのユーザーまたはプログラムがこのファイルを変更しました。上書きしていません。";
    case Refused::NameTaken:
      return "保存の途中で、ほかのプログラムがこのファイル名に別のファイルを置きました。編集中のデータはこのファイル名には保存されていません。";
    case Refused::NameTakenByLink:
      return "保存の途中で、ほかのプログラムがこのファイル名にシンボリックリンクを置きました。編集中のデータはこのファイル名には保存されていません。";
    case Refused::NameEmptied:
      return "保存の途中で、ほかのプログラムがこのファイル名のファイルを削除しました。編集中のデータはこのファイル名には保存されていません。";
    case Refused::Nothing:
      break;
  }
  const std::string size =
      failure.TooLarge < 0
          ? std::string()
          : FileSizeAndLargest(static_cast<unsigned long long>(failure.TooLarge), failure.Largest);
  if (failure.TooLarge >= 0 && failure.NoBackup)
    return "ファイルが大きすぎるため、書き込みに失敗したときに元に戻せるよう控えておくことができません" +
           size + "。";
  if (failure.TooLarge >= 0) return "ファイルが大きすぎるため、バックアップを作れません" + size + "。";
  if (failure.OddType == 0) return FileErrorReason(failure.Error);
  return "同じ名前の特殊なファイル" + SpecialFileKind(failure.OddType) + "があります。";
}

Failure AtTheName(int folder, const std::string& name, const struct stat& written) {
  struct stat named;
  if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? Refusal(Refused::NameEmptied) : Errno(errno);
  if (SameInode(named, written)) return {};
  return Refusal(S_ISLNK(named.st_mode) ? Refused::NameTakenByLink : Refused::NameTaken);
}

Failure StillAtTheName(int folder, const std::string& name, int fd) {
  (void)InjectedFailure(SaveStep::Placed);
  struct stat written;
  if (::fstat(fd, &written) != 0) return Errno(errno);
  return AtTheName(folder, name, written);
}

namespace {

// Whether this user may take a name owned by owner away from the folder of
// status folder (rename over it, remove it): in a folder that keeps each
// name to its owner (the sticky bit, as /tmp) only the name's owner, the
// folder's owner and a superuser may, as the system rules (CAP_FOWNER, taken
// here as user 0). The user is the one the system checks files for (the
// file-system user, the effective user unless the process set it apart).
bool MayTakeAway(const struct stat& folder, uid_t owner) {
  const uid_t me = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
  return (folder.st_mode & S_ISVTX) == 0 || owner == me || folder.st_uid == me || me == 0;
}

}  // namespace

Failure KeepFormerBackup(int folder, const std::string& name, std::size_t largest, FormerBackup& former) {
  struct stat st, folderStatus;
  if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return Errno(errno == ENOENT ? 0 : errno);
  former.Present = true;
  if (S_ISLNK(st.st_mode)) {
    former.IsLink = true;
    former.LinkText.assign(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlinkat(folder, name.c_str(), former.LinkText.data(), former.LinkText.size());
    if (n < 0) return Errno(errno);
    former.LinkText.resize(static_cast<std::size_t>(n));
    return {};
  }
  bool concernsSource = false;
  const bool mayLink = ::fstat(folder, &folderStatus) == 0 && MayTakeAway(folderStatus, st.st_uid);
  const Failure failure = SecondName(folder, name, folder, name, largest, false, mayLink, former.Second,
                                     former.Lock, &concernsSource);
  former.Unkept = concernsSource && (failure.Error == EACCES || failure.Error == EPERM);
  return former.Unkept ? Failure{} : failure;
}

void PutBackFormerBackup(int folder, const std::string& name, const FormerBackup& former) {
  if (former.Unkept) return;
  if (!former.Present) {
    ::unlinkat(folder, name.c_str(), 0);
  } else if (former.IsLink) {
    const std::string link = NewTemporaryName(folder, name);
    if (::symlinkat(former.LinkText.c_str(), folder, link.c_str()) == 0 &&
        ::renameat(folder, link.c_str(), folder, name.c_str()) != 0)
      ::unlinkat(folder, link.c_str(), 0);
  } else if (::renameat(folder, former.Second.c_str(), folder, name.c_str()) != 0) {
    ::unlinkat(folder, former.Second.c_str(), 0);
  }
}

namespace {

// The file a place leads to as its user knows it: the path as given, or
// where the links on it lead.
std::string FileAsKnown(const FilePlace& place) {
  return place.Resolved().Way.size() == 1 ? place.Path() : place.Resolved().File;
}

// The folder of that file as its user knows it: the folder part of the path
// as given (made absolute), or of the file its links lead to.
std::string FolderAsKnown(const FilePlace& place) {
  const ResolvedPath& resolved = place.Resolved();
  return FolderOfPath(resolved.Way.size() == 1 ? resolved.Way.front().Spelling : resolved.File);
}

// What keeps this user from making and taking away names in folder.
Failure RefusalOfFolder(int folder) {
  if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0) return {};
  return errno == EACCES || errno == EPERM ? Refusal(Refused::FolderNotWritable) : Errno(errno);
}

// What ReplaceFileSafely refuses before it writes anything at the file a
// place leads to (whose walk reached its name), and *concerned the path it
// names: the file, or its folder. *st and *exists tell what is there.
Failure RefusalToReplace(const FilePlace& place, struct stat* st, bool* exists, std::string* concerned) {
  *concerned = place.Path();
  const int folder = place.FileFolder();
  const char* name = place.FileName().c_str();
  *exists = ::fstatat(folder, name, st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!*exists && errno != ENOENT) return Errno(errno);
  if (*exists) {
    if (const Failure refusal = RefusalOfKind(*st)) return refusal;
    // Read-only for everyone (also for a superuser, whom access() would let
    // through), for this user, or on a read-only file system.
    if ((st->st_mode & 0222) == 0) return Errno(EACCES);
    if (::faccessat(folder, name, W_OK, 0) != 0) return Errno(errno);
  }
  struct stat folderStatus;
  if (::fstat(folder, &folderStatus) != 0) return Errno(errno);
  *concerned = FolderAsKnown(place);
  if (const Failure refusal = RefusalOfFolder(folder)) return refusal;
  *concerned = FileAsKnown(place);
  if (*exists && !MayTakeAway(folderStatus, st->st_uid)) return Refusal(Refused::ForeignFile);
  return {};
}

// What keeps a backup from taking the place of what is at name in folder
// (backupPath): a folder, anything else that is neither a file nor a link
// (never opened), a folder this user may not write into, another user's
// name that this user could not take away. *concerned: the path it names,
// backupPath or its folder.
Failure RefusalOfBackup(int folder, const std::string& name, const std::string& backupPath,
                        std::string* concerned) {
  *concerned = backupPath;
  struct stat st, folderStatus;
  const bool there = ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!there && errno != ENOENT) return Errno(errno);
  if (there && S_ISDIR(st.st_mode)) return Errno(EISDIR);
  if (there && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return OddFile(st);
  if (::fstat(folder, &folderStatus) != 0) return Errno(errno);
  if (const Failure refusal = RefusalOfFolder(folder)) {
    *concerned = FolderOfPath(backupPath);
    return refusal;
  }
  if (there && !MayTakeAway(folderStatus, st.st_uid)) return Refusal(Refused::ForeignFile);
  return {};
}

// Puts the new file temporary in folder at name, where no file is: never
// over one that has come there since (EEXIST), where the file system can
// tell.
int RenameOntoNothing(int folder, const std::string& temporary, const std::string& name) {
  if (::renameat2(folder, temporary.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  return ::renameat(folder, temporary.c_str(), folder, name.c_str()) == 0 ? 0 : errno;
}

// Puts the new file temporary in folder at name in place of the file held
// there (of status held; none where no file was when the place was found),
// never over anything else: exchanged with what the name holds, which must
// come back under the temporary name as the file held (then removed), or
// is exchanged back at once; renamed over the name once it is looked at,
// where the file system cannot exchange two names; renamed onto a name
// found empty only while it stays so. What another program put at the name
// is refused as such (AtTheName), the new file removed.
Failure PutAtTheName(int folder, const std::string& temporary, const std::string& name,
                     const struct stat* held) {
  const auto refuse = [&](const Failure& failure) {
    ::unlinkat(folder, temporary.c_str(), 0);
    return failure;
  };
  if (const int injected = InjectedFailure(SaveStep::Rename)) return refuse(Errno(injected));
  const auto ontoNothing = [&] {
    const int err = RenameOntoNothing(folder, temporary, name);
    if (err == 0) return Failure{};
    if (err != EEXIST) return refuse(Errno(err));
    // Something came to the name since it was found empty: where no file
    // was when the place was found, another version to ask about.
    if (!held) return refuse(Refusal(Refused::Changed));
    struct stat there;
    const bool link =
        ::fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(there.st_mode);
    return refuse(Refusal(link ? Refused::NameTakenByLink : Refused::NameTaken));
  };
  if (!held) return ontoNothing();
  int err = InjectedFailure(SaveStep::Exchange);
  if (err == 0 && ::renameat2(folder, temporary.c_str(), folder, name.c_str(), RENAME_EXCHANGE) != 0)
    err = errno;
  if (err == 0) {
    const Failure back = AtTheName(folder, temporary, *held);
    if (!back) {
      ::unlinkat(folder, temporary.c_str(), 0);
      return {};
    }
    // Another program's file (or link, or folder) goes back to its name.
    if (::renameat2(folder, temporary.c_str(), folder, name.c_str(), RENAME_EXCHANGE) != 0)
      return Errno(errno);
    return refuse(back.Own == Refused::NameEmptied ? Errno(ENOENT) : back);
  }
  if (err == ENOENT) return ontoNothing();
  if (err != EINVAL && err != ENOSYS && err != EOPNOTSUPP) return refuse(Errno(err));
  // No exchange here: the name looked at right before the rename.
  if (const Failure there = AtTheName(folder, name, *held))
    return there.Own == Refused::NameEmptied ? ontoNothing() : refuse(there);
  return ::renameat(folder, temporary.c_str(), folder, name.c_str()) == 0 ? Failure{} : refuse(Errno(errno));
}

// Whether a failure is a name that no longer leads to the file a save
// wrote, or was to write: what another program put there stays.
bool NameNotOurs(const Failure& failure) {
  return failure.Own == Refused::NameTaken || failure.Own == Refused::NameTakenByLink ||
         failure.Own == Refused::NameEmptied;
}

// Makes the file held at name in folder (of status st), about to be
// replaced, the backup before the new file takes its place, so that no
// moment leaves the backup older than that version: the file itself,
// under a second name beside the backup, takes the backup's name at once
// (*kept SecondName), or a copy where it cannot (Copy). The second name is
// given to what the name holds: only the file held may become the backup,
// never what another program put there meanwhile (refused as such; a copy
// is looked at once it is made, as it was made by the name). What the
// backup's name held keeps a second name in former until the new file is
// in place, so that a failure can put it back. On a failure nothing is
// left of it, the backup as it was (*kept None); *concernsFile tells
// whether the failure concerns the file rather than the backup.
Failure BackUpTheFileHeld(int folder, const std::string& name, const struct stat& st,
                          const BackupName& backup, std::size_t largest, FormerBackup& former,
                          BackupKept* kept, bool* concernsFile) {
  std::string previous;
  FileDescriptor previousLock;
  // Another user's file is never given a name this user could not remove again.
  struct stat backupFolder;
  const bool mayLink = ::fstat(backup.Folder, &backupFolder) == 0 && MayTakeAway(backupFolder, st.st_uid);
  Failure failure = Errno(InjectedFailure(SaveStep::Backup));
  if (!failure) failure = AtTheName(folder, name, st);
  if (!failure)
    failure = SecondName(folder, name, backup.Folder, backup.Name, largest, true, mayLink, previous,
                         previousLock, concernsFile);
  struct stat second;
  if (!failure)
    *kept =
        ::fstatat(backup.Folder, previous.c_str(), &second, AT_SYMLINK_NOFOLLOW) == 0 && SameInode(second, st)
            ? BackupKept::SecondName
            : BackupKept::Copy;
  if (!failure && *kept == BackupKept::Copy) failure = AtTheName(folder, name, st);
  *concernsFile = *concernsFile || NameNotOurs(failure);
  if (!failure) failure = KeepFormerBackup(backup.Folder, backup.Name, largest, former);
  if (!failure) failure = Errno(RenameAt(SaveStep::BackupRename, backup.Folder, previous, backup.Name));
  if (failure) {
    if (!previous.empty()) ::unlinkat(backup.Folder, previous.c_str(), 0);
    if (!former.Second.empty()) ::unlinkat(backup.Folder, former.Second.c_str(), 0);
    *kept = BackupKept::None;
    return failure;
  }
  // Two names of one file (a backup that was the version replaced already)
  // stay both after the rename: the second one goes.
  if (struct stat left; ::fstatat(backup.Folder, previous.c_str(), &left, AT_SYMLINK_NOFOLLOW) == 0)
    ::unlinkat(backup.Folder, previous.c_str(), 0);
  SyncFolder(backup.Folder);
  return {};
}

bool SameFolder(int a, int b) {
  struct stat sa, sb;
  return a >= 0 && b >= 0 && ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && SameInode(sa, sb);
}

int OpenBackupFolder(const FilePlace& place, const std::string& backupPath, BackupName& backup) {
  backup.Name = NameOfPath(backupPath);
  if (FolderOfPath(backupPath) == FolderOfPath(place.Path())) {
    backup.Folder = place.EntryFolder();
    return 0;
  }
  backup.Own.Reset(::open(FolderOfPath(backupPath).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  backup.Folder = backup.Own.Get();
  return backup.Folder < 0 ? errno : 0;
}

}  // namespace

}  // namespace save_steps

using namespace save_steps;

bool ReplaceFileAt(const FilePlace& place, const void* data, std::size_t size, const std::string& backupPath,
                   std::size_t largestBackupCopy, std::string* reason, std::string* failedPath,
                   SaveReport* report, const BackupJudge& judge) {
  SaveReport done;
  const auto fail = [&](const Failure& failure, const std::string& concerned) {
    if (failedPath) *failedPath = concerned;
    if (reason) *reason = ReasonOf(failure);
    done.Changed = failure.Own == Refused::Changed;
    if (report) *report = done;
    return false;
  };
  if (place.Failure() != 0) {
    if (failedPath) *failedPath = PlaceFailurePath(place);
    if (reason) *reason = PlaceFailureReason(place);
    if (report) *report = done;
    return false;
  }
  const std::string& path = place.Path();
  // Written only over the version found when the place was found: another
  // file there now (or none, or one where there was none) is told before
  // anything else of it, whatever would refuse it.
  const FileStamp& found = place.Resolved().Stamp;
  struct stat st;
  const bool there = ::fstatat(place.FileFolder(), place.FileName().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if ((there || errno == ENOENT) && (there != found.Exists || (there && StampOfStatus(st) != found)))
    return fail(Refusal(Refused::Changed), path);
  bool exists = false;
  std::string concerned;
  if (const Failure refusal = RefusalToReplace(place, &st, &exists, &concerned))
    return fail(refusal, concerned);
  const int folder = place.FileFolder();
  const std::string& name = place.FileName();
  BackupName backup;
  bool keepBackup = exists && !backupPath.empty();
  if (keepBackup)
    if (const int err = OpenBackupFolder(place, backupPath, backup)) return fail(Errno(err), backupPath);
  // Saving onto the backup's own name (or through a link to it) keeps none.
  keepBackup = keepBackup &&
               !(backup.Name == place.EntryName() && SameFolder(backup.Folder, place.EntryFolder())) &&
               !(backup.Name == name && SameFolder(backup.Folder, folder));
  if (keepBackup)
    if (const Failure refusal = RefusalOfBackup(backup.Folder, backup.Name, backupPath, &concerned))
      return fail(refusal, concerned);
  RemoveStaleTemporaries(folder, name);
  if (keepBackup) RemoveStaleTemporaries(backup.Folder, backup.Name);

  // One save of a file at a time, from here until the new version is in place.
  FileDescriptor held;
  std::string holder;
  if (exists)
    if (const Failure failure = HoldReplaced(folder, name, found, path, held, &holder)) {
      fail(failure, path);
      if (reason && failure.Own == Refused::Locked) *reason = LockedReason(holder);
      return false;
    }
  // The version held is kept as the backup only where the caller's rule says so.
  if (keepBackup && judge)
    keepBackup = judge((::fcntl(held.Get(), F_GETFL) & O_ACCMODE) == O_WRONLY ? -1 : held.Get(), found,
                       backup.Folder, backup.Name);

  std::string temporary;
  FileDescriptor temporaryLock;
  const auto* bytes = static_cast<const unsigned char*>(data);
  bool carriesExactly = true;
  if (const int err = WriteTemporaryFile(folder, name, bytes, size,
                                         {exists ? &st : nullptr, held.Get(), nullptr, true, false},
                                         temporary, temporaryLock, &carriesExactly))
    return fail(Errno(err), path);
  // A new file that cannot carry all that the file carries (its owner, a
  // group this user is not in, an access list or an attribute the new file
  // does not take) would let others read or write it who could not, or
  // take it from its owner: the file is written in place instead.
  if (!carriesExactly) {
    std::string note;
    done.InPlace = true;
    const Failure failure = OverwriteInPlace(place, st, bytes, size, keepBackup ? &backup : nullptr,
                                             backupPath, largestBackupCopy, &concerned, &note, &done.Written);
    if (failure) {
      fail(failure, concerned);
      if (reason) *reason += note;
      return false;
    }
    done.Backup = keepBackup ? BackupKept::Copy : BackupKept::None;
    if (report) *report = done;
    return true;
  }

  // The backup becomes the version about to be replaced before the new file
  // takes its place (BackUpTheFileHeld).
  FormerBackup former;
  if (keepBackup) {
    bool concernsFile = false;
    if (const Failure failure = BackUpTheFileHeld(folder, name, st, backup, largestBackupCopy, former,
                                                  &done.Backup, &concernsFile)) {
      ::unlinkat(folder, temporary.c_str(), 0);
      return fail(failure, concernsFile ? path : backupPath);
    }
  }
  // The new file at the name, where it must still be once it is there.
  // Any failure before the rename leaves the backup as it was, but for
  // what another program put at the name: that stays, and so does the
  // backup, which holds the version before.
  Failure failure = PutAtTheName(folder, temporary, name, exists ? &st : nullptr);
  if (failure && !NameNotOurs(failure)) {
    if (keepBackup) {
      PutBackFormerBackup(backup.Folder, backup.Name, former);
      SyncFolder(backup.Folder);
    }
    done.Backup = BackupKept::None;
    return fail(failure, path);
  }
  if (!failure) failure = StillAtTheName(folder, name, temporaryLock.Get());
  if (!former.Second.empty()) ::unlinkat(backup.Folder, former.Second.c_str(), 0);
  if (failure) return fail(failure, path);
  SyncFolder(folder);
  done.Written = StampOfOpenFile(temporaryLock.Get());
  if (report) *report = done;
  return true;
}

namespace {

bool CanReplace(const FilePlace& place, std::string* reason, std::string* failedPath) {
  const auto refuse = [&](const std::string& why, const std::string& concerned) {
    if (reason) *reason = why;
    if (failedPath) *failedPath = concerned;
    return false;
  };
  if (place.Failure() != 0) return refuse(PlaceFailureReason(place), PlaceFailurePath(place));
  struct stat st;
  bool exists = false;
  std::string concerned;
  if (const Failure refusal = RefusalToReplace(place, &st, &exists, &concerned))
    return refuse(ReasonOf(refusal), concerned);
  std::string probe;
  FileDescriptor fd(MakeHeldTemporary(place.FileFolder(), place.FileName(), probe));
  if (fd.Get() < 0) return refuse(FileErrorReason(errno), place.Path());
  ::unlinkat(place.FileFolder(), probe.c_str(), 0);
  return true;
}

}  // namespace

bool CanReplaceFileAt(const FilePlace& place, std::string* reason, std::string* failedPath) {
  return CanReplace(place, reason, failedPath);
}

bool ReplaceFileSafely(const std::string& path, const void* data, std::size_t size,
                       const std::string& backupPath, std::string* reason, std::string* failedPath,
                       std::size_t largestBackupCopy) {
  return ReplaceFileAt(FilePlace(path), data, size, backupPath, largestBackupCopy, reason, failedPath);
}

bool CanReplaceFile(const std::string& path, std::string* reason, std::string* failedPath) {
  return CanReplace(FilePlace(path), reason, failedPath);
}
