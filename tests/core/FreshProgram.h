#pragma once
// A project as a freshly started program shows it: every program-wide value
// put back to its start value (tests/support/ProgramStartState.h), the
// project opened from its file as File > Open opens it and readies it for
// its first paint, the variant and storey asked for shown, one full paint as
// the window runs it. Tests that compare what the program shows after a
// history of edits with what the project itself gives use it.
#include <vector>

#include "analysis/PendingMessages.h"
#include "chain/VariantResults.h"
#include "editing/ProjectLoad.h"
#include "editing/SlotCopy.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"
#include "platform/MessageBox.h"
#include "presentation/OutlineAccept.h"
#include "rendering/PlanPaint.h"
#include "rendering/PlanView.h"
#include "rendering/RecordingCanvas.h"
#include "tests/support/ProgramStartState.h"

namespace freshprogram {

// One full paint of the plan as the window runs it; the messages it queued
// are taken as shown.
inline void PaintAsTheWindowDoes() {
  RecordingCanvas canvas;
  PaintFullPlan(canvas, ScreenPlanView(), 4000, 4000);
  ClearPendingMessages();
}

// Every program-wide value back to its start value, message boxes answered
// silently. The test calls KeepProgramStartState() first, while the program
// still holds its start values.
inline void Restart() {
  static SilentMessageBox silent;
  RestoreProgramStartState();
  SetMessageBoxPort(&silent);
}

// What File > Open does before the first paint of the project in file.
inline bool Open(const std::vector<unsigned char>& file) {
  if (OpenProjectFile(file, "/tmp/quilmora-fresh-program.tyc") != OpenResult::Loaded) return false;
  ShowStoredOutline();
  BringVariantUpToDate(CurrentState);
  return true;
}

// The project in file opened in a freshly started program, variant shown
// and storey (or the variant's top storey, when lower) shown, painted once.
inline bool OpenAndShow(const std::vector<unsigned char>& file, int32_t variant, int32_t storey) {
  Restart();
  if (OpenProjectFile(file, "/tmp/quilmora-fresh-program.tyc") != OpenResult::Loaded) return false;
  SelectVariant(variant);
  ShowStoredOutline();
  BringVariantUpToDate(CurrentState);
  CurrentStorey = storey < ProjectSettings.TopStorey[variant] ? storey : ProjectSettings.TopStorey[variant];
  PaintAsTheWindowDoes();
  return true;
}

}  // namespace freshprogram
