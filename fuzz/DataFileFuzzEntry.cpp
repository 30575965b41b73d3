#include "DataFileFuzzEntry.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <span>
#include <vector>

#include "editing/ModelReset.h"
#include "files/ElementDataFile.h"
#include "files/JointHardwareFile.h"
#include "files/ProjectFile.h"
#include "model/ElementTables.h"
#include "model/ModelValidation.h"
#include "platform/MessageBox.h"
#include "platform/ScriptedMessageBox.h"

namespace {

bool Offence(const char* file, const char* what) {
  std::fprintf(stderr, "%s: %s\n", file, what);
  return false;
}

// The live tables as they stand go into a project file, which must load in
// full and save to the same bytes. The load begins as the program's does,
// keeping what no project file holds (the mud-wall rows' 診断 flags).
bool ProjectKeepsTheTables(const char* file) {
  const char* why = "";
  if (!IsModelConsistent(&why)) return Offence(file, why);
  const std::vector<unsigned char> saved = WriteProjectFile();
  RestoreProjectStartValuesBeforeLoad();
  ResetModel(ResetBeforeLoad);
  if (!ReadProjectFile(std::span(saved).subspan(4)))
    return Offence(file, "the project saved with the tables does not load again");
  if (WriteProjectFile() != saved)
    return Offence(file, "the project saved with the tables changes on a reload");
  return true;
}

bool ElementDataFileHolds(std::span<const unsigned char> input) {
  ElementTableSet set;
  CaptureElementTables(set);
  if (ReadElementDataFile(input, set) != DataFileRead::Read) return true;
  for (const PanelSpecRow& row : set.Panels)
    if (row.DiagnosisOnly < 0 || row.DiagnosisOnly > 1 || row.DisplayKind < 0 || row.DisplayKind > 3)
      return Offence("yd1", "a flag outside its choices");
  const std::vector<unsigned char> first = WriteElementDataFile(set);
  ElementTableSet again;
  CaptureElementTables(again);
  if (ReadElementDataFile(first, again) != DataFileRead::Read)
    return Offence("yd1", "a saved file does not load");
  if (WriteElementDataFile(again) != first) return Offence("yd1", "save, load and save differ");
  ElementTableSet live;
  CaptureElementTables(live);
  const bool kept = ElementDataNotKept(set, true, true, true, live).empty();
  TakeLoadedElementData(set, true, true, true, live);
  ApplyElementTables(live);
  if (!ProjectKeepsTheTables("yd1")) return false;
  // What the import would take, the project gives back as it is.
  if (kept && !FirstRefusedValue().empty())
    return Offence("yd1", "a value the import takes refuses the save");
  ElementTableSet reopened;
  CaptureElementTables(reopened);
  if (kept && !(reopened == live)) return Offence("yd1", "a value the import takes changes on a save");
  return true;
}

bool JointHardwareFileHolds(std::span<const unsigned char> input) {
  JointHardwareRow rows[JointHardwareTableRows];
  std::copy(std::begin(JointHardwareTable), std::end(JointHardwareTable), rows);
  if (ReadJointHardwareFile(input, rows) != DataFileRead::Read) return true;
  const std::vector<unsigned char> first = WriteJointHardwareFile(rows);
  JointHardwareRow again[JointHardwareTableRows];
  if (ReadJointHardwareFile(first, again) != DataFileRead::Read)
    return Offence("yd2", "a saved file does not load");
  if (WriteJointHardwareFile(again) != first) return Offence("yd2", "save, load and save differ");
  std::copy(std::begin(rows), std::end(rows), JointHardwareTable);
  if (!ProjectKeepsTheTables("yd2")) return false;
  // What the import would take, the project gives back as it is.
  if (!JointHardwareNotKept(input).empty()) return true;
  if (!FirstRefusedValue().empty()) return Offence("yd2", "a value the import takes refuses the save");
  if (!std::equal(std::begin(rows), std::end(rows), std::begin(JointHardwareTable)))
    return Offence("yd2", "a value the import takes changes on a save");
  return true;
}

}  // namespace

bool LoadDataFileFuzzInput(const uint8_t* data, std::size_t size) {
  SilentMessageBox silent;
  ScopedMessageBoxPort port(&silent);
  const std::span<const unsigned char> input(data, size);
  RestoreProjectStartValues();
  ResetModel(ResetForStartUp);
  const bool yd1 = ElementDataFileHolds(input);
  RestoreProjectStartValues();
  ResetModel(ResetForStartUp);
  return JointHardwareFileHolds(input) && yd1;
}
