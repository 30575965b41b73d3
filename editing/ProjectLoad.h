#pragma once
// File > Open without its dialogs: the load of a project file from its bytes
// (ProjectFileOpen reads them), with the model reset before it, the settings
// and the window worked out after it, and the messages of a refused file.
#include <optional>
#include <span>
#include <string>

#include "files/ProjectFileOpen.h"
#include "files/ProjectFileWhole.h"  // ReadsAsWholeProject, WholeBackupOf
#include "platform/FilePlace.h"

enum class OpenResult {
  Unreadable,  // reported; nothing changed
  Loaded,
  Broken,  // reported; the model holds what was read before the damage
};

// What follows every load, complete or not: the derived settings (the
// foundation class) are worked out again, the variant panel follows the
// loaded variant, and a load that stopped at damage forgets the file's path
// (ForgetPathOfPartialLoad).
void FinishProjectLoad(bool complete);

// An unreadable file is reported ("読み込み出来ないファイルです。", followed
// by the reason and the path of refusal when ReadProjectFileBytes gave one:
// too large, no rights to read it, a link not followed, a FIFO, ...; alone
// for a file of another kind) and changes nothing; one whose first bytes
// were never written (empty, too short to tell its kind, or beginning with
// a zero byte: what a save killed half-way leaves) is reported as damaged,
// naming it and its backup where that is a whole project (WholeBackupOf),
// and changes nothing either. Otherwise path becomes the current file path (and the window
// title), every setting, table and the grid module go back to the values the
// program starts with (RestoreProjectStartValuesBeforeLoad), the model is
// reset for a load, the file's reader runs, the load is finished
// (FinishProjectLoad) and the used extents follow the new project. So a file
// gives the same project whatever was open before: what its layout does not
// hold (the designer and the hardware rows of the older layouts, among
// others) takes its start value; only what no project file holds (the
// mud-wall rows' 診断 flags) keeps the value it had. A broken file leaves
// what could be read of it over those start values, nothing of the project
// open before, and is reported with
// ShowRefusedLoadMessage. The program opens through LoadProjectFile below;
// this one serves the tests, the benchmarks and the project-file fuzzer, which
// link the core alone.
OpenResult OpenProjectFile(std::span<const unsigned char> file, const std::string& path,
                           const ReadRefusal& refusal = {});

// OpenProjectFile without the message of a broken file, which the caller
// shows once the window shows what was kept (ShowRefusedLoadMessage with
// SomethingKept). An unreadable file is reported all the same. The program
// opens every file with this one.
struct ProjectLoadOutcome {
  OpenResult Result;
  bool SomethingKept;  // Broken only: the reader kept something of the file
};
ProjectLoadOutcome LoadProjectFile(std::span<const unsigned char> file, const std::string& path,
                                   const ReadRefusal& refusal = {});

// The message of a file whose reader stopped at damage (caption
// "読込ファイルエラー"): it names the file and tells what the program shows
// instead, an untitled copy of what could be read or, when somethingKept is
// false, an untitled new project; where the backup beside it is a whole
// project (a save killed half-way leaves the version before there), it
// names the backup too.
void ShowRefusedLoadMessage(const std::string& path, bool somethingKept);
