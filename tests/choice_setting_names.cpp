// Prints the member name of every choice-valued project setting, one a line,
// in the order of the setting table (model/SettingTable.h): each row with
// choices, an array of settings once, without its entry. These are the
// settings that check_setting_comparisons.sh holds to their enumerators.
// Fails when the table gives none.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model/SettingTable.h"

int main() {
  std::vector<std::string> names;
  for (const SettingDescriptor& d : SettingTable()) {
    if (d.Choices.empty()) continue;
    const std::string_view name(d.Name);
    std::string member(name.substr(0, name.find('[')));
    if (std::find(names.begin(), names.end(), member) == names.end()) names.push_back(std::move(member));
  }
  for (const std::string& name : names) std::printf("%s\n", name.c_str());
  return names.empty() ? 1 : 0;
}
