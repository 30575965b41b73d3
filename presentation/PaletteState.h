#pragma once
// Choices of the element tool palettes that outlive the palettes' windows
// and that the model reset puts back, and the check of a palette's number
// fields that the input routines ask before they place an element.
#include <cstdint>
#include <functional>

struct RoofFloorPaletteState {
  int32_t AreaCode;  // 0..19
  int32_t NotEnclosed;
  int32_t WeightClass;  // 0..3, 4 when the area kind has no weight choice
  double LiveLoad;
  double AddedLoad;
  double DeadLoad;
  double Slope;
};
extern RoofFloorPaletteState RoofFloorPalette;

extern int32_t FloorSpecPaletteSpec;   // FloorSpecTable row for new areas
extern int32_t FloorSpecPaletteBrace;  // HorizontalBraceTable row
extern int32_t FoundationPaletteType;  // 0 基礎Ⅰ, 1 基礎Ⅱ, 2 基礎Ⅲ
extern int32_t FreeLinePaletteStyle;
extern int32_t FreeLinePaletteColour;
extern int32_t NotifiedEndColumns;  // 1: ends of a changed retrofit wall get hardware row 2

// The settings of the column being added, coded like the ColumnRecord fields;
// the column palette writes them as the user chooses.
struct NewColumnSettings {
  int32_t Type;  // 1 管柱, 2 通し柱(1-2), 3 通し柱(2-3)
  int32_t Hardware;
  int32_t CornerSetting;
  int32_t Species;
  int32_t SectionX;
  int32_t SectionY;
  int32_t Deterioration;
};
extern NewColumnSettings NewColumnDefaults;

// The gable wall palette's settings for new gable walls. The model reset
// leaves them alone: they hold from start-up to the end of the run.
struct GableWallPaletteState {
  int32_t Shape;        // GableWallRecord.Shape
  int32_t WeightClass;  // GableWallRecord.WeightClass
  double Slope;
  double Weight;
  double Height;
};
extern GableWallPaletteState GablePalette;

// Puts back the palette choices that every model reset restores.
void ResetPaletteChoices();

// Whether the number fields of a palette (by its PaletteDockEntry) show the
// numbers that its elements would take. A palette whose fields take typed
// text installs the check: while a field whose value the element being
// placed takes holds a text that is not a number in its range (an empty
// text is 0 where the range holds 0), the check names the first such field
// and what it takes in a message (the one its change dialog gives for it),
// brings the field forward and answers false; a field the element does not
// take is not looked at. An input routine asks just before it would
// place an element with the palette's values, and on false places nothing
// and pushes no undo snapshot. A palette without a check counts as showing
// its numbers.
void SetPaletteNumbersCheck(int32_t palette, std::function<bool()> check);
bool PaletteShowsItsNumbers(int32_t palette);
