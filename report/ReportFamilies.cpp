#include "report/ReportFamilies.h"

int32_t DrawReportPageKind(int32_t kind, PageSink& sink, double pixelsPerMm, int32_t wantedPage) {
  if (kind < 0 || kind >= ReportPageKindCount) return 0;
  if (const ReportPageGenerator function = ReportPageFunctions[kind])
    return function(sink, pixelsPerMm, wantedPage);
  if (wantedPage == 0) return 0;
  PageFrame frame(sink, pixelsPerMm, wantedPage);
  frame.BeginPage();
  frame.HandOver(false);
  return frame.Result();
}
