#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/marketing/product_def.hpp"
#include "core/wheel/wheel_offer_views.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"

namespace Kelvane::Core {

class AssetLoadService;
class CommonConfig;

/// Turns a wheel design to a dictated sector, telling each sector edge that passes the pointer; fills the sectors
/// with a product's payouts, switches designs, and locks a design's buttons around a spin.
class WheelSpinController : public Object {
 public:
  WheelSpinController(CommonConfig& commonConfig, AssetLoadService* assetLoadService);

  /// The wheel's rotation in degrees as last seen during a spin.
  float CurrentAngle = 0;

  /// The close button and the wheel button take no presses, or take them again.
  virtual void OnBeforeSpin(WheelOfferPanel& panel);
  virtual void OnAfterSpin(WheelOfferPanel& panel);
  /// Ends when the wheel stands on the sector; fails when cancelled, or when the design has no wheel or sectors.
  virtual Task<> Spin(int rewardIndex, Ref<WheelOfferPanel> panel, std::function<void()> onNextSector,
                      CancellationToken token);
  /// Sector i shows payout i: a currency's icon and quantity, or nothing; a sector that showed another reward turns
  /// over to it. Sectors past the payouts keep theirs.
  virtual void FillWheelSpin(WheelOfferSpin& spin, const std::vector<PayoutDef>& payouts);
  /// The address of a currency's default icon once it is loaded, or empty.
  virtual Task<std::string> GetSprite(std::string currencyType);
  virtual Task<> PanelChangeProcess(Ref<WheelOfferPanel> previous, Ref<WheelOfferPanel> next);
  /// After the reward's animation; a skin's hook.
  virtual Task<> OnRewardGet(ProductDef product, CancellationToken token);

  /// Degrees by which a spin turns the wheel from `currentAngle` to the centre of sector `rewardIndex` of `sectors`,
  /// with so many whole turns besides, always the same way round.
  static float SpinDelta(float currentAngle, int sectors, int rewardIndex, float turns);
  /// Whether a sector edge has passed the pointer between the rotations `last` and `now`.
  static bool PassedSectorEdge(float now, float last, float sectorAngle);
  /// A quantity as a sector shows it: up to seven significant digits, "2.5", "1000".
  static std::string QuantityText(float quantity);

 private:
  Task<> ShowReward(Ref<WheelRewardViewComponent> view, std::string type, std::string text, float delay);

  CommonConfig& _commonConfig;
  AssetLoadService* _assetLoadService;
};

/// Plays the wheel's idle, spin and reward animations, and the pointer's kick at each sector edge, through animator
/// triggers; an animation has ended once the first layer reaches "finish_animation".
class WheelAnimatorController : public Object {
 public:
  static constexpr const char* IdleTrigger = "play_idle_animation";
  static constexpr const char* SpinTrigger = "play_spin_animation";
  static constexpr const char* RewardTrigger = "play_reward_animation";
  static constexpr const char* CollisionTrigger = "play_collision_animation";
  static constexpr const char* FinishState = "finish_animation";

  Task<> DoSpinAnimation(Ref<AnimatorViewComponent> view, CancellationToken token);
  Task<> DoRewardAnimation(Ref<AnimatorViewComponent> view, CancellationToken token);
  Task<> DoIdleAnimation(Ref<AnimatorViewComponent> view, CancellationToken token);
  /// Fires the trigger and waits for the end of its animation. A view without an animator, or whose animator has no
  /// state to end in, is done at once.
  virtual Task<> DoAnimator(Ref<AnimatorViewComponent> view, std::string trigger, CancellationToken token);
  /// The pointer's animator runs only while the wheel turns.
  void DoRatchetAnimator(AnimatorViewComponent* view);
  void StopRatchetAnimator(AnimatorViewComponent* view);
  void DoCollisionRatchetAnimation(AnimatorViewComponent* view);
};

/// A paid spin on a design: locks its buttons, turns its wheel to the sector with the pointer kicking at each edge,
/// plays the reward and the hook. True once the wheel has stopped there; false when that failed or was cancelled.
/// Whatever the end, the design takes presses again.
Task<bool> RunWheelSpin(std::shared_ptr<WheelSpinController> spinner, std::shared_ptr<WheelAnimatorController> animator,
                        Ref<WheelOfferPanel> panel, int sector, ProductDef product, CancellationToken token);

}  // namespace Kelvane::Core
