// What the file commands tell and ask around a save that is not a plain
// one: an answer holds only for the file it was about (a file put at the
// name while the question was open, or by a save this one waited for, is
// asked about again, never written into); 上書 tells where the version
// before went (renamed, or copied by a save in place); a file that a killed
// save left cut short is opened as damaged, naming the backup that holds
// the version before, and a save over it leaves that backup whole.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QStatusBar>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "FileCommandsFixture.h"
#include "files/ProjectFile.h"
#include "model/FileState.h"
#include "platform/FileAccess.h"
#include "platform/FileDescriptor.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

// Every change of a new file's metadata refused, as for another user's
// file: the save is made in place.
int RefuseMetadata(SaveStep step, std::size_t) { return step == SaveStep::Metadata ? EOPNOTSUPP : 0; }

const char* const kRenamed =
    "同名のファイル名で保存しました。\n\n元のファイルはＢＡＫファイルにリネームしました。";
const char* const kCopied =
    "同名のファイル名で保存しました。\n\n元のファイルの内容はＢＡＫファイルにコピーしました。";
const char* const kBackupLeft =
    "同名のファイル名で保存しました。\n\n元のファイルは読み込めない（壊れている）ため、ＢＡＫファイルは前の内容のまま残しました。";

class SaveAnswersTest : public FileCommandsTest {
 protected:
  void TearDown() override {
    SetSaveFailureHookForTests(nullptr);
    SetSaveWaitForTests(SaveWaitMilliseconds);
    FileCommandsTest::TearDown();
  }
  // The project at plan.tyc opened, an edit made to it.
  std::string OpenEdited(const std::vector<unsigned char>& project) {
    const std::string path = Put("plan.tyc", project);
    ModifiedFlag = 0;
    files.Answer(path);
    ExpectOutlineOk();
    Trigger("FileOpenItem");
    EXPECT_EQ(CurrentFilePath, path);
    PutColumn(0, 0, 99, 99);
    ModifiedFlag = 1;
    return path;
  }
  static std::string Written() {
    const std::vector<unsigned char> bytes = WriteProjectFile();
    return {bytes.begin(), bytes.end()};
  }
};

// 上書 tells where the version before went: renamed to the backup, or, by a
// save in place, copied there.
TEST_F(SaveAnswersTest, OverwriteTellsWhetherTheVersionBeforeWasRenamedOrCopied) {
  for (const bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "in place" : "by a rename");
    const std::vector<unsigned char> opened = ProjectWithColumnAt(98, 100);
    const std::string path = OpenEdited(opened);
    SetSaveFailureHookForTests(inPlace ? RefuseMetadata : nullptr);
    boxes.Expect("上書き保存", IDOK);
    Trigger("FileSaveItem");
    SetSaveFailureHookForTests(nullptr);
    EXPECT_EQ(boxes.Calls().back().text, inPlace ? kCopied : kRenamed);
    EXPECT_EQ(Text(path), Written());
    EXPECT_EQ(Text(PathOf("plan.BAK")), std::string(opened.begin(), opened.end()));
  }
}

// While the changed-on-disk question is open, another project is linked at
// the name: はい does not write into it (nor, by a save in place, through
// it); the program asks again, naming it by its other name (also where the
// first question was about another instance's save), and writes only where
// the user says so once more.
TEST_F(SaveAnswersTest, AnAnswerHoldsOnlyForTheFileItWasAbout) {
  const struct {
    const char* what;
    int secondAnswer;
    bool byASave;  // the file was changed by a save of another instance, the version opened its backup
  } cases[] = {
      {"another file renamed there, いいえ the second time", IDNO, false},
      {"another file renamed there, はい again", IDYES, false},
      {"another instance's save, いいえ the second time", IDNO, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int secondAnswer = c.secondAnswer;
    const std::string path = OpenEdited(ProjectWithColumnAt(98, 100));
    // The version opened keeps a name (where another instance's save puts
    // it), so that no file made later takes its inode.
    ASSERT_EQ(::link(path.c_str(), PathOf(c.byASave ? "plan.BAK" : "opened.keep").c_str()), 0);
    const std::vector<unsigned char> changed = ProjectWithColumnAt(97, 100);
    Put("plan.tyc.new", changed);
    ASSERT_EQ(::rename(PathOf("plan.tyc.new").c_str(), path.c_str()), 0);
    const std::string theirs(changed.begin(), changed.end());
    const std::vector<unsigned char> other = ProjectWithColumnAt(96, 100);
    const std::string otherPath = Put("other.tyc", other);
    const std::string otherBytes(other.begin(), other.end());
    const std::string asked = c.byASave ? path + kChangedOnDisk : ReplacedQuestion(path, TimeAndSizeOf(path));
    SetSaveFailureHookForTests(RefuseMetadata);
    const std::size_t calls = boxes.Calls().size();
    boxes.Expect("上書き保存", IDYES, [&] {
      ASSERT_EQ(::unlink(path.c_str()), 0);
      ASSERT_EQ(::link(otherPath.c_str(), path.c_str()), 0);
    });
    boxes.Expect("上書き保存", secondAnswer);
    if (secondAnswer == IDYES) boxes.Expect("上書き保存", IDOK);
    Trigger("FileSaveItem");
    SetSaveFailureHookForTests(nullptr);
    ASSERT_EQ(boxes.Calls().size(), calls + (secondAnswer == IDYES ? 3 : 2));
    EXPECT_EQ(boxes.Calls()[calls].text, asked);
    EXPECT_EQ(boxes.Calls()[calls + 1].text,
              ReplacedQuestion(path, std::filesystem::canonical(otherPath).string() + " と同じファイル"));
    if (secondAnswer == IDNO) {
      EXPECT_EQ(Text(otherPath), otherBytes);
      EXPECT_EQ(Text(path), otherBytes);
      EXPECT_NE(Text(PathOf("plan.BAK")), theirs);
      EXPECT_EQ(ModifiedFlag, 1);
    } else {
      // Written in place into the file at the name now, the other
      // project's, which the user was told of: it changes under its own
      // name too (a file written in place changes under each of its names).
      EXPECT_EQ(Text(path), Written());
      EXPECT_EQ(Text(otherPath), Written());
      EXPECT_EQ(Text(PathOf("plan.BAK")), otherBytes);
      EXPECT_EQ(ModifiedFlag, 0);
    }
    ::unlink(otherPath.c_str());
    ::unlink(PathOf("plan.BAK").c_str());
    ::unlink(PathOf("opened.keep").c_str());
  }
}

// A save that finds the file held by another waits for it; where the
// other one changed the file, the program asks again about the version now
// there, and いいえ writes nothing. A file held longer than the save waits
// is refused, naming it and what holds it, a flock or a record lock alike;
// the window shows the wait.
TEST_F(SaveAnswersTest, ASaveThatWaitedForAnotherAsksAboutWhatItLeft) {
  const std::string path = OpenEdited(ProjectWithColumnAt(98, 100));
  const std::vector<unsigned char> theirs = ProjectWithColumnAt(97, 100);
  FileDescriptor holder(::open(path.c_str(), O_RDWR | O_CLOEXEC));
  ASSERT_EQ(::flock(holder.Get(), LOCK_EX), 0);
  std::thread other([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(::ftruncate(holder.Get(), 0), 0);
    ASSERT_EQ(::pwrite(holder.Get(), theirs.data(), theirs.size(), 0), static_cast<ssize_t>(theirs.size()));
    ::flock(holder.Get(), LOCK_UN);
  });
  const std::size_t calls = boxes.Calls().size();
  boxes.Expect("上書き保存", IDNO);
  Trigger("FileSaveItem");
  other.join();
  ASSERT_EQ(boxes.Calls().size(), calls + 1);
  EXPECT_EQ(boxes.Calls().back().text, path + kChangedOnDisk);
  EXPECT_EQ(Text(path), std::string(theirs.begin(), theirs.end()));
  EXPECT_EQ(ModifiedFlag, 1);

  // Held by a lock that no save took (this program's own holder here: a
  // flock, then a record lock for reading, as fcntl or lockf takes), and not
  // given up: the window shows the wait (the busy cursor, the status line),
  // then the refusal tells a lock, naming who holds it.
  std::ifstream comm("/proc/self/comm");
  std::string self;
  std::getline(comm, self);
  for (const bool record : {false, true}) {
    SCOPED_TRACE(record ? "a record lock" : "a flock");
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(record ? ::fcntl(holder.Get(), F_SETLK, &lock) : ::flock(holder.Get(), LOCK_EX), 0);
    SetSaveWaitForTests(record ? 300 : 600);
    boxes.Expect("上書き保存", IDYES);  // the changed file, as above
    boxes.Expect("保存エラー", IDOK);
    Qt::CursorShape cursorWhileWaiting = Qt::ArrowCursor;
    QString statusWhileWaiting;
    QTimer::singleShot(150, [&] {
      if (const QCursor* cursor = QApplication::overrideCursor()) cursorWhileWaiting = cursor->shape();
      statusWhileWaiting = QuilmoraForm->StatusBar->currentMessage();
    });
    Trigger("FileSaveItem");
    EXPECT_EQ(cursorWhileWaiting, Qt::WaitCursor);
    EXPECT_TRUE(statusWhileWaiting.startsWith(
        QString::fromStdString(path) +
        " を、ほかのプログラムがロックしています。ロックが解かれるのを待っています（あと "))
        << statusWhileWaiting.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(QuilmoraForm->StatusBar->currentMessage().isEmpty());
    EXPECT_EQ(
        boxes.Calls().back().text,
        "保存できませんでした。\nほかのプログラム（" + self + "、プロセス番号 " + std::to_string(::getpid()) +
            "）がこのファイルをロックしています（保存中ではありません）。そのプログラムでファイルを閉じてから、やり直してください。\n\n" +
            path);
    EXPECT_EQ(Text(path), std::string(theirs.begin(), theirs.end()));
    EXPECT_EQ(ModifiedFlag, 1);
    ::flock(holder.Get(), LOCK_UN);
  }
}

// A save in place killed half-way leaves a beginning of the new version,
// followed by zeros where the old bytes were cleared (or, killed at the
// clearing, zeros alone; where the file system cannot clear, an empty
// file), its backup the version before.
// Opening it says it is damaged and names that backup; saving the project
// over it keeps the backup whole (the damaged file is not kept), and 上書
// says so.
TEST_F(SaveAnswersTest, AFileCutShortByAKilledSaveNamesItsBackupAndASaveOverItKeepsTheBackup) {
  const std::vector<unsigned char> before = ProjectWithColumnAt(98, 100);
  const std::string whole(before.begin(), before.end());
  const std::vector<unsigned char> next = ProjectWithColumnAt(97, 100);
  const struct {
    const char* what;
    std::string left;
    const char* heading;
  } cases[] = {
      {"a beginning", std::string(next.begin(), next.begin() + static_cast<long>(next.size() / 2)),
       "次のファイルはデータが異常なため、読み込みを途中で中止しました。\n\n"},
      {"a beginning, then the old bytes cleared to zeros",
       std::string(next.begin(), next.begin() + static_cast<long>(next.size() / 2)) +
           std::string(before.size() - next.size() / 2, '\0'),
       "次のファイルはデータが異常なため、読み込みを途中で中止しました。\n\n"},
      {"cleared to zeros, nothing written yet", std::string(before.size(), '\0'),
       "次のファイルは空か、書き込みが途中で止まっているため、読み込めません（保存が途中で中断された可能性が"
       "あります"
       "）。\n\n"},
      {"empty", std::string(),
       "次のファイルは空か、書き込みが途中で止まっているため、読み込めません（保存が途中で中断された可能性が"
       "あります）。\n"
       "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = OpenEdited(before);
    const std::string backup = PathOf("plan.BAK");
    // Another user's save, killed: the backup is the version before, the
    // file what the save had written of its own.
    Put("plan.BAK", before);
    Put("plan.tyc", std::string_view(c.left));
    const std::string note =
        "\n\n前回保存する前の内容は、バックアップ " + backup +
        " に残っています。「開く」でファイルの種類に「すべてのファイル (*.*)」を選ぶと開けます。";

    // 上書 of the project: the file changed, はい; the backup stays whole.
    boxes.Expect("上書き保存", IDYES);
    boxes.Expect("上書き保存", IDOK);
    Trigger("FileSaveItem");
    EXPECT_EQ(boxes.Calls().back().text, kBackupLeft);
    EXPECT_EQ(Text(path), Written());
    EXPECT_EQ(Text(backup), whole);

    // Opening the file cut short names the backup.
    Put("plan.tyc", std::string_view(c.left));
    const bool broken = !c.left.empty() && c.left[0] != '\0';
    ModifiedFlag = 0;
    files.Answer(path);
    boxes.Expect("読込ファイルエラー", IDOK);
    if (broken) ExpectOutlineOk();
    Trigger("FileOpenItem");
    const std::string told = boxes.Calls().back().text;
    EXPECT_TRUE(told.starts_with(std::string(c.heading) + path)) << told;
    EXPECT_TRUE(told.ends_with(note)) << told;
    // A backup that is no whole project is not named.
    Put("plan.BAK", std::string_view("ytc"));
    ModifiedFlag = 0;
    files.Answer(path);
    boxes.Expect("読込ファイルエラー", IDOK);
    if (broken) ExpectOutlineOk();
    Trigger("FileOpenItem");
    EXPECT_FALSE(boxes.Calls().back().text.ends_with(note));
    EXPECT_EQ(boxes.Calls().back().text.find("バックアップ"), std::string::npos);
  }
}

}  // namespace
