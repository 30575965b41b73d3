#pragma once
// What the verification result sheet prints of the results: the
// deterioration factor and the storey scores of the first two storeys.
#include <cstdint>
#include <string>

struct VerificationSheetValues {
  double Deterioration = 1.0;
  double Score[2][2] = {};  // [storey 0 or 1][0 X, 1 Y], without the deterioration factor
  bool Snow = false;        // the snow results, and the snow depth printed
};

// The sheet's deterioration factor d of variant v: 1 in the precise
// methods; in the general and the verification method the current state's
// factor, a retrofit plan's own factor only under the retrofit rule that caps
// it at 0.9 whenever deterioration is found (under the other rule a plan
// keeps the current state's factor here, though its scores take its own);
// the verification method's fixed percentage when one is set.
double VerificationSheetDeterioration(int32_t v);

// The values of variant v: S = (Qr x other-element ratio + wall strength) x
// Fe / Qr (0 without demand) of each storey and direction at its own
// governing combination (the one of the cover's row; combination 0 unless
// the brace directions are told apart), from the snow results when the
// project has snow and the snow case is chosen; d as above. In the general
// and the verification method, with d = 1, each S is the cover's score of
// that row.
VerificationSheetValues VerificationSheetValuesOf(int32_t v);

// "%7.2f" of a score cut to two decimals.
std::u16string VerificationScoreText(double score);
