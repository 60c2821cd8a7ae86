#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/campaigns/offers/limited_time_offer.hpp"
#include "engine/base/disposable.hpp"
#include "engine/base/ordered_map.hpp"

namespace Kelvane {
class ParticleSystem;
class RectTransform;
class Slider;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class BattlePassService;
class ILocalizer;
class TovrikService;
struct BattlePassInfo;
struct BattlePassUserInfo;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class IMainScreen;
class LtoAnimationsManager;
class ZovavodPassLtoHandler;
class ZovavodPassLtoRewardsTooltip;

/// The season pass on the farm's screen: an offer icon with a slider for the stage in progress, a count of the
/// rewards that wait, a burst of sparkles, and two looks: lit up while the pass holds something the player has not
/// seen, plain otherwise. A tap opens the pass. An offer whose campaign is no pass leaves it a plain icon.
class ZovavodPassLto final : public Core::LimitedTimeOfferDynamic {
 public:
  static void Describe(Type<ZovavodPassLto>& type);
  void Construct(Core::TovrikService& tovrikService, Core::AudioService& audioService, Core::ILocalizer& localizer,
                 Core::BattlePassService& battlePassService, ZovavodPassLtoHandler& zovavodPassLtoHandler,
                 LtoAnimationsManager& animationsManager, IMainScreen* screen, AppliedRewardsProvider& rewardsProvider);

  /// Empty until an offer with a pass campaign is added.
  const std::string& BattlePassId() const { return _battlePassId; }
  void SetBattlePassId(std::string id) { _battlePassId = std::move(id); }
  Core::BattlePassUserInfo* UserInfo() const;

  /// The widget has moved to a stage that the pass panel has not shown yet, or stands before the first.
  bool IsBattlePassNotViewed() const;
  /// From the values last shown.
  void UpdateVisual();
  void SetActivatedState(bool isActivated);
  void SetValues(float valueToSet, int itemsToOpen);
  /// The share of the stage `level` that `progress` is; a stage past the last counts as the last.
  void SetValues(int progress, int level, int itemsToOpen);
  /// The bubble beside the widget; a tap on it is a tap on the widget.
  void ShowTooltip(OrderedMap<std::string, float> rewards, int nonCloseTime, int hideTime);
  void ActivateParticle();
  bool IsActivated() const { return _isActivated; }
  float SliderValue() const;
  ZovavodPassLtoRewardsTooltip* Tooltip() const { return _zovavodPassLtoRewardsTooltip.Get(); }
  RectTransform& Rect() const { return *_rect; }

  void OnButtonClick() override;

 protected:
  void OnDestroy() override;
  std::string GetFormattedTimer() override;
  void OfferAdded(std::shared_ptr<Tovrik::LtoInfo> offer) override;
  void OfferRemoved(std::shared_ptr<Tovrik::LtoInfo> offer) override;
  void CleanUp() override;

 private:
  Task<> RequestCampaign();
  /// The id that the spot's campaign names when it is a pass campaign (empty when it names none), else nothing.
  std::optional<std::string> PassIdOfSpot() const;
  /// Binds the widget to the pass when the service has it.
  bool TryBind(const std::string& id);
  void Clear();

  Ref<RectTransform> _rect;
  Ref<Slider> _progressSlider;
  Ref<Node> _claimCounterHolder;
  Ref<Text> _claimCounterLabel;
  Ref<ParticleSystem> _particle;
  std::vector<Ref<Node>> _notActivatedStateObjects;
  std::vector<Ref<Node>> _activatedStateObjects;
  Ref<ZovavodPassLtoRewardsTooltip> _zovavodPassLtoRewardsTooltip;

  Core::TovrikService* _tovrikService = nullptr;
  Core::AudioService* _audioService = nullptr;
  Core::ILocalizer* _localizer = nullptr;
  Core::BattlePassService* _battlePassService = nullptr;
  ZovavodPassLtoHandler* _zovavodPassLtoHandler = nullptr;
  LtoAnimationsManager* _animationsManager = nullptr;
  IMainScreen* _screen = nullptr;

  std::string _battlePassId;
  std::vector<int> _levels;
  bool _isActivated = false;
  bool _registered = false;
  DisposableSet _subscriptions;
  Disposable _tooltipPresses;
  Disposable _waitForPass;
};

}  // namespace Kelvane::Zovavod
