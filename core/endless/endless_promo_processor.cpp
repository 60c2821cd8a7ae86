#include "core/endless/endless_promo_processor.hpp"

#include <algorithm>

#include "core/campaigns/profile_cleaner_service.hpp"
#include "core/creatives/creative_panel.hpp"
#include "core/endless/endless_promo_constants.hpp"
#include "core/endless/endless_promo_stages.hpp"
#include "core/marketing/campaign_extensions.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/base/saturating.hpp"
#include "engine/describe/enum_info.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using namespace EndlessPromoConstants;

EndlessPromoProcessorBase::EndlessPromoProcessorBase(CommonProfile& commonProfile,
                                                     ProfileCleanerService& profileCleaner, PurchaseHandler& purchases)
    : _commonProfile(commonProfile), _profileCleaner(profileCleaner), _purchases(purchases) {}

OpenedBundleRecord OpenBundleRecord(CommonProfile& commonProfile, ProfileCleanerService& profileCleaner,
                                    const std::string& campaignName, const Tovrik::ICampaignWithProducts& campaign) {
  const std::optional<std::string> resultId = CampaignExtensions::TryGetResultIdAttribute(campaign);
  if (!resultId) throw Error("Wrong attributes for '" + campaign.Name + "' in preprocess endless promo");
  const auto& offers = Tovrik::TovrikManager::Lto::GetActiveLtoOffers();
  const auto offer =
      std::ranges::find_if(offers, [&](const auto& lto) { return lto && lto->CampaignName == campaignName; });
  if (offer == offers.end()) throw Error("Can't find LTO for " + campaignName + " campaign");

  if (!commonProfile.BundleInfo) commonProfile.BundleInfo.emplace();
  const std::string key = (*offer)->GetOfferKey();
  if (const auto found = commonProfile.BundleInfo->find(*resultId); found != commonProfile.BundleInfo->end()) {
    if (found->second.IsOf(key)) return {.ResultId = *resultId, .Record = found->second, .Kept = true};
    profileCleaner.Forget(*resultId);
  }
  const bool completed = !key.empty() && commonProfile.DoneOnce.contains(CompletedOfferMark(key));
  if (completed)
    Log::Warning("The offer " + campaignName +
                 " was completed, but the marketing plugin did not keep it: it is "
                 "completed again");
  BundleDataModel record;
  record.Spot = (*offer)->Spot;
  record.ScreenId = CampaignExtensions::GetScreenId(campaign);
  record.OfferKey = key;
  for (const ProductDef& product : ConvertProducts(campaign))
    if (product.Source == ProductSource::RewardedVideo) record.RewardCounterIds.insert(product.Id);
  BundleDataModel& created = (*commonProfile.BundleInfo)[*resultId] = std::move(record);
  commonProfile.Save();
  return {.ResultId = *resultId, .Record = created, .WasCompleted = completed};
}

void CompleteBundle(CommonProfile& commonProfile, ProfileCleanerService& profileCleaner, const std::string& resultId,
                    const std::string& campaignName, Disposable& pending) {
  pending.Dispose();
  const auto complete = [&commonProfile, &profileCleaner, resultId, campaignName] {
    // Marked in the write that begins the record's clear, before the plugin may lose the completion.
    if (commonProfile.BundleInfo) {
      if (const auto found = commonProfile.BundleInfo->find(resultId);
          found != commonProfile.BundleInfo->end() && !found->second.OfferKey.empty())
        commonProfile.DoneOnce.insert(CompletedOfferMark(found->second.OfferKey));
    }
    Tovrik::TovrikManager::Lto::CompleteActiveLto(campaignName);
    profileCleaner.ClearCacheForAsync(resultId).Forget();
  };
  if (commonProfile.SaveNow()) return complete();
  Log::Warning("The offer " + campaignName + " is completed once its last step is on disk");
  pending = commonProfile.OnSectionDidSave().Take(1).Subscribe(complete);
}

bool EndlessPromoProcessorBase::Initialize(const std::string& campaignName,
                                           const Tovrik::ICampaignWithProducts& campaign) {
  const OpenedBundleRecord opened = OpenBundleRecord(_commonProfile, _profileCleaner, campaignName, campaign);
  // An offer whose last product was kept but that a quit, or the marketing plugin, kept from completing is completed
  // now, and shows no more.
  const std::vector<ProductDef> products = opened.Kept ? SoldProducts(campaign) : std::vector<ProductDef>();
  if (!opened.WasCompleted && (products.empty() || !IsAllPurchased(products, opened.ResultId))) return true;
  CompleteBundle(_commonProfile, _profileCleaner, opened.ResultId, campaign.Name, _completion);
  return false;
}

std::vector<ProductDef> EndlessPromoProcessorBase::SoldProducts(const Tovrik::ICampaignWithProducts& campaign) {
  std::vector<ProductDef> products = ConvertProducts(campaign);
  // As its panel shows them: the first product pays the stages of the bar and is not for sale.
  if (!products.empty() && products.front().Source == ProductSource::Bonus &&
      CampaignExtensions::TryGetAttribute(campaign, StagesKey))
    products.erase(products.begin());
  return products;
}

Task<> EndlessPromoProcessorBase::ProcessPurchase(CreativePanel& creativePanel, const ProductDef& productDef,
                                                  const Tovrik::ICampaign&, CampaignResult campaignResult) {
  const auto* presenter = dynamic_cast<const IEndlessPromoProducts*>(&creativePanel);
  // The panel holds the campaign that it shows, which the stages that the step fills are paid from.
  const std::shared_ptr<const Tovrik::ICampaign>& shown = creativePanel.Campaign();
  if (!presenter || !shown) {
    Log::Error("An endless offer is shown on a panel that does not show its products");
    creativePanel.SetCloseAfterPurchase(false);
    return {};
  }
  creativePanel.SetCloseAfterPurchase(ProcessPurchase(presenter->AllProducts(), productDef, shown, campaignResult));
  return {};
}

void EndlessPromoProcessorBase::ProcessDeliveredOrder(
    const ProductDef& productDef, const std::shared_ptr<const Tovrik::ICampaignWithProducts>& campaign) {
  ProcessPurchase(SoldProducts(*campaign), productDef, campaign, CampaignResult::Applied);
}

bool EndlessPromoProcessorBase::ProcessPurchase(const std::vector<ProductDef>& allProducts,
                                                const ProductDef& productDef,
                                                const std::shared_ptr<const Tovrik::ICampaign>& campaign,
                                                CampaignResult campaignResult) {
  if (campaignResult != CampaignResult::Applied) return false;
  if (std::ranges::none_of(allProducts, [&](const ProductDef& product) { return product.Id == productDef.Id; }))
    return false;
  const std::optional<std::string> resultId = CampaignExtensions::TryGetResultIdAttribute(*campaign);
  if (!resultId || !_commonProfile.BundleInfo) return false;
  const auto found = _commonProfile.BundleInfo->find(*resultId);
  if (found == _commonProfile.BundleInfo->end()) return false;
  BundleDataModel& record = found->second;

  ReactiveProperty<int>& counter = record.ConsumablesCounter[productDef.Id];
  counter.Set(SaturatingAdd(counter.Value(), 1));
  // A product that says nothing of its takes needs one.
  const int needed = IntAttribute(productDef.Context, AvailableToGetAttribute).value_or(1);
  if (needed > counter.Value()) {
    _commonProfile.Save();
    return false;
  }

  ProcessPurchase(*resultId, productDef, allProducts);
  if (const std::optional<int> points = IntAttribute(productDef.Context, ProgressBarPoints)) {
    const int before = record.Progress.Value();
    record.Progress.Set(SaturatingAdd(before, *points));
    TrackIncomeTransaction(productDef, *points, record.Progress.Value(), *campaign);
    PayFilledStages(before, record, campaign);
  }

  const bool allDone = IsAllPurchased(allProducts, *resultId);
  if (allDone) CompleteBundle(_commonProfile, _profileCleaner, *resultId, campaign->Name, _completion);
  return allDone;
}

void EndlessPromoProcessorBase::PayFilledStages(int before, BundleDataModel& record,
                                                const std::shared_ptr<const Tovrik::ICampaign>& campaign) {
  const auto* withProducts = dynamic_cast<const Tovrik::ICampaignWithProducts*>(campaign.get());
  const int after = record.Progress.Value();
  if (after <= before || !withProducts || !CampaignExtensions::TryGetAttribute(*campaign, StagesKey)) return;
  try {
    EndlessPromoStageListData stages;
    stages.InitializeStages(*campaign);
    ProductDef bonus = stages.InitializeProducts(*withProducts);
    // Counted, not measured from the progress: sizes served anew would pay a paid stage again.
    const int paid = record.PaidStages >= 0 ? record.PaidStages : stages.FilledStages(before);
    const int filled = stages.FilledStages(after);
    record.PaidStages = std::max(paid, filled);
    for (int stage = paid; stage < filled; ++stage) {
      bonus.Payout = stages.Stages[stage].Payouts;
      _purchases.ApplyPurchase(PurchaseInfo(bonus, record.Spot, TransactionSource, campaign));
    }
  } catch (const Error& error) {
    Log::Warning(fmt::format("The stages of {} pay nothing: {}", campaign->Name, error.what()));
  }
}

void EndlessPromoProcessorBase::TrackIncomeTransaction(const ProductDef& productDef, int progress, int finalBalance,
                                                       const Tovrik::ICampaign& campaign) const {
  const Tovrik::AttributeValue* currency = CampaignExtensions::TryGetAttribute(campaign, ProgressBarCurrency);
  const auto* name = currency ? std::get_if<std::string>(currency) : nullptr;
  if (!name) return;
  // A product the store did not sell has neither a price nor a currency.
  const Tovrik::ProductInfo product{.ProductId = productDef.Id};
  const Tovrik::BonusInfo bonus{.BonusName = *name, .Quantity = progress, .FinalBalance = finalBalance};
  Tovrik::TovrikManager::TrackIncomeTransaction(NameOf(productDef.Source), {bonus}, product);
}

void EndlessPromoChainProcessor::ProcessPurchase(const std::string& campaignCache, const ProductDef&,
                                                 const std::vector<ProductDef>&) {
  int& step = Profile().BundleInfo->at(campaignCache).CurrentStep;
  step = SaturatingAdd(step, 1);
  Profile().Save();
}

bool EndlessPromoChainProcessor::IsAllPurchased(const std::vector<ProductDef>& products, const std::string& cacheId) {
  return Profile().BundleInfo->at(cacheId).CurrentStep >= static_cast<int>(products.size());
}

void EndlessPromoIndependentProcessor::ProcessPurchase(const std::string& campaignCache, const ProductDef& productDef,
                                                       const std::vector<ProductDef>& products) {
  const auto found =
      std::ranges::find_if(products, [&](const ProductDef& product) { return product.Id == productDef.Id; });
  const auto index = static_cast<int>(found - products.begin());
  // The step holds one bit a product; what lies past them is not kept.
  if (index >= 31) return;
  Profile().BundleInfo->at(campaignCache).CurrentStep |= 1 << index;
  Profile().Save();
}

bool EndlessPromoIndependentProcessor::IsAllPurchased(const std::vector<ProductDef>& products,
                                                      const std::string& cacheId) {
  const int step = Profile().BundleInfo->at(cacheId).CurrentStep;
  for (size_t index = 0; index < products.size(); ++index)
    if (index >= 31 || (step & (1 << index)) == 0) return false;
  return true;
}

}  // namespace Kelvane::Core
