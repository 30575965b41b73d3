#pragma once
// What the outline dialog's OK shows on the main window, once the dialog has
// stored its pages into ProjectSettings: the method panel's captions, the
// snow-case radios, the variant colours and panel, the foundation and
// floor-type edit modes and the storey controls. Writes MainWindow (and the
// snow case), then refreshes the main window and asks for one full repaint.
// Also what the OK works out from the stored answers, the one step with which
// every way to a model (start-up, File > New, File > Open) ends.
//
// ShowStoredOutline is the whole of it, from the stored answers alone: the
// outline's OK ends with it once it has stored its pages, and a load runs it
// before its first paint, so that behind the questions that follow a load
// the window already shows the loaded project as an OK that changes nothing
// will show it.
#include <cstdint>

#include "presentation/OutlineRules.h"

// The dialog's controls that OK reads for the main window.
struct OutlineAcceptChecks {
  // Value of the checked radio of the revision, diagnosis-method,
  // other-elements, required-strength and balance groups, by
  // MethodPanelLabel; -1 where the group has no checked radio.
  int32_t MethodRadio[MethodPanelLabelCount] = {-1, -1, -1, -1, -1};
  int32_t SnowDepthIndex = 0;    // Csekiset; 0 is 無し（1.0ｍ未満）
  int32_t CheckedSnowCase = -1;  // the dialog's Rseki0 (0) or Rseki1 (1); -1 neither
};

// What the OK derives from the answers it has stored: the foundation class
// (ProjectSettings.FoundationClass, from the foundation type, cracks and tie
// beams) and the deterioration point tables and factors (from the
// deterioration answers and ProjectSettings.RetrofitDeteriorationRule).
// Reads nothing else, so it may run once all pages are stored.
void DeriveFromOutlineAnswers();

// In order:
//  - each method caption whose group has a checked radio with a caption
//    (the 2004 revision and an unchecked group leave their label as it is);
//  - 積雪時 offered when a snow depth is chosen;
//  - the variant radios' colours and Panel2 for CurrentVariant;
//  - 基礎 and 屋根床仕様 disabled while the foundations or floor types are
//    one for the whole house;
//  - the storey controls for the top storey of CurrentVariant; the plan
//    moves down to the top storey when it shows a storey the variant lacks;
//  - the snow case: without snow, or with 雪なし時 checked, 0 and Rseki0;
//    then, with snow and 積雪時 checked, 1 and Rseki1; otherwise both stay.
void ShowOutlineOnMainWindow(const OutlineAcceptChecks& checks);

// The checks of the dialog as it shows the stored answers: the radio each
// stored method and snow case checks (-1 where none stands for it) and the
// snow-depth item of the stored load.
OutlineAcceptChecks OutlineChecksOfStoredAnswers();

// DeriveFromOutlineAnswers, then ShowOutlineOnMainWindow with the checks of
// the stored answers.
void ShowStoredOutline();
