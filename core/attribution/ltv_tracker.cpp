/*
 * Adds purchases and ad revenue to the lifetime value in the profile and sends an event for each
 * threshold it passes. Both sources only write the profile's value; the events follow from the
 * subscription to its changes. When tracking is off, nothing is subscribed and purchases are
 * ignored.
 */
#include "core/attribution/ltv_tracker.hpp"

#include <cmath>

#include "core/analytics/analytics_profile.hpp"
#include "core/attribution/ad_revenue.hpp"
#include "core/attribution/currency_rates.hpp"
#include "core/config/config_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "core/vendors/firebase_services.hpp"
#include "core/vendors/vendor_drivers.hpp"

namespace Kelvane::Core {

void FirebaseLTVTracker::Describe(Type<FirebaseLTVTracker>& type) {
  type.Bases<Service, IPurchaseHandler>();
  RequireService<ConfigService, FirebaseDriver, ProfileService, FirebaseInitializer>(type);
}

bool FirebaseLTVTracker::Enabled() const {
  return _config.FirebaseDriverData.EnableLTVTracking && _analytics.IsLTVTrackingSupported;
}

Task<> FirebaseLTVTracker::InitializeAsync() {
  if (!Enabled()) return {};
  const double value = _profile.LTV.Value();
  // Finds the first threshold above the saved value, which relies on ascending order; -1 means
  // none is left.
  const auto above = std::ranges::find_if(Thresholds, [value](double threshold) { return threshold > value; });
  _next = above == Thresholds.end() ? -1 : static_cast<int>(above - Thresholds.begin());
  AddDisposer(_profile.LTV.Changes().Subscribe([this](double changed) { OnLTVChanged(changed); }));
  if (_adRevenue) {
    AddDisposer(_adRevenue->AdRevenue().Subscribe(
        [this](double revenue) { _profile.LTV.Set(_profile.LTV.Value() + revenue); }));
  }
  return {};
}

void FirebaseLTVTracker::OnLTVChanged(double value) {
  // A value exactly on the threshold after the first one waits for the next change.
  bool first = true;
  while (_next >= 0 && _next < static_cast<int>(Thresholds.size())) {
    const double threshold = Thresholds[_next];
    // With thresholds 1 and 2 next, a jump to 2 sends only the first; a jump to 3 sends both.
    if (first ? value < threshold : value <= threshold) return;
    first = false;
    // Rounded, since 0.29 * 100 falls just short of 29.
    _driver.SendEventInternal("User_LTV_" + std::to_string(std::lround(threshold * 100)), {});
    if (++_next == static_cast<int>(Thresholds.size())) _next = -1;
  }
}

void FirebaseLTVTracker::ApplyPurchase(const PurchaseInfo& info) {
  if (!Enabled() || info.Currency.empty()) return;
  // An unusable rate converts to 0 and adds nothing.
  _profile.LTV.Set(_profile.LTV.Value() + _rates.Exchange(info.Currency, info.RealPrice));
}

}  // namespace Kelvane::Core
