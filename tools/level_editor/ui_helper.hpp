#pragma once

#include <string>
#include <vector>

#include "engine/describe/enum_info.hpp"
#include "engine/ui/controls/dropdown.hpp"
#include "game/ui/widgets/button_effects.hpp"

namespace Kelvane::Tools::UiHelper {

/// Tints one of the editor's brushes, props or tabs green while it is chosen, and white otherwise. The green is light
/// enough for the label on it to be read.
inline void ShowChosen(Button& button, bool chosen) {
  Zovavod::ButtonExtensions::ToggleColor(button, chosen ? Color{0.55f, 1, 0.45f, 1} : Color{1, 1, 1, 1});
}

/// Fills a dropdown with the members of an enumeration below `maxValue`, and that `offered` takes if given, in the
/// order of their values, each shown by its name or by what `label` makes of its name, and shows the current one, or
/// the first when it is not among them. Announces nothing. Gives the members in the order of the options.
template <DescribedEnum T>
std::vector<T> InitDropDownWithEnum(Dropdown& dropdown, T currentValue, int64_t maxValue,
                                    std::string (*label)(std::string_view name) = nullptr,
                                    bool (*offered)(T value) = nullptr) {
  std::vector<EnumMember> members = EnumOf<T>().Members;
  std::ranges::sort(members, {}, &EnumMember::Number);
  std::vector<std::string> options;
  std::vector<T> values;
  int selected = 0;
  for (const EnumMember& member : members) {
    if (member.Number >= maxValue) break;
    if (offered && !offered(static_cast<T>(member.Number))) continue;
    if (member.Number == static_cast<int64_t>(currentValue)) selected = static_cast<int>(options.size());
    options.emplace_back(label ? label(member.Name) : std::string(member.Name));
    values.push_back(static_cast<T>(member.Number));
  }
  dropdown.SetOptions(std::move(options));
  dropdown.SetValue(selected);
  return values;
}

}  // namespace Kelvane::Tools::UiHelper
