#pragma once
// The single-instance rule: a per-user lock file that the running program
// holds until it ends. A program that finds it held knows another instance
// of this user's runs; another user's program never counts, so the lock
// lives only in a folder no other user can write to.
#include <QString>
#include <memory>

class QLockFile;

// The lock file's path: QUILMORA_INSTANCE_LOCK when set, else
// "Quilmora2025.lock" in the user's runtime folder (XDG_RUNTIME_DIR) when
// that is a folder of this user's that no one else may write to, else in
// the folder Quilmora2025 of the user's cache folder in the home folder
// (~/.cache/Quilmora2025, made 0700 when missing). Never a name in a folder
// that every user shares, such as /tmp.
QString InstanceLockPath();
// For tests: a fixed path instead of the above (empty restores the default).
void SetInstanceLockPath(const QString& path);

class InstanceLock {
 public:
  InstanceLock();
  ~InstanceLock();
  // True when another running program holds the lock.
  bool HeldElsewhere() const;
  // Takes the lock; false when someone else holds it or it cannot be made.
  bool Acquire();
  bool Held() const;
  void Release();

 private:
  std::unique_ptr<QLockFile> lock_;
};
