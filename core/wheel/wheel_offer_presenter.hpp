#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/creatives/bundle_creative_panel.hpp"
#include "core/wheel/wheel_offer_views.hpp"
#include "core/wheel/wheel_spin_controller.hpp"

namespace Kelvane::Core {

class AssetLoadService;
class CommonConfig;
struct BundleDataModel;

/// The creative of a wheel offer: the design of the next spin, its sectors filled with the payouts of the product
/// that pays for it, and its button labelled by how it is paid. Each paid spin turns the wheel to the sector that the
/// campaign dictates and marks it taken; the runner keeps the panel open until the last spin has turned.
class WheelOfferPresenter : public BundleCreativePanel {
 public:
  static void Describe(Type<WheelOfferPresenter>& type);
  void Construct(CommonProfile& commonProfile, AssetLoadService& assetLoadService, CommonConfig& commonConfig,
                 ILocalizer& localizer, PriceList& prices);

  /// Empty when ready; else why the wheel cannot be shown, a spin that names a product, a sector or a design that the
  /// campaign or the creative lacks among the reasons.
  Task<std::string> PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, float timeout,
                                    CancellationToken token) override;
  /// A hide by the game first lets a paid spin turn; the player's own close does not wait.
  Task<> HideWithResultAsync(CreativePanelResult result) override;
  bool DoNotCloseOnCampaignEnd() const override { return true; }
  /// Not while the wheel turns.
  void HideByCloseButton() override;

  WheelOfferPanel* ActivePanel() const { return _activePanel.Get(); }
  bool IsSpinning() const { return _spinning; }

 protected:
  void ArgumentsUpdated() override;
  void TimerUpdate() override;
  void SetupProducts() override {}
  void DeInitialize() override;
  void OnDestroy() override;

  virtual Task<> OnVisualUpdatedAsync();
  virtual void SetupButton(const ProductDef& product);
  virtual Task<> SpinWheel(CancellationToken token);
  void OnWheelClick(int productIndex, int rewardIndex);
  void OnCloseClick();
  void TrackCustomEventOnClose();

  virtual std::shared_ptr<WheelSpinController> GetSpinnerController();
  virtual std::shared_ptr<WheelAnimatorController> GetAnimatorController();
  virtual std::shared_ptr<WheelTakenRewardsController> GetTakenRewardsController();

 private:
  BundleDataModel* Record() const;
  Task<> VisualUpdateAfter(Task<> previous);
  /// Empty when every spin has a design, a product and a sector to show; else why not.
  std::string CheckSpins() const;
  WheelOfferPanel* FindDesign(const std::string& id) const;

  CommonProfile* _commonProfile = nullptr;
  AssetLoadService* _assetLoadService = nullptr;
  CommonConfig* _commonConfig = nullptr;
  ILocalizer* _localizer = nullptr;
  PriceList* _priceList = nullptr;

  std::vector<ProductDef> _allProducts;
  Ref<WheelOfferCreativeControls> _wheelControls;
  std::string _resultId;
  std::vector<nlohmann::ordered_json> _wheelSpinList;
  Ref<WheelOfferPanel> _activePanel;
  std::optional<ProductDef> _currentProductDef;
  int _rewardIndex = -1;
  /// The saved step whose spin is laid out; a later saved step means that spin has been paid.
  int _laidOutStep = -1;
  bool _spinning = false;
  std::shared_ptr<WheelSpinController> _wheelSpinController;
  std::shared_ptr<WheelAnimatorController> _wheelAnimatorController;
  std::shared_ptr<WheelTakenRewardsController> _wheelTakenRewardsController;
  std::optional<Task<>> _visualUpdate;
  /// What the wheel button's label follows.
  DisposableSet _buttonWatch;
  CancellationSource _destroyed;
};

}  // namespace Kelvane::Core
