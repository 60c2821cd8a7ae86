#pragma once

#include <string>
#include <vector>

#include "engine/describe/enum_info.hpp"
#include "engine/ui/controls/dropdown.hpp"
#include "game/ui/widgets/button_effects.hpp"

namespace Kelvane::Tools::UiHelper {

/// Tints one of the editor's brushes, props or tabs green while it is chosen, and white otherwise.
inline void ShowChosen(Button& button, bool chosen) {
  Zovavod::ButtonExtensions::ToggleColor(button, chosen ? Color{0, 1, 0, 1} : Color{1, 1, 1, 1});
}

/// Fills a dropdown with the names of an enumeration's members below `maxValue`, in the order of their values, and
/// shows the current one, or the first when it is not among them. Announces nothing.
template <DescribedEnum T>
void InitDropDownWithEnum(Dropdown& dropdown, T currentValue, int64_t maxValue) {
  std::vector<EnumMember> members = EnumOf<T>().Members;
  std::ranges::sort(members, {}, &EnumMember::Number);
  std::vector<std::string> options;
  int selected = 0;
  for (const EnumMember& member : members) {
    if (member.Number >= maxValue) break;
    if (member.Number == static_cast<int64_t>(currentValue)) selected = static_cast<int>(options.size());
    options.emplace_back(member.Name);
  }
  dropdown.SetOptions(std::move(options));
  dropdown.SetValue(selected);
}

}  // namespace Kelvane::Tools::UiHelper
