#pragma once

#include "core/config/common_config.hpp"
#include "core/wallet/wallet_enumerations.hpp"
#include "tools/debug/configs/config_section_drawer.hpp"

namespace Kelvane::Tools {

/// Before it first shows the section, it makes the currencies and collections match the wallet's enumerations.
class CommonConfigDrawer final : public ConfigSectionDrawer<Core::CommonConfig> {
 public:
  explicit CommonConfigDrawer(std::vector<Core::WalletEnumeration*> enumerations)
      : _enumerations(std::move(enumerations)) {}

 private:
  bool Draw(Utilities::Prefs& prefs, Core::CommonConfig& config) override;
  /// One entry for each member, in their order.
  template <class Settings>
  void FindSettings(std::vector<Settings>& list, Core::WalletEnumeration::Kind kind) const;
  /// Gives the collection one item for each member of its item enumeration, keeping those that it has.
  void RebuildItems(Core::CollectionsSettings& collection) const;

  std::vector<Core::WalletEnumeration*> _enumerations;
  bool _matched = false;
};

}  // namespace Kelvane::Tools
