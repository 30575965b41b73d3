// Where the instance lock lives: a folder of the user's own that no other
// user may write to, so that one user's running program never counts as
// another's. The runtime folder serves only when it is such a folder;
// otherwise the lock goes to the user's cache folder in the home folder
// (made 0700), never to a folder every user shares.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "platform/qt/InstanceLock.h"
#include "tests/support/GuiTestOnlyFunctions.h"
#include "tests/support/SuperuserTests.h"

namespace {

// An environment variable set for a span of a test, put back afterwards.
class Variable {
 public:
  Variable(const char* name, const std::optional<QString>& value)
      : name_(name), before_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
    if (value)
      qputenv(name, value->toLocal8Bit());
    else
      qunsetenv(name);
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() {
    if (wasSet_)
      qputenv(name_, before_);
    else
      qunsetenv(name_);
  }

 private:
  const char* name_;
  QByteArray before_;
  bool wasSet_;
};

class InstanceLockFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(runtimes.isValid());
    SetInstanceLockPath({});
  }
  void TearDown() override { SetInstanceLockPath(testLock); }

  // A runtime folder of mode, owned by owner (this user when none).
  QString Runtime(const char* name, mode_t mode, std::optional<uid_t> owner = std::nullopt) const {
    const QString path = runtimes.filePath(QString::fromLatin1(name));
    const QByteArray native = QFile::encodeName(path);
    EXPECT_EQ(::mkdir(native.constData(), 0700), 0);
    if (owner) {
      EXPECT_EQ(::chown(native.constData(), *owner, static_cast<gid_t>(*owner)), 0);
    }
    EXPECT_EQ(::chmod(native.constData(), mode), 0);
    return path;
  }

  const QString testLock = InstanceLockPath();
  QTemporaryDir home, runtimes;
  Variable noLockNamed{"QUILMORA_INSTANCE_LOCK", std::nullopt};
  Variable homeSet{"HOME", home.path()};
};

TEST_F(InstanceLockFolderTest, WithoutARuntimeFolderTheLockLivesInTheHomeFolder) {
  const Variable noRuntime("XDG_RUNTIME_DIR", std::nullopt);
  const QString folder = home.path() + QStringLiteral("/.cache/Quilmora2025");
  EXPECT_EQ(InstanceLockPath(), folder + QStringLiteral("/Quilmora2025.lock"));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(st.st_uid, ::geteuid());

  InstanceLock lock;
  EXPECT_FALSE(lock.HeldElsewhere());
  ASSERT_TRUE(lock.Acquire());
  InstanceLock second;
  EXPECT_TRUE(second.HeldElsewhere());
  lock.Release();
}

// The runtime folder serves only when it is the user's own and no one else
// may write to it; any other goes unused.
TEST_F(InstanceLockFolderTest, OnlyARuntimeFolderOfTheUsersOwnServes) {
  const QString inHome = home.path() + QStringLiteral("/.cache/Quilmora2025/Quilmora2025.lock");
  const struct {
    const char* what;
    QString runtime;
    bool used;
  } cases[] = {
      {"the user's own, 0700", Runtime("own", 0700), true},
      {"the user's own, 0755", Runtime("own-readable", 0755), true},
      {"the user's own, written by everyone", Runtime("own-shared", 01777), false},
      {"the user's own, written by the group", Runtime("own-group", 0770), false},
      {"not there", runtimes.filePath(QStringLiteral("absent")), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Variable runtime("XDG_RUNTIME_DIR", c.runtime);
    EXPECT_EQ(InstanceLockPath(), c.used ? c.runtime + QStringLiteral("/Quilmora2025.lock") : inHome);
  }
}

// The folder /tmp/runtime-USER that another user made: never the lock's.
TEST_F(InstanceLockFolderTest, ARuntimeFolderOfAnotherUserIsNotUsed) {
  QUILMORA_NEED_SUPERUSER();
  const Variable runtime("XDG_RUNTIME_DIR", Runtime("theirs", 0700, 1001));
  EXPECT_EQ(InstanceLockPath(), home.path() + QStringLiteral("/.cache/Quilmora2025/Quilmora2025.lock"));
}

TEST_F(InstanceLockFolderTest, ALockNamedByTheEnvironmentIsUsedAsItIs) {
  const QString named = runtimes.filePath(QStringLiteral("named.lock"));
  const Variable lock("QUILMORA_INSTANCE_LOCK", named);
  EXPECT_EQ(InstanceLockPath(), named);
}

}  // namespace
