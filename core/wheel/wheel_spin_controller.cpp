/*
 * Runs a paid spin from locked buttons to the reward animation, and fills the sectors with payouts
 * beforehand. `RunWheelSpin` drives the order: it locks the design, starts the pointer, awaits the
 * turn, rests the pointer, then plays the reward and the hook. The turn works out its angle from
 * `CurrentAngle`, which every tween update rewrites and the next spin starts from, so one
 * controller has to stay with a wheel across its spins. Icons load asynchronously, and their
 * sectors change only once the load has ended.
 */
#include "core/wheel/wheel_spin_controller.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/assets/asset_load_service.hpp"
#include "core/config/common_config.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {

WheelSpinController::WheelSpinController(CommonConfig& commonConfig, AssetLoadService* assetLoadService)
    : _commonConfig(commonConfig), _assetLoadService(assetLoadService) {}

namespace {

/// Seconds between the turns of two neighbouring sectors to their new rewards.
constexpr float SectorFlipGap = 0.05f;

void SetButtonsInteractable(WheelOfferPanel& panel, bool interactable) {
  if (panel.CloseButton) panel.CloseButton->Interactable = interactable;
  if (panel.WheelButton && panel.WheelButton->Button) panel.WheelButton->Button->Interactable = interactable;
}

/// The rotation about the view axis, from 0 up to 360.
float RotationOf(const Node& node) {
  // `fmod` keeps the sign of its input, so -30 stays -30 here and becomes 330 in the next step.
  const float z = std::fmod(ToEuler(node.LocalRotation()).z, 360.0f);
  return z < 0 ? z + 360 : z;
}

}  // namespace

void WheelSpinController::OnBeforeSpin(WheelOfferPanel& panel) { SetButtonsInteractable(panel, false); }

void WheelSpinController::OnAfterSpin(WheelOfferPanel& panel) { SetButtonsInteractable(panel, true); }

// The wheel ends at a rotation of `sectorAngle * rewardIndex`, less whole turns. With 8 sectors,
// index 2, a start of 0 and 1 turn, the result is -360 - 270 - 0 = -630, which leaves the wheel at
// 90. Sector 0 from the same start gives -720, a full turn more than `turns` asks for.
float WheelSpinController::SpinDelta(float currentAngle, int sectors, int rewardIndex, float turns) {
  const float sectorAngle = 360.0f / static_cast<float>(sectors);
  const float start = currentAngle > -180 ? currentAngle : currentAngle + 360;
  return -360 * turns - (360 - sectorAngle * static_cast<float>(rewardIndex)) - start;
}

bool WheelSpinController::PassedSectorEdge(float now, float last, float sectorAngle) {
  // Within a sector the phase falls while the wheel turns, and it jumps up where an edge passes.
  const float offset = sectorAngle * 0.5f;
  // Sector centres lie at multiples of the sector angle, so the half-sector offset puts the jump
  // on the edges. With 45-degree sectors, going from 25 to 20 moves the phase from 2.5 to 42.5 and
  // reports the edge at 22.5; going from 20 to 10 lowers it from 42.5 to 32.5 and reports none.
  // One call reports at most one edge.
  return std::fmod(now + offset, sectorAngle) > std::fmod(offset + last, sectorAngle);
}

Task<> WheelSpinController::Spin(int rewardIndex, Ref<WheelOfferPanel> panel, std::function<void()> onNextSector,
                                 CancellationToken token) {
  WheelOfferSpin* spin = panel ? panel->WheelOfferSpin.Get() : nullptr;
  // This check also keeps the sector count above zero for the divisions that follow.
  if (!spin || !spin->WheelRoot || spin->WheelOfferRewards.empty())
    throw Error("[WheelOffer] The design has no wheel with sectors to turn");
  const int sectors = static_cast<int>(spin->WheelOfferRewards.size());
  const float sectorAngle = 360.0f / static_cast<float>(sectors);
  // The tween turns the wheel by an amount, not to an angle, so the root must really stand at
  // `CurrentAngle`, or the wheel stops off its sector by the difference.
  const float delta = SpinDelta(CurrentAngle, sectors, rewardIndex, spin->AnimationSpeed);
  const Ref<Node> root(&spin->WheelRoot->GetNode());
  const Tween tween = Tweens::LocalRotateBy(*root, Vec3(0, 0, delta), spin->SpinTime)
                          .SetEase(spin->AnimationCurve)
                          .OnUpdate([this, root, sectorAngle, onNextSector] {
                            if (!root) return;
                            const float now = RotationOf(*root);
                            // The old angle is compared before it is overwritten; the other way
                            // round, no edge would ever be found.
                            if (PassedSectorEdge(now, CurrentAngle, sectorAngle) && onNextSector) onNextSector();
                            CurrentAngle = now;
                          });
  co_await tween.AsTask(token);
  // A cancelled spin has to fail even if the awaited tween ended without throwing, or the caller
  // would go on to the reward.
  token.ThrowIfCancellationRequested();
}

// Trailing zeros are dropped, and from eight whole digits on the text turns to exponent form:
// 12345678 gives "1.234568e+07".
std::string WheelSpinController::QuantityText(float quantity) { return fmt::format("{:.7g}", quantity); }

void WheelSpinController::FillWheelSpin(WheelOfferSpin& spin, const std::vector<PayoutDef>& payouts) {
  // A design with fewer sectors than payouts shows as many as it has.
  for (size_t index = 0; index < payouts.size() && index < spin.WheelOfferRewards.size(); ++index) {
    const Ref<WheelRewardViewComponent>& view = spin.WheelOfferRewards[index];
    if (!view) continue;
    const PayoutDef& payout = payouts[index];
    // A payout whose type is not among the configured currencies leaves its sector blank.
    const bool currency = std::ranges::any_of(
        _commonConfig.Currencies, [&](const CurrencySettings& settings) { return settings.Name == payout.Type; });
    // The sectors turn over to their new rewards one after the other.
    const float delay = static_cast<float>(index) * SectorFlipGap;
    if (currency) {
      // Nothing waits for the icon, so this method can return before the sector changes. The delay
      // counts from the end of the load, not from this call.
      ShowReward(view, payout.Type, QuantityText(payout.Quantity), delay).Forget();
    } else {
      view->ChangeData("", "", delay);
    }
  }
}

Task<> WheelSpinController::ShowReward(Ref<WheelRewardViewComponent> view, std::string type, std::string text,
                                       float delay) {
  // The view may be destroyed during the load, hence the check after it.
  const std::string sprite = co_await GetSprite(std::move(type));
  // A currency without an icon still shows its quantity.
  if (view) view->ChangeData(sprite, std::move(text), delay);
}

Task<std::string> WheelSpinController::GetSprite(std::string currencyType) {
  const CurrencySettings* settings = _commonConfig.GetCurrencySettings(currencyType);
  if (!settings || settings->DefaultIcon.IsEmpty() || !settings->DefaultIcon.IsValid()) co_return std::string();
  // The reference is copied so that nothing after the wait depends on the settings entry.
  const Utilities::AssetReference icon = settings->DefaultIcon;
  if (!_assetLoadService) co_return icon.Address;
  const auto sprite = co_await _assetLoadService->LoadAsync<Sprite>(icon, HandleBehavior::ClearOnModuleChange);
  co_return sprite ? icon.Address : std::string();
}

// Both steps happen before the finished task is returned, and either panel may be null. The same
// panel passed twice ends up shown.
Task<> WheelSpinController::PanelChangeProcess(Ref<WheelOfferPanel> previous, Ref<WheelOfferPanel> next) {
  if (previous) previous->Hide();
  if (next) next->Show();
  return {};
}

Task<> WheelSpinController::OnRewardGet(ProductDef, CancellationToken) { return {}; }

Task<> WheelAnimatorController::DoSpinAnimation(Ref<AnimatorViewComponent> view, CancellationToken token) {
  return DoAnimator(std::move(view), SpinTrigger, std::move(token));
}

Task<> WheelAnimatorController::DoRewardAnimation(Ref<AnimatorViewComponent> view, CancellationToken token) {
  return DoAnimator(std::move(view), RewardTrigger, std::move(token));
}

Task<> WheelAnimatorController::DoIdleAnimation(Ref<AnimatorViewComponent> view, CancellationToken token) {
  return DoAnimator(std::move(view), IdleTrigger, std::move(token));
}

Task<> WheelAnimatorController::DoAnimator(Ref<AnimatorViewComponent> view, std::string trigger,
                                           CancellationToken token) {
  Animator* animator = view ? view->GetAnimator() : nullptr;
  // Without a finish state the loop below could not end by itself.
  if (!animator || !animator->HasState(FinishState)) co_return;
  animator->KeepStateOnDisable = false;
  animator->SetTrigger(trigger);
  // Evaluating with no time passed lets the trigger act before the state is first read; a finish
  // state left by an earlier animation would otherwise end the wait at once.
  animator->Evaluate(0);
  const Ref<Animator> watched(animator);
  // An animator destroyed during the animation ends the wait quietly, while a cancelled token
  // throws.
  while (watched && watched->CurrentState() != FinishState) {
    co_await NextFrame();
    token.ThrowIfCancellationRequested();
  }
}

void WheelAnimatorController::DoRatchetAnimator(AnimatorViewComponent* view) {
  Animator* animator = view ? view->GetAnimator() : nullptr;
  if (!animator) return;
  animator->KeepStateOnDisable = false;
  animator->SetEnabled(true);
}

void WheelAnimatorController::StopRatchetAnimator(AnimatorViewComponent* view) {
  Animator* animator = view ? view->GetAnimator() : nullptr;
  if (!animator) return;
  // The defaults are written while the animator is still enabled, so the pointer does not stay
  // frozen in the middle of a kick.
  animator->WriteDefaultValues();
  animator->SetEnabled(false);
}

void WheelAnimatorController::DoCollisionRatchetAnimation(AnimatorViewComponent* view) {
  if (Animator* animator = view ? view->GetAnimator() : nullptr) animator->SetTrigger(CollisionTrigger);
}

Task<bool> RunWheelSpin(std::shared_ptr<WheelSpinController> spinner, std::shared_ptr<WheelAnimatorController> animator,
                        Ref<WheelOfferPanel> panel, int sector, ProductDef product, CancellationToken token) {
  if (!panel) co_return false;
  // The wheel's and the pointer's views are taken now because the panel may be gone by the time
  // they are used.
  const Ref<AnimatorViewComponent> wheel =
      panel->WheelOfferSpin ? panel->WheelOfferSpin->AnimatorViewComponent : nullptr;
  const Ref<AnimatorViewComponent> ratchet =
      panel->WheelOfferSpin ? panel->WheelOfferSpin->RatchetAnimatorViewComponent : nullptr;
  spinner->OnBeforeSpin(*panel);
  // Runs on every way out after the lock. The pointer may already have been stopped by then, so
  // stopping it twice must do no harm.
  const Disposable unlock([spinner, panel, animator, ratchet] {
    animator->StopRatchetAnimator(ratchet.Get());
    if (panel) spinner->OnAfterSpin(*panel);
  });
  try {
    animator->DoRatchetAnimator(ratchet.Get());
    co_await spinner->Spin(
        sector, panel, [animator, ratchet] { animator->DoCollisionRatchetAnimation(ratchet.Get()); }, token);
    // The pointer comes to rest before the reward plays, not only when the whole run ends.
    animator->StopRatchetAnimator(ratchet.Get());
    co_await animator->DoRewardAnimation(wheel, token);
    co_await spinner->OnRewardGet(std::move(product), token);
    co_return true;
  } catch (const OperationCanceled&) {
  } catch (const std::exception& error) {
    // The error is logged and not passed on, so the caller learns of it only through the false
    // result. That result also covers a failure in the reward animation or the hook, after the
    // wheel has reached its sector.
    Log::Error(fmt::format("[WheelOffer] The spin ended early: {}", error.what()));
  }
  co_return false;
}

}  // namespace Kelvane::Core
