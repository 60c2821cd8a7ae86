/*
 * Expands the popup declarations into a line for each look and answers for a module from that
 * list. `Bind` puts the module's loaders into the container, and `Map` hands out the ids they are
 * bound under, so both have to read the same lines.
 */
#include "game/popups/popups_table.hpp"

#include "engine/base/errors.hpp"

namespace Kelvane::Zovavod {

PopupsTable::PopupsTable(std::span<const PopupDeclaration> popups) {
  for (const PopupDeclaration& popup : popups) {
    _popups.push_back(popup);
    if (popup.SpaceTemplate.empty()) continue;
    PopupDeclaration& space = _popups.emplace_back(popup);
    space.Id = popup.SpaceId;
    space.Template = popup.SpaceTemplate;
    // The copy belongs to the space modules alone: `Level` (1) becomes `SpaceLevel` (4), and
    // `Every` (15) becomes `Space` (12).
    space.Modules = InSpaceLook(popup.Modules);
    space.SpaceId = space.SpaceTemplate = {};
  }
}

void PopupsTable::Bind(Container& container, PopupModules module, std::optional<PopupModules> bound) const {
  for (const PopupDeclaration& popup : _popups) {
    if (!Has(popup.Modules, module) || popup.Template.empty()) continue;
    // A popup that the `bound` module has too got its loader with that module, so it is not bound
    // a second time.
    if (bound && Has(popup.Modules, *bound)) continue;
    const Utilities::AssetReference reference(popup.Template);
    if (!reference.IsValid())
      throw ArgumentError(fmt::format("Popup {}: there is no template {}", NameOf(popup.Key), popup.Template));
    popup.Bind(container, reference, {popup.Layer, popup.Id, popup.Options});
    // A started container starts nothing bound after it: the loader must be known to the panels before it shows.
    if (container.IsStarted() && !popup.Id.empty()) container.Resolve<IInitializable>(popup.Id).Initialize();
  }
}

void PopupsTable::Map(std::map<PopupsProviderKeys, std::string_view>& ids, PopupModules module) const {
  for (const PopupDeclaration& popup : _popups) {
    // The last line with a key wins. The constructor puts a space line after its regular one, so a
    // popup declared for `Every` with a space template gives a space module the space id.
    if (Has(popup.Modules, module)) ids[popup.Key] = popup.Id;
  }
}

}  // namespace Kelvane::Zovavod
