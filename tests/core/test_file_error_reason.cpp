// The reason a message gives for a system error code: Japanese for every
// code a file or a print can meet, and for any other one Japanese sentence
// that names the code; never the system's English sentence.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/FileErrorReason.h"
#include "tests/core/LatinWords.h"

namespace {

// The reasons the messages and their tests quote, kept as they are.
TEST(FileErrorReasons, TheCommonCausesKeepTheirWords) {
  const struct {
    int error;
    const char* reason;
  } cases[] = {
      {ENOSPC, "容量不足です（ディスクに空きがありません）。"},
      {EDQUOT, "容量不足です（使用できるディスク容量の上限に達しました）。"},
      {EACCES, "書き込み権限がありません。"},
      {EPERM, "書き込み権限がありません。"},
      {EROFS, "読み取り専用のドライブです。"},
      {ENAMETOOLONG, "ファイル名が長すぎます。"},
      {EISDIR, "同じ名前のフォルダがあります。"},
      {ENOENT, "フォルダまたはファイルが見つかりません。"},
      {ENOTDIR, "フォルダの指定が正しくありません（途中にファイルがあります）。"},
      {EFBIG, "ファイルが大きすぎます。"},
      {ETXTBSY, "ファイルが使用中です。"},
      {EIO, "ディスクの読み書きに失敗しました。"},
      {0, "ディスクの読み書きに失敗しました。"},  // a failure that set no errno
  };
  for (const auto& c : cases) EXPECT_EQ(FileErrorReason(c.error), c.reason) << c.error;
}

// Every code a file or a print can meet (the file replaced by a pipe, a
// device or a link that loops, a folder on the way that is a file, a drive
// that is full or read-only, a connection refused or cut, ...) has a
// Japanese reason of its own, with no Latin word and not the system's
// sentence; the ones the system has besides get one Japanese sentence that
// names the code and nothing else, as does a number the system knows no
// name for.
TEST(FileErrorReasons, EveryCodeIsGivenInJapanese) {
  const int met[] = {EINVAL,       ELOOP,        ENXIO,     ENODEV,       EISDIR,      ENOTDIR,      ETXTBSY,
                     EFBIG,        EROFS,        ENOSPC,    EDQUOT,       EACCES,      EPERM,        EIO,
                     ENAMETOOLONG, ENOENT,       EBUSY,     EMFILE,       ENFILE,      EXDEV,        EEXIST,
                     ENOTEMPTY,    EMLINK,       EILSEQ,    EAGAIN,       ENOLCK,      EINTR,        ENOMEM,
                     ENOBUFS,      ESTALE,       EUCLEAN,   EBADMSG,      ENOMEDIUM,   EOPNOTSUPP,   ENOSYS,
                     EBADF,        ECANCELED,    EOVERFLOW, ESPIPE,       ETIMEDOUT,   ECONNREFUSED, EPIPE,
                     ECONNRESET,   ECONNABORTED, ENOTCONN,  EHOSTUNREACH, ENETUNREACH, ENETDOWN};
  for (const int error : met) {
    const std::string reason = FileErrorReason(error);
    SCOPED_TRACE(reason);
    EXPECT_TRUE(LatinWords(reason).empty()) << ::strerrorname_np(error);
    EXPECT_EQ(reason.find(std::strerror(error)), std::string::npos);
    EXPECT_TRUE(reason.ends_with("。"));
  }
  // Something that is no file, a link that loops and a pipe without a
  // reader are each told apart from a failing disk.
  EXPECT_NE(FileErrorReason(EINVAL), FileErrorReason(EIO));
  EXPECT_NE(FileErrorReason(ELOOP), FileErrorReason(EINVAL));
  EXPECT_NE(FileErrorReason(ENXIO), FileErrorReason(EINVAL));

  for (const int other : {EHWPOISON, ERFKILL, EKEYREVOKED, EDOM}) {
    const std::string name = ::strerrorname_np(other);
    const std::string reason = FileErrorReason(other);
    EXPECT_EQ(reason, "システムのエラーが起きました（" + name + "）。");
    EXPECT_EQ(LatinWords(reason), std::vector<std::string>{name});
  }
  EXPECT_EQ(FileErrorReason(4321), "システムのエラーが起きました（エラー番号 4321）。");
}

}  // namespace
