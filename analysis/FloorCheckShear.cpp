/*
 * Defines the accumulated floor shears, one LineArray per check member.
 */
#include "analysis/FloorCheckShear.h"

LineArray FloorCheckRequired[FloorCheckMemberCount];
