/*
 * Analyses every wall of the current variant storey by storey, then runs the storey-level steps.
 * For each wall, AnalyseWall sets the joint spec, then per loading case the base strength, wall
 * factor and stiffness, the opening factor, and the strength class and band. It then sets the
 * foundation class, and last the reduction factors, which come after every case block is filled.
 * The joint spec comes from the hardware rows at the wall's two grid points. Spec 2 drops to 3
 * when the wall's line does not reach through columns at both ends. The opening tables are indexed
 * by wall type; types 0, 7, 8 and 15 carry no openings.
 */
#include "analysis/StoreyAnalysis.h"

#include <algorithm>
#include <cmath>

#include "analysis/ColumnStrengths.h"
#include "analysis/GridPointMap.h"
#include "analysis/RecalcStructureSteps.h"
#include "analysis/ReductionFactors.h"
#include "analysis/WallStrength.h"
#include "analysis/WallTopology.h"
#include "model/ElementLists.h"
#include "model/ElementTables.h"
#include "model/Grid.h"
#include "model/ModelAccess.h"
#include "model/ModelExtents.h"
#include "model/NumericHelpers.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"

// Window 0.6 / 0.4 / 0.3, door 0.3 / 0.2 / 0.15; partitions repeat the outer walls.
const double OpeningStrengthTable[WallTypeCount] = {0, 0.6, 0.6, 0.6, 0.3, 0.3, 0.3, 0,
                                                    0, 0.6, 0.6, 0.6, 0.3, 0.3, 0.3, 0};
// OpeningFactorOf reads this table only for types that have openings, outside revision 2025,
// dividing the entry by the run length.
const double OpeningRunCoefficientTable[WallTypeCount] = {1.0, 0.4, 0.4, 0.4, 0.2, 0.2, 0.2, 0,
                                                          1.0, 0.4, 0.4, 0.4, 0.2, 0.2, 0.2, 0};
// Read by OpeningFactorOf under revision 2025, and only when the wall's OpeningRunKind is 2.
const double OpeningFactorTable[WallTypeCount] = {1.0, 0.3, 0.3, 0.3, 0.15, 0.15, 0.15, 0,
                                                  1.0, 0.3, 0.3, 0.3, 0.15, 0.15, 0.15, 0};

namespace {

// In square metres. Below it, a point counts as lying on the foundation's line.
constexpr double TwiceAreaTolerance = 0.0001;

// Column types 2 and 3 are through columns; every other type, an empty point included, is not.
bool IsThroughColumn(int32_t pointValue) {
  const int32_t type = GridPointColumnType(pointValue);
  return type == 2 || type == 3;
}

bool IsGeneralMethod() {
  return ProjectSettings.DiagnosisMethod == DiagnosisGeneral ||
         ProjectSettings.DiagnosisMethod == DiagnosisVerification;
}

// Types 0, 7, 8 and 15, and any value outside the table, have no openings.
bool HasOpenings(int32_t wallType) {
  return wallType >= 0 && wallType < WallTypeCount && wallType != 0 && wallType != 7 && wallType != 8 &&
         wallType != 15;
}

// An out-of-range row reads as tension 0, which both EndClass functions rate the weakest class, 0.
double TensionOfRow(int32_t row) {
  return row >= 0 && row < JointHardwareTableRows ? JointHardwareTable[row].AllowableTension : 0.0;
}

// Classes: 0 joint III (nailed), 1 II, 2 I; revision 2025 adds 3 (row 3) and 4, both II+.
int32_t EndClass2012(int32_t row) {
  // Rows 0 to 2 are their own class. Higher rows go by allowable tension: below 3.0 is class 0,
  // below 10.0 is 1, otherwise 2. Example: a row of tension 5.0 is class 1.
  if (row <= 2) return row;
  const double t = TensionOfRow(row);
  return t < 3.0 ? 0 : (t < 10.0 ? 1 : 2);
}

// Class 4 (tension 7.5 to below 10) lies between classes 1 and 2 in strength but is numbered above
// both.
int32_t EndClass2025(int32_t row) {
  if (row <= 3) return row;
  const double t = TensionOfRow(row);
  if (t >= 10.0) return 2;
  if (t >= 7.5) return 4;
  return t >= 5.0 ? 1 : 0;
}

// Whether a wall line reaches a through column over the grid points first..last
// of one grid line (inclusive); `outermost` is the end farther from the wall.
bool LineReachesThroughColumn(int32_t v, int32_t s, bool alongX, int32_t line, int32_t first, int32_t last,
                              bool outermostIsFirst) {
  // count is the number of points along the grid line; lineCount is the number of grid lines
  // across it. first and last are clamped into the points.
  const int32_t count = alongX ? GridAxisCountX : GridAxisCountY;
  const int32_t lineCount = alongX ? GridAxisCountY : GridAxisCountX;
  if (line < 0 || line >= lineCount) return false;
  first = MaxInt(first, 0);
  last = MinInt(last, count - 1);
  const auto value = [&](int32_t i) {
    return alongX ? GridPointMap[v][s][i][line] : GridPointMap[v][s][line][i];
  };
  if (ProjectSettings.JointIIIRule == JointIIIBothEndsThrough) {
    // The outermost point holding anything decides; a floor mark without
    // column counts as something, and is no through column.
    for (int32_t k = 0; k <= last - first; ++k) {
      // k = 0 is the outermost end, first when outermostIsFirst and last otherwise. The scan walks
      // toward the wall.
      const int32_t pointValue = value(outermostIsFirst ? first + k : last - k);
      if (pointValue != 0) return IsThroughColumn(pointValue);
    }
    return false;
  }
  // Under the other rules, a through column anywhere in the range is enough.
  for (int32_t i = first; i <= last; ++i)
    if (IsThroughColumn(value(i))) return true;
  return false;
}

// A diagonal wall's end passes at a through column of its own, or along a
// collinear wall continuing the line beyond it.
bool DiagonalEndSupported(int32_t v, int32_t s, int32_t w, const WallLine& line, int32_t direction) {
  // Direction 1 tests the wall's start point; any other direction tests its end point.
  const int32_t x = direction == 1 ? line.StartX : line.EndX;
  const int32_t y = direction == 1 ? line.StartY : line.EndY;
  if (IsThroughColumn(GridPointValueAt(v, s, x, y))) return true;
  for (int32_t j = 0, n = WallCountOf(v, s); j < n; ++j) {
    if (j == w) continue;
    const WallLine jl = WallLineOf(Walls[v][s][j]);
    // Walls of Slope 0, and walls that SlopesCollinear rejects, are passed over.
    if (jl.Slope == 0.0 || !SlopesCollinear(line.Slope, jl.Slope)) continue;
    // For direction 1, a continuing wall must end where this one starts; otherwise it must start
    // where this one ends. FindSupportedLineEnd must then return 1 for it.
    const bool continues =
        direction == 1 ? (jl.EndX == x && jl.EndY == y) : (jl.StartX == x && jl.StartY == y);
    if (continues &&
        FindSupportedLineEnd(s, j, direction, jl.StartX, jl.StartY, jl.EndX, jl.EndY, jl.Slope) == 1)
      return true;
  }
  return false;
}

bool BothEndsSupported(int32_t v, int32_t s, int32_t w) {
  const WallLine line = WallLineOf(Walls[v][s][w]);
  // A wall along X must reach a through column on both sides. The left side is scanned from the
  // storey's used minimum X to the wall start, the right side from the wall end to the used
  // maximum. Walls along Y do the same in Y.
  if (line.StartY == line.EndY) {
    return LineReachesThroughColumn(v, s, true, line.StartY, UsedExtentMinX[v][s], line.StartX, true) &&
           LineReachesThroughColumn(v, s, true, line.StartY, line.EndX, UsedExtentMaxX[v][s], false);
  }
  if (line.StartX == line.EndX) {
    return LineReachesThroughColumn(v, s, false, line.StartX, UsedExtentMinY[v][s], line.StartY, true) &&
           LineReachesThroughColumn(v, s, false, line.StartX, line.EndY, UsedExtentMaxY[v][s], false);
  }
  return DiagonalEndSupported(v, s, w, line, 1) && DiagonalEndSupported(v, s, w, line, 2);
}

// Twice the signed area of the triangle (a, b, p), on positions in metres.
double TwiceArea(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t px, int32_t py) {
  // The cross product of b - a and p - a. Its sign gives the side of the line that p lies on, and
  // 0 means collinear. Example: a (0,0), b (2,0) and p (1,0) give 0.
  return (AxisX(bx) - AxisX(ax)) * (AxisY(py) - AxisY(ay)) -
         (AxisY(by) - AxisY(ay)) * (AxisX(px) - AxisX(ax));
}

bool LiesOnFoundation(const WallRecord& w, const FoundationRecord& f) {
  // A point counts when it is collinear within the tolerance and inside the foundation's bounding
  // box. Both wall ends must pass, so the wall lies within the foundation segment.
  const auto onLine = [&](int32_t x, int32_t y) {
    return std::fabs(TwiceArea(f.X1, f.Y1, f.X2, f.Y2, x, y)) < TwiceAreaTolerance &&
           x >= MinInt(f.X1, f.X2) && x <= MaxInt(f.X1, f.X2) && y >= MinInt(f.Y1, f.Y2) &&
           y <= MaxInt(f.Y1, f.Y2);
  };
  return onLine(w.X1, w.Y1) && onLine(w.X2, w.Y2);
}

}  // namespace

int32_t HardwareIndexOf(int32_t pointValue) { return GridPointHardware(pointValue); }

int32_t JointSpecOfEnds(int32_t startHardware, int32_t endHardware) {
  if (ProjectSettings.Revision == Revision2025) {
    if (IsGeneralMethod()) {
      // The classes are compared by number, so an end of class I (2) beside a
      // II+ end (3 or 4) rates the wall I.
      const int32_t weaker = MinInt(EndClass2025(startHardware), EndClass2025(endHardware));
      // Both ends II+: the wall's joints are II+, with the capacity of hardware row 3.
      return weaker < 3 ? 2 - weaker : JointSpecIIPlus;
    }
    // For the other methods the end whose row has the lower allowable tension decides; a tie takes
    // the end row. Rows 0 to 2 map to 2 - row, so row 0 gives 2. Higher rows map to row + 1, so
    // row 5 gives 6.
    const int32_t row = TensionOfRow(startHardware) < TensionOfRow(endHardware) ? startHardware : endHardware;
    return row < 3 ? 2 - row : row + 1;
  }
  // The weaker class by number, mapped 2 - class: class 2 (I) gives spec 0 and class 0 (III) gives
  // spec 2.
  return 2 - MinInt(EndClass2012(startHardware), EndClass2012(endHardware));
}

int32_t WallJointSpec(int32_t storey, int32_t wall) {
  const int32_t v = CurrentVariant;
  // Out-of-range arguments return spec 3, the same value as a weakest wall whose ends are
  // unsupported.
  if (!ValidVariant(v) || !ValidStorey(storey) || wall < 0 || wall >= MaxWallsPerStorey) return 3;
  const WallRecord& w = Walls[v][storey][wall];
  int32_t jointClass = JointSpecOfEnds(HardwareIndexOf(GridPointValueAt(v, storey, w.X1, w.Y1)),
                                       HardwareIndexOf(GridPointValueAt(v, storey, w.X2, w.Y2)));
  // Only spec 2, the weakest ends, depends on the through columns; the support search runs just in
  // that case.
  if (jointClass == 2 && !BothEndsSupported(v, storey, wall)) jointClass = 3;
  return jointClass;
}

int32_t WallFoundationClass(int32_t storey, int32_t wall) {
  const int32_t v = CurrentVariant;
  // Walls above the first storey always get class 0, before any check of the other arguments.
  if (storey > 0) return 0;
  const ProjectSettingsData& s = ProjectSettings;
  if (!ValidVariant(v) || storey < 0 || wall < 0 || wall >= MaxWallsPerStorey) return s.FoundationClass;
  // One foundation for the whole house holds for the current state; the plans keep their records.
  if (IsGeneralMethod() && s.UniformFoundation == SettingOn && v == CurrentState) return s.FoundationClass;
  const WallRecord& w = Walls[v][0][wall];
  // The foundation count from the file is clamped into the array. The first foundation that holds
  // both wall ends gives its Type. When none does, the project's class applies.
  for (int32_t i = 0, n = std::clamp(FoundationCount[v][0], 0, MaxFoundationsPerStorey); i < n; ++i)
    if (LiesOnFoundation(w, Foundations[v][0][i])) return Foundations[v][0][i].Type;
  return s.FoundationClass;
}

int32_t BraceTableSelectorFor(const WallRecord& wall, int32_t wallCase) {
  const double x1 = AxisX(wall.X1), x2 = AxisX(wall.X2);
  const double y1 = AxisY(wall.Y1), y2 = AxisY(wall.Y2);
  // Cases 1 and 2 choose by the wall's X direction, and cases 3 and 4 by its Y direction. The two
  // cases of a pair always pick opposite tables for the same wall, with a wall of equal ends
  // counting as running forward. Case 0, and any other case, is undirected.
  switch (wallCase) {
    case 1:
      return x2 >= x1 ? BraceTableCompression : BraceTableTension;
    case 2:
      return x2 < x1 ? BraceTableCompression : BraceTableTension;
    case 3:
      return y2 >= y1 ? BraceTableCompression : BraceTableTension;
    case 4:
      return y2 < y1 ? BraceTableCompression : BraceTableTension;
    default:
      return BraceTableUndirected;
  }
}

double OpeningFactorOf(const WallCaseResult& own) {
  const int32_t type = own.WallType;
  if (!HasOpenings(type)) return 1.0;
  const ProjectSettingsData& s = ProjectSettings;
  if (IsGeneralMethod()) {
    // Under the general methods, only method 1 with openings by length keeps any strength. It
    // gives 1.0 when the wall has bearing elements or the setting keeps unrated strength. Every
    // other general-method case gives 0.0.
    if (s.OtherElementsMethod == OtherElementsMethod1 && s.OpeningWallBasis == OpeningWallsByLength)
      return own.HasBearingElements == 1 || s.UnratedOpeningWallStrength == UnratedOpeningKeepsStrength ? 1.0
                                                                                                        : 0.0;
    return 0.0;
  }
  // With the other-elements method 2 these walls count through their columns.
  if (s.OtherElementsMethod != OtherElementsMethod1) return 0.0;
  if (s.Revision == Revision2025) return own.OpeningRunKind == 2 ? OpeningFactorTable[type] : 1.0;
  // Example: window type 1 over a run of 2.0 m gives 0.4 / 2.0 = 0.2. A run length of 0 or less
  // gives 0.
  return own.RunLength > 0.0 ? OpeningRunCoefficientTable[type] / own.RunLength : 0.0;
}

// When true, the wall's strength and stiffness come straight from OpeningStrengthTable instead of
// the calculated values.
bool RatesOpeningWallByTable(int32_t wallType) {
  return HasOpenings(wallType) && IsGeneralMethod() &&
         ProjectSettings.OtherElementsMethod == OtherElementsMethod1 &&
         ProjectSettings.OpeningWallBasis == OpeningWallsByLength;
}

int32_t StrengthClassOf(double p) {
  // Example: p 3.2 is class 1, and p 6.0 is class 3.
  if (p < 2.5) return 0;
  if (p < 4.0) return 1;
  return p < 6.0 ? 2 : 3;
}

int32_t StrengthBandOf(double p, int32_t revision) {
  // Revision 2025 splits the top band at 10 and 14, so p 12 is band 5 there and band 4 otherwise.
  if (p < 2.0) return 0;
  if (p < 3.0) return 1;
  if (p < 5.0) return 2;
  if (p < 7.0) return 3;
  if (revision != Revision2025) return 4;
  if (p < 10.0) return 4;
  return p < 14.0 ? 5 : 6;
}

WallElementArgs WallCaseArgs(const WallRecord& record, const WallCaseResult& own, int32_t storey,
                             int32_t wallCase) {
  const ProjectSettingsData& s = ProjectSettings;
  // Revision 2025 passes the raw deterioration bits; other revisions pass them through
  // FrameStateOf.
  const int32_t deteriorationBits =
      s.Revision == Revision2025 ? record.Deterioration : FrameStateOf(record.Deterioration);
  return WallElementArgsOf(record, own.Length, BraceTableSelectorFor(record, wallCase), storey,
                           own.LeftPanelJoined, own.RightPanelJoined, deteriorationBits,
                           s.UnratedOpeningWallStrength);
}

double UndirectedBaseStrength(const WallRecord& record, const WallCaseResult& own, int32_t storey) {
  // The table value for table-rated opening walls; otherwise the case-0, undirected strength.
  if (RatesOpeningWallByTable(own.WallType)) return OpeningStrengthTable[own.WallType];
  return CalcWallStrength(WallCaseArgs(record, own, storey, 0));
}

void AnalyseWall(int32_t storey, int32_t wall) {
  const int32_t v = CurrentVariant;
  if (!ValidVariant(v) || !ValidStorey(storey) || wall < 0 || wall >= MaxWallsPerStorey) return;
  const ProjectSettingsData& s = ProjectSettings;
  const WallRecord& record = Walls[v][storey][wall];
  WallResult& result = WallResults[v][storey][wall];
  WallCaseResult& own = result.Blocks[0];

  // Stored in block 0 only; the case loop below does not write JointSpec into the other blocks.
  own.JointSpec = WallJointSpec(storey, wall);

  for (int32_t c = 0; c < WallLoadingCaseCount; ++c) {
    WallCaseResult& block = result.Blocks[c];
    const WallElementArgs args = WallCaseArgs(record, own, storey, c);
    const double strength = CalcWallStrength(args);
    block.BaseStrength = strength;
    block.WallFactor = CalcWallFactor(args);
    // The general methods use the strength as the stiffness; the other methods calculate the
    // stiffness separately.
    block.BaseStiffness = IsGeneralMethod() ? strength : CalcWallStiffness(args);
    // Depends only on block 0 and the settings, so each pass writes the same value. It is kept in
    // block 0 alone, and every case's p uses it.
    own.OpeningFactor = OpeningFactorOf(own);
    // Overwrites the calculated strength and stiffness for every case with the table value; the
    // wall factor keeps its calculated value.
    if (RatesOpeningWallByTable(own.WallType))
      block.BaseStrength = block.BaseStiffness = OpeningStrengthTable[own.WallType];
    // Example: strength 5.0 with opening factor 0.3 gives p 1.5, which is class 0 and band 0.
    const double p = block.BaseStrength * own.OpeningFactor;
    block.StrengthClass = StrengthClassOf(p);
    block.StrengthBand = StrengthBandOf(p, s.Revision);
  }

  own.FoundationClass = WallFoundationClass(storey, wall);

  const int32_t startValue = GridPointValueAt(v, storey, record.X1, record.Y1);
  const int32_t endValue = GridPointValueAt(v, storey, record.X2, record.Y2);
  // Runs as a second pass, once every block holds its strengths and block 0 holds its joint spec
  // and foundation class. Each call writes the wall's block and the snow block of the same case.
  for (int32_t c = 0; c < WallLoadingCaseCount; ++c) {
    CalcWallReductionFactors(
        WallReductionInputOf(result, c, record, startValue, endValue, storey, TopStoreyOf(v)),
        result.Blocks[c], SnowWallResults[v][storey][wall].Blocks[c]);
  }
}

void AnalyseStoreys() {
  const int32_t v = CurrentVariant;
  if (!ValidVariant(v)) return;
  const ProjectSettingsData& s = ProjectSettings;
  const bool columnsCount = s.OtherElementsMethod == OtherElementsMethod2;
  // The storey sums add onto the start value 0 that the chain's first step
  // gives every storey.
  for (int32_t storey = 0; storey <= TopStoreyOf(v); ++storey) {
    // Method-2 columns are added before the empty-storey skip, so a storey without walls still
    // gets its column sums.
    if (columnsCount) {
      AddColumnsToStoreySums(storey);
      if (s.SnowLoad != 0.0) AddColumnsToStoreySumsSnow(storey);
    }
    const int32_t n = WallCountOf(v, storey);
    // A storey without walls skips its wall analysis and every storey step after it.
    if (n == 0) continue;
    for (int32_t w = 0; w < n; ++w) AnalyseWall(storey, w);
    // Order matters: walls first, then the storey sums, then rigidity and eccentricity on those
    // sums, then the quarter-zone sums.
    CalcWallQuantitiesAndStoreySums(storey);
    CalcRigidityAndEccentricity(storey);
    if (columnsCount) AddQuarterZoneColumnStrengths(storey);
    CalcQuarterZoneWallSums(storey);
  }
  // Runs once, after every storey has its sums.
  CalcDriftAndStiffnessRatios();
}
