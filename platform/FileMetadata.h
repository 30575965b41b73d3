#pragma once
// What a file carries besides its bytes (its owner and group, its
// permissions, its extended attributes and among them its access control
// list), given to the new file that takes its place in a save, as far as
// the system lets this process set each and the file system keeps it.
#include <sys/types.h>

struct stat;

// Whether err is a refusal to keep or set a file's metadata that leaves the
// file as it is: a file system that keeps none (no modes on FAT through
// FUSE: ENOSYS), a change this user may not make (EPERM, EACCES), a kind of
// attribute the file system does not take (EOPNOTSUPP, EINVAL).
bool IsMetadataRefusal(int err);

// Gives the new file open at to what the file it replaces carries. With
// replaced (that file's status): its owner and group where this process may
// set them (a superuser both, a member of the file's group the group), then
// every extended attribute of the file known by from (an open descriptor or
// an O_PATH one; -1: none) that this process may set (the access control
// list is the attribute "system.posix_acl_access"; one the new file got from
// its folder's default list, which the file replaced had not, goes). Last
// the permissions, after the owner (a change of owner clears the set-id
// bits); a new file (replaced null) gets only these. A refusal
// (IsMetadataRefusal) of any change is passed over: the file keeps what the
// file system gives. Returns 0, or the errno of another failure. ask, when
// not null, is asked before each change: a non-zero errno it returns takes
// the place of the change's own result.
int CarryMetadata(int to, const struct stat* replaced, int from, mode_t permissions, int (*ask)());
