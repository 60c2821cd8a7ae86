/*
 * Draws the rewards bar piece by piece: the fill with its label, the task and reward icons, the
 * countdown, the info button, the task message and the icons that fly into the bar. Each panel
 * takes its look and durations from its own config asset and is driven from outside through setup
 * calls and awaitable tasks. The longer effects are coroutines that end when their animation does,
 * so a caller can chain them. The message also waits for a touch, which LateUpdate notices and
 * HideMessage turns into the end of the wait.
 */
#include "game/meta/rewards_bar/rewards_progress_bar_panels.hpp"

#include <cmath>

#include "core/localization/localizer.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/input/input.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/box.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/audio/audio_service_wrapper.hpp"
#include "game/haptics/zovavod_haptic.hpp"
#include "game/meta/common/ui_progress_bar.hpp"
#include "game/ui/text/timer_formatter.hpp"

namespace Kelvane::Zovavod {

// The colour's enum value becomes part of the sprite name: icon "chest" with a colour of value 2
// gives "chest#2". Renumbering the enum would therefore pick other sprites.
std::string ChestIconSprite(const std::string& chestIcon, ChestColor color) {
  return fmt::format("{}#{}", chestIcon, static_cast<int>(color));
}

// The fill

void RewardsProgressBarProgressPanel::Describe(Type<RewardsProgressBarProgressPanel>& type) {
  type.Bases<Component>();
  type.Field("_areaProgressBar", &RewardsProgressBarProgressPanel::_areaProgressBar);
  type.Field("_config", &RewardsProgressBarProgressPanel::_config);
}

void RewardsProgressBarProgressPanel::SetProgressText(int currentValue, int fullValue) {
  _areaProgressBar->SetText(fmt::format("{}/{}", currentValue, fullValue));
}

Task<> RewardsProgressBarProgressPanel::SetProgress(int previousValue, int currentValue, int fullValue,
                                                    bool instantly) {
  // A target of 0 is divided as 1 to avoid a division by zero, while the label still prints the
  // target as given.
  const float full = static_cast<float>(std::max(fullValue, 1));
  const float previousFraction = static_cast<float>(previousValue) / full;
  const float currentFraction = static_cast<float>(currentValue) / full;
  const float minimum = _config->MinimumPercentageToDraw();
  const float duration = _config->AnimationDuration;
  // The instant paths rely on this for their label; the animated ones overwrite it as they count.
  SetProgressText(currentValue, fullValue);
  // The curve is clamped, so the count never leaves the range between the two values even if the
  // curve overshoots. From 2 to 6 with the curve at 0.5 it gives 4.
  const auto counted = [=, this](float t) {
    return static_cast<float>(previousValue) +
           static_cast<float>(currentValue - previousValue) * std::clamp(_config->AnimationCurve.Evaluate(t), 0.f, 1.f);
  };
  // With a minimum of 0.1, 1 of 20 is 0.05 and is drawn as 0.1. A value of 0 is not raised and
  // takes the path below.
  if (currentFraction > 0 && currentFraction <= minimum) {
    // So little would not show: the fill stands at its least width while the label counts.
    _areaProgressBar->SetProgress(minimum, /*isAnimation=*/true);
    if (instantly) co_return;
    co_await Tweens::Value(GetNode(), 0.f, 1.f, duration, [=, this](float t) {
      // Rounded down, so a step from 0 to 1 reads 0 until the curve reaches 1.
      SetProgressText(static_cast<int>(std::floor(counted(t))), fullValue);
    });
    co_return;
  }
  if (instantly) {
    _areaProgressBar->SetProgress(currentFraction, /*isAnimation=*/true);
    co_return;
  }
  // Fill and label share one curve value. From 2 to 5 of 10 with the curve at 0.4, the fill stands
  // at 0.32 and the count of 3.2 is rounded up to 4, so the label moves on as soon as the fill
  // does.
  co_await Tweens::Value(GetNode(), 0.f, 1.f, duration, [=, this](float t) {
    const float k = std::clamp(_config->AnimationCurve.Evaluate(t), 0.f, 1.f);
    _areaProgressBar->SetProgress(previousFraction + (currentFraction - previousFraction) * k, /*isAnimation=*/true);
    SetProgressText(static_cast<int>(std::ceil(counted(t))), fullValue);
  });
}

Task<> RewardsProgressBarProgressPanel::SetProgressDelayed(int previousValue, int currentValue, int fullValue,
                                                           RewardsProgressBarTask task) {
  // A task without a configured delay waits 0 seconds.
  co_await Delay(_config->TryGetFillDelay(task).value_or(0));
  co_await SetProgress(previousValue, currentValue, fullValue, /*instantly=*/false);
}

// The icons

void RewardsProgressBarTaskIconPanel::Describe(Type<RewardsProgressBarTaskIconPanel>& type) {
  type.Bases<Component>();
  type.Field("_taskIcon", &RewardsProgressBarTaskIconPanel::_taskIcon);
  type.Field("_config", &RewardsProgressBarTaskIconPanel::_config);
}

void RewardsProgressBarTaskIconPanel::Setup(RewardsProgressBarTask task) {
  const std::string icon = _config->GetTaskIcon(task);
  // A task without an icon hides the picture instead of leaving the previous task's one on show.
  _taskIcon->GetNode().SetActive(!icon.empty());
  if (!icon.empty()) _taskIcon->SetSprite(icon);
}

void RewardsProgressBarRewardIconPanel::Describe(Type<RewardsProgressBarRewardIconPanel>& type) {
  type.Bases<Component>();
  type.Field("_effect", &RewardsProgressBarRewardIconPanel::_effect);
  type.Field("_contentRoot", &RewardsProgressBarRewardIconPanel::_contentRoot);
  type.Field("_rewardIcon", &RewardsProgressBarRewardIconPanel::_rewardIcon);
  type.Field("_rewardAmount", &RewardsProgressBarRewardIconPanel::_rewardAmount);
  type.Field("_infoIcon", &RewardsProgressBarRewardIconPanel::_infoIcon);
  type.Field("_config", &RewardsProgressBarRewardIconPanel::_config);
}

Vec2 RewardsProgressBarRewardIconPanel::RewardIconPosition() const {
  const Vec3 position = _rewardIcon->GetNode().Position();
  return {position.x, position.y};
}

void RewardsProgressBarRewardIconPanel::Setup(const std::vector<BonusRewardData>& stageRewards, ChestColor chestColor) {
  // An empty list counts as single too: it hides the amount and the info mark and leaves the
  // sprite as it was. One reward of 5 shows its own icon with "x5"; two or more show the chest,
  // without an amount.
  const bool single = stageRewards.size() < 2;
  _rewardAmount->GetNode().SetActive(single && !stageRewards.empty());
  if (single && !stageRewards.empty()) _rewardAmount->SetText(fmt::format("x{}", stageRewards.front().Amount));
  const std::string icon = single ? (stageRewards.empty() ? "" : _config->GetRewardIcon(stageRewards.front().Type))
                                  : ChestIconSprite(_config->ChestIcon, chestColor);
  if (!icon.empty()) _rewardIcon->SetSprite(icon);
  _infoIcon->SetActive(!single);
}

// The rewards are taken by value because the coroutine and its callback use them after the caller
// has moved on.
Task<> RewardsProgressBarRewardIconPanel::SetupAnimated(std::vector<BonusRewardData> stageRewards,
                                                        ChestColor chestColor) {
  if (_effect)
    if (const Ref<ParticleSystem> particles = _effect->GetComponent<ParticleSystem>()) particles->Play();
  Node& content = _contentRoot->GetNode();
  const RewardsProgressBarRewardIconPanelConfig& config = *_config;
  const Kelvane::Sequence sequence =
      Tweens::Sequence(GetNode())
          .Append(Tweens::Scale(content, config.ScaledSize, config.ScaleInDuration).SetEase(config.EffectEase))
          .AppendCallback([this, stageRewards, chestColor] { Setup(stageRewards, chestColor); })
          .Append(Tweens::Scale(content, Vec3(1), config.ScaleOutDuration).SetEase(config.EffectEase))
          .AppendInterval(config.EffectDuration);
  co_await sequence.AsTask().UnlessCanceled();
}

// The countdown

void RewardsProgressBarTimerPanel::Describe(Type<RewardsProgressBarTimerPanel>& type) {
  type.Bases<Component>();
  type.Field("_timerText", &RewardsProgressBarTimerPanel::_timerText);
  type.Field("_timerBackground", &RewardsProgressBarTimerPanel::_timerBackground);
  type.Field("_timerClockIcon", &RewardsProgressBarTimerPanel::_timerClockIcon);
  type.Field("_config", &RewardsProgressBarTimerPanel::_config);
}

void RewardsProgressBarTimerPanel::SetTimerText(int64_t seconds) {
  if (_localizer) _timerText->SetText(TimerFormatter::MakeTimerText(*_localizer, seconds));
}

// The state is recorded even when the config leaves a name empty; an empty name only keeps that
// part's present look.
void RewardsProgressBarTimerPanel::SetTimerState(RewardsProgressBarTimerPanelState state) {
  _state = state;
  const RewardsProgressBarTimerPanelConfig& config = *_config;
  const bool caution = state == RewardsProgressBarTimerPanelState::Caution;
  const std::string& background = caution ? config.CautionBackground : config.RegularBackground;
  const std::string& clock = caution ? config.CautionClockIcon : config.RegularClockIcon;
  const std::string& text = caution ? config.CautionTextMaterial : config.RegularTextMaterial;
  if (!background.empty()) _timerBackground->SetStyle(background);
  if (!clock.empty()) _timerClockIcon->SetSprite(clock);
  if (!text.empty()) _timerText->SetStyle(text);
}

// The buttons

void RewardsProgressBarInfoButton::Describe(Type<RewardsProgressBarInfoButton>& type) {
  type.Bases<Component>();
  type.Field("_image", &RewardsProgressBarInfoButton::_image);
}

void RewardsProgressBarInfoButton::Start() {
  Own(GetNode().RequireComponent<Button>().OnClick().Subscribe([this] {
    // A count of 0 passes as well, so a click made without a touch screen is accepted.
    if (Input::TouchCount() <= 1) _clicked.OnNext();
  }));
}

// Only the image's hold on the pointer changes; the Button and its subscription stay as they are.
void RewardsProgressBarInfoButton::SetButtonInteractive(bool isInteractive) { _image->BlocksPointer = isInteractive; }

// The task message

void RewardsProgressBarTaskMessagePanel::Describe(Type<RewardsProgressBarTaskMessagePanel>& type) {
  type.Bases<Component>();
  type.Field("_message", &RewardsProgressBarTaskMessagePanel::_message);
  type.Field("_canvasGroup", &RewardsProgressBarTaskMessagePanel::_canvasGroup);
  type.Field("_background", &RewardsProgressBarTaskMessagePanel::_background);
  type.Field("_config", &RewardsProgressBarTaskMessagePanel::_config);
}

void RewardsProgressBarTaskMessagePanel::Setup(const Core::ILocalizer& localizer, RewardsProgressBarTask task) {
  const std::string key = _config->GetTaskLocalizationKey(task);
  if (!key.empty()) _message->SetText(localizer.Translate(key));
}

// The text has its own alpha beside the group's, so that the panel can fade in first and the words
// after it.
void RewardsProgressBarTaskMessagePanel::SetAlpha(float amount) {
  _canvasGroup->Alpha = amount;
  _message->Tint.A = amount;
}

void RewardsProgressBarTaskMessagePanel::SetBackgroundActive(bool isActive) {
  _background->GetNode().SetActive(isActive);
}

Task<> RewardsProgressBarTaskMessagePanel::ShowAndWaitForHideAsync(std::function<void()> onTaskMessagePanelShowed,
                                                                   CancellationToken token) {
  _shown.emplace();
  // The task is taken before the first wait, because a touch during the fade-in lets HideMessage
  // empty _shown. The wait at the end then still has its task, finished or not.
  const Task<> hidden = _shown->GetTask();
  GetNode().SetActive(true);
  SetAlpha(0);
  SetBackgroundActive(true);
  // Set ahead of the fades, so a touch can dismiss the message while it is still appearing.
  _isActive = true;
  const float fade = _config->FadeInOutDuration;
  co_await Tweens::Fade(*_canvasGroup, 1, fade).AsTask(token).UnlessCanceled();
  co_await Tweens::Fade(*_message, 1, fade / 2).AsTask(token).UnlessCanceled();
  if (onTaskMessagePanelShowed && !token.IsCancellationRequested()) onTaskMessagePanelShowed();
  co_await hidden.UnlessCanceled();
}

void RewardsProgressBarTaskMessagePanel::LateUpdate() {
  if (_isActive && Input::IsPointerHeld() && Input::TouchCount() <= 1) HideMessage().Forget();
}

Task<> RewardsProgressBarTaskMessagePanel::HideMessage() {
  // Cleared before the fade, or a pointer held over several frames would start another hiding in
  // each of them.
  _isActive = false;
  co_await Tweens::Fade(*_canvasGroup, 0, _config->FadeInOutDuration / 2).AsTask().UnlessCanceled();
  SetBackgroundActive(false);
  GetNode().SetActive(false);
  // The source is completed after the node is off, so the waiter resumes with the message gone. It
  // leaves _shown before it completes, which keeps a source made by a new showing from being
  // wiped, and a second hiding finds nothing to complete.
  if (_shown) std::exchange(_shown, std::nullopt)->TrySetResult();
}

void RewardsProgressBarMessageContainer::Describe(Type<RewardsProgressBarMessageContainer>& type) {
  type.Bases<Component>();
  type.Field("_messagePanel", &RewardsProgressBarMessageContainer::_messagePanel);
  type.Field("_rootTransform", &RewardsProgressBarMessageContainer::_rootTransform);
}

void RewardsProgressBarMessageContainer::Setup(RewardsProgressBarTask task) {
  if (_localizer) _messagePanel->Setup(*_localizer, task);
}

Task<> RewardsProgressBarMessageContainer::ShowAndWaitForHideAsync(Vec2 position,
                                                                   std::function<void()> onTaskMessagePanelShowed,
                                                                   CancellationToken token) {
  Node& root = _rootTransform->GetNode();
  // Only x and y follow the caller; the root keeps its own depth.
  root.SetPosition({position.x, position.y, root.Position().z});
  co_await _messagePanel->ShowAndWaitForHideAsync(std::move(onTaskMessagePanelShowed), token);
}

// The flight

void IncreaseProgressEffectView::Describe(Type<IncreaseProgressEffectView>& type) {
  type.Bases<Component>();
  type.Field("_icon", &IncreaseProgressEffectView::_icon);
  type.Field("_shineBG", &IncreaseProgressEffectView::_shineBG);
  type.Field("_flareStart", &IncreaseProgressEffectView::_flareStart);
  type.Field("_final", &IncreaseProgressEffectView::_final);
}

RectTransform& IncreaseProgressEffectView::IconTransform() const {
  return _icon->GetNode().RequireComponent<RectTransform>();
}

void IncreaseProgressEffectView::SetIcon(const std::string& sprite) { _icon->SetSprite(sprite); }

void IncreaseProgressEffectView::PlayStart() {
  if (_shineBG) _shineBG->Play();
  if (_flareStart) _flareStart->Play();
}

void IncreaseProgressEffectView::PlayFinal() {
  if (_final) _final->Play();
}

void RewardsProgressBarIncreaseProgressView::Describe(Type<RewardsProgressBarIncreaseProgressView>& type) {
  type.Bases<Component>();
  type.Field("_flyingElementsRoot", &RewardsProgressBarIncreaseProgressView::_flyingElementsRoot);
  type.Field("_config", &RewardsProgressBarIncreaseProgressView::_config);
}

// Needed before the first flight, since without an origin nothing flies. The audio and haptic
// objects are kept as plain pointers and must outlive the flights that use them.
void RewardsProgressBarIncreaseProgressView::Setup(Ref<RectTransform> flyingElementsOrigin, AudioServiceWrapper& audio,
                                                   IHaptic& haptic) {
  _origin = flyingElementsOrigin;
  _audio = &audio;
  _haptic = &haptic;
}

Task<> RewardsProgressBarIncreaseProgressView::PlayIncreaseProgress(RewardsProgressBarTask task) {
  const std::vector<IncreaseProgressEffectViewData>* effects = _config->TryGetEffectViewData(task);
  if (!effects || !_origin || _config->Template.empty()) co_return;
  // The icons fly in the root's space, whose units are the canvas's, as the offsets and the sideways curves are
  // written; the destination is the root itself.
  Node& root = _flyingElementsRoot->GetNode();
  const Vec3 to{0};
  const Node& origin = _origin->GetNode();
  std::vector<Task<>> flights;
  for (const IncreaseProgressEffectViewData& data : *effects) {
    Node& element = Instantiate(_config->Template, root);
    auto* view = element.GetComponent<IncreaseProgressEffectView>();
    // The instance is already in the scene here, so it has to be destroyed before it is skipped.
    if (!view) {
      element.Destroy();
      continue;
    }
    // The offset is scaled by the origin before it is added to a world position: an origin at x
    // 200 with scale 0.5 and an offset of 100 starts at world x 250, which is then converted to
    // the root's space.
    const Vec3 start = root.InverseTransformPoint(origin.Position() + origin.WorldScale() * data.StartOffset);
    const Vec3 from{start.x, start.y, to.z};
    element.SetLocalPosition(from);
    // Keeps the icon unseen through its start delay, until PlayEffect scales it up.
    view->IconTransform().GetNode().SetLocalScale(Vec3(0));
    if (!data.Icon.empty()) view->SetIcon(data.Icon);
    flights.push_back(PlayEffect(Ref<IncreaseProgressEffectView>(*view), data, from, to));
  }
  // The flights run side by side, each with its own delays, and the caller waits for the last one.
  co_await WhenAll(std::move(flights));
}

Task<> RewardsProgressBarIncreaseProgressView::PlaySoundEffect(std::string key, float delay) {
  if (key.empty() || !_audio) co_return;
  co_await Delay(delay);
  // Only the delay is awaited, not the sound itself, so a long sound does not hold up the flight.
  _audio->PlaySound(key).Forget();
}

Task<> RewardsProgressBarIncreaseProgressView::PlayFinalEffect(Ref<IncreaseProgressEffectView> view, float delay) {
  co_await Delay(delay);
  // The view may have been destroyed during the delay, hence the test after it; the other delayed
  // steps check in the same way.
  if (view) view->PlayFinal();
}

Task<> RewardsProgressBarIncreaseProgressView::DelayedDestroy(Ref<Node> element, float delay) {
  co_await Delay(delay);
  if (element) element->Destroy();
}

// The effect data is copied into the coroutine and again into the tweens, so none of them depends
// on the caller's loop variable.
Task<> RewardsProgressBarIncreaseProgressView::PlayEffect(Ref<IncreaseProgressEffectView> view,
                                                          IncreaseProgressEffectViewData data, Vec3 from, Vec3 to) {
  co_await Delay(data.StartDelay);
  if (!view) co_return;
  PlaySoundEffect(_config->StartSoundFx, data.StartSoundDelay).Forget();
  view->PlayStart();
  Node& icon = view->IconTransform().GetNode();
  co_await Tweens::Scale(icon, 1, data.StartScaleDuration).AsTask().UnlessCanceled();
  co_await Delay(data.MoveDelay);
  if (!view) co_return;
  Node& node = view->GetNode();
  // Read after the icon has popped up, since the shrinking multiplies this scale: with the scale
  // curve at 0.7, the icon is at 0.3 of it.
  const Vec3 startScale = icon.LocalScale();
  // SpeedCurve sets how much of the way is covered and MoveXCurve adds a sideways shift to x
  // alone. From (100, -400) to (0, 0), with the speed curve at 0.5 and the shift at 20, the icon
  // stands at (70, -200).
  const Task<> move = Tweens::Value(node, 0.f, 1.f, data.Duration, [&node, data, from, to](float t) {
                        const float s = data.SpeedCurve.Evaluate(t);
                        node.SetLocalPosition({from.x + (to.x - from.x) * s + data.MoveXCurve.Evaluate(t),
                                               from.y + (to.y - from.y) * s, to.z});
                      }).AsTask();
  const Task<> shrink = Tweens::Value(node, 0.f, 1.f, data.Duration, [&icon, data, startScale](float t) {
                          icon.SetLocalScale(startScale * (1 - data.ScaleCurve.Evaluate(t)));
                        }).AsTask();
  const Task<> haptic = _haptic ? _haptic->PerformHaptic(HapticPlacement::RewardProgressBarIncrease) : Task<>();
  // The delays of the burst and of the final sound count from the start of the move, not from the
  // arrival. With a Duration of 0.6, a FinalEffectDelay of 0.6 puts the burst at the moment the
  // icon lands.
  co_await WhenAll(move, shrink, PlayFinalEffect(view, data.FinalEffectDelay), haptic,
                   PlaySoundEffect(_config->EndSoundFx, data.FinalSoundDelay))
      .UnlessCanceled();
  // Not awaited, so the caller can go on to the fill while the burst plays out on an element that
  // lives for DestroyDelay more.
  if (view) DelayedDestroy(Ref<Node>(view->GetNode()), data.DestroyDelay).Forget();
}

}  // namespace Kelvane::Zovavod
