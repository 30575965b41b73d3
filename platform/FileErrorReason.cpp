#include "platform/FileErrorReason.h"

#include <cerrno>
#include <cstring>

std::string FileErrorReason(int error) {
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
      return "ファイルが大きすぎます。";
    case EBUSY:
    case ETXTBSY:
      return "ファイルが使用中です。";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多すぎます。";
    default:
      return std::strerror(error);
  }
}
