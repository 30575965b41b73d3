#pragma once
// Factors of the deterioration survey (one set per project) and the step
// that fills the point tables (model/DeteriorationPoints.h) they come from.
#include <cstdint>

#include "model/DeteriorationPoints.h"

// D of the current state and of the retrofit plans, 0.7 to 1.0.
extern double DeteriorationFactor;
extern double RetrofitDeteriorationFactor;

// Points of checklist item 0..12 when it exists; 0 for any other index.
int32_t DeteriorationItemPoints(int item);

// 1 - deteriorated / existing, never below 0.7; 0.7 as well without
// existence points (existing <= 0).
double DeteriorationFactorOfTotals(int32_t deteriorated, int32_t existing);

// Fills the four point tables, their totals and both factors from
// ProjectSettings.DeteriorationAnswer and ProjectSettings.RetrofitDeteriorationRule.
// Runs when the outline is confirmed and when a project is loaded
// (DeriveFromOutlineAnswers).
void CalcDeteriorationFactor();

// The bound the retrofit rule sets on the plans' factor for the current
// state's DeteriorationFactor: 0.9 or the current factor where higher, while
// the current state shows deterioration; 1.0 (no bound) otherwise.
double RetrofitDeteriorationCap();
