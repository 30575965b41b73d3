#include "analysis/FloorCheckShear.h"

LineArray FloorCheckRequired[FloorCheckMemberCount];

void ClearFloorCheckRequired(int32_t v) {
  for (auto& member : FloorCheckRequired)
    for (auto& storey : member[v])
      for (auto& interval : storey)
        for (double& value : interval) value = 0.0;
}
