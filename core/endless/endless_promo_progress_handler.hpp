#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/endless/endless_promo_stages.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane::Tovrik {
class IProductPlaceView;
}  // namespace Kelvane::Tovrik

namespace Kelvane::Core {

class AudioService;
class CommonProfile;
class EndlessPromoProgressPanel;
class EndlessPromoTooltipItem;

/// What the stage bar asks of the creative that shows it.
class IEndlessPromoProgressHooks {
 public:
  virtual ~IEndlessPromoProgressHooks() = default;
  /// Shows a stage's reward on the tooltip.
  virtual Task<> SetRewardTooltip(Ref<EndlessPromoTooltipItem> tooltip, EndlessPromoStageData stage) = 0;
  /// Asked before each animated movement; false skips it.
  virtual Task<bool> TryWaitBeforeProgressBar() = 0;
  /// Played when the bar leaves a stage, with the stage's rewards.
  virtual Task<> OnProgressStageFill(std::vector<PayoutDef> payouts, CancellationToken token) = 0;
};

/// Binds an endless offer's stage bar to its saved progress: it opens where the progress stands, and moves the bar on
/// and shows each stage's rewards as new progress fills it. What fills a stage pays it (`EndlessPromoProcessorBase`).
class EndlessPromoProgressHandler {
 public:
  /// Throws when the campaign's stages or their rewards are wrong.
  EndlessPromoProgressHandler(IEndlessPromoProgressHooks& presenter, EndlessPromoProgressPanel& panel,
                              std::shared_ptr<const Tovrik::ICampaignWithProducts> campaign, AudioService& audioService,
                              CommonProfile& commonProfile);
  ~EndlessPromoProgressHandler();
  EndlessPromoProgressHandler(const EndlessPromoProgressHandler&) = delete;
  EndlessPromoProgressHandler& operator=(const EndlessPromoProgressHandler&) = delete;

  const EndlessPromoStageListData& Stages() const { return _endlessPromoStageListData; }
  const ProductDef& BonusProduct() const { return _bonusProduct; }
  bool IsInProgress() const { return _isFillInProgress || _isBarInProgress; }

  /// Shows the product's points on the place's "currency_tooltip", or hides it for a product without any.
  void UpdateProductPlace(Tovrik::IProductPlaceView& place, const ProductDef& product) const;
  float ClampedProgress(int score) const { return _endlessPromoStageListData.ClampedProgress(score); }
  Task<> UpdateProgressVisual(int score, bool isForce);
  void Dispose();

 private:
  void InitializeProperties();
  Task<> RunFill(int stage);

  IEndlessPromoProgressHooks& _endlessPromoPresenter;
  Ref<EndlessPromoProgressPanel> _endlessPromoProgressPanel;
  std::shared_ptr<const Tovrik::ICampaignWithProducts> _mixedCampaign;
  AudioService& _audioService;
  CommonProfile& _commonProfile;
  EndlessPromoStageListData _endlessPromoStageListData;
  DisposableSet _disposers;
  CancellationSource _cancellationTokenSource;
  ProductDef _bonusProduct;
  bool _isFillInProgress = false;
  bool _isBarInProgress = false;
  /// Tells the started work that the handler has gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Kelvane::Core
