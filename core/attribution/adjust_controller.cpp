/*
 * Runs the attribution library and reports milestones to it, such as session numbers, minutes
 * played, ads watched and purchases. Initialization starts the library, except in the editor, and
 * then binds the configured events to the profile values that drive them. Changes of those values
 * go through TrackEvent, which decides whether a milestone is due and records it in the profile.
 * News of an attribution also starts the delivery of the push token, which waits for the network
 * and Firebase and tries again after failures.
 */
#include "core/attribution/adjust_controller.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/attribution/attribution_config.hpp"
#include "core/common/ads_mediator.hpp"
#include "core/common/build_info.hpp"
#include "core/common/user_info.hpp"
#include "core/consent/gdpr.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "core/vendors/firebase_services.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/host/host.hpp"
#include "libs/utilities/retry.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

namespace {

constexpr std::string_view ClientIdParameter = "client_id";

bool InEditor() { return Host::Current().Platform() == RuntimePlatform::Editor; }

}  // namespace

void AdjustController::Describe(Type<AdjustController>& type) {
  type.Bases<Service, IAttribution>();
  RequireServiceIfBound<IAdsMediator>(type);
  RequireService<NetworkService, ProfileService, UserInfo, FirebaseInitializer, UserConsent>(type);
}

Task<> AdjustController::InitializeAsync() {
  if (!InEditor()) {
    // Consent is taken as it stands at this moment: the advertising id is read only in the state
    // Applied.
    _backend.Start({.AppToken = _config.AdjustAppGPS,
                    .Production = BuildInfo::Info().Environment == Environment::Production,
                    .VerboseLogging = BuildInfo::IsDevelopment(),
                    .ReadAdvertisingId = _profile.Gdpr.Value() == GdprState::Applied,
                    .ExternalDeviceId = _user.Id,
                    .OnAttributionChanged = [this](const AttributionInfo& info) { AttributionChangedHandler(info); },
                    .OnDeferredDeepLink = [this](const std::string& link) { _deeplink.Set(link); }});
    _backend.AddSessionParameter(std::string(ClientIdParameter), _user.Id);
    // An attribution that the library already holds is handled like a change, so it is published
    // without waiting for one.
    if (const std::optional<AttributionInfo> known = _backend.Attribution()) AttributionChangedHandler(*known);
    AddDisposer(_network.Reachability().Subscribe([this](NetworkService::NetworkState state) {
      _backend.SetOfflineMode(state == NetworkService::NetworkState::NotReachable);
    }));
  }

  // The flag gates only the session, play-time and ad-impression events; the counters below are
  // bound regardless.
  if (_profile.AdjustSupportNewEvents) {
    if (const auto session = _user.Session()) {
      for (const Event* event : _config.SessionNumbers()) BindSessionPropertyToEvent(*session, *event);
    }
    for (const Event* event : _config.SessionTimes()) BindMinutesPropertyToEvent(_profile.TotalPlayTime, *event);
    for (const Event* event : _config.AdImpressions()) BindAdImpressionPropertyToEvent(*event);
  }
  for (const Event* event : _config.Purchases()) BindPropertyToEvent(_profile.PurchasesCounter, *event);
  for (const Event* event : _config.RewardedVideos()) BindPropertyToEvent(_profile.RewardedVideoCounter, *event);
  for (const Event* event : _config.Interstitials()) BindPropertyToEvent(_profile.InterVideoCounter, *event);
  return {};
}

void AdjustController::AttributionChangedHandler(const AttributionInfo& attribution) {
  _attribution.Set(attribution);
  // The marketing SDK may still be starting, or may have failed to.
  if (Tovrik::TovrikManager::Initialized()) Tovrik::TovrikManager::SetAdjustId(attribution.Id);
  // The host plays an Android phone, which hands the token over without asking.
  if (!InEditor()) SetPushTokenOnAvailable();
}

void AdjustController::SetPushTokenOnAvailable() {
  // Each call restarts the attempt. A cancelled source stays cancelled, so the new attempt needs a
  // fresh one.
  _pushToken.Cancel();
  _pushToken = CancellationSource();
  SetPushToken(_pushToken.Token()).Forget();
}

Task<> AdjustController::SetPushToken(CancellationToken token) {
  if (!IsReady(_network.State()) || _network.Reachability().Value() != NetworkService::NetworkState::Reachable) {
    if (!co_await WaitForValue<NetworkService::NetworkState>(_network.Reachability(),
                                                             NetworkService::NetworkState::Reachable, token)
             .UnlessCanceled())
      co_return;
  }
  FirebaseInitializer* firebase = _firebase;
  std::optional<Utilities::ExponentialBackoff> backoff;
  while (!token.IsCancellationRequested()) {
    if (IsDisabled(State()) || !firebase) co_return;
    co_await firebase->LoadAwaiter();
    if (!IsReady(State())) co_return;
    // Firebase not being ready and an empty token both fall through to the wait below.
    if (IsReady(firebase->State())) {
      const std::string pushToken = co_await RequestPushToken();
      if (!pushToken.empty()) {
        _backend.SetPushToken(pushToken);
        co_return;
      }
    }
    if (!backoff) backoff.emplace(PushTokenBackoffBase, PushTokenBackoffMax);
    // The delay is in milliseconds and Delay takes seconds, so 1500 becomes 1.5. Retries are
    // checked before the wait, so at the limit the loop gives up without sitting out one more
    // delay.
    const uint64_t delay = backoff->NextDelay();
    if (backoff->Retries() >= PushTokenRetries) co_return;
    if (!co_await Delay(static_cast<float>(delay) / 1000.0f, Clock::Unscaled, token).UnlessCanceled()) co_return;
  }
}

// Turns the library's callback into a task to await. An error and a missing token look alike to
// the caller: both give an empty string.
Task<std::string> AdjustController::RequestPushToken() {
  CompletionSource<std::string> answer;
  _firebase->Sdk().GetToken([answer](const std::string& token, const std::string& error) {
    answer.TrySetResult(error.empty() ? token : std::string());
  });
  co_return co_await answer.GetTask();
}

void AdjustController::TrackEvent(const Event& event, int value) {
  const std::string token = event.GetToken();
  if (token.empty()) return;
  // Day 0 is measured as 24 hours from the first opening, not as a calendar day: at 86400 seconds
  // the quotient is 1.0 and still passes.
  if (event.Day0 && TotalSeconds(Time::UtcNow() - _profile.FirstOpen) / 86400.0 > 1.0) return;
  if (event.Unique) {
    if (value != event.DesiredValue || _profile.AdjustUniqueEventsSent.contains(event.Id)) return;
  } else {
    // With a DesiredValue of 5 the event is due at 5, 10 and 15. A value of 0 is refused because 0
    // % 5 is also 0, and a DesiredValue of 0 because the remainder would divide by zero. Once 10
    // is recorded, neither 5 nor 10 is sent again.
    if (value < 1 || event.DesiredValue < 1 || value % event.DesiredValue != 0) return;
    const auto recorded = _profile.AdjustRepeatableEventsSent.find(event.Id);
    if (recorded != _profile.AdjustRepeatableEventsSent.end() && recorded->second >= value) return;
  }
  // The editor sends nothing, yet the milestone is recorded and saved as on a device.
  if (!InEditor()) _backend.TrackEvent(token);
  if (_config.EnableAdjustLogging) Log(fmt::format("Milestone {} at {}", event.Id, value));
  if (event.Unique) {
    _profile.AdjustUniqueEventsSent.insert(event.Id);
  } else {
    _profile.AdjustRepeatableEventsSent[event.Id] = value;
  }
  _profile.Save();
}

void AdjustController::BindPropertyToEvent(const ReadOnlyReactiveProperty<int>& property, const Event& event) {
  // Binding the same pair again adds no second subscription. Both the set and the lambda below
  // keep addresses, so the configuration must leave its events in place while the controller
  // listens.
  if (!event.HasAnyToken() || !_bound.emplace(&property, &event).second) return;
  AddDisposer(property.Changes().Subscribe([this, &event](int value) { TrackEvent(event, value); }));
}

void AdjustController::BindPropertyToEvent(const ReadOnlyReactiveProperty<float>& property, const Event& event,
                                           std::function<int(float)> convert) {
  if (!event.HasAnyToken()) return;
  AddDisposer(property.Changes().Subscribe(
      [this, &event, convert = std::move(convert)](float value) { TrackEvent(event, convert(value)); }));
}

void AdjustController::BindSessionPropertyToEvent(const ReadOnlyReactiveProperty<int>& property, const Event& event) {
  if (!event.HasAnyToken()) return;
  // The current session is checked at once, as the subscription below acts only on changes.
  TrackEvent(event, property.Value());
  BindPropertyToEvent(property, event);
}

void AdjustController::BindMinutesPropertyToEvent(const ReadOnlyReactiveProperty<float>& seconds, const Event& event) {
  // Counts whole minutes: 119.9 seconds gives 1 and 120 gives 2. Many changes give the same
  // minute, and the records in TrackEvent keep it from being sent each time.
  BindPropertyToEvent(seconds, event, [](float value) { return static_cast<int>(std::trunc(value)) / 60; });
}

void AdjustController::BindAdImpressionPropertyToEvent(const Event& event) {
  // A change of either counter is judged by the sum: 3 rewarded videos and 2 interstitials give 5.
  const auto total = [this] { return _profile.RewardedVideoCounter.Value() + _profile.InterVideoCounter.Value(); };
  if (!event.HasAnyToken()) return;
  AddDisposer(
      _profile.RewardedVideoCounter.Changes().Subscribe([this, &event, total](int) { TrackEvent(event, total()); }));
  AddDisposer(
      _profile.InterVideoCounter.Changes().Subscribe([this, &event, total](int) { TrackEvent(event, total()); }));
}

// Clears both records without asking which kind the event is, after which TrackEvent can send it
// again.
void AdjustController::ResetEvent(const Event& event) {
  _profile.AdjustUniqueEventsSent.erase(event.Id);
  _profile.AdjustRepeatableEventsSent.erase(event.Id);
}

}  // namespace Kelvane::Core
