/*
 * Listens for offers that finish and removes the saved bundles shown in the same spot, together
 * with their reward counters. OnOfferFinished picks the bundle ids, and ClearCacheFor then removes
 * them one by one from the common profile, keeping an id in DeleteInfo while its records go.
 */
#include "core/profile/profile_cleaner_service.hpp"

#include "core/campaigns/tovrik_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/time.hpp"

namespace Kelvane::Core {

ProfileCleanerService::ProfileCleanerService(CommonProfile& commonProfile, TovrikService& tovrik)
    : _commonProfile(commonProfile) {
  AddDisposer(tovrik.OnWillLtoFinished().Subscribe([this](const Tovrik::LtoInfo& offer) { OnOfferFinished(offer); }));
}

void ProfileCleanerService::Describe(Type<ProfileCleanerService>& type) { type.Bases<Service>(); }

void ProfileCleanerService::OnOfferFinished(const Tovrik::LtoInfo& offer) {
  // The signal alone is not enough: an offer whose EndTime still lies ahead keeps its progress.
  if (offer.EndTime > Time::UtcNow() || !_commonProfile.BundleInfo) return;
  std::vector<std::string> ids;
  for (const auto& [id, bundle] : *_commonProfile.BundleInfo) {
    if (bundle.Spot != offer.Spot) continue;
    if (bundle.ScreenId != "endless_promo_chain_offers" && bundle.ScreenId != "endless_promo_independent_offers" &&
        bundle.ScreenId != "wheel_offer_bundle")
      break;
    ids.push_back(id);
  }
  // Ids are gathered first and cleared afterwards, because ClearCacheFor erases from the very map
  // that the loop above walks.
  for (const std::string& id : ids) ClearCacheFor(id);
}

void ProfileCleanerService::ClearCacheFor(const std::string& infoId) {
  if (!_commonProfile.DeleteInfo) _commonProfile.DeleteInfo.emplace();
  // The insert fails for an id that is already marked, and nothing more is done for it.
  if (!_commonProfile.DeleteInfo->insert(infoId).second) return;
  _commonProfile.Save();
  // No creative panel shows a bundle yet, so none can be waited for.
  if (const auto bundle = _commonProfile.BundleInfo->find(infoId); bundle != _commonProfile.BundleInfo->end()) {
    // The bundle holds the list of its counters, so they have to go before the bundle itself is
    // erased.
    for (const std::string& counter : bundle->second.RewardCounterIds) _commonProfile.RewardedProducts.erase(counter);
    _commonProfile.BundleInfo->erase(bundle);
  }
  _commonProfile.DeleteInfo->erase(infoId);
  _commonProfile.Save();
}

}  // namespace Kelvane::Core
