#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/events/event_types.hpp"

namespace Kelvane::Core {
class CommonProfile;
class TovrikCampaigns;
class TovrikConfig;
class Wallet;
struct ProductDef;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class TimeLimitedEventsConfig;
class TimeLimitedEventsProgress;
class TovrikServiceWrapper;

/// Which event modes each offer icon's spot sells, so that the offer's campaign is told which mode still has demo
/// levels to play ("demo_levels_available" on the campaign-closed spot) while it runs.
class TimeLimitedEventLtoProvider {
 public:
  TimeLimitedEventLtoProvider(Core::CommonProfile& commonProfile, TovrikServiceWrapper& tovrik,
                              Core::TovrikCampaigns& tovrikCampaigns, Core::Wallet& wallet,
                              Core::TovrikConfig& tovrikConfig, TimeLimitedEventsProgress& tleProgress,
                              TimeLimitedEventsConfig& tleConfig);
  ~TimeLimitedEventLtoProvider() { _tleOffers.clear(); }

  void LtoRegister(const std::string& spot);
  void LtoUnRegister(const std::string& spot) { _tleOffers.erase(spot); }
  bool IsRegistered(const std::string& spot) const { return _tleOffers.contains(spot); }
  void LtoCampaignRequesting(const std::string& spot);
  void LtoCampaignProcessing();
  /// The first mode of the list that the player does not hold and whose demo levels are not all passed; empty for
  /// none.
  std::string GetEventWithPreviewLevels(const std::vector<TimeLimitedEventType>& events) const;
  static bool TryGetBonuses(const Core::ProductDef& product, std::vector<TimeLimitedEventType>& events);

  static constexpr const char* DemoLevelsParameter = "demo_levels_available";

 private:
  Core::CommonProfile& _commonProfile;
  TovrikServiceWrapper& _tovrikService;
  Core::TovrikCampaigns& _tovrikCampaigns;
  Core::Wallet& _wallet;
  Core::TovrikConfig& _tovrikConfig;
  TimeLimitedEventsProgress& _tleProgress;
  TimeLimitedEventsConfig& _tleConfig;
  std::map<std::string, std::vector<TimeLimitedEventType>> _tleOffers;
};

}  // namespace Kelvane::Zovavod
