#include "model/SettingTable.h"

const SettingDescriptor* FindSetting(SettingMember member, int32_t index) {
  for (const SettingDescriptor& d : SettingTable())
    if (d.Member == member && d.Index == index) return &d;
  return nullptr;
}
