/*
 * Keeps a badge with the number of news entries the player has not seen. Listen waits for the
 * session, counts once and then subscribes to whatever can change the number: SDK events, viewed
 * news, ownership of non-consumables and campaign updates. These lead to UpdateAlertMarker, which
 * finds the campaign for the badge's spot and recounts from scratch, so repeated events do no
 * harm.
 */
#include "core/campaigns/news_feed_alert.hpp"

#include <fmt/format.h>

#include "core/campaigns/tovrik_service.hpp"
#include "core/creatives/news_feed_panel.hpp"
#include "core/marketing/product_def.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

void NewsFeedAlert::Describe(Type<NewsFeedAlert>& type) {
  type.Bases<Component>();
  type.Field("_newsFeedSpot", &NewsFeedAlert::_newsFeedSpot);
  type.Field("_alertMarker", &NewsFeedAlert::_alertMarker);
  type.Field("_newsNotViewedCount", &NewsFeedAlert::_newsNotViewedCount);
}

void NewsFeedAlert::Construct(CommonProfile& commonProfile, TovrikService& tovrikService, Wallet& wallet) {
  _commonProfile = &commonProfile;
  _tovrikService = &tovrikService;
  _wallet = &wallet;
}

void NewsFeedAlert::Start() { Listen().Forget(); }

// Looks once per frame until Construct has supplied the service and the session has started. Since
// the spot is read after that wait, an earlier UpdateSpot is covered by the first count.
Task<> NewsFeedAlert::Listen() {
  while (!_tovrikService || !_tovrikService->SessionStarted()) co_await NextFrame();
  UpdateAlertMarker();
  const auto recount = [this] { UpdateAlertMarker(); };
  Own(Tovrik::TovrikManager::OnConfigLoaded().Subscribe(recount));
  Own(Tovrik::TovrikManager::OnAuthorizationStatusChanged().Subscribe(recount));
  Own(Tovrik::TovrikManager::OnReferrerChanged().Subscribe(recount));
  _compositeDisposable += _commonProfile->ViewedNews.OnAdd().Subscribe([this](const auto&) { UpdateAlertMarker(); });
  // Watches the entries that exist now; the OnAdd handler below covers later ones. That handler
  // also recounts, as a new entry may arrive already owned.
  for (const auto& [name, owned] : _commonProfile->NonConsumables) WatchNonConsumable(name);
  _compositeDisposable += _commonProfile->NonConsumables.OnAdd().Subscribe([this](const auto& entry) {
    WatchNonConsumable(entry.Key);
    UpdateAlertMarker();
  });
  _compositeDisposable +=
      _tovrikService->OnCampaignUpdated().Subscribe([this](const std::shared_ptr<const Tovrik::ICampaign>& campaign) {
        if (campaign) CampaignUpdated(*campaign);
      });
}

void NewsFeedAlert::CampaignUpdated(const Tovrik::ICampaign& campaign) {
  // Only the campaign that answers this badge's spot says anything about its news.
  if (!_tovrikService) return;
  const std::optional<CampaignHandle> handle = _tovrikService->CampaignFor(_newsFeedSpot, {}, true);
  // Matched by name, since the update may bring a new object for the same campaign. The count then
  // uses the object from the update, not the one in the handle.
  if (handle && handle->Campaign && handle->Campaign->Name == campaign.Name) UpdateAlertMarker(campaign);
}

void NewsFeedAlert::WatchNonConsumable(const std::string& name) {
  if (ReactiveProperty<bool>* owned = _commonProfile->NonConsumables.Find(name))
    _compositeDisposable += owned->Changes().Subscribe([this](bool) { UpdateAlertMarker(); });
}

void NewsFeedAlert::UpdateSpot(std::string spot) {
  _newsFeedSpot = std::move(spot);
  // Before the session the campaigns are not known; the badge counts once it starts.
  if (_tovrikService && _tovrikService->SessionStarted()) UpdateAlertMarker();
}

void NewsFeedAlert::UpdateAlertMarker() {
  if (!_tovrikService) return;
  const std::optional<CampaignHandle> handle = _tovrikService->CampaignFor(_newsFeedSpot, {}, true);
  // On this and the next fault the badge keeps its last state instead of being cleared.
  if (!handle) {
    Log::Error(fmt::format("[NewsFeedAlert] Campaign on spot {} not found", _newsFeedSpot));
    return;
  }
  if (!handle->Campaign) {
    Log::Error(fmt::format("[NewsFeedAlert] Campaign on spot {} is null", _newsFeedSpot));
    return;
  }
  UpdateAlertMarker(*handle->Campaign);
}

void NewsFeedAlert::UpdateAlertMarker(const Tovrik::ICampaign& campaign) {
  const auto* mixed = dynamic_cast<const Tovrik::MixedCampaign*>(&campaign);
  if (!mixed) {
    Log::Error(fmt::format("[NewsFeedAlert] Campaign on spot {} is not MixedCampaign", _newsFeedSpot));
    return;
  }
  int unseen = 0;
  for (const ProductDef& product : ConvertProducts(*mixed)) {
    // What the news leave out is never seen there.
    if (NewsEntryFault(product)) continue;
    // An owned non-consumable is no news. Ownership is judged by the first payout entry alone, and
    // the empty check guards front().
    if (product.Type == Tovrik::ProductType::NonConsumable && product.Payout && !product.Payout->empty() &&
        _wallet->NonConsumables.Get(product.Payout->front().Type).Value())
      continue;
    // Of four products, one left out of the news, one owned and one viewed, a single one counts
    // here.
    if (!_commonProfile->ViewedNews.Contains(product.Id)) ++unseen;
  }
  // Marker and text are set independently, so either may be absent. At zero the marker is hidden
  // and the text still becomes "0".
  if (Node* marker = _alertMarker.Get()) marker->SetActive(unseen > 0);
  if (Text* count = _newsNotViewedCount.Get()) count->SetText(std::to_string(unseen));
}

}  // namespace Kelvane::Core
