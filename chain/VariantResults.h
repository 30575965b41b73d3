#pragma once
// The results of the variants that are not shown. Every full paint runs the
// chain for the variant shown (CurrentVariant); the results of the other two
// are those of the last run of the chain for them. Whatever shows a variant
// that is not current brings it up to date here first: the wall-quantity
// dialog, which shows all three side by side, and the paint of a retrofit
// plan, whose change marks compare the plan's walls with the current state's
// walls and their results.
//
// A variant is computed behind the scenes by running the chain with
// CurrentVariant set to it, which writes its own results ([variant] of every
// array indexed by variant) and its own values in what the variants share:
// the arrays that the list of result arrays (chain/ResultArrays.h) marks
// Shared, the main window's column verdict and the results panel. Then,
// unless the variant shown was the last one computed, the chain runs once
// more for the variant shown: one run gives a variant its final results
// whatever ran before it, so everything the variant shown shows is as a
// paint leaves it. The messages of these runs are dropped (a variant
// computed behind the scenes tells the user nothing; the spacing warning
// stays armed for the paint). A run for one variant also writes the share of
// the other two in the arrays that the list marks Every, each from that
// variant's model and its own results as its last run left them: what its
// own run gives it when it is up to date. CurrentVariant comes back; the
// model, ModifiedFlag and the undo ring are not touched; nothing is
// allocated.
//
// A retrofit plan's change marks read the current state's results, so the
// current state is brought up to date before a plan is computed, also when it
// is the variant shown and an edit has not been painted yet.
//
// A variant needs computing when its inputs changed since its results were
// computed. ComputedInputsFingerprint[v] holds a fingerprint of those inputs,
// taken when the chain last computed v: the inputs of the chain
// (ChainInputs(), chain/RecalculationChain.h: what its steps read and none
// writes), each element list of them for v alone (and for a retrofit plan
// the current state's too, which its change marks compare with), every other
// one whole but the variant and storey shown. One run of the chain per
// variant gives its results.
#include <cstdint>

#include "model/ElementLists.h"

// 0 for a variant the chain has not computed since the program started.
extern uint64_t ComputedInputsFingerprint[VariantCount];

// Whether v's results are those of its inputs as the model stands (the used
// extents brought up to date first by the caller); false for a variant
// outside 0..2. Tests alone call it: it stays here because the fingerprint
// is taken by this file alone.
bool VariantResultsUpToDate(int32_t v);

// Computes v behind the scenes when it is out of date, a retrofit plan after
// the current state, whose results its marks read. Nothing for the variant
// shown, which its paint computes.
void BringVariantUpToDate(int32_t v);

// Every variant out of date, the current state first, the variant shown
// included (before the paint of an edit, it is out of date too).
void BringEveryVariantUpToDate();

// The recalculation of a full paint: when a retrofit plan is shown, the
// current state brought up to date first; then the chain for the variant
// shown, whose fingerprint is noted. The caller has updated the used extents.
void RecalculateForPaint();
