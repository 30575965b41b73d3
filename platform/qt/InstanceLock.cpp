#include "platform/qt/InstanceLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace {
QString gPathOverride;

// Whether path is a folder of this user's that no other user may write to
// (links followed: what counts is the folder reached).
bool IsOwnPrivateFolder(const QString& path) {
  struct stat st;
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The user's own folder for the lock in the home folder, made 0700 when missing.
QString HomeLockFolder() {
  QString folder = QDir::homePath() + QStringLiteral("/.cache/Quilmora2025");
  if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
    ::chmod(QFile::encodeName(folder).constData(), S_IRWXU);
  return folder;
}
}  // namespace

QString InstanceLockPath() {
  if (!gPathOverride.isEmpty()) return gPathOverride;
  QString fromEnvironment = qEnvironmentVariable("QUILMORA_INSTANCE_LOCK");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  // Not QStandardPaths' runtime location: without XDG_RUNTIME_DIR it offers
  // a folder in /tmp by the user's name, which another user may have made.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QString folder = IsOwnPrivateFolder(runtime) ? runtime : HomeLockFolder();
  return folder + QStringLiteral("/Quilmora2025.lock");
}

void SetInstanceLockPath(const QString& path) { gPathOverride = path; }

InstanceLock::InstanceLock() = default;
InstanceLock::~InstanceLock() { Release(); }

bool InstanceLock::HeldElsewhere() const {
  if (lock_ && lock_->isLocked()) return false;
  QLockFile probe(InstanceLockPath());
  probe.setStaleLockTime(0);
  if (probe.tryLock(0)) {
    probe.unlock();
    return false;
  }
  return probe.error() == QLockFile::LockFailedError;
}

bool InstanceLock::Acquire() {
  if (Held()) return true;
  lock_ = std::make_unique<QLockFile>(InstanceLockPath());
  // A running program holds the lock for as long as it likes; only a dead
  // holder's lock is stale.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) return true;
  lock_.reset();
  return false;
}

bool InstanceLock::Held() const { return lock_ && lock_->isLocked(); }

void InstanceLock::Release() {
  if (lock_) lock_->unlock();
  lock_.reset();
}
