/*
 * Asks for the privacy consent at start-up and then clears the background behind it. Gdpr puts the
 * background up, waits for the panel's answer and stores it in the profile; UserConsent, which
 * requires Gdpr, takes the background down.
 */
#include "core/consent/gdpr.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/config/common_config.hpp"
#include "core/device/native_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "core/system_view/system_view.hpp"
#include "engine/async/waits.hpp"

namespace Kelvane::Core {

// Requirements only name the services that start first, so their declarations are enough.
class MemoryService;
class NotificationService;

void Gdpr::Describe(Type<Gdpr>& type) {
  type.Bases<Service>();
  RequireService<ProfileService, StaticLogoHider, NativeService>(type);
}

Task<> Gdpr::InitializeAsync() {
  // Only a stored Applied ends the asking: after Declined the panel comes back at the next start.
  if (_tool || _profile.Gdpr.Value() == GdprState::Applied) co_return;
  co_await Delay(_config.GdprDelay);
  _analytics.LogEvent(PrivacyPolicyShownEvent());
  co_await _systemView.ShowBackground();
  const Ref<GdprPanelBase> panel = co_await _panel.LoadPanel();
  const GdprState answer = co_await panel->ShowAndWaitForResult();
  _profile.Gdpr.Set(answer);
  _analytics.LogEvent(PrivacyPolicyEvent());
  co_await NextFrame();
}

void UserConsent::Describe(Type<UserConsent>& type) {
  type.Bases<Service>();
  RequireService<NotificationService, MemoryService, Gdpr, StaticLogoHider, ProfileService>(type);
}

// Gdpr never hides the background itself, so this call must follow it.
Task<> UserConsent::InitializeAsync() { return _systemView.HideBackground(); }

}  // namespace Kelvane::Core
