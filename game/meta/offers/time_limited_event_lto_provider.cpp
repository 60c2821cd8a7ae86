/*
 * Keeps, for each registered spot, the event modes that its campaign's products pay out, and turns
 * them into a campaign parameter. LtoRegister fills the map from the service's product
 * definitions. LtoCampaignRequesting later looks the spot up, picks a mode through
 * GetEventWithPreviewLevels and sets the parameter, and LtoCampaignProcessing removes it. The two
 * calls should enclose a campaign request, since the parameter stays set until it is removed.
 */
#include "game/meta/offers/time_limited_event_lto_provider.hpp"

#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/marketing/product_def.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_progress.hpp"

namespace Kelvane::Zovavod {

TimeLimitedEventLtoProvider::TimeLimitedEventLtoProvider(Core::CommonProfile& commonProfile,
                                                         TovrikServiceWrapper& tovrik,
                                                         Core::TovrikCampaigns& tovrikCampaigns, Core::Wallet& wallet,
                                                         Core::TovrikConfig& tovrikConfig,
                                                         TimeLimitedEventsProgress& tleProgress,
                                                         TimeLimitedEventsConfig& tleConfig)
    : _commonProfile(commonProfile),
      _tovrikService(tovrik),
      _tovrikCampaigns(tovrikCampaigns),
      _wallet(wallet),
      _tovrikConfig(tovrikConfig),
      _tleProgress(tleProgress),
      _tleConfig(tleConfig) {}

void TimeLimitedEventLtoProvider::LtoRegister(const std::string& spot) {
  // The old list goes first, so a spot whose campaign has vanished or sells no mode any more does
  // not keep outdated modes.
  LtoUnRegister(spot);
  const std::optional<Core::CampaignHandle> handle = _tovrikService.CampaignFor(spot, {}, true);
  if (!handle || !handle->Campaign) return;
  std::vector<TimeLimitedEventType> events;
  if (const auto products = _tovrikService.GetProductsDefsFor(*handle))
    for (const Core::ProductDef& product : *products)
      if (product.Type == Tovrik::ProductType::NonConsumable) TryGetBonuses(product, events);
  // An empty list is not stored, so IsRegistered is true only for a spot that sells at least one
  // mode.
  if (!events.empty()) _tleOffers[spot] = std::move(events);
}

bool TimeLimitedEventLtoProvider::TryGetBonuses(const Core::ProductDef& product,
                                                std::vector<TimeLimitedEventType>& events) {
  // Matches are appended to what the caller already collected, so success is judged by growth:
  // with 2 modes before and 3 after, the result is true. Two payouts of the same type give two
  // entries.
  const size_t before = events.size();
  if (product.Payout)
    for (const Core::PayoutDef& payout : *product.Payout)
      for (const EnumMember& member : EnumOf<TimeLimitedEventType>().Members)
        if (member.WireName == payout.Type) events.push_back(static_cast<TimeLimitedEventType>(member.Number));
  return events.size() > before;
}

void TimeLimitedEventLtoProvider::LtoCampaignRequesting(const std::string& spot) {
  const auto found = _tleOffers.find(spot);
  // A spot that sells no mode leaves the parameters untouched. For a registered spot the parameter
  // is set even when no mode qualifies.
  if (found == _tleOffers.end()) return;
  _tovrikCampaigns.SetParam(_tovrikConfig.CampaignClosedEvent, DemoLevelsParameter,
                            GetEventWithPreviewLevels(found->second));
}

void TimeLimitedEventLtoProvider::LtoCampaignProcessing() {
  _tovrikCampaigns.RemoveParam(_tovrikConfig.CampaignClosedEvent, DemoLevelsParameter);
}

std::string TimeLimitedEventLtoProvider::GetEventWithPreviewLevels(
    const std::vector<TimeLimitedEventType>& events) const {
  for (const TimeLimitedEventType event : events) {
    if (TimeLimitedEventTypeUtil::HasEvent(_wallet, event)) continue;
    const std::string id = WireNameOf(event);
    const EventConfigItemData* item = nullptr;
    // The item stored with the player's progress wins; the configuration is asked only when the
    // progress has none for this mode.
    if (const auto progress = _tleProgress.Progressions.find(id);
        progress != _tleProgress.Progressions.end() && progress->second.ConfigItemData)
      item = &*progress->second.ConfigItemData;
    else
      item = _tleConfig.Events.TryGetItem(id);
    // A mode that neither the progress nor the configuration knows has no demo levels to offer.
    if (!item) continue;
    // A mode without level records counts as 0 levels passed.
    int passed = 0;
    if (_commonProfile.LevelsInfo)
      if (const auto levels = _commonProfile.LevelsInfo->find(id); levels != _commonProfile.LevelsInfo->end())
        passed = levels->second.PassedLevels.Value();
    // With 3 unlocked levels, a player who passed 2 gets this mode, while one who passed 3 moves
    // on to the next in the list.
    if (passed < item->ModesLevelsUnlocked) return id;
  }
  return "";
}

}  // namespace Kelvane::Zovavod
