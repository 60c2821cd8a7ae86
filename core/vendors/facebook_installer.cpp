/*
 * Starts the social network's library and passes the privacy answer on to it and to the ad
 * network. InitializeAsync waits for InitSdk, whose callback sets up the library if it came up,
 * and then subscribes the ad network's settings to the same answer. The desktop SDK records the
 * calls in a journal and answers through the frame loop.
 */
#include "core/vendors/facebook_installer.hpp"

#include <nlohmann/json.hpp>

#include "core/consent/gdpr.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/host/host.hpp"
#include "engine/host/java_bridge.hpp"

namespace Kelvane::Core {
namespace {

void Note(const nlohmann::ordered_json& entry) { Host::Current().JournalOf("social-network").Write(entry); }

/// Limited data use, as the ad network names it.
constexpr std::string_view LimitedDataUse = "LDU";

}  // namespace

void DesktopSocialNetworkSdk::Init(std::function<void()> onInitComplete) {
  Note({{"call", "init"}});
  FrameLoop::Post([this, onInitComplete = std::move(onInitComplete)] {
    // Set before the callback, which reads IsInitialized to learn how the start went.
    _initialized = !FailInit;
    onInitComplete();
  });
}

void DesktopSocialNetworkSdk::ActivateApp() { Note({{"call", "activateApp"}}); }

void DesktopSocialNetworkSdk::SetAutoLogAppEventsEnabled(bool enabled) {
  Note({{"call", "setAutoLogAppEventsEnabled"}, {"enabled", enabled}});
}

void DesktopSocialNetworkSdk::SetAdvertiserIdCollectionEnabled(bool enabled) {
  Note({{"call", "setAdvertiserIdCollectionEnabled"}, {"enabled", enabled}});
}

void AudienceNetwork::SetDataProcessingOptions(const std::vector<std::string>& options) {
  Host::Current().Java().Class(SettingsClass)->Call("setDataProcessingOptions", {JavaStringArray(options)});
}

void AudienceNetwork::SetDataProcessingOptions(const std::vector<std::string>& options, int32_t country,
                                               int32_t state) {
  // Both numbers are widened to 64 bits for the bridge call.
  Host::Current()
      .Java()
      .Class(SettingsClass)
      ->Call("setDataProcessingOptions", {JavaStringArray(options), int64_t{country}, int64_t{state}});
}

void FacebookInstaller::Describe(Type<FacebookInstaller>& type) {
  type.Bases<Service>();
  RequireService<UserConsent>(type);
}

Task<> FacebookInstaller::InitializeAsync() {
  if (Host::Current().Platform() == RuntimePlatform::Editor) co_return;
  // A library that is already up gets only the activation call.
  if (_sdk.IsInitialized()) {
    _sdk.ActivateApp();
    co_return;
  }
  co_await InitSdk();
  // Whether or not the library came up, the ad network's data use follows the answer.
  AddDisposer(_profile.Gdpr.Subscribe([](GdprState state) {
    // Only Applied lifts the limit, by an empty list. Every other state, an unanswered one
    // included, sends LDU with 1 and 1000.
    if (state == GdprState::Applied) {
      AudienceNetwork::SetDataProcessingOptions({});
    } else {
      AudienceNetwork::SetDataProcessingOptions({std::string(LimitedDataUse)}, 1, 1000);
    }
  }));
}

Task<bool> FacebookInstaller::InitSdk() {
  CompletionSource<bool> done;
  // The lambda holds a copy of the completion source, which shares its result with the one awaited
  // below.
  _sdk.Init([this, done] {
    if (_sdk.IsInitialized()) {
      _sdk.SetAutoLogAppEventsEnabled(true);
      AddDisposer(_profile.Gdpr.Subscribe(
          [this](GdprState state) { _sdk.SetAdvertiserIdCollectionEnabled(state == GdprState::Applied); }));
      _sdk.ActivateApp();
    }
    // Set on failure too; otherwise InitializeAsync would wait forever.
    done.TrySetResult(_sdk.IsInitialized());
  });
  co_return co_await done.GetTask();
}

}  // namespace Kelvane::Core
