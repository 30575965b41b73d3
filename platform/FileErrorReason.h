#pragma once
// The reason a file could not be written or read, as the program's messages
// show it (「保存できませんでした。\n<reason>\n\n<path>」).
#include <string>

// The reason for the errno value error: a Japanese sentence for the common
// causes (a full disk, missing rights, a read-only drive, a name too long, a
// folder in the file's place, a missing folder, ...), the system's own text
// (strerror) for any other. 0 is taken as EIO (a failure that set no errno).
std::string FileErrorReason(int error);
