#include "core/vendors/vendor_drivers.hpp"

#include <fmt/format.h>

#include "core/common/user_info.hpp"
#include "core/vendors/app_metrica.hpp"
#include "core/vendors/firebase_services.hpp"
#include "engine/base/format.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

// Requirements only name the services that start first, so a declaration is enough.
class TovrikInitializer;

void TovrikDriver::Describe(Type<TovrikDriver>& type) {
  type.Bases<AnalyticsDriver>();
  RequireService<TovrikInitializer>(type);
}

void TovrikDriver::SendEvent(const std::string& name, const EventParameters& parameters) {
  Backend().SendEvent(name, parameters);
  // Campaigns are targeted on the game's events. An SDK that is not running fails the flush, and with it the driver;
  // later, while it is stopped, it hears nothing.
  if (!Tovrik::TovrikManager::Initialized()) {
    if (IsReady(State())) return;
    throw Tovrik::TovrikNotInitializedException("TrackCustomEvent");
  }
  Tovrik::CustomParams custom;
  for (const auto& [key, value] : parameters) custom[key] = value;
  Tovrik::TovrikManager::TrackCustomEvent(name, custom);
}

void TovrikDriver::SetUserProperties(const UserProperties& properties) {
  UserProperties state;
  for (const auto& [key, value] : properties) {
    if (key == GameModeKey || key == LevelKey || key == MaxLevelKey) state[key] = value;
  }
  if (state.empty()) return;
  Backend().SetUserProperties(state);
  // The SDK targets campaigns and offers by the game's state, once it runs.
  if (!Tovrik::TovrikManager::Initialized()) return;
  for (const auto& [key, value] : state) {
    if (key == GameModeKey) {
      Tovrik::TovrikManager::GameState::SetGameMode(
          std::visit([](const auto& typed) { return FormatText("{0}", typed); }, value));
    } else if (const int* number = std::get_if<int>(&value)) {
      if (key == LevelKey) Tovrik::TovrikManager::GameState::SetGameLevel(*number);
      if (key == MaxLevelKey) Tovrik::TovrikManager::GameState::SetGameMaxLevel(*number);
    }
  }
}

void FirebaseDriver::Describe(Type<FirebaseDriver>& type) {
  type.Bases<AnalyticsDriver>();
  RequireService<FirebaseInitializer>(type);
}

Task<> FirebaseDriver::InternalLoad() {
  // It sends from now on in any case; the library queues what it cannot send yet.
  if (const auto* firebase = Dependency<FirebaseInitializer>(); firebase && !IsReady(firebase->State())) {
    LogError(fmt::format("FirebaseAnalytics - can't start because Firebase isn't available. {}.State: {}",
                         "FirebaseInitializer", NameOf(firebase->State())));
  }
  return {};
}

void FirebaseDriver::SetUserProperties(const UserProperties& properties) {
  UserProperties texts;
  for (const auto& [key, value] : properties) {
    texts[key] = std::visit([](const auto& typed) { return FormatText("{0}", typed); }, value);
  }
  Backend().SetUserProperties(texts);
}

void AppMetricaDriver::Describe(Type<AppMetricaDriver>& type) {
  type.Bases<AnalyticsDriver>();
  RequireService<AppMetricaController, UserInfo>(type);
}

void AppMetricaDriver::SetUserProperties(const UserProperties& properties) {
  Backend().SetUserId(_user.Id);
  Backend().SetUserProperties(properties);
}

Task<> AppMetricaDriver::InternalLoad() {
  SetUserProperties({});
  return {};
}

}  // namespace Kelvane::Core
