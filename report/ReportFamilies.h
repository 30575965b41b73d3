#pragma once
// The page functions of the report families, the table that finds them by
// page kind, the print order of the print dialog's check boxes, and the plan
// renderer the plan-bearing families call.
#include <cstdint>
#include <iterator>

#include "report/ReportCover.h"
#include "report/ReportNValue.h"
#include "report/ReportPage.h"
#include "report/ReportScore.h"

// PagePlan: per storey the plan with the legend of its symbols and elements.
int32_t DrawPlanPages(PageSink& sink, double pixelsPerMm, int32_t wantedPage);
// PageFoundation: the first storey's plan with its foundations and the list of the
// six foundation kinds; one page.
int32_t DrawFoundationPlanPage(PageSink& sink, double pixelsPerMm, int32_t wantedPage);
// PageRequiredStrength: how the required strength of every storey was obtained; a page per
// storey with its tables, then a summary page per snow case.
int32_t DrawRequiredStrengthPages(PageSink& sink, double pixelsPerMm, int32_t wantedPage);
// PageCentreOfGravity: per storey the plan, the area tables and the centre of gravity.
int32_t DrawCentreOfGravityPages(PageSink& sink, double pixelsPerMm, int32_t wantedPage);
// PageWallStrength: per storey the bearing walls with their make-up, strength and
// stiffness by line, subtotals and totals; again with snow when set.
int32_t DrawWallStrengthPages(PageSink& sink, double pixelsPerMm, int32_t wantedPage);
// PageRigidity: per storey the plan and the per-line stiffness tables behind the
// centre of rigidity and the eccentricity ratios; again with snow when set.
int32_t DrawRigidityPages(PageSink& sink, double pixelsPerMm, int32_t wantedPage);
// PageWallQuantity: the wall-quantity report of the building standard law.
int32_t DrawWallQuantityReport(PageSink& sink, double pixelsPerMm, int32_t wantedPage);
// PageFloorMagnification: each storey's floor-type areas and its average floor magnification.
int32_t DrawFloorMagnificationPages(PageSink& sink, double pixelsPerMm, int32_t wantedPage);
// PageFloorStrengthCheck: the floor diaphragm check of every axis interval, storey by storey.
int32_t DrawFloorStrengthCheckPages(PageSink& sink, double pixelsPerMm, int32_t wantedPage);
// PageVerification: the result sheet of the verification method; one page.
int32_t DrawVerificationResultSheet(PageSink& sink, double pixelsPerMm, int32_t wantedPage);

// The page function of each kind, in ReportPageKind order; nullptr for a
// family that has none yet.
inline constexpr ReportPageGenerator ReportPageFunctions[] = {
    DrawCoverPage,                // PageCover
    DrawPlanPages,                // PagePlan
    DrawFoundationPlanPage,       // PageFoundation
    DrawRequiredStrengthPages,    // PageRequiredStrength
    DrawWallStrengthPages,        // PageWallStrength
    DrawCentreOfGravityPages,     // PageCentreOfGravity
    DrawRigidityPages,            // PageRigidity
    DrawNValueTables,             // PageNValueTables
    DrawNValueFrameDiagrams,      // PageNValueFrames
    DrawFloorMagnificationPages,  // PageFloorMagnification
    DrawFloorStrengthCheckPages,  // PageFloorStrengthCheck
    DrawScorePage,                // PageScore
    DrawWallQuantityReport,       // PageWallQuantity
    DrawVerificationResultSheet,  // PageVerification
};
static_assert(std::size(ReportPageFunctions) == ReportPageKindCount,
              "one entry (a page function or nullptr) per ReportPageKind");

// Runs the page function of kind. A kind without one draws one white page in
// the preview (result 0) and prints nothing.
int32_t DrawReportPageKind(int32_t kind, PageSink& sink, double pixelsPerMm, int32_t wantedPage);

// The families of the print dialog's check boxes, in print order: the
// N-value frame diagrams come before the N-value tables. A family left out
// is printed only from a button of its own in the print dialog.
inline constexpr int32_t PrintPositionKinds[] = {
    PageCover,
    PagePlan,
    PageFoundation,
    PageRequiredStrength,
    PageWallStrength,
    PageCentreOfGravity,
    PageRigidity,
    PageNValueFrames,
    PageNValueTables,
    PageFloorMagnification,
    PageFloorStrengthCheck,
    PageScore,
};
constexpr int PrintPositionCount = static_cast<int>(std::size(PrintPositionKinds));

// The plans drawn on report pages.
enum ReportPlanKind : int32_t {
  PlanOnPlanPage = 0,
  PlanOnCentreOfGravityPage = 1,
  PlanOnRequiredStrengthPage = 2,
  PlanAxesOnly = 3,
  PlanOnFloorMagnificationPage = 4,
  PlanOnFoundationPage = 5,
  PlanOnRigidityPage = 6,
  PlanOnWallQuantityPage = 7,
};

// Whose centres of gravity and rigidity a plan marks: those the project
// shows (the snow case's when it has a snow load and the snow case is
// chosen), or those of one case, for a page that prints that case's results.
enum class PlanCentreCase { Shown, Plain, Snow };

// Draws the plan of storey (0..2) of CurrentVariant in its frame on a report
// page: a light grey square frame from (20, 20) mm, 1.2 x the box size wide
// (box 150 mm for kinds 0 and 3, 100 mm for the others), the plan fitted
// into it with its axes and the element blocks of the kind (any kind outside
// 0..7 draws as 3), and when printing (wantedPage 0) the scale note above the
// frame's right end. The centres (kinds 0, 1 and 6) are those of centres; a
// plan of one case also takes that case's elastic radii for the range
// around the centre of gravity. Keeps nothing between calls; changes the
// canvas's pen, brush and font.
void DrawReportPlan(Canvas& canvas, ReportPlanKind kind, int32_t storey, double pixelsPerMm,
                    int32_t wantedPage, PlanCentreCase centres = PlanCentreCase::Shown);
