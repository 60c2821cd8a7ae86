#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/campaigns/offers/limited_time_offer.hpp"
#include "engine/base/disposable.hpp"

namespace Kelvane {
class Slider;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class AudioService;
class BattlePassService;
class ILocalizer;
class TovrikService;
class Wallet;
struct BattlePassUserInfo;

/// A season pass on the home screen: the icon of its offer with a slider for the stage in progress, a count of the
/// rewards that wait, and two looks: lit up until the pass panel has shown the stage that the widget shows, plain
/// after. A tap runs the offer's campaign, which opens the pass. An offer whose campaign is no pass leaves it a plain
/// icon. It follows the pass's balance by itself and keeps what it shows as the pass's last viewed values.
class BattlePassLto : public LimitedTimeOfferDynamic {
 public:
  static void Describe(Type<BattlePassLto>& type);
  void Construct(Wallet& wallet, TovrikService& tovrikService, AudioService& audioService, ILocalizer& localizer,
                 BattlePassService& battlePassService);

  /// Empty until an offer with a pass campaign is added.
  const std::string& BattlePassId() const { return _battlePassId; }
  BattlePassUserInfo* UserInfo() const;

  /// The widget stands before the first stage, or has moved to a stage that the pass panel has not shown yet.
  bool IsBattlePassNotViewed() const;
  /// Shows the pass as it stands and keeps that as what the widget showed.
  virtual void UpdateVisual();
  void SetActivatedState(bool isActivated);
  void SetValues(float valueToSet, int itemsToOpen);
  /// The share of the stage `level` that `progress` is; a stage past the last counts as the last.
  void SetValues(int progress, int level, int itemsToOpen);
  bool IsActivated() const { return _isActivated; }
  float SliderValue() const;

  void OnButtonClick() override;

 protected:
  void OnDestroy() override;
  std::string GetFormattedTimer() override;
  void OfferAdded(std::shared_ptr<Tovrik::LtoInfo> offer) override;
  void OfferRemoved(std::shared_ptr<Tovrik::LtoInfo> offer) override;

  /// Binds the widget to the pass of that id, which the offer's campaign names.
  virtual void Bind(const std::string& id);
  /// Ends what the binding started.
  virtual void Unbind();
  /// The id that the spot's campaign names when it is a pass campaign (empty when it names none), else nothing.
  std::optional<std::string> PassIdOfSpot() const;
  /// Takes the pass's stages and shows the values that the widget showed last; false when the service has no such
  /// pass.
  bool TakePass(const std::string& id);
  Task<> RequestCampaign();

  BattlePassService& Passes() const { return *_battlePassService; }
  DisposableSet& Subscriptions() { return _subscriptions; }

 private:
  void TakeStages();

  Ref<Slider> _progressSlider;
  Ref<Node> _claimCounterHolder;
  Ref<Text> _claimCounterLabel;
  std::vector<Ref<Node>> _notActivatedStateObjects;
  std::vector<Ref<Node>> _activatedStateObjects;

  Wallet* _wallet = nullptr;
  TovrikService* _tovrikService = nullptr;
  AudioService* _audioService = nullptr;
  ILocalizer* _localizer = nullptr;
  BattlePassService* _battlePassService = nullptr;

  std::string _battlePassId;
  /// What each stage takes, in order.
  std::vector<int> _levels;
  bool _isActivated = false;
  DisposableSet _subscriptions;
  Disposable _updated;
};

}  // namespace Kelvane::Core
