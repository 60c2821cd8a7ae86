#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/panels/panel_bindings.hpp"
#include "game/popups/popups_provider.hpp"

namespace Kelvane::Zovavod {

/// The modules that have a popup, as flags. A module in the space league's look is a module of its own, which has the
/// popups of that look and whichever of the regular ones it shares.
enum class PopupModules : uint8_t {
  Level = 1,
  Meta = 2,
  SpaceLevel = 4,
  SpaceMeta = 8,
  Regular = Level | Meta,
  Space = SpaceLevel | SpaceMeta,
  AnyLevel = Level | SpaceLevel,
  AnyMeta = Meta | SpaceMeta,
  Every = Regular | Space,
};

constexpr bool Has(PopupModules modules, PopupModules module) {
  return (static_cast<uint8_t>(modules) & static_cast<uint8_t>(module)) == static_cast<uint8_t>(module);
}

/// The space league's modules that stand for the regular ones.
constexpr PopupModules InSpaceLook(PopupModules regular) {
  return static_cast<PopupModules>((static_cast<uint8_t>(regular) & static_cast<uint8_t>(PopupModules::Regular)) << 2);
}

/// One popup of the game: the key the controller asks for, the id it is bound under, its class, its template, its
/// layer and the modules that have it.
struct PopupDeclaration {
  using Binder = void (*)(Container& container, const Utilities::AssetReference& reference, Core::PanelBinding how);

  PopupsProviderKeys Key;
  std::string_view Id;
  /// Empty for a panel that the app binds itself, which the modules only find.
  std::string_view Template;
  Core::PanelParentType Layer;
  PopupModules Modules;
  Binder Bind;
  Core::PanelOptions Options = Core::PanelOptions::None;
  /// The space league's look of the same popup, where it has one: bound under this id with this template in the space
  /// modules that stand for `Modules`.
  std::string_view SpaceId;
  std::string_view SpaceTemplate;

  /// The line with the space league's look of the popup.
  constexpr PopupDeclaration InSpaceToo(std::string_view id, std::string_view templateAddress) const {
    PopupDeclaration line = *this;
    line.SpaceId = id;
    line.SpaceTemplate = templateAddress;
    return line;
  }
};

/// A line of the table: `TPopup` is the class on the template's root.
template <class TPopup>
constexpr PopupDeclaration Declare(PopupsProviderKeys key, std::string_view id, std::string_view templateAddress,
                                   Core::PanelParentType layer, PopupModules modules,
                                   Core::PanelOptions options = Core::PanelOptions::None) {
  return {key,
          id,
          templateAddress,
          layer,
          modules,
          [](Container& container, const Utilities::AssetReference& reference, Core::PanelBinding how) {
            Core::BindPanel<TPopup>(container, reference, how);
          },
          options};
}

/// Every popup of the game, a look a line. It is bound for the whole app, and each module's installer and provider take
/// theirs from it.
class PopupsTable {
 public:
  /// A line with a space league's look stands for two: the regular look and the league's.
  explicit PopupsTable(std::span<const PopupDeclaration> popups);

  /// Binds the loaders of those that `module` has and `bound`, a module whose are bound already, has not. A template
  /// that is not there fails it, naming the popup.
  void Bind(Container& container, PopupModules module, std::optional<PopupModules> bound = std::nullopt) const;
  /// The key and id of each that `module` has.
  void Map(std::map<PopupsProviderKeys, std::string_view>& ids, PopupModules module) const;

  std::span<const PopupDeclaration> Popups() const { return _popups; }

 private:
  std::vector<PopupDeclaration> _popups;
};

}  // namespace Kelvane::Zovavod
