// The runner's steps that take the player out of the game: an external link that must come back as a deep link, and
// the promotions (sharing the app, a promotion's destination, another app's page).
#include <fmt/format.h>

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/deep_links/deep_link_campaigns_service.hpp"
#include "core/device/external_links.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/navigation/application_helper.hpp"
#include "core/social/social_service.hpp"
#include "engine/async/waits.hpp"
#include "engine/di/container.hpp"
#include "engine/host/host.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using Tovrik::TovrikManager;
using enum CampaignResult;

namespace {

/// Runs what sends the player out of the game, and ends once the game is in the foreground again.
Task<> LeaveAndComeBack(std::function<void()> leave) {
  co_await ApplicationHelper::CallAndWaitForApplicationRestore(std::move(leave));
  Host& host = Host::Current();
  // The restore may come before the focus. If the focus is already back, waiting for a change
  // could last until the next one, hence the test.
  if (!host.IsFocused()) co_await WaitForValue(host.OnFocusChanged(), true);
}

}  // namespace

Task<CampaignResult> TovrikService::GetExternalLinkProduct(ProductDef product, std::string placement,
                                                           std::shared_ptr<const Tovrik::ICampaign> campaign,
                                                           CancellationToken) {
  // A null Origin also gives null here, so a product of another kind, or without an origin, ends
  // as None before the player is sent away.
  const auto* origin = dynamic_cast<const Tovrik::ExternalLinkProduct*>(product.Origin.get());
  if (!origin) co_return None;
  const std::string link = origin->Link;
  co_await LeaveAndComeBack([link] { ExternalLinks::Open(link); });
  co_await NextFrame();

  // Without the deep link service the link is empty and goes through the same validation as a
  // player who came back without one.
  const std::string actual = _deepLinks ? _deepLinks->ProcessDeepLink() : std::string();
  using enum DeepLinkCampaign::ValidationResult;
  switch (ValidateProductDeepLink(product, actual)) {
    case Success:
      ApplyProductDeepLink(product, actual);
      // Runs on success only; the other outcomes return None without granting the product.
      ApplyOrdinaryProduct(product, placement, std::move(campaign));
      co_return Applied;
    case AlreadyClaimed:
      // Silent only if the player came back without a link and the "not used" error is switched
      // off. The popup is not awaited, so the result does not wait for it to close.
      if (!actual.empty() || _config.DeepLinkBonusNotUsedError) ShowErrorPopup("popup.bonus.already.claimed").Forget();
      co_return None;
    case DeeplinkIsEmpty:
      if (_config.DeepLinkBonusNotUsedError) ShowErrorPopup("popup.bonus.link.not.used").Forget();
      co_return None;
    case DeeplinkNotEqual:
      ShowErrorPopup("popup.bonus.not.available").Forget();
      co_return None;
  }
  // Each named case returns, so this is reached only by a value the switch does not list.
  co_return None;
}

Task<CampaignResult> TovrikService::GetPromoProduct(ProductDef product, std::string placement,
                                                    std::shared_ptr<const Tovrik::ICampaign> campaign,
                                                    CancellationToken) {
  if (const auto* promo = dynamic_cast<const PromoProduct*>(product.Origin.get())) {
    if (product.Context && product.Context->contains("share_app")) {
      _analytics.UpdateParams<ShareTappedEvent>("source", campaign->Name);
      // Takes the source off again on each way out, exceptions included, so that a later share
      // from elsewhere does not carry this campaign's name.
      const Disposable removeSource([this] { _analytics.RemoveParams<ShareTappedEvent>("source"); });
      const ShareResult shared = co_await _container.Resolve<SocialService>().OpenShareApp();
      co_return shared == ShareResult::Shared ? Applied : Declined;
    }
    const std::shared_ptr<const Tovrik::PromoCampaign> promotion = promo->Origin;
    co_await LeaveAndComeBack([promotion] { TovrikManager::OpenCrossPromoCampaign(*promotion); });
    // Coming back is enough for Applied; what the player did at the destination is not looked at,
    // and no product is applied here.
    co_return Applied;
  }
  if (const auto* crossPromo = dynamic_cast<const Tovrik::CrossPromoProduct*>(product.Origin.get())) {
    auto updated = std::make_shared<bool>(false);
    // Subscribed before the player leaves, so an update that arrives while away or on the way back
    // is not missed. The flag is shared with the handler, which ignores its argument: an update of
    // any campaign counts.
    Disposable updates = _onCampaignUpdated.Subscribe([updated](const auto&) { *updated = true; });
    const std::string url = crossPromo->PromoUrl;
    co_await LeaveAndComeBack([url] { ExternalLinks::Open(url); });
    updates.Dispose();
    // No update during the trip means no reward: the product is not applied.
    if (!*updated) co_return None;
    ApplyOrdinaryProduct(product, placement, std::move(campaign));
    co_return Applied;
  }
  co_return None;
}

}  // namespace Kelvane::Core
