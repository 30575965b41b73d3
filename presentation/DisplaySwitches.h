#pragma once
// The display switches of the plan (壁(柱)入力時の画面表示): eight check boxes,
// each bound to one flag of ProjectSettings, on the main window's control
// panel and on the outline dialog's display page. One table serves both: the
// component name and the dialog's caption are those of the flag's row in the
// setting table (model/SettingTable.h); the panel's shorter caption and the
// dialog's tool tip are kept here.
//
// The order is the panel's, which lays the boxes out in rows of two (row
// i / 2, column i % 2); the dialog lays the same order out in columns of four
// (row i % 4, column i / 4).
#include <cstdint>

#include "model/ProjectSettings.h"
#include "model/SettingTable.h"

struct DisplaySwitch {
  int32_t ProjectSettingsData::*Flag;
  const char* PanelCaption;  // on the main window ("柱Ｎ値", "壁要素")
  const char* Hint;          // the dialog's tool tip
};

constexpr int DisplaySwitchCount = 8;
extern const DisplaySwitch DisplaySwitches[DisplaySwitchCount];

// The setting row of switch i: its Component names both check boxes, its
// Caption is the dialog's.
const SettingDescriptor& DisplaySwitchSetting(int i);
