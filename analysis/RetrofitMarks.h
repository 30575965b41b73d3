#pragma once
// The retrofit marks, a step of the recalculation chain after the evaluation.
//
// MarkRetrofitChanges marks the current variant (the one the chain runs for)
// when it is a retrofit plan: it compares every wall of the plan with the
// walls of the current state between the same two grid points and writes
// into the wall's case-0 result block what the plan changed (RetrofitChange)
// and the construction cautions of a changed wall (its CautionBits of this
// step written whole; CautionUpperShear comes from the evaluation just
// before). It then numbers the changed walls of the current variant
// (WallNumber, 1-based over all its storeys, 0 for none; the current state
// changes nothing, so none of its walls gets a number). So a plan's marks are
// those of its own run, whatever ran before: the other plan keeps the marks
// of its last run, and nothing marks it against a current state that it was
// not computed with (chain/VariantResults.h brings a plan up to date, the
// current state first, before anything shows it).
#include <cstdint>

#include "analysis/AnalysisResults.h"
#include "model/ElementLists.h"

// WallResult.RetrofitChange, against the matching wall of the current state.
constexpr int32_t RetrofitChangeJointClass = 0x01;  // JointSpec
constexpr int32_t RetrofitChangeBrace = 0x02;       // brace kind, end joint, arrangement, mud wall
constexpr int32_t RetrofitChangePanelLeft = 0x04;
constexpr int32_t RetrofitChangePanelRight = 0x08;
constexpr int32_t RetrofitChangeFoundation = 0x10;  // FoundationClass
constexpr int32_t RetrofitChangeDeterioration = 0x20;
constexpr int32_t RetrofitChangeOpening = 0x40;
constexpr int32_t RetrofitChangeNewWall = 0xff;  // no wall between the same points in the current state

// The bits of WallResult.CautionBits: the construction cautions (改修注意)
// of the walls of a retrofit plan; the current state's walls hold 0. The plan
// shows them on its changed walls (rendering/WallSymbols.cpp), the wall
// change dialog on the wall it changes, whatever its change.
enum CautionBit : int32_t {
  // 下階に柱無し: a changed wall above the first storey with no column on the
  // storey below at one of its ends (MarkRetrofitChanges).
  CautionNoColumnBelow = 1,
  // 下階の耐力が小さい: a wall above the first storey on an axis line whose
  // design shear (LineShearX/Y, case 0) exceeds that of the storey below. The
  // evaluation sets it on every wall of the plan, changed or not
  // (evaluation/Superstructure.cpp).
  CautionUpperShear = 2,
  // 筋かい金物の選択: a changed wall with a brace of kind 6 (90x90) or above,
  // end joint 2.0, longer than 1.5 m (MarkRetrofitChanges).
  CautionBraceHardware = 4,
  // 基礎の補強が必要: a changed first-storey wall ending at a column of large
  // end demand by the project's hardware method (MarkRetrofitChanges).
  CautionFoundation = 8,
};
constexpr CautionBit EveryCautionBit[] = {CautionNoColumnBelow, CautionUpperShear, CautionBraceHardware,
                                          CautionFoundation};

// Reads the wall lists of the current variant and of the current state, the
// columns of the current variant, the case-0 JointSpec and FoundationClass of
// both (the current state's as its own last run left them: whatever computes
// a plan brings the current state up to date first, chain/VariantResults.h),
// the case-0 Length, BaseStrength and CautionBits (CautionUpperShear) and the
// ColumnResults of the current variant, and its wall lines.
void MarkRetrofitChanges();
