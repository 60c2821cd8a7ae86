#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/host/java_bridge.hpp"
#include "sdk/model/campaigns.hpp"
#include "sdk/model/lto_info.hpp"
#include "sdk/sdk_event.hpp"

namespace Kelvane::Tovrik {

/// What the bridge shares with the callbacks that it hands to the plugin: the plugin itself, the campaign-update
/// subscriptions and one relay event per callback. The callbacks hold it weakly, so a plugin that outlives the bridge
/// calls nothing.
struct PluginLink {
  using CampaignUpdate = std::function<void(std::shared_ptr<ICampaign>)>;

  JavaObject Plugin;

  /// Written on the caller's thread, read on the plugin's.
  std::mutex UpdatesMutex;
  std::map<std::string, CampaignUpdate> OnCampaginUpdateCallbacks;

  SdkEvent<> OnFeaturesUpdatedFromNative;
  SdkEvent<const LtoInfo&> OnLtoCompleteFromNative;
  SdkEvent<const std::vector<LtoInfo>&> OnLtoUpdatedFromNative;
  SdkEvent<> OnConfigLoadedFromNative;
  SdkEvent<int> OnSessionChangedFromNative;
  SdkEvent<> OnAuthorizationStatusChangedFromNative;
  SdkEvent<> OnReferrerChangedFromNative;
  SdkEvent<bool> OnForegroundStateChangedFromNative;
};

// The proxies of the plugin's callback interfaces. A callback whose answer does not read logs it and raises nothing.

JavaObject FeaturesUpdateCallback(std::weak_ptr<PluginLink> link);
JavaObject LtoUpdateCallback(std::weak_ptr<PluginLink> link);
JavaObject LtoCompleteCallback(std::weak_ptr<PluginLink> link);
JavaObject ConfigLoadedCallback(std::weak_ptr<PluginLink> link);
JavaObject SessionChangedCallback(std::weak_ptr<PluginLink> link);
JavaObject AuthorizationStatusChangedCallback(std::weak_ptr<PluginLink> link);
JavaObject ReferrerChangedCallback(std::weak_ptr<PluginLink> link);
JavaObject ForegroundStateChangedCallback(std::weak_ptr<PluginLink> link);
/// Reads the campaign named and hands it to the subscription of that name, if there still is one.
JavaObject CampaignUpdateCallback(std::weak_ptr<PluginLink> link);

}  // namespace Kelvane::Tovrik
