#include "core/wheel/wheel_offer_processor.hpp"

#include <algorithm>

#include "core/campaigns/profile_cleaner_service.hpp"
#include "core/creatives/creative_panel.hpp"
#include "core/endless/endless_promo_processor.hpp"
#include "core/marketing/campaign_extensions.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wheel/wheel_offer_constants.hpp"
#include "engine/base/saturating.hpp"

namespace Kelvane::Core {

using namespace WheelOfferConstants;

namespace {

/// The design that the spin at `step` shows: the last one named at or before it.
std::optional<std::string> DesignAt(const std::vector<nlohmann::ordered_json>& spins, int step) {
  std::optional<std::string> design;
  for (int index = 0; index <= step && index < static_cast<int>(spins.size()); ++index)
    if (std::optional<std::string> named = WheelDesignOf(spins[index])) design = std::move(named);
  return design;
}

}  // namespace

WheelOfferProcessor::WheelOfferProcessor(CommonProfile& commonProfile, ProfileCleanerService& profileCleaner)
    : _commonProfile(commonProfile), _profileCleaner(profileCleaner) {}

bool WheelOfferProcessor::Initialize(const std::string& campaignName, const Tovrik::ICampaignWithProducts& campaign) {
  const OpenedBundleRecord opened = OpenBundleRecord(_commonProfile, _profileCleaner, campaignName, campaign);
  // A wheel shown again goes on where it stopped. One whose last spin was kept but whose offer a quit kept from
  // completing is completed now, and shows no more.
  const nlohmann::ordered_json* list = opened.Kept ? WheelSpinList(campaign) : nullptr;
  if (!opened.WasCompleted && (!list || opened.Record.CurrentStep < static_cast<int>(list->size()))) return true;
  CompleteBundle(_commonProfile, _profileCleaner, opened.ResultId, campaign.Name, _completion);
  return false;
}

Task<> WheelOfferProcessor::ProcessPurchase(CreativePanel& creativePanel, const ProductDef&,
                                            const Tovrik::ICampaign& campaign, CampaignResult campaignResult) {
  creativePanel.SetCloseAfterPurchase(ProcessPurchase(campaign, campaignResult));
  return {};
}

void WheelOfferProcessor::ProcessDeliveredOrder(const ProductDef&,
                                                const std::shared_ptr<const Tovrik::ICampaignWithProducts>& campaign) {
  ProcessPurchase(*campaign, CampaignResult::Applied);
}

bool WheelOfferProcessor::ProcessPurchase(const Tovrik::ICampaign& campaign, CampaignResult campaignResult) {
  if (campaignResult != CampaignResult::Applied) return false;
  const std::optional<std::string> resultId = CampaignExtensions::TryGetResultIdAttribute(campaign);
  const nlohmann::ordered_json* list = WheelSpinList(campaign);
  if (!resultId || !list || !_commonProfile.BundleInfo) return false;
  const auto found = _commonProfile.BundleInfo->find(*resultId);
  if (found == _commonProfile.BundleInfo->end()) return false;
  BundleDataModel& record = found->second;

  const std::vector<nlohmann::ordered_json> spins = WheelSpinEntries(*list);
  const int step = record.CurrentStep;
  if (step >= 0 && step < static_cast<int>(spins.size())) {
    const std::optional<int> sector = WheelIndexOf(spins[step], BonusRewardIndex);
    // A sector that the progress cannot hold is paid, but not kept as taken.
    if (sector && *sector >= 0 && *sector < MaxSectors) record.Progress.Set(record.Progress.Value() | (1 << *sector));
  }
  record.CurrentStep = SaturatingAdd(record.CurrentStep, 1);
  // The next spin on another design starts with no sector taken, in the same save as this one, so that a restart
  // between the two never shows this design's marks on the next.
  if (step >= 0 && record.CurrentStep < static_cast<int>(spins.size()) && WheelDesignOf(spins[record.CurrentStep]) &&
      DesignAt(spins, record.CurrentStep) != DesignAt(spins, step))
    record.Progress.Set(0);
  const bool complete = record.CurrentStep >= static_cast<int>(list->size());
  if (complete)
    CompleteBundle(_commonProfile, _profileCleaner, *resultId, campaign.Name, _completion);
  else
    _commonProfile.Save();
  return complete;
}

}  // namespace Kelvane::Core
