/*
 * Carries out the app's native requests, mostly by calling Android classes through the Java
 * bridge. Free disk space, and quitting in the Moq wrapper, go through the host instead. Callbacks
 * from the consent popup are moved to the frame loop before they reach the game's handlers.
 */
#include "core/device/native_wrapper.hpp"

#include <limits>

#include "engine/async/frame_loop.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

void MoqNativeWrapper::Quit() { Host::Current().RequestQuit(); }

bool AndroidNativeWrapper::ShowGdpr(const GdprPopup& popup) {
  JavaObject plugin;
  try {
    // Looking up the class tests whether the plugin is present; without it the caller gets false
    // and no popup.
    plugin = _java.Class("com.brivalo.plugin.gdpr.GdprPlugin");
  } catch (const JavaError&) {
    return false;
  }
  const auto callback = std::make_shared<JavaProxy>("com.brivalo.plugin.gdpr.GdprPlugin$GdprPopupCallback");
  // The plugin calls back on a thread of its own.
  callback->On("OnAcceptClicked", [plugin, onPlay = popup.OnPlay](const JavaArguments&) {
    // The lambdas hold their own copies of the plugin and the handler, as they run after ShowGdpr
    // has returned. The popup is hidden before the handler runs.
    FrameLoop::Post([plugin, onPlay] {
      plugin->Call("hidePopup");
      if (onPlay) onPlay();
    });
  });
  callback->On("OnLinkClicked", [onLink = popup.OnLink](const JavaArguments& arguments) {
    // The text is taken out of the arguments on the plugin's thread, so the posted lambda does not
    // depend on them.
    if (onLink) FrameLoop::Post([onLink, link = arguments.at(0).As<std::string>()] { onLink(link); });
  });
  plugin->Call("showPopup",
               {_currentActivity, popup.Title, popup.Message, popup.PlayButtonLabel, JavaObject(callback)});
  return true;
}

void AndroidNativeWrapper::OpenMemorySettings() {
  const JavaObject intent = _java.New("android.content.Intent");
  intent->Call("setAction", {"android.settings.MEMORY_CARD_SETTINGS"});
  _currentActivity->Call("startActivity", {intent});
}

std::string AndroidNativeWrapper::GetUserPreferenceString(const std::string& key, const std::string& defaultValue) {
  constexpr int64_t PrivateMode = 0;
  // Android's default preferences file is named this way: a package "a.b" gives "a.b_preferences".
  const std::string name = _currentActivity->Call("getPackageName").As<std::string>() + "_preferences";
  const auto preferences = _currentActivity->Call("getSharedPreferences", {name, PrivateMode}).As<JavaObject>();
  return preferences->Call("getString", {key, defaultValue}).As<std::string>();
}

int AndroidNativeWrapper::GetFreeRam() {
  const auto manager = _currentActivity->Call("getSystemService", {"activity"}).As<JavaObject>();
  const JavaObject info = _java.New("android.app.ActivityManager$MemoryInfo");
  manager->Call("getMemoryInfo", {info});
  // The system reports bytes in 64 bits. Anything above the int maximum is held there, so
  // MemoryService::GetFreeRam gives at most 2048 megabytes.
  return static_cast<int>(std::min<int64_t>(info->Get("availMem").As<int64_t>(), std::numeric_limits<int>::max()));
}

int AndroidNativeWrapper::GetFreeMemorySpace() { return Host::Current().FreeDiskMegabytes(); }

void AndroidNativeWrapper::Quit() { CurrentActivity()->Call("finish"); }

// Asks the player class at each call, so Quit finishes the activity that is current then, not the
// one held in _currentActivity.
JavaObject AndroidNativeWrapper::CurrentActivity() const {
  return _java.Class(IJavaBridge::PlayerClass)->Get("currentActivity").As<JavaObject>();
}

}  // namespace Kelvane::Core
