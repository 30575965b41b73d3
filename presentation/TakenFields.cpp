/*
 * Decides, for each number field of the wall, roof/floor and gable palettes and their change
 * dialogs, whether the element reads it, from the element's current choices alone. Each function
 * switches over its field enum and compares one choice with a constant, so the palette and the
 * dialog share a single rule per element kind.
 */
#include "presentation/TakenFields.h"

#include "analysis/FloorAreas.h"
#include "model/ElementLabels.h"

namespace {

constexpr int32_t NoElement = 0;  // 無し, the first row of each element list
constexpr int32_t IndividualWallWeight = 2;
constexpr int32_t IndividualAreaWeightRadio = 0;
constexpr int32_t IndividualGableWeight = 0;
constexpr int32_t ParapetShape = 2;

}  // namespace

bool WallTakes(const WallChoices& wall, WallNumber number) {
  switch (number) {
    case WallNumber::Height:
      return true;
    case WallNumber::WingWallStart:
    case WallNumber::WingWallEnd:
      return wall.OpeningKind != 0;
    case WallNumber::Weight:
      return wall.WeightClass == IndividualWallWeight;
    case WallNumber::PanelLeftHeight:
      return wall.PanelLeft != NoElement;
    case WallNumber::PanelRightHeight:
      return wall.PanelRight != NoElement;
    case WallNumber::MudWallHeight:
      return wall.MudWallKind != NoElement;
    case WallNumber::BraceHeight:
      return wall.BraceKind != NoElement;
  }
  // Reached only by a value outside the enum; such a field counts as taken.
  return true;
}

bool AreaTakes(int32_t areaCode, AreaNumber number) {
  switch (number) {
    case AreaNumber::LiveLoad:
    case AreaNumber::AddedLoad:
      return areaCode != LargestRectangleCode;
    case AreaNumber::DeadLoad:
      // ValidAreaCode is checked first, so an out-of-range code never indexes WeightRadioOfCode.
      return ValidAreaCode(areaCode) && WeightRadioOfCode[areaCode] == IndividualAreaWeightRadio;
    case AreaNumber::Slope:
      return false;
  }
  return true;
}

bool GableWallTakes(int32_t weightClass, int32_t shape, GableNumber number) {
  switch (number) {
    case GableNumber::Weight:
      return weightClass == IndividualGableWeight;
    case GableNumber::Slope:
      return shape != ParapetShape;
    case GableNumber::Height:
      return true;
  }
  return true;
}
