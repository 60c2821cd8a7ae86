/*
 * Turns a return to the foreground into a campaign request. Both SDK events are relayed to the
 * main thread and meet in OnForeground, which drops the call unless its guards pass. The time away
 * is then measured from the profile's pause time and sent with the request, which nobody waits
 * for.
 */
#include "core/campaigns/hot_session_start_trigger.hpp"

#include <fmt/format.h>

#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/deep_links/deep_link_campaigns_service.hpp"
#include "core/device/memory_service.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/marketing/main_thread_relay.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using Tovrik::TovrikManager;

void HotSessionStartTrigger::Describe(Type<HotSessionStartTrigger>& type) {
  type.Bases<Service>();
  RequireService<TovrikCampaigns>(type);
  // The deep link service may be unbound; _deepLinks is then null and has to be tested before use.
  RequireServiceIfBound<DeepLinkCampaignsService>(type);
}

Task<> HotSessionStartTrigger::InitializeAsync() {
  // The SDK tells of the foreground from its own thread.
  AddDisposer(RelayToMainThread(TovrikManager::OnApplicationEnterForeground(), [this] { OnForeground(true); }));
  AddDisposer(RelayToMainThread(TovrikManager::OnApplicationEnterBackground(), [this] { OnForeground(false); }));
  return {};
}

void HotSessionStartTrigger::OnForeground(bool foreground) {
  if (!foreground || _tovrik.AnyCampaignInProgress()) return;
  // Without a recorded pause there is no time away, and PauseTime is dereferenced below, so this
  // check must come first.
  if (!_profile.PauseTime || !_tovrik.SessionStarted()) return;
  if (_memory.InProgress()) return;

  const DateTime now = Time::UtcNow();
  if (now < *_profile.PauseTime) {
    // The device's clock was turned back: no time away until it is past the pause again.
    LogError(fmt::format("Trying to send {} but away time less than 0. Probably time change detected. Set it to 0",
                         _config.HotSessionStartedEvent));
  }
  // A missing answer counts as 0 seconds, so the request still goes out.
  const int seconds = _profile.SecondsAway(now).value_or(0);
  SpotParameters parameters{{_config.AwayTimeParam, seconds}};
  if (_deepLinks && !_deepLinks->ActualDeepLink().Value().empty())
    parameters[_config.DeepLinkParam] = _deepLinks->ActualDeepLink().Value();
  _tovrik.RequestCampaign(_config.HotSessionStartedEvent, parameters).Forget();
}

}  // namespace Kelvane::Core
