/*
 * Removes saved bundle records and their reward counters from the profile when an offer ends or a
 * caller asks for it. A clear has two saved stages: the id enters DeleteInfo, then, after the
 * panel has hidden, the record and the id go together. An id still in DeleteInfo at start-up
 * therefore marks an interrupted clear, which InitializeAsync completes once the profile section
 * is ready.
 */
#include "core/campaigns/profile_cleaner_service.hpp"

#include "core/campaigns/tovrik_service.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/di/container.hpp"

namespace Kelvane::Core {

ProfileCleanerService::ProfileCleanerService(CommonProfile& commonProfile, TovrikService& tovrik)
    : _commonProfile(commonProfile), _tovrik(tovrik) {
  AddDisposer(tovrik.OnWillLtoFinished().Subscribe([this](const Tovrik::LtoInfo& offer) { OnOfferFinished(offer); }));
}

void ProfileCleanerService::Describe(Type<ProfileCleanerService>& type) {
  type.Bases<Service>();
  // It finishes the clears that a quit cut short once the saves are read.
  RequireService<ProfileService>(type);
}

void ProfileCleanerService::OnOfferFinished(const Tovrik::LtoInfo& offer) {
  // The event alone is not enough: an offer whose end time is still ahead keeps its records.
  if (offer.EndTime > Time::UtcNow()) return;
  // Over, it can be offered no more.
  if (_commonProfile.DoneOnce.erase(CompletedOfferMark(offer.GetOfferKey()))) _commonProfile.Save();
  if (!_commonProfile.BundleInfo) return;
  // The ids are gathered first because clearing erases from BundleInfo, which would break the loop
  // over it.
  std::vector<std::string> ids;
  for (const auto& [id, bundle] : *_commonProfile.BundleInfo) {
    if (bundle.Spot != offer.Spot) continue;
    if (bundle.ScreenId != "endless_promo_chain_offers" && bundle.ScreenId != "endless_promo_independent_offers" &&
        bundle.ScreenId != "wheel_offer_bundle")
      break;
    ids.push_back(id);
  }
  for (const std::string& id : ids) ClearCacheForAsync(id).Forget();
}

Task<> ProfileCleanerService::InitializeAsync() {
  co_await _commonProfile.WaitForSection();
  FinishPendingClears();
}

void ProfileCleanerService::FinishPendingClears() {
  if (!_commonProfile.DeleteInfo || _commonProfile.DeleteInfo->empty()) return;
  // What a quit left half-cleared goes now, or its offer would stay finished for good.
  const std::set<std::string> pending = *_commonProfile.DeleteInfo;
  // The loop needs its own copy of the set, since Forget erases each id from DeleteInfo.
  for (const std::string& id : pending) Forget(id);
  _commonProfile.Save();
}

Task<> ProfileCleanerService::ClearCacheForAsync(std::string infoId) {
  if (!_commonProfile.DeleteInfo) _commonProfile.DeleteInfo.emplace();
  // A failed insert means that a clear of this record is already under way.
  if (!_commonProfile.DeleteInfo->insert(infoId).second) co_return;
  // Saved before the wait, so that a quit during it leaves the id for FinishPendingClears.
  _commonProfile.Save();
  if (_commonProfile.BundleInfo) {
    if (const auto bundle = _commonProfile.BundleInfo->find(infoId); bundle != _commonProfile.BundleInfo->end()) {
      // The panel still reads the record until it has gone.
      if (IPanel* loader = _tovrik.CurrentContainer().TryResolve<IPanel>(bundle->second.ScreenId)) {
        // The Ref also ends the wait if the panel is destroyed without reaching Hide.
        const Ref<Panel> shown(loader->CurrentPanel());
        while (shown && shown->State().Value() != PanelState::Hide) co_await NextFrame();
      }
    }
  }
  Forget(infoId);
  _commonProfile.Save();
}

// Changes the profile in memory; the callers here save afterwards, once for a whole batch at
// start-up.
void ProfileCleanerService::Forget(const std::string& infoId) {
  if (_commonProfile.BundleInfo) {
    if (const auto bundle = _commonProfile.BundleInfo->find(infoId); bundle != _commonProfile.BundleInfo->end()) {
      // The counters go before the record, which holds the list of their ids.
      for (const std::string& counter : bundle->second.RewardCounterIds) _commonProfile.RewardedProducts.erase(counter);
      _commonProfile.BundleInfo->erase(bundle);
    }
  }
  if (_commonProfile.DeleteInfo) _commonProfile.DeleteInfo->erase(infoId);
}

}  // namespace Kelvane::Core
