#pragma once
// Functions of the layers below the GUI that only the tests call: the
// program has no use for them, so they live here, in the test support
// (quilmora_test_support), rather than in the layers. Those that need the
// hidden state of their file, or that the fuzzers need (they link the core
// alone), stay in their layers, each saying at its declaration whom it
// serves: OpenProjectFile (editing/ProjectLoad.h), LoadJointHardwareFile (files/JointHardwareFile.h),
// ReadWholeFile and SetSaveFailureHookForTests (platform/FileAccess.h),
// RecalculationSteps (chain/RecalculationChain.h) and VariantResultsUpToDate
// (chain/VariantResults.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/SettingTable.h"
#include "platform/FileAccess.h"

// --- The setting table (model/SettingTable.h) --------------------------------

// What a dialog component is bound to: a row's own component (Choice null) or
// the radio of one of its choices, with the variant whose radio it is.
struct SettingBinding {
  const SettingDescriptor* Setting = nullptr;
  const SettingChoice* Choice = nullptr;
  int32_t Variant = 0;
};
SettingBinding FindSettingByComponent(std::string_view name);

// The row of a real-number member; nullptr for a member without one. (The
// program's code names its rows while compiling, with NumberSettingRow.)
const NumberSettingDescriptor* FindNumberSetting(std::string_view name);

// --- The variants not shown (chain/VariantResults.h) ---------------------------

// Computes variant v behind the scenes as BringVariantUpToDate does, whatever
// its fingerprint says (a retrofit plan after the current state, when that is
// out of date); nothing for the variant shown or one outside 0..2.
void ComputeVariantBehindTheScenes(int32_t v);

// --- Input (editing/) ----------------------------------------------------------

// The wall palette's memory, NewWallDefaults and WallPaletteControls
// (editing/WallInput.h), back at their start values.
void ResetWallPaletteSettings();

// A text read as a number the way the C library's strtod reads it in the C
// locale: leading blanks skipped, the longest number at the start taken, 0
// when there is none (an empty text included), infinities and NaN 0 too. The
// free-line offsets dialog reads its numbers with ReadNumberField
// (model/NumberField.h), as every dialog does.
double FreeLineOffsetOfText(std::string_view text);

// --- Files (platform/FileAccess.h, files/ProjectFile.h) ----------------------

// Writes the project to path in the current layout (SavableProjectBytes),
// without a backup, as ReplaceFileSafely writes a file (a temporary file
// that replaces path only once it is complete on the disk, or, where a new
// file could not carry what the file carries, the file written in place).
// False, with *error set to
// the reason, when the file could not be written or the model holds a value
// that could not be opened again (nothing is written); the file at path is
// then as it was. The program saves with SaveProjectFileWithBackup.
bool SaveProjectFile(const std::string& path, std::string* error);

// ReplaceFileSafely without a backup; *error names the path and the cause.
// Succeeds only if every write, the flush to the disk and the rename
// succeeded (a full disk is a failure).
bool WriteWholeFile(const std::string& path, const void* data, std::size_t size, std::string* error);

bool DeleteFileAt(const std::string& path);

// True for an existing file that is not a directory.
bool FileExists(const std::string& path);
// The stamp of the file at path, following symbolic links; Exists is false
// when there is no such file (or it cannot be looked at).
FileStamp StampOfFile(const std::string& path);

// Renames from to to, replacing an existing file at to. Across file systems
// the file is copied and the original deleted; a failed copy leaves the file
// at to as it was.
bool MoveFileTo(const std::string& from, const std::string& to);

// --- Report pages (report/) ----------------------------------------------------

// The whole report: every print position in print order, then each family
// that has no print position, in ReportPageKind order. The program prints
// what the print dialog selects (SelectedPrintKinds, report/ReportPrinting.h).
std::vector<int32_t> WholeReportKinds();
