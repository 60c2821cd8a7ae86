#include "tools/debug/configs/common_config_drawer.hpp"

#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {

template <class Settings>
void CommonConfigDrawer::FindSettings(std::vector<Settings>& list, Core::WalletEnumeration::Kind kind) const {
  const std::vector<Settings> before = std::exchange(list, {});
  for (const Core::WalletEnumeration* enumeration : _enumerations) {
    if (enumeration->Holds != kind) continue;
    for (const EnumMember& member : enumeration->Ids->Members) {
      if (std::ranges::count(list, member.WireName, &Settings::Name) > 0) continue;
      const auto known = std::ranges::find(before, member.WireName, &Settings::Name);
      list.push_back(known != before.end() ? *known : Settings());
      list.back().Name = member.WireName;
    }
  }
}

bool CommonConfigDrawer::Draw(Utilities::Prefs&, Core::CommonConfig& config) {
  if (!std::exchange(_matched, true)) {
    FindSettings(config.Currencies, Core::WalletEnumeration::Kind::Currencies);
    FindSettings(config.Collections, Core::WalletEnumeration::Kind::Collections);
  }
  return GUITools::DrawSimpleFields(Reflect(config));
}

}  // namespace Kelvane::Tools
