#pragma once
// The report's page families and the preview's paging per family: the page
// shown and the number of pages. The model reset sets both to 1.
#include <cstdint>

// The page families, also the tabs of the preview in this order. A new
// family goes before ReportPageKindCount, which counts them.
enum ReportPageKind : int32_t {
  PageCover = 0,
  PagePlan = 1,
  PageFoundation = 2,
  PageRequiredStrength = 3,
  PageWallStrength = 4,
  PageCentreOfGravity = 5,
  PageRigidity = 6,
  PageNValueTables = 7,
  PageNValueFrames = 8,
  PageFloorMagnification = 9,
  PageFloorStrengthCheck = 10,
  PageScore = 11,
  PageWallQuantity = 12,
  PageVerification = 13,
  ReportPageKindCount
};

extern int32_t PreviewPage[ReportPageKindCount];
extern int32_t PreviewPageCount[ReportPageKindCount];
