#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/marketing/campaign_steps.hpp"
#include "engine/base/disposable.hpp"

namespace Kelvane::Core {

class CommonProfile;
class ProfileCleanerService;
class PurchaseHandler;
struct BundleDataModel;

/// The saved record of a bundle offer that is about to show, under the campaign's result id. A record of this showing
/// of the offer is kept as it is; one of an earlier showing is forgotten, and a new one is created and saved. Throws
/// for a campaign without screen attributes or without an active offer of its name.
struct OpenedBundleRecord {
  std::string ResultId;
  BundleDataModel& Record;
  /// The record was there already, of this showing.
  bool Kept = false;
  /// The game completed this showing and cleared its record, and the marketing plugin offers it still: it is to be
  /// completed again, and the new record pays nothing.
  bool WasCompleted = false;
};
OpenedBundleRecord OpenBundleRecord(CommonProfile& commonProfile, ProfileCleanerService& profileCleaner,
                                    const std::string& campaignName, const Tovrik::ICampaignWithProducts& campaign);

/// Ends a bundle offer whose last step is paid once the profile holds the record at its last step: the offer is
/// completed, which the marketing SDK keeps at once, and only then is the record cleared. While the profile cannot be
/// written the offer stays, and `pending` completes it after the profile's next write; a quit before that leaves on
/// disk the record and the wallet as they were before the last step, which the offer shows again. A quit after the
/// write and before the completion leaves the finished record of this showing, which the offer's next opening
/// completes; a record of an earlier showing is never carried into a later one.
void CompleteBundle(CommonProfile& commonProfile, ProfileCleanerService& profileCleaner, const std::string& resultId,
                    const std::string& campaignName, Disposable& pending);

/// A creative that shows an endless offer's products: they are all its products but the bonus one that pays the
/// stages of its progress bar.
class IEndlessPromoProducts {
 public:
  virtual ~IEndlessPromoProducts() = default;
  virtual const std::vector<ProductDef>& AllProducts() const = 0;
};

/// Keeps the saved progress of an endless offer: it creates its record before the offer first shows, counts every
/// product the player takes, adds the product's points to the offer's progress and pays each stage of its bar that
/// they fill, in the same save, whether its panel shows or a later start delivers the order; once every product is
/// taken it completes the offer and has the record cleared.
class EndlessPromoProcessorBase : public IBonusProcessor {
 public:
  EndlessPromoProcessorBase(CommonProfile& commonProfile, ProfileCleanerService& profileCleaner,
                            PurchaseHandler& purchases);

  bool IsAvailableToSwapCampaign() override { return false; }
  /// False once the offer is completed, now or at an earlier showing: it shows no more. Throws for a campaign without
  /// screen attributes or without an active offer of its name.
  bool Initialize(const std::string& campaignName, const Tovrik::ICampaignWithProducts& campaign) override;
  /// Sets the panel's `CloseAfterPurchase`.
  Task<> ProcessPurchase(CreativePanel& creativePanel, const ProductDef& productDef, const Tovrik::ICampaign& campaign,
                         CampaignResult campaignResult) override;
  void ProcessDeliveredOrder(const ProductDef& productDef,
                             const std::shared_ptr<const Tovrik::ICampaignWithProducts>& campaign) override;

  /// One product step of a creative that shows `allProducts`; true when the offer is complete.
  bool ProcessPurchase(const std::vector<ProductDef>& allProducts, const ProductDef& productDef,
                       const std::shared_ptr<const Tovrik::ICampaign>& campaign, CampaignResult campaignResult);

 protected:
  /// Marks the product's step complete in the record.
  virtual void ProcessPurchase(const std::string& campaignCache, const ProductDef& productDef,
                               const std::vector<ProductDef>& products) = 0;
  virtual bool IsAllPurchased(const std::vector<ProductDef>& products, const std::string& cacheId) = 0;

  CommonProfile& Profile() const { return _commonProfile; }

 private:
  /// What the offer's panel sells: all its products but the bonus one that pays the stages of its bar.
  static std::vector<ProductDef> SoldProducts(const Tovrik::ICampaignWithProducts& campaign);
  /// Pays the stages of the offer's bar that the record's progress fills as it moves on from `before`, and that the
  /// record has not paid, at the record's spot.
  void PayFilledStages(int before, BundleDataModel& record, const std::shared_ptr<const Tovrik::ICampaign>& campaign);
  void TrackIncomeTransaction(const ProductDef& productDef, int progress, int finalBalance,
                              const Tovrik::ICampaign& campaign) const;

  CommonProfile& _commonProfile;
  ProfileCleanerService& _profileCleaner;
  PurchaseHandler& _purchases;
  Disposable _completion;
};

/// Products taken strictly in order: the step is the number of products taken.
class EndlessPromoChainProcessor final : public EndlessPromoProcessorBase {
 public:
  using EndlessPromoProcessorBase::EndlessPromoProcessorBase;
  using EndlessPromoProcessorBase::ProcessPurchase;

 protected:
  void ProcessPurchase(const std::string& campaignCache, const ProductDef& productDef,
                       const std::vector<ProductDef>& products) override;
  bool IsAllPurchased(const std::vector<ProductDef>& products, const std::string& cacheId) override;
};

/// Products taken in any order: bit i of the step is set once product i is taken.
class EndlessPromoIndependentProcessor final : public EndlessPromoProcessorBase {
 public:
  using EndlessPromoProcessorBase::EndlessPromoProcessorBase;
  using EndlessPromoProcessorBase::ProcessPurchase;

 protected:
  void ProcessPurchase(const std::string& campaignCache, const ProductDef& productDef,
                       const std::vector<ProductDef>& products) override;
  bool IsAllPurchased(const std::vector<ProductDef>& products, const std::string& cacheId) override;
};

}  // namespace Kelvane::Core
