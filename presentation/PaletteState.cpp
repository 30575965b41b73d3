/*
 * Holds the element palettes' choices as globals with their start-up values, and keeps one
 * optional number check per palette. ResetPaletteChoices restores only the area code, floor spec,
 * brace, foundation type and free-line choices to those start-up values; the gable, column and
 * end-column settings keep theirs. PaletteShowsItsNumbers runs a palette's installed check.
 */
#include "presentation/PaletteState.h"

#include <array>
#include <utility>

#include "presentation/WindowState.h"

RoofFloorPaletteState RoofFloorPalette{};
int32_t FloorSpecPaletteSpec = 12;
int32_t FloorSpecPaletteBrace = 0;
int32_t FoundationPaletteType = 1;
int32_t FreeLinePaletteStyle = 0;
int32_t FreeLinePaletteColour = 0;
int32_t NotifiedEndColumns = 0;
GableWallPaletteState GablePalette{0, 1, 0.0, 0.0, 0.0};
NewColumnSettings NewColumnDefaults{1, 0, 0, 0, 0, 0, 2};

namespace {

std::array<std::function<bool()>, PaletteCount> gNumbersChecks;

bool KnownPalette(int32_t palette) { return palette >= 0 && palette < PaletteCount; }

}  // namespace

void ResetPaletteChoices() {
  RoofFloorPalette.AreaCode = 0;
  FloorSpecPaletteSpec = 12;
  FloorSpecPaletteBrace = 0;
  FoundationPaletteType = 1;
  FreeLinePaletteStyle = 0;
  FreeLinePaletteColour = 0;
}

void SetPaletteNumbersCheck(int32_t palette, std::function<bool()> check) {
  if (KnownPalette(palette)) gNumbersChecks[static_cast<std::size_t>(palette)] = std::move(check);
}

bool PaletteShowsItsNumbers(int32_t palette) {
  // Unknown palettes and palettes without an installed check both answer true, so placement goes
  // ahead.
  if (!KnownPalette(palette)) return true;
  const std::function<bool()>& check = gNumbersChecks[static_cast<std::size_t>(palette)];
  return !check || check();
}
