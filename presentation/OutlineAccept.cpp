/*
 * Turns the answers that the outline dialog has stored in ProjectSettings into the main window's
 * state. DeriveFromOutlineAnswers first works out the foundation class and the deterioration
 * factor. ShowOutlineOnMainWindow then writes the method captions, snow radios, variant panel,
 * edit modes and storey controls into MainWindow from an OutlineAcceptChecks, and ends with a
 * refresh and a sheet invalidation. OutlineChecksOfStoredAnswers rebuilds those checks from the
 * stored settings alone, so ShowStoredOutline can replay the whole sequence without the dialog.
 */
#include "presentation/OutlineAccept.h"

#include <cstring>
#include <type_traits>

#include "evaluation/DeteriorationFactor.h"
#include "model/FoundationClass.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"
#include "presentation/MainWindowPort.h"
#include "presentation/OutlineSheet.h"

// Ties the caption array of MainWindowState to the label count, so the loop over
// MethodPanelLabelCount labels never indexes past the array, and adding a label without widening
// the array stops the build.
static_assert(std::extent_v<decltype(MainWindowState::MethodCaption)> == MethodPanelLabelCount);

namespace {

void WriteMethodCaption(int32_t label, int32_t checked) {
  // A null caption, where a label and check pair has none, leaves that label's text and colours as
  // they were.
  const MethodPanelCaption* caption = MethodPanelCaptionOf(label, checked);
  if (!caption) return;
  MethodCaptionState& shown = MainWindow.MethodCaption[label];
  // strncpy copies at most the size of Text minus 1 characters and does not terminate a source
  // that long, so the last byte is set to NUL explicitly.
  std::strncpy(shown.Text, caption->Text, sizeof shown.Text - 1);
  shown.Text[sizeof shown.Text - 1] = '\0';
  shown.Colour = caption->Colour;
  shown.FontColour = caption->FontColour;
}

}  // namespace

void DeriveFromOutlineAnswers() {
  DeriveFoundationClass();
  CalcDeteriorationFactor();
}

void ShowOutlineOnMainWindow(const OutlineAcceptChecks& checks) {
  ProjectSettingsData& s = ProjectSettings;
  for (int32_t label = 0; label < MethodPanelLabelCount; ++label)
    WriteMethodCaption(label, checks.MethodRadio[label]);

  // Index 0 is the no-snow item, so any other index enables the with-snow radio, including -1 for
  // a load that no item stands for.
  MainWindow.Rseki1Enabled = checks.SnowDepthIndex != 0;

  ColourVariantRadios();
  SetVariantPanel();

  // Only SettingOn disables the edit; any other stored value leaves it enabled.
  MainWindow.RkisoEnabled = s.UniformFoundation != SettingOn;
  MainWindow.RyukashiyouEnabled = s.UniformFloorSpec != SettingOn;

  // The storey is clamped first so that UpdateStoreyControls builds its controls for a storey the
  // variant has.
  KeepStoreyWithinTopStorey();
  UpdateStoreyControls();

  // The two tests exclude each other, so at most one assignment runs. A zero load forces the
  // without case even when the with radio is checked, and with a load but no radio checked (-1)
  // both SnowCase and the radio stay unchanged; for example load 0.52 with check 1 skips the first
  // test and sets 1 in the second.
  if (s.SnowLoad == 0 || checks.CheckedSnowCase == SnowCaseWithout) {
    s.SnowCase = SnowCaseWithout;
    MainWindow.CheckedSnowRadio = SnowCaseWithout;
  }
  if (s.SnowLoad != 0 && checks.CheckedSnowCase == SnowCaseWith) {
    s.SnowCase = SnowCaseWith;
    MainWindow.CheckedSnowRadio = SnowCaseWith;
  }

  RefreshMainWindow();
  InvalidateSheet();
}

OutlineAcceptChecks OutlineChecksOfStoredAnswers() {
  const ProjectSettingsData& s = ProjectSettings;
  OutlineAcceptChecks checks;
  // A value listed by its setting checks its own radio; any other value checks the group's
  // OtherValue, which is -1 for groups without one.
  checks.MethodRadio[PanelRevision] = OutlineRadioToCheck(RevisionGroup, s.Revision);
  checks.MethodRadio[PanelDiagnosisMethod] = OutlineRadioToCheck(DiagnosisMethodGroup, s.DiagnosisMethod);
  checks.MethodRadio[PanelOtherElements] = OutlineRadioToCheck(OtherElementsGroup, s.OtherElementsMethod);
  checks.MethodRadio[PanelRequiredStrength] =
      OutlineRadioToCheck(RequiredStrengthGroup, s.RequiredStrengthMethod);
  checks.MethodRadio[PanelBalance] = OutlineRadioToCheck(BalanceGroup, s.BalanceMethod);
  checks.SnowDepthIndex = SnowDepthIndexOfLoad(s.SnowLoad);
  checks.CheckedSnowCase = OutlineRadioToCheck(SnowCaseGroup, s.SnowCase);
  return checks;
}

void ShowStoredOutline() {
  // Derivation comes first, so the refresh at the end of ShowOutlineOnMainWindow runs after the
  // foundation class and deterioration factors are updated.
  DeriveFromOutlineAnswers();
  ShowOutlineOnMainWindow(OutlineChecksOfStoredAnswers());
}
