/*
 * Answers the game's Java lookups with proxies whose handlers run C++ code against the host. Class
 * and New compare the requested name with the ones known here and throw JavaError for the rest, so
 * a call that has no counterpart stops at once. Handlers outlive the call that built them, which
 * is why they capture the bridge or copies of their arguments. What would come back later from
 * Android, such as a popup's answer or the return from another activity, is posted to FrameLoop,
 * so the calling code finishes first.
 */
#include "engine/host/desktop_java_bridge.hpp"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/async/frame_loop.hpp"
#include "engine/host/host.hpp"
#include "engine/host/tovrik_plugin/tovrik_plugin.hpp"

namespace Kelvane {
namespace {

constexpr const char* ConsentPluginClass = "com.brivalo.plugin.gdpr.GdprPlugin";
// The dollar sign separates a nested class from its outer one, as in Java's binary names; a dot
// there would not match what callers ask for.
constexpr const char* BuildVersionClass = "android.os.Build$VERSION";
constexpr const char* IntentClass = "android.content.Intent";
constexpr const char* MemoryInfoClass = "android.app.ActivityManager$MemoryInfo";
constexpr const char* AdSettingsClass = "com.facebook.ads.AdSettings";

JavaObject Intent() {
  auto intent = std::make_shared<JavaProxy>(IntentClass);
  intent->Set("action", std::string());
  // The handler refers to its own proxy by plain reference, because a shared pointer held inside
  // the proxy would keep it alive forever. The action starts as an empty string so that
  // startActivity can read it even when setAction was never called.
  intent->On("setAction", [&self = *intent](const JavaArguments& arguments) { self.Set("action", arguments.at(0)); });
  return intent;
}

JavaObject ActivityManager() {
  auto manager = std::make_shared<JavaProxy>("android.app.ActivityManager");
  manager->On("getMemoryInfo", [](const JavaArguments& arguments) {
    // As in Android, the result goes into the object that the caller passes, which New made empty.
    // The cast to a reference throws when that object is not a JavaProxy.
    auto& info = dynamic_cast<JavaProxy&>(*arguments.at(0).As<JavaObject>());
    // Pages times page size gives bytes: 500000 pages of 4096 bytes are 2048000000. Widening comes
    // first, so the product is computed in 64 bits.
    info.Set("availMem", int64_t(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE));
  });
  return manager;
}

// Being noreturn, it can end New without a return value.
[[noreturn]] void FailToFind(std::string_view name) {
  throw JavaError("No Java class or service " + std::string(name));
}

}  // namespace

JavaObject DesktopJavaBridge::Class(std::string_view name) {
  if (name == ConsentPluginClass) return ConsentPlugin();
  if (name == AdSettingsClass) return AdSettings();
  if (name == BuildVersionClass) {
    auto version = std::make_shared<JavaProxy>(BuildVersionClass);
    version->Set("SDK_INT", int64_t{_host.Device().AndroidApiLevel});
    return version;
  }
  if (name == TovrikPlugin::StandIn::ClassName) {
    // Called for its side effect: it creates the singleton, so the shared pointer on the next line
    // is not null.
    MarketingPlugin();
    return TovrikPlugin::StandIn::ClassOf(_marketingPlugin);
  }
  // A null result means that the name is no enumeration of the plugin, and the search goes on to
  // the player class.
  if (JavaObject enumeration = TovrikPlugin::StandIn::EnumerationClass(name)) return enumeration;
  if (name != PlayerClass) FailToFind(name);
  auto player = std::make_shared<JavaProxy>(std::string(name));
  player->Set("currentActivity", Activity());
  return player;
}

JavaObject DesktopJavaBridge::New(std::string_view className) {
  if (className == IntentClass) return Intent();
  if (className == MemoryInfoClass) return std::make_shared<JavaProxy>(MemoryInfoClass);
  FailToFind(className);
}

TovrikPlugin::StandIn& DesktopJavaBridge::MarketingPlugin() {
  if (!_marketingPlugin) _marketingPlugin = std::make_shared<TovrikPlugin::StandIn>(_host);
  return *_marketingPlugin;
}

// Built afresh for each lookup of the player class. The proxy holds no state of its own; what must
// last lives in the host.
JavaObject DesktopJavaBridge::Activity() {
  auto activity = std::make_shared<JavaProxy>("android.app.Activity");
  activity->Define("getPackageName", [this](const JavaArguments&) { return _host.Device().PackageName; });
  activity->Define("getSharedPreferences", [this](const JavaArguments& arguments) {
    return SharedPreferences(arguments.at(0).As<std::string>());
  });
  activity->Define("getSystemService", [](const JavaArguments& arguments) {
    const auto service = arguments.at(0).As<std::string>();
    if (service != "activity") FailToFind(service);
    return ActivityManager();
  });
  activity->On("startActivity", [this](const JavaArguments& arguments) {
    Note("startActivity", arguments.at(0).As<JavaObject>()->Get("action").As<std::string>());
    // On a phone the other activity covers the app until the player comes back, which callers wait for.
    FrameLoop::Post([&host = _host] {
      host.SetFocused(false);
      host.SetFocused(true);
    });
  });
  activity->Define("getApplication", [](const JavaArguments&) {
    return JavaValue(std::make_shared<JavaProxy>("android.app.Application"));
  });
  activity->On("finish", [this](const JavaArguments&) {
    Note("finish");
    _host.RequestQuit();
  });
  return activity;
}

JavaObject DesktopJavaBridge::SharedPreferences(const std::string& name) {
  auto preferences = std::make_shared<JavaProxy>("android.content.SharedPreferences");
  // The name is copied into the handler because the parameter is only a reference. Keys are
  // prefixed with it, so "volume" in the preferences "audio" is looked up as "audio/volume", apart
  // from the same key under another name.
  preferences->Define("getString", [this, name](const JavaArguments& arguments) {
    return _host.Preferences().GetString(name + "/" + arguments.at(0).As<std::string>(),
                                         arguments.at(1).As<std::string>());
  });
  return preferences;
}

JavaObject DesktopJavaBridge::ConsentPlugin() {
  auto plugin = std::make_shared<JavaProxy>(ConsentPluginClass);
  // Argument 2 is the text that goes to the journal and argument 4 the listener. The popup is
  // accepted without asking anyone, but only from the frame loop, after showPopup has returned.
  plugin->On("showPopup", [this](const JavaArguments& arguments) {
    Note("showPopup", arguments.at(2).As<std::string>());
    FrameLoop::Post([callback = arguments.at(4).As<JavaObject>()] { callback->Call("OnAcceptClicked"); });
  });
  plugin->On("hidePopup", [this](const JavaArguments&) { Note("hidePopup"); });
  return plugin;
}

JavaObject DesktopJavaBridge::AdSettings() {
  auto settings = std::make_shared<JavaProxy>(AdSettingsClass);
  settings->On("setDataProcessingOptions", [this](const JavaArguments& arguments) {
    nlohmann::ordered_json entry = {{"method", "setDataProcessingOptions"},
                                    {"options", JavaStringItems(arguments.at(0).As<JavaObject>())}};
    // Country and state count only as a pair: with one or two arguments the entry holds the
    // options alone.
    if (arguments.size() >= 3) {
      entry["country"] = arguments[1].As<int64_t>();
      entry["state"] = arguments[2].As<int64_t>();
    }
    _host.JournalOf("java").Write(entry);
  });
  return settings;
}

void DesktopJavaBridge::Note(std::string_view method, std::string_view detail) {
  _host.JournalOf("java").Write({{"method", method}, {"detail", detail}});
}

}  // namespace Kelvane
