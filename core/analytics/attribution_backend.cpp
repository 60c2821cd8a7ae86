/*
 * Plays the attribution vendor on desktop by writing calls to a journal. Start keeps the settings
 * and callbacks, and the callbacks are later called from steps posted to the frame loop, not from
 * inside the call that caused them. Those steps hold a plain pointer to this object, so it has to
 * outlive them.
 */
#include "core/analytics/attribution_backend.hpp"

#include <nlohmann/json.hpp>

#include "engine/async/frame_loop.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

namespace {

Journal& Out() { return Host::Current().JournalOf("attribution"); }

}  // namespace

void DesktopAttributionBackend::Start(AttributionStart start) {
  // The argument is moved from here, so all that follows reads the kept copy, as the posted step
  // must do anyway.
  _start = std::move(start);
  _started = true;
  Out().Write({{"call", "start"},
               {"app_token_set", !_start.AppToken.empty()},
               {"production", _start.Production},
               {"read_advertising_id", _start.ReadAdvertisingId},
               {"external_device_id", _start.ExternalDeviceId}});
  // Attribution() stays empty until this step has run, so a caller that asks right after Start
  // gets nothing yet.
  FrameLoop::Post([this] {
    _attribution = AttributionInfo{.Id = Host::Current().DeviceId(), .NetworkName = "Organic"};
    if (_start.OnAttributionChanged) _start.OnAttributionChanged(*_attribution);
  });
}

void DesktopAttributionBackend::AddSessionParameter(const std::string& key, const std::string& value) {
  Out().Write({{"call", "session_parameter"}, {"key", key}, {"value", value}});
}

void DesktopAttributionBackend::SetOfflineMode(bool offline) {
  Out().Write({{"call", "offline"}, {"offline", offline}});
}

// Event entries have no "call" key, unlike the other entries; their "token" key marks them.
void DesktopAttributionBackend::TrackEvent(const std::string& token) { Out().Write({{"token", token}}); }

void DesktopAttributionBackend::TrackEvent(const std::string& token,
                                           const OrderedMap<std::string, std::string>& callbackParameters) {
  // Begun as an object so that an empty map is written as {} and not as null.
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const auto& [key, value] : callbackParameters) parameters[key] = value;
  Out().Write({{"token", token}, {"params", parameters}});
}

void DesktopAttributionBackend::TrackAdRevenue(const AttributionAdRevenue& revenue) {
  Out().Write({{"call", "ad_revenue"},
               {"source", revenue.Source},
               {"revenue", revenue.Revenue},
               {"currency", revenue.Currency},
               {"network", revenue.Network},
               {"unit", revenue.Unit},
               {"placement", revenue.Placement}});
}

void DesktopAttributionBackend::SetPushToken(const std::string& token) {
  Out().Write({{"call", "push_token"}, {"token_set", !token.empty()}});
}

void DesktopAttributionBackend::DeliverDeferredDeepLink(std::string link) {
  FrameLoop::Post([this, link = std::move(link)] {
    // Checked when the step runs, not when the link is handed in: a Start made in between still
    // gets the link. Without a start or a callback the link is dropped.
    if (_started && _start.OnDeferredDeepLink) _start.OnDeferredDeepLink(link);
  });
}

}  // namespace Kelvane::Core
