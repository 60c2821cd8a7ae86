#include "tools/debug/configs/common_config_drawer.hpp"

#include "tools/debug/gui/gui_tools.hpp"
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

void CommonConfigDrawer::RebuildItems(Core::CollectionsSettings& collection) const {
  for (const Core::WalletEnumeration* enumeration : _enumerations) {
    if (!enumeration->ElementsType || !enumeration->Ids->Find(collection.Name)) continue;
    const auto& members = enumeration->ElementsType->Members;
    const std::string quality(enumeration->QualityType->Members.front().WireName);
    while (collection.Items.size() < members.size()) {
      const std::string id(members[collection.Items.size()].WireName);
      collection.Items.push_back({id, id, quality});
    }
    collection.Items.resize(members.size());
  }
}

bool CommonConfigDrawer::Draw(Utilities::Prefs&, Core::CommonConfig& config) {
  if (!std::exchange(_matched, true)) {
    FindSettings(config.Currencies, Core::WalletEnumeration::Kind::Currencies);
    FindSettings(config.Collections, Core::WalletEnumeration::Kind::Collections);
  }
  bool edited = GUITools::DrawSimpleFields(Reflect(config));
  for (Core::CollectionsSettings& collection : config.Collections) {
    if (!GUITools::Button("Rebuild the elements of " + collection.Name)) continue;
    RebuildItems(collection);
    edited = true;
  }
  return edited;
}

}  // namespace Kelvane::Tools
