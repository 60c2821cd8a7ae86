/*
 * Builds the Java proxies through which the plugin reports back. A proxy locks the shared link for
 * the length of one call, checks and reads the arguments, and raises the matching relay event of
 * the link. What fails to read is logged inside `Callback` and nothing is raised for it. Campaign
 * updates take another path: they raise no event, but look up a subscription by campaign name
 * under the link's mutex and call it after the mutex is released.
 */
#include "sdk/android/plugin_callbacks.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "sdk/android/campaign_reader.hpp"
#include "sdk/android/java_values.hpp"
#include "sdk/android/plugin_json.hpp"

namespace Kelvane::Tovrik {
namespace {

// The interface names given to `Callback` continue this prefix, so a nested package goes in with
// them: "callbacks.OnSessionChangeCallback" becomes
// "com.kelvane.tovrik.plugin.callbacks.OnSessionChangeCallback".
constexpr std::string_view Package = "com.kelvane.tovrik.plugin.";

/// A proxy of one interface whose one method runs `act` while the bridge lives. What `act` throws is the plugin's
/// answer that did not read: it is logged, and the plugin's thread goes on.
JavaObject Callback(std::string_view interface, std::string method, std::weak_ptr<PluginLink> weak,
                    std::function<void(PluginLink&, const JavaArguments&)> act) {
  auto proxy = std::make_shared<JavaProxy>(std::string(Package) + std::string(interface));
  proxy->On(method, [weak = std::move(weak), act = std::move(act), method](const JavaArguments& arguments) {
    // The strong pointer is held until `act` returns, so the link cannot go away halfway through a
    // call even if the bridge lets go of it meanwhile.
    const std::shared_ptr<PluginLink> link = weak.lock();
    if (!link) return;
    try {
      act(*link, arguments);
    } catch (const Error& failure) {
      Log::Warning(fmt::format("[Tovrik][Engine]: The plugin's {} is dropped: {}", method, failure.what()));
    }
  });
  return proxy;
}

// The reference points into `arguments` and lasts no longer than they do. With one argument given,
// index 1 throws instead of reading past the end.
const JavaValue& Argument(const JavaArguments& arguments, size_t index) {
  if (index >= arguments.size()) throw JavaError("The plugin called back with too few arguments");
  return arguments[index];
}

}  // namespace

JavaObject FeaturesUpdateCallback(std::weak_ptr<PluginLink> link) {
  return Callback("OnFeaturesUpdateCallback", "onUpdate", std::move(link),
                  [](PluginLink& self, const JavaArguments&) { self.OnFeaturesUpdatedFromNative.Raise(); });
}

JavaObject LtoUpdateCallback(std::weak_ptr<PluginLink> link) {
  return Callback("OnLtoUpdateCallback", "onUpdate", std::move(link), [](PluginLink& self, const JavaArguments& args) {
    const auto offers = ParseLtoItemsList(JavaString(Argument(args, 0), "onUpdate"));
    self.OnLtoUpdatedFromNative.Raise(offers);
  });
}

JavaObject LtoCompleteCallback(std::weak_ptr<PluginLink> link) {
  return Callback("OnLtoCompleteCallback", "onComplete", std::move(link),
                  [](PluginLink& self, const JavaArguments& args) {
                    const Json offer = ParsePluginAnswer(JavaString(Argument(args, 0), "onComplete"));
                    self.OnLtoCompleteFromNative.Raise(ParseLtoItem(offer));
                  });
}

JavaObject ConfigLoadedCallback(std::weak_ptr<PluginLink> link) {
  return Callback("OnConfigLoadedCallback", "onLoaded", std::move(link),
                  [](PluginLink& self, const JavaArguments&) { self.OnConfigLoadedFromNative.Raise(); });
}

JavaObject SessionChangedCallback(std::weak_ptr<PluginLink> link) {
  return Callback("callbacks.OnSessionChangeCallback", "onChange", std::move(link),
                  [](PluginLink& self, const JavaArguments& args) {
                    self.OnSessionChangedFromNative.Raise(JavaInt(Argument(args, 0), "onChange"));
                  });
}

JavaObject AuthorizationStatusChangedCallback(std::weak_ptr<PluginLink> link) {
  return Callback("callbacks.OnAuthorizationStatusChangeCallback", "onChange", std::move(link),
                  [](PluginLink& self, const JavaArguments&) { self.OnAuthorizationStatusChangedFromNative.Raise(); });
}

JavaObject ReferrerChangedCallback(std::weak_ptr<PluginLink> link) {
  return Callback("callbacks.OnReferrerChangeCallback", "onChange", std::move(link),
                  [](PluginLink& self, const JavaArguments&) { self.OnReferrerChangedFromNative.Raise(); });
}

JavaObject ForegroundStateChangedCallback(std::weak_ptr<PluginLink> link) {
  return Callback("OnForegroundStateChangeCallback", "onChange", std::move(link),
                  [](PluginLink& self, const JavaArguments& args) {
                    self.OnForegroundStateChangedFromNative.Raise(JavaBool(Argument(args, 0), "onChange"));
                  });
}

JavaObject CampaignUpdateCallback(std::weak_ptr<PluginLink> link) {
  return Callback("OnCampaignUpdateCallback", "onUpdate", std::move(link),
                  [](PluginLink& self, const JavaArguments& args) {
                    const int type = JavaInt(Argument(args, 0), "onUpdate");
                    const std::string name = JavaString(Argument(args, 1), "onUpdate");
                    {
                      // A name without a subscription leaves early and spares the reading of the
                      // campaign.
                      const std::lock_guard lock(self.UpdatesMutex);
                      if (!self.OnCampaginUpdateCallbacks.contains(name)) return;
                    }
                    // Read with the mutex free, so that subscribing and unsubscribing on another
                    // thread need not wait for it. A type of -1 reads nothing and hands the
                    // subscription a null campaign.
                    const auto campaign = type == -1 ? nullptr : GetCampaign(*self.Plugin, type, name);
                    PluginLink::CampaignUpdate update;
                    {
                      const std::lock_guard lock(self.UpdatesMutex);
                      // Looked up anew, because the subscription may have been removed or replaced
                      // during the read. The function is copied out and called after the lock
                      // ends: `UpdatesMutex` is not recursive, so a subscriber that subscribes or
                      // unsubscribes from inside its own update would otherwise deadlock.
                      const auto found = self.OnCampaginUpdateCallbacks.find(name);
                      if (found != self.OnCampaginUpdateCallbacks.end()) update = found->second;
                    }
                    if (update) update(campaign);
                  });
}

}  // namespace Kelvane::Tovrik
