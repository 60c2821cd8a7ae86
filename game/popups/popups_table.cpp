#include "game/popups/popups_table.hpp"

#include "engine/base/errors.hpp"

namespace Kelvane::Zovavod {

void PopupsTable::Bind(Container& container, PopupModules module, PopupLooks look) const {
  for (const PopupDeclaration& popup : _popups) {
    if (!Has(popup.Modules, module) || !Has(popup.Looks, look) || popup.Template.empty()) continue;
    const Utilities::AssetReference reference(popup.Template);
    if (!reference.IsValid())
      throw ArgumentError(fmt::format("Popup {}: there is no template {}", NameOf(popup.Key), popup.Template));
    popup.Bind(container, reference, {popup.Layer, popup.Id});
  }
}

void PopupsTable::Rebind(Container& container, PopupModules module, PopupLooks look) const {
  for (const PopupDeclaration& popup : _popups) {
    if (!Has(popup.Modules, module) || popup.Looks != look || popup.Template.empty()) continue;
    popup.Rebind(container, Utilities::AssetReference(popup.Template), {popup.Layer, popup.Id});
  }
}

void PopupsTable::Map(std::map<PopupsProviderKeys, std::string_view>& ids, PopupModules module, PopupLooks look) const {
  for (const PopupDeclaration& popup : _popups) {
    // A creative has no key: its campaign finds it by its id.
    if (popup.Key != PopupsProviderKeys::None && Has(popup.Modules, module) && Has(popup.Looks, look))
      ids[popup.Key] = popup.Id;
  }
}

}  // namespace Kelvane::Zovavod
