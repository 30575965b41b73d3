#pragma once
// What a file carries besides its bytes (its owner and group, its
// permissions, its extended attributes and among them its access control
// list): given to the new file that is to take its place in a save, as far
// as the system lets this process set each and the file system keeps it;
// the check that the new file then carries exactly that; and, for a copy
// that cannot, access narrowed so that it lets nobody do what the file
// does not.
#include <sys/types.h>

struct stat;

// Whether err is a refusal to keep or set a file's metadata that leaves the
// file as it is: a file system that keeps none (no modes on FAT through
// FUSE: ENOSYS), a change this user may not make (EPERM, EACCES), a kind of
// attribute the file system does not take (EOPNOTSUPP, EINVAL).
bool IsMetadataRefusal(int err);

// Gives the new file open at to what the file of status replaced carries:
// its owner and group where this process may set them (a superuser both, a
// member of the file's group the group), then every extended attribute of
// the file known by from (an open descriptor or an O_PATH one; -1: none)
// that this process may read and set (the access control list is the
// attribute "system.posix_acl_access"; one the new file got from its
// folder's default list, which the file replaced has not, goes), last the
// permissions (after the owner: a change of owner clears the set-id bits).
// Every change is tried; one that the system or the file system refuses,
// for whatever reason (no right, no such attribute there, no room left for
// attributes), is passed over: CarriesExactly tells what came of it. ask,
// when not null, is asked before each change: a non-zero errno it returns
// refuses that change (it is not made).
void CarryMetadata(int to, const struct stat& replaced, int from, int (*ask)());

// Whether the file open at to carries exactly what the file of status
// replaced (known by from) carries: owner, group, permissions with their
// set-id and sticky bits, and the same extended attributes with the same
// values, as far as this process can see them on either. On a file system
// that keeps none of them (FAT through FUSE) both carry the same.
bool CarriesExactly(int to, const struct stat& replaced, int from);

// Narrows the access of the file open at to, this process's own copy of the
// file of status replaced (known by from), so that it lets nobody read or
// write it who may not read or write that file: the file's owner, the users
// and groups its access list names and its group keep what they had (a
// group other than the copy's, by an entry of its own), the copy's own
// group gets nothing unless it is the file's group, the others what they
// had; the owner of the copy may read and write it. Where the file system
// takes no access list, only the owner of the copy keeps access, unless the
// file names nobody but its owner, group and others (then its permissions
// do). Set-id bits are dropped.
void NarrowToReplaced(int to, const struct stat& replaced, int from);
