#include "model/ProjectStartValues.h"

#include "model/ElementTables.h"
#include "model/Grid.h"
#include "model/ProjectSettings.h"

void RestoreProjectStartValues() {
  RestoreProjectSettingsStartValues();
  RestoreElementTableStartValues();
  GridModule = DefaultGridModule;
}

void RestoreProjectStartValuesBeforeLoad() {
  int32_t mudWallFlags[MudWallTableRows];
  for (int r = 0; r < MudWallTableRows; ++r) mudWallFlags[r] = MudWallTable[r].DiagnosisOnly;
  RestoreProjectStartValues();
  for (int r = 0; r < MudWallTableRows; ++r) MudWallTable[r].DiagnosisOnly = mudWallFlags[r];
}
