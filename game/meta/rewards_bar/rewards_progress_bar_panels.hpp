#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/data/rewards/reward_records.hpp"
#include "game/meta/rewards_bar/rewards_progress_bar_view_configs.hpp"
#include "game/popups/chest_tooltip/chest_rewards_tooltip.hpp"

namespace Kelvane {
class Box;
class CanvasGroup;
class Graphic;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AudioServiceWrapper;
class IHaptic;
class UIProgressBar;

/// The bar's fill and its "current/target" label, which count up together.
class RewardsProgressBarProgressPanel final : public Component {
 public:
  static void Describe(Type<RewardsProgressBarProgressPanel>& type);

  Task<> SetProgress(int previousValue, int currentValue, int fullValue, bool instantly);
  Task<> SetProgressDelayed(int previousValue, int currentValue, int fullValue, RewardsProgressBarTask task);
  void SetProgressText(int currentValue, int fullValue);

 private:
  Ref<UIProgressBar> _areaProgressBar;
  Asset<RewardsProgressBarProgressPanelConfig> _config;
};

/// The picture of what the current stage counts.
class RewardsProgressBarTaskIconPanel final : public Component {
 public:
  static void Describe(Type<RewardsProgressBarTaskIconPanel>& type);
  void Setup(RewardsProgressBarTask task);

 private:
  Ref<Image> _taskIcon;
  Asset<RewardsProgressBarTaskIconPanelConfig> _config;
};

/// What the current stage pays: its one reward with the amount, or the chest of its colour with the info mark.
class RewardsProgressBarRewardIconPanel final : public Component {
 public:
  static void Describe(Type<RewardsProgressBarRewardIconPanel>& type);

  /// World x and y of the icon.
  Vec2 RewardIconPosition() const;
  void Setup(const std::vector<BonusRewardData>& stageRewards, ChestColor chestColor);
  /// The icon shrinks, changes and grows back.
  Task<> SetupAnimated(std::vector<BonusRewardData> stageRewards, ChestColor chestColor);

 private:
  Ref<Node> _effect;
  Ref<RectTransform> _contentRoot;
  Ref<Image> _rewardIcon;
  Ref<Text> _rewardAmount;
  Ref<Node> _infoIcon;
  Asset<RewardsProgressBarRewardIconPanelConfig> _config;
};

/// The window's countdown, in its regular look or, with a day or less left, its caution look.
class RewardsProgressBarTimerPanel final : public Component {
 public:
  static void Describe(Type<RewardsProgressBarTimerPanel>& type);

  void Setup(const Core::ILocalizer& localizer) { _localizer = &localizer; }
  void SetTimerText(int64_t seconds);
  void SetTimerState(RewardsProgressBarTimerPanelState state);
  RewardsProgressBarTimerPanelState State() const { return _state; }

 private:
  Ref<Text> _timerText;
  Ref<Box> _timerBackground;
  Ref<Image> _timerClockIcon;
  Asset<RewardsProgressBarTimerPanelConfig> _config;
  const Core::ILocalizer* _localizer = nullptr;
  RewardsProgressBarTimerPanelState _state = RewardsProgressBarTimerPanelState::Regular;
};

/// The button over the bar that explains the task. A second finger's tap is ignored.
class RewardsProgressBarInfoButton final : public Component {
 public:
  static void Describe(Type<RewardsProgressBarInfoButton>& type);

  Observable<> ButtonClicked() const { return _clicked; }
  void SetButtonInteractive(bool isInteractive);

 protected:
  void Start() override;

 private:
  /// What takes the taps.
  Ref<Graphic> _image;
  Subject<> _clicked;
};

/// The button over the reward icon that opens the chest's tooltip.
class RewardsProgressBarTooltipButton final : public BaseTooltipButton {};

/// The message that explains the current task, until the next touch.
class RewardsProgressBarTaskMessagePanel final : public Component {
 public:
  static void Describe(Type<RewardsProgressBarTaskMessagePanel>& type);

  void Setup(const Core::ILocalizer& localizer, RewardsProgressBarTask task);
  Task<> ShowAndWaitForHideAsync(std::function<void()> onTaskMessagePanelShowed, CancellationToken token);
  Task<> HideMessage();
  void SetAlpha(float amount);
  void SetBackgroundActive(bool isActive);

 protected:
  void LateUpdate() override;

 private:
  Ref<Text> _message;
  Ref<CanvasGroup> _canvasGroup;
  Ref<RectTransform> _background;
  Asset<RewardsProgressBarTaskMessageConfig> _config;
  std::optional<CompletionSource<>> _shown;
  bool _isActive = false;
};

/// Where the task message shows, and the message.
class RewardsProgressBarMessageContainer final : public Component {
 public:
  static void Describe(Type<RewardsProgressBarMessageContainer>& type);
  void Construct(const Core::ILocalizer& localizer) { _localizer = &localizer; }

  void Setup(RewardsProgressBarTask task);
  Task<> ShowAndWaitForHideAsync(Vec2 position, std::function<void()> onTaskMessagePanelShowed,
                                 CancellationToken token);

 private:
  Ref<RewardsProgressBarTaskMessagePanel> _messagePanel;
  Ref<RectTransform> _rootTransform;
  const Core::ILocalizer* _localizer = nullptr;
};

/// One icon on its way into the bar: its picture, the shine and the flare that it starts with, and the burst of its
/// arrival.
class IncreaseProgressEffectView final : public Component {
 public:
  static void Describe(Type<IncreaseProgressEffectView>& type);

  /// The picture's, which pops up at the start and shrinks on the way.
  RectTransform& IconTransform() const;
  void SetIcon(const std::string& sprite);
  /// Starts the shine and the flare.
  void PlayStart();
  void PlayFinal();

 private:
  Ref<Image> _icon;
  Ref<ParticleSystem> _shineBG;
  Ref<ParticleSystem> _flareStart;
  Ref<ParticleSystem> _final;
};

/// The icons that fly from the farm's origin into the bar when it fills. A template without the icon's view makes
/// nothing fly.
class RewardsProgressBarIncreaseProgressView final : public Component {
 public:
  static void Describe(Type<RewardsProgressBarIncreaseProgressView>& type);

  void Setup(Ref<RectTransform> flyingElementsOrigin, AudioServiceWrapper& audio, IHaptic& haptic);
  Task<> PlayIncreaseProgress(RewardsProgressBarTask task);

 private:
  Task<> PlayEffect(Ref<IncreaseProgressEffectView> view, IncreaseProgressEffectViewData data, Vec3 from, Vec3 to);
  Task<> PlaySoundEffect(std::string key, float delay);
  Task<> PlayFinalEffect(Ref<IncreaseProgressEffectView> view, float delay);
  Task<> DelayedDestroy(Ref<Node> element, float delay);

  Ref<RectTransform> _flyingElementsRoot;
  Asset<RewardsProgressBarIncreaseProgressViewConfig> _config;
  Ref<RectTransform> _origin;
  AudioServiceWrapper* _audio = nullptr;
  IHaptic* _haptic = nullptr;
};

/// The sprite of a chest's icon in a colour.
std::string ChestIconSprite(const std::string& chestIcon, ChestColor color);

}  // namespace Kelvane::Zovavod
