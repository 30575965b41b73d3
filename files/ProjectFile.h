#pragma once
// The project file: written in the current layout "ytc", read in that layout
// and in the older layouts "ytb", "yta" and "yt8" (diagnosis ".ty0" and
// retrofit ".ty2" files).
//
// Each reader takes the bytes of the file after its 4-byte magic and expects
// the model reset before a load (ResetModel with ResetBeforeLoad). It stores
// what its layout holds and leaves everything else as it was; File > Open
// puts the start values there first (OpenProjectFile), so that nothing of
// the project open before reaches the loaded one. A file that
// ends early or holds a value the program never writes (a count above its
// maximum, an axis index outside the grid, a row outside its table, an
// unknown choice, a broken "[kihon]" marker) is broken: the reader stops,
// keeping the blocks and records it has read whole, so the model stays
// consistent, and returns false; it shows nothing (the open step tells the
// user, editing/ProjectLoad.h). Readers return true when they read their
// layout to its end.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class FilePlace;
struct FileStamp;
struct SaveReport;

// The whole project in the current layout, magic included. A number beyond
// its field (platform/FieldNumbers.h) is refused: its field is left blank,
// so that no reader takes the bytes, and *refused, when given, names it
// (empty when every number was written). The saves below write nothing then.
std::vector<unsigned char> WriteProjectFile(std::string* refused = nullptr);

// The bytes a save writes: WriteProjectFile's. False, with *error set to the
// value FirstRefusedValue names when the model holds one the reader would
// refuse, or to the number WriteProjectFile names when one is beyond its
// field; bytes are then not to be written.
bool SavableProjectBytes(std::vector<unsigned char>& bytes, std::string* error);

// The backup that a save over path keeps of the file it replaces: the same
// folder and base name with the extension ".BAK" (one backup per base name:
// plan.tyc and plan.ty3 share plan.BAK). A base name too long for the
// folder with ".BAK" after it (a name of 255 bytes whose extension is
// shorter than ".BAK") is cut to fit, so that every name that can be saved
// can be saved again. The data files' backups are named otherwise
// (DataFileBackupPathOf), so that neither kind replaces the other's.
std::string BackupPathOf(const std::string& path);

// The path that Overwrite writes: path with its extension replaced by ".tyc"
// unless it is exactly ".tyc" (letter case counts).
std::string OverwritePathOf(const std::string& path);

// Writes the project to path in the current layout (SavableProjectBytes)
// as ReplaceFileSafely writes a file: through a temporary file that
// replaces path only once it is complete on the disk, or, where a new file
// could not carry what the file carries, in place once a copy of it is the
// backup, complete on the disk. The file that was at path becomes its
// backup where the rule below keeps it (never older than the version
// replaced, the file itself kept by a second name; where a copy must be
// made instead, one of at most MaxProjectFileBytes). A failed save, false
// with *error set to the reason (FileErrorReason, or what
// SavableProjectBytes refused), leaves the file and the backup as they
// were, but where ReplaceFileSafely says otherwise (an older backup of
// another user's that cannot be kept; a write in place that could not be
// undone, whose reason names the backup; a file or link that another
// program put at the name during the save, which stays, the backup then
// holding the version before);
// *failedPath, when given, names the file the failure concerns (path, or
// the backup). Saving onto the backup's own name replaces it (there is then
// no backup of it).
bool SaveProjectFileWithBackup(const std::string& path, std::string* error,
                               std::string* failedPath = nullptr);
// The same at a place found before (FilePlace.h): written where the path led
// then, whatever changed on the way since, over the version found then
// (ReplaceFileAt); *report, when given, tells what the save did.
// knownWhole, where given, is a version of a file that the caller knows to
// be a whole project (one the program read to its end as a project, or
// wrote itself; never one whose read stopped at damage): see below.
//
// Every save of a project, whoever calls it, keeps the file it replaces as
// the backup only by KeepsAsBackup (ProjectFileWhole.h): a file at the name
// that is no project the reader takes (damaged, empty, cut short, larger
// than any project, of another kind), or that cannot be judged (the judge
// could not run), never replaces a backup that is a whole project, that
// this user may not read, or that cannot be judged; the backup is then left
// as it is (report->Backup is BackupKept::None) and report->BackupLeft
// tells why (BackupLeftBecause::NotWhole, or CannotTell where the file
// could not be judged). The file is judged as the save holds it, once no
// other save of it runs; a version equal to knownWhole is not read again.
bool SaveProjectFileWithBackup(const FilePlace& place, std::string* error, std::string* failedPath = nullptr,
                               SaveReport* report = nullptr, const FileStamp* knownWhole = nullptr);

bool ReadProjectFile(std::span<const unsigned char> afterMagic);
bool ReadYtbFile(std::span<const unsigned char> afterMagic);
bool ReadYtaFile(std::span<const unsigned char> afterMagic);
bool ReadYt8DiagnosisFile(std::span<const unsigned char> afterMagic);
bool ReadYt8RetrofitFile(std::span<const unsigned char> afterMagic);
