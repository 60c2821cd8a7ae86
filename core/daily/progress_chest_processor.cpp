/*
 * Keeps the progress chest's grade and points in the profile and supplies the payouts of its
 * campaign. AddProgress raises the points, and ClaimIfPossible requests the campaign once they
 * reach the capacity. The campaign steps then add the items in ModifyProducts and, on an applied
 * result, advance the grade in ProcessPurchase. Every step finds its grade through
 * GetCurrentModel, which reads a cached remote list.
 */
#include "core/daily/progress_chest_processor.hpp"

#include <algorithm>

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Core {

void ProgressChestModel::Describe(Type<ProgressChestModel>& type) {
  type.Field("progress_chest_grade", &ProgressChestModel::Grade);
  // A capacity outside the range keeps 0, and Models then drops that grade.
  type.Field("progress_chest_capacity", &ProgressChestModel::Capacity).Range(0, 1'000'000);
  type.Field("items", &ProgressChestModel::Items);
}

ProgressChestProcessor::ProgressChestProcessor(AnalyticsService& analytics, ICampaignRunner& campaigns,
                                               RemoteConfigService& remote, CommonProfile& profile)
    : _analytics(analytics), _campaigns(campaigns), _remote(remote), _profile(profile) {}

// The flag is set even when the read gives nothing, so a failed read is not repeated until
// ModifyProducts clears it. An empty list counts as no list, which lets callers use back() freely.
const std::vector<ProgressChestModel>* ProgressChestProcessor::Models() {
  if (!_loaded) {
    // A chest that opens at no points would pay at every look.
    _models = ReadRemoteList<ProgressChestModel>(_remote, ConfigFeatureId,
                                                 [](const ProgressChestModel& model) { return model.Capacity >= 1; });
    _loaded = true;
  }
  return _models && !_models->empty() ? &*_models : nullptr;
}

std::optional<ProgressChestModel> ProgressChestProcessor::GetCurrentModel() {
  const std::vector<ProgressChestModel>* models = Models();
  if (!models) return std::nullopt;
  const int grade = _profile.ProgressChestGrade.Value();
  const auto found = std::ranges::find(*models, grade, &ProgressChestModel::Grade);
  return found == models->end() ? models->back() : *found;
}

void ProgressChestProcessor::AddProgress() {
  const std::optional<ProgressChestModel> model = GetCurrentModel();
  if (!model) return;
  // Models admits only capacities of at least 1, so the clamp's bounds are in order. At 10 of 10
  // another point leaves 10.
  _profile.ProgressChestPoints.Set(std::clamp(_profile.ProgressChestPoints.Value() + 1, 0, model->Capacity));
}

bool ProgressChestProcessor::IsAvailable() {
  const std::optional<ProgressChestModel> model = GetCurrentModel();
  if (!model) return false;
  // The saved points may exceed the capacity after the grades are read again: 12 points against a
  // capacity of 10 become 10, and the chest is full.
  _profile.ProgressChestPoints.Set(std::clamp(_profile.ProgressChestPoints.Value(), 0, model->Capacity));
  return _profile.ProgressChestPoints.Value() >= model->Capacity;
}

bool ProgressChestProcessor::IsValidProducts(const std::vector<ProductDef>& products) {
  return IsBonusWithVideoSetup(products, "ProgressChestProcessor");
}

void ProgressChestProcessor::ModifyProducts(std::vector<ProductDef>& products) {
  // Clearing the flag makes the next GetCurrentModel read the remote value again.
  _loaded = false;
  if (const std::optional<ProgressChestModel> model = GetCurrentModel())
    AppendItemPayouts(products, model->Items, /*replace=*/false);
}

void ProgressChestProcessor::PreprocessShow() { _analytics.LogEvent(ProgressChestEvent()); }

Task<> ProgressChestProcessor::ProcessPurchase(CreativePanel&, const ProductDef&, const Tovrik::ICampaign&,
                                               CampaignResult campaignResult) {
  ProcessPurchase(campaignResult);
  return {};
}

void ProgressChestProcessor::ProcessPurchase(CampaignResult campaignResult) {
  // The model check also ensures that _models holds a list before the next line dereferences it.
  if (campaignResult != CampaignResult::Applied || !GetCurrentModel()) return;
  const int count = static_cast<int>(_models->size());
  // The grade may reach the count itself. With grades numbered 0 to 3 it stops at 4, which matches
  // none, so GetCurrentModel keeps giving the last one.
  _profile.ProgressChestGrade.Set(std::clamp(_profile.ProgressChestGrade.Value() + 1, 0, count));
  _profile.ProgressChestPoints.Set(0);
  _profile.ProgressChestLastPoints.Set(0);
  // The chest's payout waits in the wallet of this same section: both are written together, so that it pays once.
  _profile.Save(/*immediately=*/true);
}

Task<> ProgressChestProcessor::ClaimIfPossible() {
  if (!IsAvailable()) co_return;
  {
    // The inner block limits how long input is off: it comes back before the campaign is
    // requested, whose panels need it.
    const Disposable input = Utilities::InputUtility::DisableEventSystem();
    // A fill that stopped past the points has caught up as well.
    co_await WaitUntil(
        [this] { return _profile.ProgressChestLastPoints.Value() >= _profile.ProgressChestPoints.Value(); });
  }
  co_await _campaigns.RequestCampaign(Spot);
}

}  // namespace Kelvane::Core
