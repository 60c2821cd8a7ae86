/*
 * Shows how often the farmer was bumped as a bar, and the bar's fill as his mood. A level reset
 * makes the bar if the level has a farmer, and hit events from the level progress are then turned
 * into a fraction of the allowed hits. The bar's change event carries that on to the animator on
 * its node, which picks a looping animation and pulses the icon. The last hit count is remembered,
 * so hits that arrive before the bar exists are not lost.
 */
#include "game/core_game/hud/farmer_indicator.hpp"

#include <algorithm>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/current/common_levels_progress.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr float NervousFrom = 0.4f;
constexpr float ScaredFrom = 0.8f;
constexpr float PulseTime = 0.18f;
// An odd number of yoyo legs ends on the red, so the recovery tint that follows has to lead the
// icon back.
constexpr int PulseLoops = 3;
constexpr float RecoverTime = 0.2f;
constexpr float FillTime = 1;

}  // namespace

void FarmerProgressAnimator::Describe(Type<FarmerProgressAnimator>& type) {
  type.Bases<Component>();
  type.Field("_skeleton", &FarmerProgressAnimator::_skeleton);
  type.Field("_icon", &FarmerProgressAnimator::_icon);
  type.Field("_iconRedColor", &FarmerProgressAnimator::_iconRedColor);
  type.Field("_funnyAnim", &FarmerProgressAnimator::_funnyAnim);
  type.Field("_nervousAnim", &FarmerProgressAnimator::_nervousAnim);
  type.Field("_scaryAnim", &FarmerProgressAnimator::_scaryAnim);
}

void FarmerProgressAnimator::Awake() {
  Own(GetNode().RequireComponent<ProgressBar>().OnProgressChanged().Subscribe(
      [this](const ProgressBar::Change& change) { Show(change); }));
}

void FarmerProgressAnimator::Show(const ProgressBar::Change& change) {
  if (change.Animated) {
    // A pulse still running is finished first, so that two sequences never tint the same icon at
    // once.
    Tweens::CompleteAll(_icon->GetNode());
    Tweens::Sequence(_icon->GetNode())
        .Append(Tweens::Tint(*_icon, _iconRedColor, PulseTime).SetLoops(PulseLoops, LoopType::Yoyo))
        .Append(Tweens::Tint(*_icon, Color{}, RecoverTime))
        .SetUnscaled();
  }
  // Both thresholds are inclusive and the higher is tested first. With 5 allowed hits, 1 gives 0.2
  // and the funny animation, 3 give 0.6 and the nervous one, 5 give 1 and the scary one.
  const std::string& mood = change.Value >= ScaredFrom    ? _scaryAnim
                            : change.Value >= NervousFrom ? _nervousAnim
                                                          : _funnyAnim;
  _skeleton->Play(mood, /*loop=*/true).Forget();
}

void FarmerIndicator::Describe(Type<FarmerIndicator>& type) {
  type.Bases<Component>();
  type.Field("_default", &FarmerIndicator::_default);
  type.Field("_byEvent", &FarmerIndicator::_byEvent);
}

void FarmerIndicator::Construct(Container& container, ILevelState& levelState, ILevelProgress& levelProgress,
                                CommonLevelsProgress& levelsProgress) {
  _levelState = &levelState;
  // The captured references stand for the container and the progress themselves, so both must
  // outlive this subscription.
  Own(levelState.OnResetLevel().Subscribe([&] { SetUp(container, levelsProgress.CurrentEvent()); }));
  Own(levelProgress.OnFarmerIndicatorValueChanged()
          .Merge(levelProgress.OnFarmerIndicatorValueReset())
          .Subscribe([this](FarmerHits hits) { Show(hits); }));
}

void FarmerIndicator::SetUp(Container& container, const std::string& event) {
  const bool hasFarmer = _levelState->CurrentLevel()->LevelTags().AI;
  GetNode().SetActive(hasFarmer);
  if (!hasFarmer) return;
  // The bar is made once and kept over later resets, so the event only matters the first time a
  // level has a farmer.
  if (!_bar) {
    const Utilities::AssetReference& look = _byEvent.contains(event) ? _byEvent.at(event) : _default;
    _bar = Instantiate(*look.Load<Template>(), GetNode(), {.InjectFrom = &container}).RequireComponent<ProgressBar>();
  }
  Show({_hits});
}

void FarmerIndicator::Show(FarmerHits hits) {
  // Stored before the check for the bar, because SetUp shows this count once the bar is there.
  _hits = hits.Count;
  if (!_bar) return;
  // At least 1, so that the division below never has a zero divisor. Extra hits are cut off: 7
  // hits of 5 show as "5/5" and a full bar.
  const int allowed = std::max(_levelState->CurrentLevel()->AiHits, 1);
  const int count = std::min(hits.Count, allowed);
  _bar->SetProgress(static_cast<float>(count) / static_cast<float>(allowed), fmt::format("{}/{}", count, allowed),
                    hits.Animated ? FillTime : 0);
}

}  // namespace Kelvane::Zovavod
