#pragma once
// The last two steps of the recalculation chain.
//
// MarkRetrofitChanges marks the current variant (the one the chain runs for)
// when it is a retrofit plan: it compares every wall of the plan with the
// walls of the current state between the same two grid points and writes
// into the wall's case-0 result block what the plan changed (RetrofitChange)
// and the construction cautions of a changed wall (CautionBits 1, 4 and 8,
// written whole; bit 2 comes from the evaluation just before). It then
// numbers the changed walls of the current variant (WallNumber, 1-based over
// all its storeys, 0 for none; the current state numbers only the brace kinds
// from NumberedBraceKind on). So a plan's marks are those of its own run,
// whatever ran before: the other plan keeps the marks of its last run, and
// nothing marks it against a current state that it was not computed with
// (chain/VariantResults.h brings a plan up to date, the current state first,
// before anything shows it).
//
// IndexUsedAxes records per variant and storey which axes carry a column or a
// wall end, and lists the axes that any storey of the variant shown uses.
#include <cstdint>

#include "analysis/AnalysisResults.h"
#include "model/ElementLists.h"
#include "model/Grid.h"

// WallResult.RetrofitChange, against the matching wall of the current state.
constexpr int32_t RetrofitChangeJointClass = 0x01;  // JointSpec
constexpr int32_t RetrofitChangeBrace = 0x02;       // brace kind, end joint, arrangement, mud wall
constexpr int32_t RetrofitChangePanelLeft = 0x04;
constexpr int32_t RetrofitChangePanelRight = 0x08;
constexpr int32_t RetrofitChangeFoundation = 0x10;  // FoundationClass
constexpr int32_t RetrofitChangeDeterioration = 0x20;
constexpr int32_t RetrofitChangeOpening = 0x40;
constexpr int32_t RetrofitChangeNewWall = 0xff;  // no wall between the same points in the current state

// WallResult.CautionBits set by MarkRetrofitChanges.
constexpr int32_t CautionNoColumnBelow = 1;  // 下階に柱無し
constexpr int32_t CautionBraceHardware = 4;  // 筋かい金物の選択
constexpr int32_t CautionFoundation = 8;     // 基礎の補強が必要

// Brace kinds from this value on are numbered even without strength.
constexpr int32_t NumberedBraceKind = 1024;

// AxisUseX/AxisUseY bits.
constexpr int32_t AxisUseColumn = 1;
constexpr int32_t AxisUseWallEnd = 2;

extern int32_t AxisUseX[VariantCount][StoreyCount][AxisLineCount];
extern int32_t AxisUseY[VariantCount][StoreyCount][AxisLineCount];
extern int32_t UsedAxisCountX[VariantCount];
extern int32_t UsedAxisCountY[VariantCount];
// The first UsedAxisCountX[CurrentVariant] entries: ascending axis indices.
extern int32_t UsedAxesX[GridAxisCountX];
extern int32_t UsedAxesY[GridAxisCountY];

// Reads the wall lists of the current variant and of the current state, the
// columns of the current variant, the case-0 JointSpec and FoundationClass of
// both (the current state's as its own last run left them: whatever computes
// a plan brings the current state up to date first, chain/VariantResults.h),
// the case-0 Length, BaseStrength and CautionBits (bit 2) and the
// ColumnResults of the current variant, and its wall lines.
void MarkRetrofitChanges();

// Reads the column and wall lists of the three variants.
void IndexUsedAxes();
