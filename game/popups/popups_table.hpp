#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/panels/panel_bindings.hpp"
#include "game/popups/popups_provider.hpp"

namespace Kelvane::Zovavod {

/// The modules that have a popup, as flags.
enum class PopupModules : uint8_t { Level = 1, Meta = 2, Every = Level | Meta };

constexpr bool Has(PopupModules modules, PopupModules module) {
  return (static_cast<uint8_t>(modules) & static_cast<uint8_t>(module)) == static_cast<uint8_t>(module);
}

/// The looks that a popup's template serves, as flags: the regular game's, the space league's, or both.
enum class PopupLooks : uint8_t { Regular = 1, Space = 2, Both = Regular | Space };

constexpr bool Has(PopupLooks looks, PopupLooks look) {
  return (static_cast<uint8_t>(looks) & static_cast<uint8_t>(look)) == static_cast<uint8_t>(look);
}

/// One popup of the game: the key the controller asks for, the id it is bound under, its class, its template, its
/// layer, the modules that have it and the looks it serves.
struct PopupDeclaration {
  using Binder = void (*)(Container& container, const Utilities::AssetReference& reference, Core::PanelBinding how);

  PopupsProviderKeys Key;
  std::string_view Id;
  /// Empty for a panel that the app binds itself, which the modules only find.
  std::string_view Template;
  Core::PanelParentType Layer;
  PopupModules Modules;
  Binder Bind;
  /// Replaces the loader under the id, and the one of the class without an id.
  Binder Rebind;
  PopupLooks Looks = PopupLooks::Both;
};

/// A line of the table: `TPopup` is the class on the template's root.
template <class TPopup>
constexpr PopupDeclaration Declare(PopupsProviderKeys key, std::string_view id, std::string_view templateAddress,
                                   Core::PanelParentType layer, PopupModules modules,
                                   PopupLooks looks = PopupLooks::Both) {
  return {key,
          id,
          templateAddress,
          layer,
          modules,
          [](Container& container, const Utilities::AssetReference& reference, Core::PanelBinding how) {
            Core::BindPanel<TPopup>(container, reference, how);
          },
          [](Container& container, const Utilities::AssetReference& reference, Core::PanelBinding how) {
            Core::RebindPanel<TPopup>(container, reference, how);
          },
          looks};
}

/// Every popup of the game. It is bound for the whole app, and each module's installer and provider take theirs from
/// it.
class PopupsTable {
 public:
  explicit PopupsTable(std::span<const PopupDeclaration> popups) : _popups(popups) {}

  /// Binds the loaders of those that `module` has in `look`. A template that is not there fails it, naming the popup.
  void Bind(Container& container, PopupModules module, PopupLooks look = PopupLooks::Regular) const;
  /// Binds over the loaders of the same ids those that `module` has in `look` and not in every look.
  void Rebind(Container& container, PopupModules module, PopupLooks look) const;
  /// The key and id of each that `module` has in `look`.
  void Map(std::map<PopupsProviderKeys, std::string_view>& ids, PopupModules module,
           PopupLooks look = PopupLooks::Regular) const;

  std::span<const PopupDeclaration> Popups() const { return _popups; }

 private:
  std::span<const PopupDeclaration> _popups;
};

}  // namespace Kelvane::Zovavod
