// Where a PDF goes: the file the printer set-up accepted. A link or a file
// that appears at the name between the set-up and 印刷, a link that points
// elsewhere by then, a file that takes the place of the one the set-up saw:
// 印刷 asks first, naming where the name now leads; いいえ writes nothing
// anywhere and says so, はい writes there. The file the set-up saw, still
// the same file, and a name still free are written without a question.
// Without a set-up, a link at the name is named with where it leads. A PDF
// job that is refused names its file.
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

#include "PrintJobFixture.h"
#include "tests/support/SuperuserTests.h"

namespace {

class PdfTargetTest : public PrintJobTest {
 protected:
  // A folder of its own for each run, by its path with every link resolved
  // (as the question names it), with the project of another user in it.
  void Fresh() {
    place = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(place->isValid());
    const QString root = QDir(place->path()).canonicalPath();
    target = root + QStringLiteral("/rep2.pdf");
    project = root + QStringLiteral("/house.tyc");
    other = root + QStringLiteral("/other.pdf");
    Write(project, kProject);
    Write(other, kOther);
  }

  // Opens the printer set-up from the print dialog, writes path into its
  // file field and presses its 印刷 (Qt's own question about a file that is
  // there answered Yes); then change plays another user, and the foundation
  // page is printed with the print dialog's 印刷.
  void SetUpThenPrint(const QString& path, const std::function<void()>& change) {
    QTimer qtQuestion;
    QObject::connect(&qtQuestion, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
    });
    qtQuestion.start(20);
    Print([&](TDprintDlg& print) {
      dialogs.Expect("PrinterSetupDialog1", [&](QDialog& dialog) {
        auto* filename = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_TRUE(filename && filename->isEnabled());
        filename->setText(path);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      });
      QTest::mouseClick(print.Bprinter, Qt::LeftButton);
      ASSERT_EQ(PrinterSetupDone, 1);
      change();
      print.findChild<QCheckBox*>(QStringLiteral("Ckiso"))->setChecked(true);
      QTest::mouseClick(print.OKBtn, Qt::LeftButton);
    });
  }

  // What the folder holds: each name with its bytes, or "-> target" for a link.
  std::map<QString, QByteArray> Held() const {
    std::map<QString, QByteArray> held;
    const QDir dir(place->path());
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
      const QString path = dir.filePath(name);
      held[name] = QFileInfo(path).isSymLink() ? "-> " + QFile::symLinkTarget(path).toUtf8() : Contents(path);
    }
    return held;
  }

  // The table of cases below reads them through a reference to the fixture.
 public:
  static inline const QByteArray kProject = "the project of user 1, saved once only";
  static inline const QByteArray kOther = "another file";
  std::unique_ptr<QTemporaryDir> place;
  QString target, project, other;
};

// Each way the name may change between the set-up and 印刷: asked, naming
// where it leads; いいえ leaves every file and link as it was (the project
// byte for byte) and says what stays; はい writes the PDF where the name
// leads. What the set-up saw, still there, asks nothing.
TEST_F(PdfTargetTest, APdfGoesToTheFileTheSetUpAcceptedOrAsks) {
  const auto link = [](const QString& from, const QString& to) {
    QFile::remove(from);
    ASSERT_TRUE(QFile::link(to, from));
  };
  const QString later = QStringLiteral(" は、プリンタの設定の後に ");
  const struct {
    const char* what;
    std::function<void(PdfTargetTest&)> before;  // what the set-up sees
    std::function<void(PdfTargetTest&)> change;  // what another user does after it
    std::function<QString(PdfTargetTest&)> question;
    std::function<QString(PdfTargetTest&)> written;  // where はい (or no question) writes
  } cases[] = {
      {"a link to the project at the name that was free", [](PdfTargetTest&) {},
       [&](PdfTargetTest& t) { link(t.target, t.project); },
       [&](PdfTargetTest& t) {
         return t.target + later + t.project + QStringLiteral(" を指すようになっています。上書きしますか？");
       },
       [](PdfTargetTest& t) { return t.project; }},
      {"a file at the name that was free", [](PdfTargetTest&) {},
       [](PdfTargetTest& t) { Write(t.target, "user 2's file"); },
       [](PdfTargetTest& t) {
         return t.target + QStringLiteral(" は、プリンタの設定の後に作られたファイルです。上書きしますか？");
       },
       [](PdfTargetTest& t) { return t.target; }},
      {"the file seen replaced by another", [](PdfTargetTest& t) { Write(t.target, "the earlier report"); },
       [](PdfTargetTest& t) {
         // Made beside it and renamed over it: another file whatever its bytes.
         Write(t.target + QStringLiteral(".new"), "the earlier report");
         ASSERT_EQ(::rename((t.target + QStringLiteral(".new")).toLocal8Bit().constData(),
                            t.target.toLocal8Bit().constData()),
                   0);
       },
       [](PdfTargetTest& t) {
         return t.target +
                QStringLiteral(
                    " は、プリンタの設定の後に別のファイルに置き換えられています。上書きしますか？");
       },
       [](PdfTargetTest& t) { return t.target; }},
      {"the file seen replaced by a link to the project",
       [](PdfTargetTest& t) { Write(t.target, "the earlier report"); },
       [&](PdfTargetTest& t) { link(t.target, t.project); },
       [&](PdfTargetTest& t) {
         return t.target + later + t.project + QStringLiteral(" を指すようになっています。上書きしますか？");
       },
       [](PdfTargetTest& t) { return t.project; }},
      {"a link seen pointed elsewhere", [&](PdfTargetTest& t) { link(t.target, t.other); },
       [&](PdfTargetTest& t) { link(t.target, t.project); },
       [&](PdfTargetTest& t) {
         return t.target + later + t.project + QStringLiteral(" を指すようになっています。上書きしますか？");
       },
       [](PdfTargetTest& t) { return t.project; }},
      {"a link to a name that is free", [](PdfTargetTest&) {},
       [&](PdfTargetTest& t) { link(t.target, t.project + QStringLiteral(".new")); },
       [&](PdfTargetTest& t) {
         const QString to = t.project + QStringLiteral(".new");
         return t.target + later + to +
                QStringLiteral(" を指すようになっています。%1 に書き出しますか？").arg(to);
       },
       [](PdfTargetTest& t) { return t.project + QStringLiteral(".new"); }},
      {"the file seen, its bytes changed in place",
       [](PdfTargetTest& t) { Write(t.target, "the earlier report"); },
       [](PdfTargetTest& t) {
         QFile file(t.target);
         ASSERT_TRUE(file.open(QIODevice::Append));
         file.write(" and more");
       },
       [](PdfTargetTest&) { return QString(); }, [](PdfTargetTest& t) { return t.target; }},
      {"the link seen, to the same file", [&](PdfTargetTest& t) { link(t.target, t.other); },
       [](PdfTargetTest&) {}, [](PdfTargetTest&) { return QString(); },
       [](PdfTargetTest& t) { return t.other; }},
      {"the name still free", [](PdfTargetTest&) {}, [](PdfTargetTest&) {},
       [](PdfTargetTest&) { return QString(); }, [](PdfTargetTest& t) { return t.target; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool yes : {false, true}) {
      SCOPED_TRACE(yes ? "はい" : "いいえ");
      Fresh();
      c.before(*this);
      const QString question = c.question(*this);
      if (question.isEmpty() && !yes) continue;
      std::map<QString, QByteArray> held;
      if (!question.isEmpty()) boxes.Expect("印刷", yes ? IDYES : IDNO);
      SetUpThenPrint(target, [&] {
        c.change(*this);
        held = Held();
      });
      if (!question.isEmpty()) {
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(QString::fromStdString(boxes.Calls()[0].text), question);
        EXPECT_EQ(boxes.Calls()[0].flags, MB_YESNO | MB_ICONQUESTION);
      } else {
        EXPECT_TRUE(boxes.Calls().empty());
      }
      const QString written = c.written(*this);
      if (yes) {
        EXPECT_EQ(PdfPageCount(written), 1);
        EXPECT_EQ(Status(), QStringLiteral("報告書を %1 に書き出しました（1 ページ）。").arg(target));
        // Every other file and link as it was.
        std::map<QString, QByteArray> now = Held();
        now.erase(QFileInfo(written).fileName());
        held.erase(QFileInfo(written).fileName());
        EXPECT_EQ(now, held);
      } else {
        EXPECT_EQ(Held(), held) << "something was written";
        EXPECT_EQ(Contents(project), kProject);
        EXPECT_EQ(Status(), QStringLiteral("印刷を取りやめました。%1 はそのままです。").arg(written));
      }
      boxes = ScriptedMessageBox();
      boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    }
  }
}

// A PDF named elsewhere than in the set-up (or after the print that used
// the set-up up): a link at the name is named with where it leads before
// anything is replaced; いいえ leaves the project as it was.
TEST_F(PdfTargetTest, WithoutASetUpALinkAtTheNameIsNamedWithWhereItLeads) {
  Fresh();
  ASSERT_TRUE(QFile::link(project, target));
  ReportPrinter().setOutputFileName(target);
  boxes.Expect("印刷", IDNO);
  Print([](TDprintDlg& print) {
    print.findChild<QCheckBox*>(QStringLiteral("Ckiso"))->setChecked(true);
    QTest::mouseClick(print.OKBtn, Qt::LeftButton);
  });
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(
      QString::fromStdString(boxes.Calls()[0].text),
      QStringLiteral("%1 は既にあります（%2 を指しています）。\n置き換えますか？").arg(target, project));
  EXPECT_EQ(Contents(project), kProject);
  EXPECT_TRUE(QFileInfo(target).isSymLink());
}

// User 2's file, writable by everyone, in a folder everyone may write to
// that keeps each name to its owner (as /tmp): user 1 may not replace it.
// The refusal names the file, and the file is left as it was. Run as root,
// which takes the rights of two other users for the file accesses.
TEST_F(PdfTargetTest, APdfRefusedInASharedFolderNamesItsFile) {
  QUILMORA_NEED_SUPERUSER();
  QTemporaryDir base;
  ASSERT_TRUE(base.isValid());
  ASSERT_EQ(::chmod(base.path().toLocal8Bit().constData(), 0755), 0);
  const QString shared = QDir(base.path()).canonicalPath() + QStringLiteral("/shared");
  ASSERT_EQ(::mkdir(shared.toLocal8Bit().constData(), 0755), 0);
  ASSERT_EQ(::chmod(shared.toLocal8Bit().constData(), 01777), 0);
  const QString file = shared + QStringLiteral("/rep2.pdf");
  const QByteArray theirs = "user 2's report";
  Write(file, theirs);
  ASSERT_EQ(::chmod(file.toLocal8Bit().constData(), 0666), 0);
  ASSERT_EQ(::chown(file.toLocal8Bit().constData(), 65534, 65534), 0);
  ReportPrinter().setOutputFileName(file);
  boxes.Expect("印刷", IDYES).Expect("印刷", IDOK);
  ::setfsuid(65533);
  Print([](TDprintDlg& print) {
    print.findChild<QCheckBox*>(QStringLiteral("Ckiso"))->setChecked(true);
    QTest::mouseClick(print.OKBtn, Qt::LeftButton);
  });
  ::setfsuid(0);
  ASSERT_EQ(boxes.Calls().size(), 2u);
  const QString told = QString::fromStdString(boxes.Calls()[1].text);
  EXPECT_TRUE(told.startsWith(QStringLiteral("印刷できませんでした。\n"))) << told.toStdString();
  // The reason, and the file.
  EXPECT_TRUE(told.endsWith(QStringLiteral("\n\n") + file)) << told.toStdString();
  EXPECT_TRUE(Status().startsWith(QStringLiteral("印刷できませんでした。")));
  EXPECT_TRUE(Status().endsWith(QStringLiteral("（%1）").arg(file))) << Status().toStdString();
  EXPECT_EQ(Contents(file), theirs);
  EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("rep2.pdf")});
}

// The set-up accepts a free name in a folder everyone may write to that
// keeps each name to its owner (as /tmp); then another user (uid 1002)
// puts a link there to the project. 印刷 never follows that link: the job
// is refused naming it, asked nothing, and the project stays as it was.
TEST_F(PdfTargetTest, AnotherUsersLinkPutAtTheNameAfterTheSetUpIsNeverFollowed) {
  QUILMORA_NEED_SUPERUSER();
  Fresh();
  const QString shared = QDir(place->path()).canonicalPath() + QStringLiteral("/shared");
  ASSERT_EQ(::mkdir(shared.toLocal8Bit().constData(), 0700), 0);
  ASSERT_EQ(::chmod(shared.toLocal8Bit().constData(), 01777), 0);
  const QString pdf = shared + QStringLiteral("/rep2.pdf");
  boxes.Expect("印刷", IDOK);
  SetUpThenPrint(pdf, [&] {
    ASSERT_TRUE(QFile::link(project, pdf));
    ASSERT_EQ(::lchown(pdf.toLocal8Bit().constData(), 1002, 1002), 0);
  });
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(
      boxes.Calls()[0].text,
      "印刷できませんでした。\n誰でも書き込めるフォルダにある、他のユーザーのシンボリックリンクです（安全の"
      "ため、たどりません）。\n\n" +
          pdf.toStdString());
  EXPECT_EQ(Contents(project), kProject);
  EXPECT_TRUE(QFileInfo(pdf).isSymLink());
  EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("rep2.pdf")});
}

}  // namespace
