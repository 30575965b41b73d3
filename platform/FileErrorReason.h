#pragma once
// The reason a file could not be written or read, or a print could not be
// handed over, as the program's messages show it
// (「保存できませんでした。\n<reason>\n\n<path>」). Every reason is Japanese:
// the messages never show the system's own (English) words.
#include <string>

// The reason for the errno value error: a Japanese sentence for each cause a
// file or a print can meet (a full disk, missing rights, a read-only drive, a
// name too long, a folder or a device or a pipe in the file's place, a link
// that loops, a missing folder, a lost connection, ...), and for any other
// one Japanese sentence that names the code (its symbolic name such as
// EHWPOISON, its number where the system knows no name). 0 is taken as EIO
// (a failure that set no errno).
std::string FileErrorReason(int error);

// A file that could not be saved or read, as every such message tells it:
// the headline, the reason below it and, after a blank line, what refused
// (the file, its folder or a link): 「保存できませんでした。\n<reason>\n\n<path>」.
std::string FileFailureText(const std::string& headline, const std::string& reason,
                            const std::string& concerned);

// The reasons of what a save refuses of its own before it writes anything:
// a folder this user may not write into (the message names the folder):
// 「フォルダに書き込み権限がありません。」
std::string FolderNotWritableReason();
// another user's file (or link) in a folder that everyone may write to but
// that keeps each name to its owner (the sticky bit, as /tmp): it cannot be
// replaced by this user, nor taken as a backup (the message names it).
std::string ForeignFileInSharedFolderReason();
// a file this user may not read, where it must be read (to open it, or to
// keep its version before it is written in place): 「読み取り権限がありません。」
std::string NotReadableReason();

// Something at a file's name that is no file, of file type type (S_IFIFO,
// S_IFCHR, S_IFBLK, S_IFSOCK): 「通常のファイルではなく、特殊なファイル（名前付きパイプ）です。」
std::string SpecialFileReason(unsigned type);
// What kind of special file that is, as those reasons name it:
// 「（名前付きパイプ）」, 「（デバイス）」, 「（ソケット）」, or nothing.
std::string SpecialFileKind(unsigned type);
