/*
 * Fits user properties to each vendor before they reach its back end: one driver passes on only
 * three known keys, one turns values into text, and one sends the user's id along with them.
 */
#include "core/analytics/vendor_drivers.hpp"

#include "core/app/user_info.hpp"
#include "engine/base/format.hpp"

namespace Kelvane::Core {

void TovrikDriver::SetUserProperties(const UserProperties& properties) {
  UserProperties state;
  for (const auto& [key, value] : properties) {
    if (key == GameModeKey || key == LevelKey || key == MaxLevelKey) state[key] = value;
  }
  // Without any of the three keys the back end is not called at all.
  if (!state.empty()) Backend().SetUserProperties(state);
}

void FirebaseDriver::SetUserProperties(const UserProperties& properties) {
  UserProperties texts;
  for (const auto& [key, value] : properties) {
    // The visitor is generic, so whichever type the value holds is formatted by the same call.
    texts[key] = std::visit([](const auto& typed) { return FormatText("{0}", typed); }, value);
  }
  Backend().SetUserProperties(texts);
}

void AppMetricaDriver::Describe(Type<AppMetricaDriver>& type) {
  type.Bases<AnalyticsDriver>();
  RequireService<UserInfo>(type);
}

void AppMetricaDriver::SetUserProperties(const UserProperties& properties) {
  Backend().SetUserId(_user.Id);
  Backend().SetUserProperties(properties);
}

Task<> AppMetricaDriver::InternalLoad() {
  // The empty set is there for its side effect: the user's id goes out at load and needn't wait
  // for the first property.
  SetUserProperties({});
  return {};
}

}  // namespace Kelvane::Core
