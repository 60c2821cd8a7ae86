#pragma once

#include <vector>

#include "engine/animation/ease.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/scene/template.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/data/rewards/reward_records.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_types.hpp"
#include "game/meta/home/home_page_part.hpp"

namespace Kelvane {
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {
class AnalyticsService;
class ILocalizer;
class PanelHelper;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AudioServiceWrapper;
class IHaptic;
class PopupsController;
class RewardsProgressBarIncreaseProgressView;
class RewardsProgressBarInfoButton;
class RewardsProgressBarMessageContainer;
class RewardsProgressBarMetaManager;
class RewardsProgressBarProgressPanel;
class RewardsProgressBarRewardIconPanel;
class RewardsProgressBarService;
class RewardsProgressBarTaskIconPanel;
class RewardsProgressBarTimerPanel;
class RewardsProgressBarTooltipButton;
struct RewardsProgressBarTimerData;

/// The weekly rewards bar at the top of a home page: what the stage counts, "current/target", the stage's reward and
/// the window's countdown. After a won level it fills, pays a reached stage with its popup and moves on; it resets
/// itself when the window ends or the last stage is paid. The skins differ in where the bar and the items below it
/// stand.
class BaseRewardsProgressBarView : public HomePagePart {
 public:
  static void Describe(Type<BaseRewardsProgressBarView>& type);
  void Construct(RewardsProgressBarMetaManager& manager, RewardsProgressBarService& service, PopupsController& popups,
                 Core::AnalyticsService& analytics, AudioServiceWrapper& audio, const Core::ILocalizer& localizer,
                 IHaptic& haptic, Core::PanelHelper& panels);

  void Setup(Ref<RectTransform> flyingElementsOrigin);
  Task<> PlayShowAnimation(RewardsProgressBarBehaviour behaviour, bool immediately);
  Task<> PlayHideAnimation(RewardsProgressBarBehaviour behaviour);
  Task<> PlayIncreaseProgress(bool withAnimationEffect);
  bool IsShown() const { return _isShown; }

  // The home page's steps.
  Task<> Initialize() override;
  void DeInitialize() override;
  Task<> PlayShowAnimation(HomePageShow show) override;
  Task<> PlayHideAnimation() override;
  Task<> PlayProgress(HomePageShow show) override;

 protected:
  virtual void SetOffsetPositions();
  RectTransform& Rect() const { return *_rect; }

  float _shownY = 0;
  float _hiddenY = 0;
  float _loweredY = 0;
  std::vector<float> _restingY;
  std::vector<Ref<RectTransform>> _lowerItemsTransform;
  float _topOffsetY = 40;

 protected:
  void OnDestroy() override;

 private:
  void SetupInternal();
  void SetupTimerPanel();
  void SubscribeOpeningCountdown();
  Task<> PlayFillProgressAnimation(bool withAnimationEffect);
  Task<> PlayCollectRewardsAnimation();
  Task<> ResetProgressBar(RewardsProgressBarBehaviour behaviour);
  Task<> ShowChestRewards();
  Task<> ShowTaskInfo();
  void TryActivateRewardButton();
  void DeactivateRewardButton();
  void SetTaskInfoButtonsActive(bool isActive);
  Task<> MoveLowerItems(bool lowered, bool immediately);

  Ref<RectTransform> _rect;
  Ref<RewardsProgressBarProgressPanel> _progressPanel;
  Ref<RewardsProgressBarTaskIconPanel> _taskIconPanel;
  Ref<RewardsProgressBarIncreaseProgressView> _increaseProgressView;
  Ref<RewardsProgressBarRewardIconPanel> _rewardIconPanel;
  Ref<RewardsProgressBarTimerPanel> _timerPanel;
  Ref<RewardsProgressBarTooltipButton> _rewardIconButton;
  Ref<RewardsProgressBarInfoButton> _progressBarButton;
  Ref<RewardsProgressBarMessageContainer> _messageContainer;
  Asset<Template> _chestRewardsPopupTemplate;
  Ref<RectTransform> _infoPoint;
  float _showHideDuration = 0.3f;
  Ease _showEase = Ease::OutBack;
  Ease _hideEase = Ease::InBack;

  RewardsProgressBarMetaManager* _manager = nullptr;
  RewardsProgressBarService* _service = nullptr;
  PopupsController* _popups = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  AudioServiceWrapper* _audio = nullptr;
  const Core::ILocalizer* _localizer = nullptr;
  IHaptic* _haptic = nullptr;
  Core::PanelHelper* _panels = nullptr;

  DisposableSet _subscriptions;
  Ref<RectTransform> _origin;
  std::vector<BonusRewardData> _rewards;
  ChestColor _chestColor = ChestColor::Blue;
  CancellationSource _taskMessage;
  bool _isShown = false;
};

/// The regular skin: the bar hides up behind the HUD, and the offers' columns below it move down by its height.
class RegularRewardsProgressBarView final : public BaseRewardsProgressBarView {
 public:
  static void Describe(Type<RegularRewardsProgressBarView>& type);

 protected:
  void SetOffsetPositions() override;

 private:
  Ref<RectTransform> _contentRect;
  Ref<RectTransform> _hud;
  float _lowerItemsOffset = -49;
  float _lowerItemsAndroidOffset = -25;
};

/// The space league's skin: the bar hides up by its own height.
class SpaceLeagueRewardsProgressBarView final : public BaseRewardsProgressBarView {
 public:
  static void Describe(Type<SpaceLeagueRewardsProgressBarView>& type);

 protected:
  void SetOffsetPositions() override;

 private:
  Ref<RectTransform> _contentRect;
  float _lowerItemsOffset = 58;
};

}  // namespace Kelvane::Zovavod
