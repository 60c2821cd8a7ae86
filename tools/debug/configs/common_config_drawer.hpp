#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/common_config.hpp"
#include "core/wallet/wallet_enumerations.hpp"
#include "tools/debug/configs/config_section_drawer.hpp"

namespace Kelvane::Tools {

/// The framework's settings: its plain fields, then the currencies and the collections by the wallet's enumerations,
/// each a row that unfolds to its tracking and icons, and the loading screen's hints. Before it first shows them, it
/// makes the currencies and collections match the enumerations.
class CommonConfigDrawer final : public ConfigSectionDrawer<Core::CommonConfig> {
 public:
  explicit CommonConfigDrawer(std::vector<Core::WalletEnumeration*> enumerations)
      : _enumerations(std::move(enumerations)) {}

  /// Gives the collection one item for each member of its item enumeration, keeping those that it has.
  void RebuildItems(Core::CollectionsSettings& collection) const;

 private:
  bool Draw(Utilities::Prefs& prefs, Core::CommonConfig& config) override;
  /// One entry for each member, in their order, then every entry that no member names, as it was.
  template <class Settings>
  void FindSettings(std::vector<Settings>& list, Core::WalletEnumeration::Kind kind) const;

  bool DrawCurrencies(Core::CommonConfig& config);
  bool DrawCollections(Core::CommonConfig& config);
  bool DrawHints(Core::CommonConfig& config);
  /// A row of the fold button, the name and what `inline` draws; unfolded, what `details` draws under it.
  template <class Inline, class Details>
  bool DrawSettings(const Core::WalletCurrencyData& settings, bool& open, Inline drawInline, Details details);
  bool DrawTracking(Core::WalletCurrencyData& settings);
  bool DrawOtherIcons(Core::CurrencySettings& currency);
  bool DrawItems(Core::CollectionsSettings& collection);

  std::vector<Core::WalletEnumeration*> _enumerations;
  bool _matched = false;
  /// By the settings' names.
  std::map<std::string, bool, std::less<>> _currenciesFoldouts;
  std::map<std::string, bool, std::less<>> _collectionsFoldouts;
  std::map<std::string, bool, std::less<>> _collectionElementsFoldout;
};

}  // namespace Kelvane::Tools
