/*
 * Takes an admitted interstitial through loading, an optional announcement and the show itself.
 * ShowInterCampaign picks the path: a ready video goes on at once, a loader splash waits behind
 * its panel, and the rest is handed to the host as a delayed campaign with its own task. The
 * delayed tasks look the campaign up in the host's delayed set after their waits, so taking it out
 * of that set calls the ad off. The paths that reach a video end in ShowIterVideoAd, which tracks
 * the impression and raises the saved counter.
 */
#include "core/campaigns/interstitial_campaigns.hpp"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "core/ads/ad_loading.hpp"
#include "core/ads/ads_countdown_panel.hpp"
#include "core/audio/audio_utility.hpp"
#include "core/common/ads_mediator.hpp"
#include "core/common/engine_events_facade.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/modules/module_history.hpp"
#include "core/network/network_service.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/di/container.hpp"
#include "libs/utilities/widgets/input_utility.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using Tovrik::CampaignType;
using Tovrik::SplashscreenType;
using Tovrik::TovrikManager;
using enum CampaignResult;

namespace {

// Null stands both for a screen without attributes and for a missing key. The pointer leads into
// the screen's own map, so it must not outlive the screen.
const Tovrik::AttributeValue* Attribute(const Tovrik::InterScreen& screen, const std::string& key) {
  if (!screen.Attributes) return nullptr;
  const auto found = screen.Attributes->find(key);
  return found == screen.Attributes->end() ? nullptr : &found->second;
}

/// Runs the guarded part and then the ending, and raises the guarded part's error again after it.
template <class T>
Task<T> Finally(Task<T> guarded, std::function<Task<>()> ending) {
  // C++ allows no co_await inside a catch handler, so the error is kept here and the ending is
  // awaited after the try block.
  std::exception_ptr failure;
  std::optional<T> result;
  try {
    result = co_await guarded;
  } catch (...) {
    failure = std::current_exception();
  }
  co_await ending();
  if (failure) std::rethrow_exception(failure);
  // Reached only when nothing was thrown, so the result is set.
  co_return std::move(*result);
}

}  // namespace

// Accepts a bool, a number (nonzero is true) or the text "true" or "false" in any letter case.
// Other text, such as "1" or "yes", is logged and counts as false.
bool InterstitialCampaigns::CountdownActive(const Tovrik::InterScreen& screen) {
  const Tovrik::AttributeValue* value = Attribute(screen, "countdown_active");
  if (!value) return false;
  if (const auto* flag = std::get_if<bool>(value)) return *flag;
  if (const auto* number = std::get_if<int64_t>(value)) return *number != 0;
  if (const auto* real = std::get_if<double>(value)) return *real != 0;
  if (const auto* text = std::get_if<std::string>(value)) {
    std::string lower(*text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") return true;
    if (lower == "false") return false;
  }
  Log::Warning(fmt::format("[TovrikService]: \"countdown_active\" of an interstitial is no truth value"));
  return false;
}

int InterstitialCampaigns::CountdownSeconds(const Tovrik::InterScreen& screen) {
  constexpr int Default = 5;
  const Tovrik::AttributeValue* value = Attribute(screen, "countdown_timer");
  if (!value) return Default;
  std::optional<double> seconds;
  if (const auto* number = std::get_if<int64_t>(value)) seconds = static_cast<double>(*number);
  if (const auto* real = std::get_if<double>(value)) seconds = *real;
  if (const auto* text = std::get_if<std::string>(value)) {
    char* end = nullptr;
    const double parsed = std::strtod(text->c_str(), &end);
    // The whole text must be a number: "7" gives 7, while "7s" stops at the s and falls back to 5.
    // The empty check is needed because strtod leaves end on the terminator there too.
    if (end && *end == '\0' && !text->empty()) seconds = parsed;
  }
  // strtod also accepts "nan" and "inf", hence the finite check. The range check also keeps the
  // cast to int below from overflowing.
  if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > 3600) {
    Log::Warning("[TovrikService]: \"countdown_timer\" of an interstitial is no count of seconds");
    return Default;
  }
  // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  return static_cast<int>(std::nearbyint(*seconds));
}

// Resolved anew at each call and not in the constructor, since the runner is made together with
// this step.
ICampaignStepsHost& InterstitialCampaigns::Host() const { return _container.Resolve<ICampaignStepsHost>(); }
ICampaignRunner& InterstitialCampaigns::Runner() const { return _container.Resolve<ICampaignRunner>(); }

Task<CampaignResult> InterstitialCampaigns::ShowInterCampaign(
    std::string spot, std::shared_ptr<const Tovrik::InterstitialCampaign> campaign, CancellationToken token) {
  const Tovrik::InterScreen screen = campaign->Screen;
  if (!_mediator) {
    TovrikManager::TrackImpressionFailFor(CampaignType::Interstitial, "Ads mediator not available");
    co_return None;
  }
  // A video that is already loaded can play offline, so a missing network ends the request only
  // when none is ready.
  if (!_networkService.IsNetworkReachable() && !_mediator->IsInterVideoReady()) {
    TovrikManager::TrackImpressionFailFor(CampaignType::Interstitial, "No internet");
    co_return NoInternet;
  }
  // The back end is not trusted with this: whoever owns the item sees no interstitial.
  if (_wallet.NonConsumables.Get(NonConsumableType::NoAds).Value()) co_return None;

  // Input stays off until this coroutine returns. On the delayed paths that is right after the
  // hand-over, so the player can go on while the video loads.
  const Disposable input = Utilities::InputUtility::DisableEventSystem();
  const bool ready = _mediator->IsInterVideoReady();
  const bool countdownActive = CountdownActive(screen);
  AdLoadResult load;
  if (ready) {
    load = co_await AdsMediator::LoadInterVideoAsync(*_mediator, static_cast<float>(screen.MaxTime), token);
  } else if (screen.Type != SplashscreenType::LoaderSplash) {
    // The delayed task gives up with Aborted if the campaign is not in the host's delayed set once
    // its load ends, so the hand-over to DelayCampaign must follow without a wait in between.
    Task<CampaignResult> outcome = ShowInterCampaignDelayed(spot, campaign, token);
    Host().DelayCampaign(spot, campaign, std::move(outcome));
    co_return Delayed;
  } else if (countdownActive) {
    // Reached only for a loader splash whose video is not ready; for other screen types
    // "countdown_active" changes nothing.
    Task<CampaignResult> outcome = ShowInterCampaignWithCountdownDelayed(spot, campaign, token);
    Host().DelayCampaign(spot, campaign, std::move(outcome));
    co_return Delayed;
  } else {
    load = co_await LoadBehindLoader(screen, token);
  }

  // Cancellation is tested before the load state, so a cancelled request is not tracked as a
  // failed impression.
  if (token.IsCancellationRequested()) co_return Aborted;
  // A popup gets here only with a video that was ready, as an unready one took the delayed path
  // above.
  if (screen.Type == SplashscreenType::Popup && screen.IsForced)
    co_await Inform(static_cast<float>(screen.ExactTime), token);
  if (load.State != AdLoadState::Loaded) {
    ReportLoadFailure(load);
    co_return Failed;
  }
  co_return co_await ShowIterVideoAd(spot);
}

Task<AdLoadResult> InterstitialCampaigns::LoadBehindLoader(Tovrik::InterScreen screen, CancellationToken token) {
  const Ref<Panel> loader =
      co_await Host().CurrentContainer().Resolve<IPanelOf<Panel>>(TovrikConfig::InterLoaderPanel).LoadPanel();
  co_await loader->ShowAsync();
  // The values are passed as parameters because a coroutine copies those into its frame, whereas
  // captures would stay in the closure object. Finally hides the loader even when the load throws.
  co_return co_await Finally<AdLoadResult>(
      [](IAdsMediator* mediator, Tovrik::InterScreen screen, CancellationToken token) -> Task<AdLoadResult> {
        const double start = Time::Now();
        AdLoadResult load =
            co_await AdsMediator::LoadInterVideoAsync(*mediator, static_cast<float>(screen.MaxTime), token);
        const auto minTime = static_cast<float>(screen.MinTime);
        const auto elapsed = static_cast<float>(Time::Now() - start);
        // Keeps a quick load from making the loader flash: with a MinTime of 3 and a load of 1.2
        // seconds, 1.8 seconds are still waited.
        if (elapsed < minTime) co_await Delay(minTime - elapsed, Clock::Scaled, token).UnlessCanceled();
        co_return load;
      }(_mediator, screen, token),
      [loader] { return loader->HideAsync(); });
}

Task<> InterstitialCampaigns::Inform(float seconds, CancellationToken token) {
  // The game may have no inform panel; then the interstitial comes unannounced.
  auto* informPanel = Host().CurrentContainer().TryResolve<IPanelOf<Panel>>(TovrikConfig::InterInformPanel);
  if (!informPanel) co_return;
  const Ref<Panel> inform = co_await informPanel->LoadPanel();
  // The bool carries no meaning; Finally keeps its result in a std::optional, which cannot hold
  // void. Showing the panel is part of the guarded task, so the panel is hidden even if that step
  // throws.
  co_await Finally<bool>(
      [](Ref<Panel> inform, float seconds, CancellationToken token) -> Task<bool> {
        co_await inform->ShowAsync();
        co_await Delay(seconds, Clock::Scaled, token).UnlessCanceled();
        co_return true;
      }(inform, seconds, token),
      [inform] { return inform->HideAsync(); });
}

Task<CampaignResult> InterstitialCampaigns::ShowIterVideoAd(std::string placement) {
  // Lives to the end of the coroutine, so the sound returns after the show on each way out,
  // exceptions included.
  const Disposable mute = AudioUtility::DisableAudio(_profile);
  IAdsMediator::ShowCallbacks callbacks{
      .Clicked = [](const AdImpression&) { TovrikManager::TrackAdsClickFor(CampaignType::Interstitial); },
  };
  const AdShowResult show = co_await _mediator->ShowInterVideoAsync(placement, std::move(callbacks));
  if (show.Displayed && show.Impression) {
    TovrikManager::TrackAdsImpression(CampaignType::Interstitial, *show.Impression);
  } else {
    // Displayed without an impression counts as not shown.
    TovrikManager::TrackImpressionFailFor(CampaignType::Interstitial,
                                          fmt::format("FailType={}. Error: {}", NameOf(show.State), show.Error));
  }
  // The result follows State alone, apart from the tracking above: a video that ends as Closed
  // without an impression is tracked as a failure, yet it raises the counter and returns Applied.
  if (show.State != AdShowState::Showed && show.State != AdShowState::Closed) co_return Failed;
  _profile.InterVideoCounter.Set(_profile.InterVideoCounter.Value() + 1);
  _profile.Save();
  co_return Applied;
}

// Compares by pointer, so it asks about this very campaign object and not about one with the same
// name.
bool InterstitialCampaigns::IsDelayed(const std::shared_ptr<const Tovrik::InterstitialCampaign>& campaign) const {
  return Host().Delayed().Contains(campaign);
}

void InterstitialCampaigns::ReportLoadFailure(const AdLoadResult& load) const {
  TovrikManager::TrackImpressionFailFor(CampaignType::Interstitial,
                                        fmt::format("FailType={}. Error: {}", NameOf(load.State), load.Error));
}

Task<CampaignResult> InterstitialCampaigns::ShowInterCampaignDelayed(
    std::string spot, std::shared_ptr<const Tovrik::InterstitialCampaign> campaign, CancellationToken token) {
  const Tovrik::InterScreen screen = campaign->Screen;
  // Real time, unlike the game time used behind the loader, because the game goes on during this
  // load.
  const double start = Time::Real();
  const AdLoadResult load =
      co_await AdsMediator::LoadInterVideoAsync(*_mediator, static_cast<float>(screen.Timeout), token);
  // The campaign may have been withdrawn during the load. Testing this first keeps a withdrawn one
  // from being reported as a load failure.
  if (!IsDelayed(campaign)) co_return Aborted;
  if (load.State != AdLoadState::Loaded) {
    ReportLoadFailure(load);
    co_return Failed;
  }
  if (token.IsCancellationRequested()) co_return Aborted;
  const auto elapsed = static_cast<float>(Time::Real() - start);

  // Input and banner are taken away only now that the video is loaded; until here the player was
  // not disturbed.
  const Disposable input = Utilities::InputUtility::DisableEventSystem();
  const Disposable banner = _mediator->TemporaryDisableBanner();
  // An unforced popup is announced only after a long load: with a MaxTime of 5, a load of 8
  // seconds brings the inform panel and one of 3 seconds does not.
  if (screen.Type == SplashscreenType::Popup && (screen.IsForced || elapsed > static_cast<float>(screen.MaxTime)))
    co_await Inform(static_cast<float>(screen.ExactTime), token);
  const Disposable events = _facade.DisablePauseAndFocusEvents();
  co_return co_await ShowIterVideoAd(spot);
}

Task<CampaignResult> InterstitialCampaigns::ShowInterCampaignWithCountdownDelayed(
    std::string spot, std::shared_ptr<const Tovrik::InterstitialCampaign> campaign, CancellationToken token) {
  // Joins four reasons to stop into one token: the caller's cancellation, an unloaded module, an
  // applied purchase, and the removal of this campaign from the delayed set.
  CancellationSource advance;
  DisposableSet subscriptions;
  subscriptions += token.Register([advance]() mutable { advance.Cancel(); });
  subscriptions += _moduleHistory.OnModuleUnloaded().Subscribe([advance](Container*) mutable { advance.Cancel(); });
  subscriptions +=
      _purchaseHandler.AppliedPurchase().Subscribe([advance](const PurchaseInfo&) mutable { advance.Cancel(); });
  const std::shared_ptr<const Tovrik::ICampaign> self = campaign;
  subscriptions += Host().Delayed().OnRemove().Subscribe([advance, self](const auto& removed) mutable {
    if (removed.Value == self) advance.Cancel();
  });
  // Awaited here instead of handing back the inner task, because the subscriptions must live until
  // the countdown and the video are over.
  co_return co_await ShowInterCampaignWithCountdownDelayedInternal(std::move(spot), std::move(campaign),
                                                                   advance.Token());
}

Task<CampaignResult> InterstitialCampaigns::ShowInterCampaignWithCountdownDelayedInternal(
    std::string spot, std::shared_ptr<const Tovrik::InterstitialCampaign> campaign, CancellationToken token) {
  const Tovrik::InterScreen screen = campaign->Screen;
  const int minTime = static_cast<int>(screen.MinTime);
  const int countdown = CountdownSeconds(screen);
  // MaxTime is cut to whole seconds, so 7.9 allows 7.
  const AdLoadResult load = co_await AdsMediator::LoadInterVideoAsync(
      *_mediator, static_cast<float>(static_cast<int>(screen.MaxTime)), token);
  if (!IsDelayed(campaign) || token.IsCancellationRequested()) co_return Aborted;
  if (load.State != AdLoadState::Loaded) {
    ReportLoadFailure(load);
    co_return Failed;
  }

  const Ref<AdsCountdownPanel> popup = co_await Host()
                                           .CurrentContainer()
                                           .Resolve<IPanelOf<AdsCountdownPanel>>(TovrikConfig::InterCountdownPanel)
                                           .LoadPanel();
  {
    // This block ends before the video starts, which drops the handlers: from then on a purchase
    // or an unloaded module no longer touches the popup.
    DisposableSet handlers;
    CancellationSource closing;
    handlers +=
        popup->OnCloseButtonClicked().Subscribe([this, closing] { OnCountdownCloseClicked(closing.Token()).Forget(); });
    _countdown = popup.Get();
    // Clears the pointer and cancels a close-button request still under way, so that it cannot act
    // on a popup that has finished.
    handlers += Disposable([this, closing]() mutable {
      _countdown = nullptr;
      closing.Cancel();
    });
    // Hiding with Close also ends the wait for an answer below, so a cancelled countdown comes out
    // as Aborted.
    handlers += token.Register([popup] {
      if (!popup) return;
      popup->InstantHide = true;
      popup->HideWithResult(AdsCountdownPanel::Result::Close);
    });
    ICampaignRunner* runner = &Runner();
    const AdsCountdownPanel::Result answer = co_await popup->ShowAndWaitForResult(AdsCountdownArgs{
        .Countdown = countdown,
        .CountdownMinTime = minTime,
        .IsCloseButtonActive = _config.VisibleCloseInterButton,
        .AnyCampaignInProgress = [runner] { return runner->AnyCampaignInProgress(); },
    });
    // An answer other than Close leads on to the video, provided the campaign is still delayed and
    // nothing cancelled it.
    if (!IsDelayed(campaign) || answer == AdsCountdownPanel::Result::Close || token.IsCancellationRequested())
      co_return Aborted;
  }
  const Disposable events = _facade.DisablePauseAndFocusEvents();
  co_return co_await ShowIterVideoAd(spot);
}

Task<> InterstitialCampaigns::OnCountdownCloseClicked(CancellationToken token) {
  const CampaignResult result = co_await Runner().RequestCampaign(TovrikConfig::InterNotifierCloseButton, {}, token);
  // The popup may have ended during the request, so _countdown is read again after the wait.
  // Closing it with Close makes the waiting countdown return Aborted, and no video plays. With a
  // result other than Applied the countdown simply goes on.
  if (result == Applied && _countdown && !token.IsCancellationRequested())
    co_await _countdown->HideWithResultAsync(AdsCountdownPanel::Result::Close);
}

}  // namespace Kelvane::Core
