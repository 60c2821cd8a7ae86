#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/creatives/bundle_creative_panel.hpp"
#include "core/endless/endless_promo_processor.hpp"
#include "core/endless/endless_promo_progress_handler.hpp"

namespace Kelvane::Core {

class CommonConfig;

/// The creative of an endless offer: a row of product places filled from the offer's saved record, and a stage bar
/// when the creative has one. After each product taken the runner keeps it open and it refreshes its places; the
/// hooks at the end are where a skin adds its animations.
class EndlessPromoPresenterBase : public BundleCreativePanel,
                                  public IEndlessPromoProducts,
                                  public IEndlessPromoProgressHooks {
 public:
  static void Describe(Type<EndlessPromoPresenterBase>& type);
  void Construct(CommonProfile& commonProfile, ILocalizer& localizer, CommonConfig& commonConfig, PriceList& prices);

  Task<std::string> PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, float timeout,
                                    CancellationToken token) override;
  Task<> HideWithResultAsync(CreativePanelResult result) override;
  bool DoNotCloseOnCampaignEnd() const override { return true; }

  const std::vector<ProductDef>& AllProducts() const override { return _allProducts; }
  std::shared_ptr<const Tovrik::MixedCampaign> MixedCampaign() const;
  bool IsActiveProcessUpdate() const { return _currentTask && !_currentTask->IsCompleted(); }
  bool HasProgressBar() const { return _progressHandler.has_value(); }
  bool IsProgressBarInProgress() const { return _progressHandler && _progressHandler->IsInProgress(); }

  Task<> SetRewardTooltip(Ref<EndlessPromoTooltipItem> tooltip, EndlessPromoStageData stage) override;
  Task<bool> TryWaitBeforeProgressBar() override { return FromResult(true); }
  Task<> OnProgressStageFill(std::vector<PayoutDef> payouts, CancellationToken token) override;

 protected:
  void ArgumentsUpdated() override;
  void DeInitialize() override;
  void OnDestroy() override;

  /// Refreshes the places from the saved record; the first time, before the panel shows, without animation.
  virtual Task<> OnVisualUpdatedAsync(bool isFirstTime) = 0;
  virtual Task<> TryWaitForProgressBar();
  virtual Task<> DoActonBeforeHideWithResult() { return {}; }
  /// The icon of a payout type: its currency's default icon, or none.
  virtual std::string GetTooltipSprite(const std::string& type) const;
  virtual void TemporaryHide();
  virtual void Restore();
  virtual Task<> WaitForPurchasedAnimation(Tovrik::IProductPlaceView* place, CancellationToken token);
  virtual Task<> WaitForLockPressAnimation(Tovrik::IProductPlaceView* place, CancellationToken token);

  using BundleCreativePanel::SetupProducts;
  /// The reward items of a place.
  void SetupProducts(Tovrik::IProductPlaceView& place, const ProductDef& product);
  /// The place's product, takes left, price or video count.
  void SetupPlace(Tovrik::IProductPlaceView& place, const ProductDef& product, CancellationToken token);
  /// Ends when the panel goes.
  CancellationToken DestroyToken() const { return _destroyed.Token(); }
  CommonProfile& Profile() const { return *_profile; }
  /// The key of the offer's saved record; fails when the campaign names none.
  std::string ResultId() const;

  std::map<Tovrik::IProductPlaceView*, std::vector<Tovrik::IProductItemView*>> Boosters;
  std::map<Tovrik::IProductItemView*, std::string> Items;

 private:
  CommonProfile* _profile = nullptr;
  ILocalizer* _localizer = nullptr;
  CommonConfig* _commonConfig = nullptr;
  PriceList* _priceList = nullptr;
  std::vector<ProductDef> _allProducts;
  std::optional<EndlessPromoProgressHandler> _progressHandler;
  std::optional<Task<>> _currentTask;
  bool _isFirstTimeUpdated = true;
  /// What each place follows, replaced when the place is set up again.
  std::map<Tovrik::IProductPlaceView*, DisposableSet> _placeWatches;
  CancellationSource _destroyed;
};

/// An endless chain: only the product at the record's step can be taken, the places after it show the next ones
/// locked, and each product taken moves the chain on by one place.
class EndlessPromoChainPresenter : public EndlessPromoPresenterBase {
 public:
  static void Describe(Type<EndlessPromoChainPresenter>& type);

  Task<std::string> PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, float timeout,
                                    CancellationToken token) override;

 protected:
  using EndlessPromoPresenterBase::SetupProducts;
  void SetupProducts() override;
  Task<> OnVisualUpdatedAsync(bool isFirstTime) override;

 private:
  Task<> CheckLockState(Tovrik::IProductPlaceView* place, bool wasEmpty, int index, CancellationToken token);
  Task<> OnPlaceClicked(Tovrik::IProductPlaceView* place);

  std::vector<Tovrik::IProductPlaceView*> _placeViews;
};

}  // namespace Kelvane::Core
