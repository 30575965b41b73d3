/*
 * Turns system error codes, and the program's own refusals, into Japanese reason sentences for the
 * file messages. FileErrorReason looks a code up in KnownReason, where several codes share one
 * sentence. It falls back to a generic sentence carrying the code's symbolic name, or else its
 * number. FileFailureText lays out a headline, a reason and the text it concerns. The remaining
 * functions give fixed reasons for refusals such as a folder not writable or a special file.
 */
#include "platform/FileErrorReason.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

// The reasons of the codes that share one, in the words the user acts on.
const char* KnownReason(int error) {
  // Returns null for any code not listed, which FileErrorReason takes as the sign to name the code
  // itself. 0 shares EIO's sentence, so a failure that left no code still reads as a failed disk
  // read or write.
  switch (error) {
    case 0:
    case EIO:
      return "ディスクの読み書きに失敗しました。";
    case ENOSPC:
      return "容量不足です（ディスクに空きがありません）。";
#ifdef EDQUOT
    case EDQUOT:
      return "容量不足です（使用できるディスク容量の上限に達しました）。";
#endif
    case EACCES:
    case EPERM:
      return "書き込み権限がありません。";
    case EROFS:
      return "読み取り専用のドライブです。";
    case ENAMETOOLONG:
      return "ファイル名が長すぎます。";
    case EISDIR:
      return "同じ名前のフォルダがあります。";
    case ENOENT:
      return "フォルダまたはファイルが見つかりません。";
    case ENOTDIR:
      return "フォルダの指定が正しくありません（途中にファイルがあります）。";
    case EFBIG:
    case EOVERFLOW:
      return "ファイルが大きすぎます。";
    case EBUSY:
    case ETXTBSY:
      return "ファイルが使用中です。";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多すぎます。";
    // Something other than a file in its place: a pipe, a device such as
    // /dev/null, a name the drive does not take.
    case EINVAL:
      return "通常のファイルではないか、この名前や場所では扱えません。";
    case ENXIO:
      return "通常のファイルではありません（相手のいないパイプか、存在しない装置です）。";
    case ENODEV:
      return "通常のファイルではありません（ファイルとして扱えない装置です）。";
    case ESPIPE:
      return "通常のファイルではありません（パイプなど、読み書きする位置を選べないものです）。";
    case ELOOP:
      return "シンボリックリンクをたどれません（リンクが循環しているか、リンクを通して開かない名前です）。";
    case EXDEV:
      return "別のドライブにまたがるため、名前を付け替えられません。";
    case EEXIST:
      return "同じ名前のファイルが既にあります。";
    case ENOTEMPTY:
      return "フォルダが空ではありません。";
    case EMLINK:
      return "リンクの数が上限に達しています。";
    case EILSEQ:
      return "ファイル名に使えない文字があります。";
    case EAGAIN:
      return "ファイルがほかで使われていて、すぐには使えません。しばらくしてからやり直してください。";
    case ENOLCK:
      return "ファイルをロックできません。";
    case EINTR:
      return "読み書きが途中で中断されました。";
    case ENOMEM:
    case ENOBUFS:
      return "メモリが足りません。";
    case ESTALE:
      return "ネットワーク上のファイルが見えなくなりました（ほかで移動または削除されました）。";
    case EUCLEAN:
    case EBADMSG:
      return "ドライブのファイルシステムが壊れています。";
    case ENOMEDIUM:
      return "ドライブにメディアが入っていません。";
    case EOPNOTSUPP:
      return "このドライブはこの操作に対応していません。";
    case ENOSYS:
      return "この操作はこのシステムでは使えません。";
    case EBADF:
      return "ファイルが正しく開かれていません。";
    case ECANCELED:
      return "操作が取り消されました。";
    // A print goes over a connection.
    case ETIMEDOUT:
      return "相手が応答しないまま時間切れになりました。";
    case ECONNREFUSED:
      return "接続を断られました（相手が動いていません）。";
    case EPIPE:
    case ECONNRESET:
    case ECONNABORTED:
    case ENOTCONN:
      return "接続が途中で切れました。";
    case EHOSTUNREACH:
    case ENETUNREACH:
    case ENETDOWN:
      return "相手に届きません（ネットワークにつながっていません）。";
    default:
      return nullptr;
  }
}

}  // namespace

std::string FileFailureText(const std::string& headline, const std::string& reason,
                            const std::string& concerned) {
  // The headline and reason are on consecutive lines, and an empty line sets what is concerned
  // apart below them.
  return headline + "\n" + reason + "\n\n" + concerned;
}

std::string FileErrorReason(int error) {
  if (const char* reason = KnownReason(error)) return reason;
  // The code's own name, never the system's sentence for it.
  std::string reason = "システムのエラーが起きました（";
  // glibc's strerrorname_np gives the symbolic name, such as EILSEQ, and null for a code it does
  // not know, in which case the number is given instead.
  if (const char* name = ::strerrorname_np(error)) {
    reason += name;
  } else {
    reason += "エラー番号 ";
    reason += std::to_string(error);
  }
  reason += "）。";
  return reason;
}

std::string FolderNotWritableReason() { return "フォルダに書き込み権限がありません。"; }

std::string ForeignFileInSharedFolderReason() {
  return "他のユーザーのファイルで、このフォルダ（誰でも書き込めるが、他人のファイルは置き換えられない）"
         "では置き換えられません。";
}

std::string NotReadableReason() { return "読み取り権限がありません。"; }

std::string SpecialFileKind(unsigned type) {
  // type is compared with the S_IF constants as it stands, so it must be the file-type bits alone
  // (st_mode & S_IFMT). A whole st_mode, a regular file or a folder gives an empty kind, and
  // SpecialFileReason still reads as a whole sentence.
  return type == S_IFIFO                      ? "（名前付きパイプ）"
         : type == S_IFCHR || type == S_IFBLK ? "（デバイス）"
         : type == S_IFSOCK                   ? "（ソケット）"
                                              : "";
}

std::string SpecialFileReason(unsigned type) {
  return "通常のファイルではなく、特殊なファイル" + SpecialFileKind(type) + "です。";
}
