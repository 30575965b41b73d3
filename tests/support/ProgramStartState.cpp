#include "tests/support/ProgramStartState.h"

#include <clocale>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/AnalysisResults.h"
#include "analysis/AreaWeights.h"
#include "analysis/ArrangementReduction.h"
#include "analysis/BuildingOutline.h"
#include "analysis/FloorAreas.h"
#include "analysis/FloorCheckShear.h"
#include "analysis/GridAxisLabels.h"
#include "analysis/GridPointMap.h"
#include "analysis/PendingMessages.h"
#include "analysis/RequiredStrength.h"
#include "analysis/StoreyWeights.h"
#include "analysis/UsedAxes.h"
#include "analysis/WallLines.h"
#include "chain/ResultArrays.h"
#include "chain/VariantResults.h"
#include "editing/AreaInput.h"
#include "editing/ClickInput.h"
#include "editing/ColumnInput.h"
#include "editing/FreeLineInput.h"
#include "editing/GridAxisEditing.h"
#include "editing/SlotCopy.h"
#include "editing/TextLabelInput.h"
#include "editing/WallInput.h"
#include "evaluation/ColumnNValues.h"
#include "evaluation/DeteriorationFactor.h"
#include "evaluation/FloorCheck.h"
#include "evaluation/Superstructure.h"
#include "model/DeteriorationPoints.h"
#include "model/ElementLists.h"
#include "model/ElementTables.h"
#include "model/FileState.h"
#include "model/Grid.h"
#include "model/ModelExtents.h"
#include "model/ProjectSettings.h"
#include "model/ReportPaging.h"
#include "model/ViewState.h"
#include "platform/FileAccess.h"
#include "platform/MessageBox.h"
#include "presentation/MainWindowPort.h"
#include "presentation/PaletteState.h"
#include "presentation/ResultsPanel.h"
#include "presentation/WindowState.h"
#include "rendering/PlanHover.h"
#include "report/ReportPreview.h"
#include "report/ReportPrinting.h"

namespace {

// Every byte 0: the first one, and each equal to the one before (memcmp
// runs through the megabytes of result arrays far faster than a loop).
bool AllZero(const std::byte* bytes, std::size_t size) {
  return size == 0 || (bytes[0] == std::byte{0} && std::memcmp(bytes, bytes + 1, size - 1) == 0);
}

// Sets bytes to 0, block by block, writing only the blocks that are not 0
// already: of the tens of megabytes of result arrays and model slots a test
// touches little, and reading is cheaper than writing.
void ClearWhereNotZero(std::byte* bytes, std::size_t size) {
  constexpr std::size_t kBlock = 4096;
  static const std::byte zeros[kBlock] = {};
  std::size_t at = 0;
  for (; at + kBlock <= size; at += kBlock)
    if (std::memcmp(bytes + at, zeros, kBlock) != 0) std::memset(bytes + at, 0, kBlock);
  if (at < size) std::memset(bytes + at, 0, size - at);
}

// The start value of each variable kept: plain data as bytes (none when they
// are all zero, as most arrays start), anything else as a copy.
class StartValues {
 public:
  template <class T>
  void Keep(T& variable) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      const auto* bytes = reinterpret_cast<const std::byte*>(&variable);
      KeptBytes kept{&variable, sizeof(T), {}};
      if (!AllZero(bytes, sizeof(T))) kept.Bytes.assign(bytes, bytes + sizeof(T));
      bytes_.push_back(std::move(kept));
    } else {
      copies_.emplace_back([&variable, start = variable] { variable = start; });
    }
  }

  void Restore() const {
    for (const KeptBytes& kept : bytes_) {
      if (kept.Bytes.empty())
        ClearWhereNotZero(static_cast<std::byte*>(kept.Address), kept.Size);
      else
        std::memcpy(kept.Address, kept.Bytes.data(), kept.Size);
    }
    for (const auto& restore : copies_) restore();
  }

 private:
  struct KeptBytes {
    void* Address;
    std::size_t Size;
    std::vector<std::byte> Bytes;  // empty: all zero
  };
  std::vector<KeptBytes> bytes_;
  std::vector<std::function<void()>> copies_;
};

StartValues& Kept() {
  static StartValues values;
  return values;
}

// Hands each variable to visit with its name, taken from the list's own text
// ("A, B, C" as the preprocessor wrote it out).
template <class Visit, class... T>
void VisitNamed(Visit& visit, std::string_view names, T&... variables) {
  const auto next = [&names] {
    const std::size_t comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
  };
  (visit(next(), variables), ...);
}

// Every program-wide variable, header by header, given to visit(name, variable).
template <class Visit>
void ForEveryVariable(Visit&& visit) {
#define Keep(...) VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__)
  // model/
#define QUILMORA_KEEP_ELEMENT_LIST(kind, Record, records, count, swapBlock, max) \
  Keep(records, count, swapBlock);
  QUILMORA_FOR_EACH_ELEMENT_KIND(QUILMORA_KEEP_ELEMENT_LIST)
#undef QUILMORA_KEEP_ELEMENT_LIST
  Keep(ExistencePoints, DeteriorationPoints, RetrofitExistencePoints, RetrofitDeteriorationPoints,
       ExistencePointTotal, DeteriorationPointTotal, RetrofitExistencePointTotal,
       RetrofitDeteriorationPointTotal);
  Keep(PanelTable, BraceTable, MudWallTable, FloorSpecTableName, FloorSpecTableFactor,
       HorizontalBraceTableName, HorizontalBraceTableFactor, JointHardwareTable);
  Keep(ModifiedFlag, CurrentFilePath, WindowTitle);
  Keep(GridAxisX, GridAxisY, GridAxisKindX, GridAxisKindY, GridModule, GridSpacingCheckPending);
  Keep(UsedExtentMinX, UsedExtentMaxX, UsedExtentMinY, UsedExtentMaxY, ModelExtentMinX, ModelExtentMaxX,
       ModelExtentMinY, ModelExtentMaxY, WallExtentMinX, WallExtentMaxX, WallExtentMinY, WallExtentMaxY);
  Keep(ProjectSettings);
  Keep(PreviewPage, PreviewPageCount);
  Keep(CurrentVariant, CurrentStorey, CurrentEditMode, TriangleInput, GridEditMode, PendingPointCount,
       ClickPoints, ClickPixels, PlanScaleDenominator, PixelsPerMetre);

  // analysis/
  Keep(WallResults, SnowWallResults, ColumnResults, ColumnSnowResults, LineStiffnessX, LineStiffnessY,
       LineShearX, LineShearY);
  Keep(WallStrengthX, WallStrengthXSnow, WallStrengthY, WallStrengthYSnow, ExistingWallLengthX,
       ExistingWallLengthY, StiffnessSumX, StiffnessSumXSnow, StiffnessSumY, StiffnessSumYSnow,
       StiffnessMomentX, StiffnessMomentXSnow, StiffnessMomentY, StiffnessMomentYSnow, RigidityCentreX,
       RigidityCentreXSnow, RigidityCentreY, RigidityCentreYSnow, EccentricityX, EccentricityXSnow,
       EccentricityY, EccentricityYSnow, SecondMomentIx, SecondMomentIxSnow, SecondMomentIy,
       SecondMomentIySnow, TorsionalStiffness, TorsionalStiffnessSnow, ElasticRadiusX, ElasticRadiusXSnow,
       ElasticRadiusY, ElasticRadiusYSnow, EccentricityRatioX, EccentricityRatioXSnow, EccentricityRatioY,
       EccentricityRatioYSnow, DriftReciprocalX, DriftReciprocalXSnow, DriftReciprocalY, DriftReciprocalYSnow,
       StiffnessRatioX, StiffnessRatioXSnow, StiffnessRatioY, StiffnessRatioYSnow, StiffnessRatioFactorX,
       StiffnessRatioFactorXSnow, StiffnessRatioFactorY, StiffnessRatioFactorYSnow, ReductionFactorEX,
       ReductionFactorEXSnow, ReductionFactorEY, ReductionFactorEYSnow, DriftReciprocalMeanX,
       DriftReciprocalMeanXSnow, DriftReciprocalMeanY, DriftReciprocalMeanYSnow, QuarterZoneStrengthA,
       QuarterZoneStrengthASnow, QuarterZoneStrengthB, QuarterZoneStrengthBSnow, QuarterZoneStrength1,
       QuarterZoneStrength1Snow, QuarterZoneStrength2, QuarterZoneStrength2Snow, QuarterWallLengthA,
       QuarterWallLengthB, QuarterWallLength1, QuarterWallLength2);
  Keep(RectWeightArea, RectWeightedArea, RectCentroidX, RectCentroidY, RectMomentX, RectMomentY,
       RectCalcMomentX, RectCalcMomentY, TriWeightArea, TriWeightedArea, TriCentroidX, TriCentroidY,
       TriMomentX, TriMomentY, TriCalcMomentX, TriCalcMomentY, StoreyLoadWeight, StoreyLoadWeightSnow,
       LoadMomentX, LoadMomentY, LoadMomentXSnow, LoadMomentYSnow, WeightAreaSum, WeightAreaMomentX,
       WeightAreaMomentY, CalcAreaMomentX, CalcAreaMomentY, CalcAreaMomentXSnow, CalcAreaMomentYSnow,
       CentreOfGravityX, CentreOfGravityY, CentreOfGravityXSnow, CentreOfGravityYSnow, AreaCentreOfGravityX,
       AreaCentreOfGravityY);
  Keep(OtherElementRatioX, OtherElementRatioY, FloorSpecRectArea, FloorSpecRectWeightedArea, FloorSpecTriArea,
       FloorSpecTriWeightedArea, FloorSpecArea, FloorSpecWeightedArea, AverageFloorMagnification,
       FloorLineCapacityX1, FloorLineCapacityX2, FloorLineCapacityY1, FloorLineCapacityY2, FloorSpecClass,
       QuarterZoneRatioA, QuarterZoneRatioB, QuarterZoneRatio1, QuarterZoneRatio2, QuarterZoneRatioASnow,
       QuarterZoneRatioBSnow, QuarterZoneRatio1Snow, QuarterZoneRatio2Snow);
  Keep(AreaEdges, AreaEdgeCounts, OutlineWallPosition, OutlineWallIndex, OuterWallLength,
       OuterSolidWallLength);
  Keep(RectFloorArea, RectComputedFloorArea, RectCalcArea, TriFloorArea, TriComputedFloorArea, TriCalcArea,
       StoreyGrossArea, ComputedFloorArea, StoreyCalcArea, StoreyCalcAreaSnow, RequiredStrengthArea,
       RequiredStrengthAreaSnow, RoofWeightArea, WallWeightArea, FloorWeightArea, RoofWeightAreaSnow,
       WallWeightAreaSnow, FloorWeightAreaSnow, FloorBandAreaX, FloorBandAreaY, QuarterZoneEdgeA,
       QuarterZoneEdgeB, QuarterZoneEdge1, QuarterZoneEdge2, QuarterZoneBoundaryA, QuarterZoneBoundaryB,
       QuarterZoneBoundary1, QuarterZoneBoundary2, MaxRectangleGiven, ShortSideLength, RequiredStrengthAreaA,
       RequiredStrengthAreaB, RequiredStrengthArea1, RequiredStrengthArea2, ComputedZoneAreaA,
       ComputedZoneAreaB, ComputedZoneArea1, ComputedZoneArea2);
  Keep(FloorCheckRequired);
  Keep(GridOriginAxisX, GridOriginAxisY, GridAxisNameX, GridAxisNameY);
  Keep(GridPointMap, BraceEndMap, ColumnOrderX);
  Keep(RequiredStrengthFactorsA, RequiredStrengthFactorsB, PlanShapeFactor, RequiredStrengthPerArea,
       RequiredStrengthPerAreaSnow, RequiredStrengthPerAreaA, RequiredStrengthPerAreaB,
       RequiredStrengthPerArea1, RequiredStrengthPerArea2, RequiredStrengthPerAreaASnow,
       RequiredStrengthPerAreaBSnow, RequiredStrengthPerArea1Snow, RequiredStrengthPerArea2Snow,
       RequiredWallLengthPerArea, RequiredWallLengthPerAreaA, RequiredWallLengthPerAreaB,
       RequiredWallLengthPerArea1, RequiredWallLengthPerArea2, RequiredStrength, RequiredStrengthSnow,
       RequiredStrengthZoneA, RequiredStrengthZoneB, RequiredStrengthZone1, RequiredStrengthZone2,
       RequiredStrengthZoneASnow, RequiredStrengthZoneBSnow, RequiredStrengthZone1Snow,
       RequiredStrengthZone2Snow, RequiredWallLength, RequiredWallLengthA, RequiredWallLengthB,
       RequiredWallLength1, RequiredWallLength2, StoreyHeightFactor);
  Keep(AxisUseX, AxisUseY, UsedAxisCountX, UsedAxisCountY, UsedAxesX, UsedAxesY);
  Keep(StoreyWeight, StoreyWeightSnow, WeightRatioAlpha, WeightRatioAlphaSnow, BuildingHeight,
       BuildingHeightSnow, NaturalPeriod, NaturalPeriodSnow, GroundPeriodTc, VibrationCharacteristicRt,
       VibrationCharacteristicRtSnow, ShearDistributionAi, ShearDistributionAiSnow, SeismicShearCoefficient,
       SeismicShearCoefficientSnow);
  Keep(XWallOrder, XWallLineKey, XWallCount, YWallOrder, YWallLineKey, YWallCount);

  // evaluation/
  Keep(ColumnOrderY, AxialForceNgPosition, UpperHandDowns, TopHandDowns);
  Keep(DeteriorationFactor, RetrofitDeteriorationFactor);
  Keep(FloorUnitShear, FloorCheckRatio, FloorCheckOk, FloorCheckCase, FloorMoment, BeamStress);
  Keep(Scores, SnowScores, GoverningCombinations, SnowGoverningCombinations, ShownScores, SnowShownScores,
       SufficiencyRatioX, SufficiencyRatioY, QuarterSufficiencyA, QuarterSufficiencyB, QuarterSufficiency1,
       QuarterSufficiency2, WallRatioRatioX, WallRatioRatioY);

  // presentation/
  Keep(MainWindow);
  Keep(RoofFloorPalette, FloorSpecPaletteSpec, FloorSpecPaletteBrace, FoundationPaletteType,
       FreeLinePaletteStyle, FreeLinePaletteColour, NotifiedEndColumns, NewColumnDefaults, GablePalette);
  Keep(ResultsPanel);
  Keep(CommandLineFile, CommandLineLoadPending, StartupDialogsPending, StartupDialogsShown,
       OutlineConfirmationPending, SavedVertScrollPosition, SavedHorzScrollPosition, PaletteDocked);

  // chain/
  Keep(ResultRowsHeld, ComputedInputsFingerprint);

  // editing/
  Keep(RoofFloorChangeBuffer);
  Keep(HoverState, HoverIndex, HoverTriangleIndex, ClickSnapX, ClickSnapY, ClickInputRoutines);
  Keep(ColumnChangeBuffer);
  Keep(FreeLineOffsetSwitch, FreeLineOffsets, FreeLineKeepOffsets);
  Keep(AxisPromptOldSpacing, AxisPromptValue, AxisPromptResult, LastGridEditMove);
  Keep(UndoTop, UndoMarks, UndoRingVariant);
  Keep(TextPaletteText);
  Keep(NewWallDefaults, WallPaletteControls, WallChangeBuffer);

  // rendering/ and report/
  Keep(XorHighlightCoords, SnapAxisX, SnapAxisY);
  Keep(PreviewTab, PreviewWantedPage, PreviewZoom, PreviewUnit, PreviewPageWidth, PreviewPageHeight);
  Keep(PrintSelection, PrinterSetupDone, PrintScale);
#undef Keep
}

}  // namespace

void KeepProgramStartState() {
  static bool kept = false;
  if (kept) return;
  kept = true;
  ForEveryVariable([](std::string_view /*name*/, auto& variable) { Kept().Keep(variable); });
}

struct ProgramStateSnapshot::Copy {
  ProgramVariable Variable;
  void* Target;                   // the variable itself
  std::size_t Size;               // plain data: its bytes
  std::vector<std::byte> Bytes;   //   as they were
  std::function<bool()> Differs;  // anything else: compared with its copy
  std::function<void()> PutBack;  //   and given it back
};

ProgramStateSnapshot::ProgramStateSnapshot() {
  ForEveryVariable([this](std::string_view name, auto& variable) {
    using T = std::remove_reference_t<decltype(variable)>;
    Copy copy{{name, &variable}, &variable, 0, {}, {}, {}};
    if constexpr (std::is_trivially_copyable_v<T>) {
      const auto* bytes = reinterpret_cast<const std::byte*>(&variable);
      copy.Size = sizeof(T);
      copy.Bytes.assign(bytes, bytes + sizeof(T));
    } else {
      static_assert(std::equality_comparable<T>, "a program-wide variable that is not plain data needs ==");
      copy.Differs = [&variable, kept = variable] { return !(variable == kept); };
      copy.PutBack = [&variable, kept = variable] { variable = kept; };
    }
    copies_.push_back(std::move(copy));
  });
}

ProgramStateSnapshot::~ProgramStateSnapshot() = default;

std::vector<ProgramVariable> ProgramStateSnapshot::Variables() const {
  std::vector<ProgramVariable> variables;
  for (const Copy& copy : copies_) variables.push_back(copy.Variable);
  return variables;
}

std::vector<ProgramVariable> ProgramStateSnapshot::Changed() const {
  std::vector<ProgramVariable> changed;
  for (const Copy& copy : copies_) {
    const bool differs = copy.Differs ? copy.Differs()
                                      : copy.Size != 0 && std::memcmp(copy.Variable.Address,
                                                                      copy.Bytes.data(), copy.Size) != 0;
    if (differs) changed.push_back(copy.Variable);
  }
  return changed;
}

void ProgramStateSnapshot::PutBack(const std::function<bool(const void*)>& pick) const {
  for (const Copy& copy : copies_) {
    if (!pick(copy.Variable.Address)) continue;
    if (copy.PutBack)
      copy.PutBack();
    else if (copy.Size != 0)
      std::memcpy(copy.Target, copy.Bytes.data(), copy.Size);
  }
}

void RestoreProgramStartState() {
  Kept().Restore();
  // What the sources keep to themselves, through the calls that reset it.
  SetMessageBoxPort(nullptr);
  SetMainWindowPort(nullptr);
  SetSaveFailureHookForTests(nullptr);
  ClearPendingMessages();
  ForgetXorFigures();
  std::setlocale(LC_ALL, "C");
}
