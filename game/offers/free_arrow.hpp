#pragma once

#include <optional>

#include "engine/animation/curve.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "game/offers/single_booster_refill_popup.hpp"

namespace Kelvane::Zovavod {
class BalanceConfig;
class BoostersProfile;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Zovavod::FreeArrowClasses {

/// One movement of the arrow, as a document under `offers/`.
struct ArrowFlyConfig {
  static void Describe(Type<ArrowFlyConfig>& type);

  float PlayTime = 0.5f;
  /// A local position; its depth is taken at once.
  Vec3 TargetPosition{0};
  /// From the elapsed fraction to the progress, which may overshoot or come back.
  Curve SpeedCurve;
};

/// Moves its own node from where `_transform` stands towards the configured target.
class ArrowAnimationController final : public Component {
 public:
  static void Describe(Type<ArrowAnimationController>& type);

  /// Ends quietly when cancelled.
  Task<> Play(CancellationSource cancellation);

 private:
  Ref<Node> _transform;
  Asset<ArrowFlyConfig> _arrowFly;
};

/// The arrow that points at a free reward: it flies in, then nudges again and again until hidden.
class ArrowController final : public Component {
 public:
  static void Describe(Type<ArrowController>& type);

  Task<> Show();
  Task<> Idle();
  void Hide();

 protected:
  void Awake() override;

 private:
  Ref<ArrowAnimationController> _flyIn;
  Ref<ArrowAnimationController> _idle;
  float _delayBetweenIdle = 1;
  std::optional<CancellationSource> _cancellation;
  Vec3 _startPosition{0};
};

}  // namespace Kelvane::Zovavod::FreeArrowClasses

namespace Kelvane::Zovavod {

/// A refill popup for a video, with an arrow that points at its button while it waits for the player.
class SingleBoosterRefillWithFreePopup : public SingleBoosterRefillPopup {
 public:
  static void Describe(Type<SingleBoosterRefillWithFreePopup>& type);

  void SetNormalState() override;
  void SetNoInternetState() override;
  void SetErrorState() override;
  void Accept() override;

 protected:
  void DeInitialize() override;

 private:
  void Disarm();

  Ref<FreeArrowClasses::ArrowController> _arrow;
  /// Hides the arrow when the popup hides; empty while the arrow is not armed.
  Disposable _arrowDisposable;
  bool _armed = false;
};

/// The same, which also tells how many of the pack's rewarded revives have been used, of how many.
class RewardLimitedBoosterRefillPopup final : public SingleBoosterRefillWithFreePopup {
 public:
  static void Describe(Type<RewardLimitedBoosterRefillPopup>& type);
  void Construct(BalanceConfig& balanceConfig, BoostersProfile& boostersProfile);

  void SetNormalState() override;

 private:
  BalanceConfig* _balanceConfig = nullptr;
  BoostersProfile* _boostersProfile = nullptr;
};

}  // namespace Kelvane::Zovavod
