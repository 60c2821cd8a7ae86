/*
 * Picks the gift's grade from the remote list and keeps the date of the next gift in the profile.
 * At start a profile without a date is given its first wait; after that, each applied campaign
 * raises the grade, sets the next wait and saves. Dates are set and compared by the network time
 * service's clock, not the device's. The list is cached after its first read and read anew when
 * products are modified.
 */
#include "core/daily/daily_gift_processor.hpp"

#include <algorithm>

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/network/network_time_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/base/saturating.hpp"

namespace Kelvane::Core {

/// The longest wait a grade may ask for: a year.
constexpr double LongestWait = 366.0 * 24 * 3600;

void DailyGiftModel::Describe(Type<DailyGiftModel>& type) {
  type.Field("daily_gift_grade", &DailyGiftModel::Grade);
  // Time is in seconds, as WaitFor reads it, and the upper bound comes to 31622400.
  type.Field("daily_gift_time", &DailyGiftModel::Time).Range(1, LongestWait);
  type.Field("items", &DailyGiftModel::Items);
}

DailyGiftProcessor::DailyGiftProcessor(AnalyticsService& analytics, NetworkTimeService& networkTime,
                                       CommonProfile& profile, RemoteConfigService& remote)
    : _analytics(analytics), _networkTime(networkTime), _profile(profile), _remote(remote) {}

const std::vector<DailyGiftModel>* DailyGiftProcessor::Models() {
  if (!_loaded) {
    // A grade that waits no time would pay at every look.
    _models = ReadRemoteList<DailyGiftModel>(_remote, ConfigFeatureId,
                                             [](const DailyGiftModel& model) { return model.Time >= 1; });
    // Set even when the read gave nothing, so that a missing list is not read again at every
    // frame's look.
    _loaded = true;
  }
  // The pointer leads into the cache and holds only until the next read replaces it.
  // GetCurrentModel therefore hands out a copy.
  return _models && !_models->empty() ? &*_models : nullptr;
}

std::optional<DailyGiftModel> DailyGiftProcessor::GetCurrentModel() {
  const std::vector<DailyGiftModel>* models = Models();
  if (!models) return std::nullopt;
  const auto found = std::ranges::find(*models, _profile.DailyGiftGrade.Value(), &DailyGiftModel::Grade);
  // A grade that is not in the list gets the list's last entry. With grades 1, 2 and 3, a saved
  // grade of 4 or more goes on repeating the entry for 3.
  return found == models->end() ? models->back() : *found;
}

DateTime DailyGiftProcessor::NextDate() const { return _profile.DailyGiftAvailableDate.Value().value_or(DateTime()); }

bool DailyGiftProcessor::NextDatePassed() const { return NextDate() <= _networkTime.UtcNow(); }

TimeSpan DailyGiftProcessor::NextDateLeft() const { return NextDate() - _networkTime.UtcNow(); }

// Stricter than NextDatePassed: the date must have passed and the clock it was compared with must
// be protected.
bool DailyGiftProcessor::IsAvailable() { return NextDatePassed() && _networkTime.IsNetworkTimeProtected().Value(); }

bool DailyGiftProcessor::IsValidProducts(const std::vector<ProductDef>& products) {
  return IsBonusWithVideoSetup(products, "DailyGiftProcessor");
}

void DailyGiftProcessor::ModifyProducts(std::vector<ProductDef>& products) {
  // Forces a fresh read, so the payouts added here follow the remote list as it is now. Without a
  // model the products stay as they were given.
  _loaded = false;
  if (const std::optional<DailyGiftModel> model = GetCurrentModel())
    AppendItemPayouts(products, model->Items, /*replace=*/false);
}

void DailyGiftProcessor::PreprocessShow() { _analytics.LogEvent(DailyGiftEvent()); }

Task<> DailyGiftProcessor::ProcessPurchase(CreativePanel&, const ProductDef&, const Tovrik::ICampaign&,
                                           CampaignResult campaignResult) {
  ProcessPurchase(campaignResult);
  return {};
}

void DailyGiftProcessor::ProcessPurchase(CampaignResult campaignResult) {
  // Any other result leaves the grade and the date alone, so the gift stays due and can be asked
  // for again.
  if (campaignResult != CampaignResult::Applied) return;
  // The grade rises before the model is looked up, so the wait is that of the next gift: claiming
  // grade 1 starts the time set for grade 2. At the largest int the sum stays there instead of
  // overflowing.
  _profile.DailyGiftGrade.Set(SaturatingAdd(_profile.DailyGiftGrade.Value(), 1));
  if (const std::optional<DailyGiftModel> model = GetCurrentModel()) WaitFor(*model);
  // The gift's payout waits in the wallet of this same section: both are written together, so that it pays once.
  _profile.Save(/*immediately=*/true);
}

void DailyGiftProcessor::WaitFor(const DailyGiftModel& model) {
  // Counted from now, not from the date that was due, so a late claim still gets the full wait.
  _profile.DailyGiftAvailableDate.Set(_networkTime.UtcNow() + FromSeconds(model.Time));
}

void DailyGiftProcessor::Initialize() { StartAsync().Forget(); }

Task<> DailyGiftProcessor::StartAsync() {
  // The models come from the remote config, and a read before it has loaded could cache a list
  // without them.
  co_await _remote.LoadAwaiter();
  // A saved date is kept, so a restart does not begin the wait again. Only a profile without one
  // waits here, which means that its first gift is not due at once.
  if (_profile.DailyGiftAvailableDate.Value()) co_return;
  if (const std::optional<DailyGiftModel> model = GetCurrentModel()) WaitFor(*model);
}

}  // namespace Kelvane::Core
