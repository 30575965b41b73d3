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

// What the file of status replaced carries, given to the new file open at
// to, which this process made for itself alone (rw-------, any access list
// its folder gave it masked to nothing), in three steps, so that it is
// never open to anybody the file is not open to:
// - CarryOwnerAndGroup: its owner and group where this process may set
//   them (a superuser both, a member of the file's group the group);
//   whether the new file now has both. Only one that has may be given the
//   file's permissions and access list: with another owner or group they
//   would let others in (the saver's group, the folder's).
// - CarryAttributes: every extended attribute of the file known by from (an
//   open descriptor or an O_PATH one; -1: none) that this process may read
//   and set; its access control list (the attribute
//   "system.posix_acl_access") only with accessList. An access list the new
//   file got from its folder, which is not to be carried, goes first.
// - CarryPermissions: the permissions (after the owner: a change of owner
//   clears the set-id bits).
// Every change is tried; one that the system or the file system refuses,
// for whatever reason (no right, no such attribute there, no room left for
// attributes), is passed over: CarriesExactly tells what came of it. ask,
// when not null, is asked before each change: a non-zero errno it returns
// refuses that change (it is not made).
bool CarryOwnerAndGroup(int to, const struct stat& replaced, int (*ask)());
void CarryAttributes(int to, int from, bool accessList, int (*ask)());
void CarryPermissions(int to, const struct stat& replaced, int (*ask)());

// Whether the file open at to carries exactly what the file of status
// replaced (known by from) carries: owner, group, permissions with their
// set-id and sticky bits, and the same extended attributes with the same
// values, as far as this process can see them on either. On a file system
// that keeps none of them (FAT through FUSE) both carry the same.
bool CarriesExactly(int to, const struct stat& replaced, int from);

// Opens the file open at to, this process's own copy of the file of status
// replaced (known by from), made private as above and never given the
// file's permissions or access list, to what the file gave, never more: the
// file's owner, the users and groups its access list names and its group
// keep what they had (a group other than the copy's, by an entry of its
// own); the copy's own group, where it is not the file's, gets what the
// file's list gave that group, else what the file gave the others, within
// what the file's group and each group its list names got (a member may be
// in those); the others what they had; the owner of the copy may read and
// write it. The access goes from private to that in one step. Where the
// file system takes no access list, the copy stays its owner's alone,
// unless the file names nobody but its owner, group and others: then
// permissions give each class no more than any it may hold got from the
// file. Where the file's access cannot be read, the copy stays private.
void NarrowToReplaced(int to, const struct stat& replaced, int from);
