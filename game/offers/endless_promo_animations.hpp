#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/ease.hpp"
#include "engine/animation/tween.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Tovrik {
class IProductItemView;
}  // namespace Kelvane::Tovrik

namespace Kelvane::Zovavod::EndlessPromo {

/// The reward items of a place that fly when it is taken, by the payout type each shows: all but the cards, which
/// their own popup shows. An item of no known type flies.
std::vector<Ref<Node>> FlyingRewards(const std::vector<Tovrik::IProductItemView*>& items,
                                     const std::map<Tovrik::IProductItemView*, std::string>& types);

/// Flies copies of reward items up and away from where they were granted: a product's place or a stage of the bar.
class EndlessPromoClaimingAnimation {
 public:
  explicit EndlessPromoClaimingAnimation(Vec2 itemMaxSize) : _itemMaxSize(itemMaxSize) {}

  /// All at once, from the top edge of `rectTransform`; ends when every flight has.
  Task<> PlayClaiming(Ref<RectTransform> rectTransform, std::vector<Ref<Node>> rewardViews, Ref<Node> parent,
                      CancellationToken token);
  /// In a row above `positionRect`, one after another, `interval` seconds apart.
  Task<> PlayClaimingWithInterval(Ref<RectTransform> positionRect, float containerScale,
                                  std::vector<Ref<Node>> rewardViews, Ref<Node> parent, float interval,
                                  CancellationToken token);

  /// Columns of a row of up to three, centred, that repeat from the fourth item on.
  static float GetPositionX(int index, int count, float width);
  /// The larger of the two ratios to the largest size, within 0 to 1.
  static float GetTargetScale(Vec2 size, Vec2 maxSize);
  /// "x5" reads "+5".
  static std::string ProcessLabelText(std::string label);

 private:
  Node& CreateView(RectTransform& rectTransform, Node& source, Node& parent) const;
  static Task<> PlayItem(Ref<Node> item, float delay, float targetScale, CancellationToken token);

  Vec2 _itemMaxSize;
};

/// The hint that shows where a locked place was pressed, and fades away.
class EndlessPromoTextAnimation final : public Component {
 public:
  static void Describe(Type<EndlessPromoTextAnimation>& type);

  void ShowAt(Vec3 position);
  void TryHide();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _alwaysCenteredHorizontally = false;
  bool _alwaysCenteredVertically = false;
  float _delayBeforeAnimTime = 2.5f;
  float _animTime = 0.5f;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Button> _hideButton;
  Tween _fade;
  Disposable _hideClicks;
};

/// Shrinks the stage tooltip's content, lets the caller change it, and grows it back, with a burst of particles.
class EndlessPromoRewardSwapAnimation final : public Component {
 public:
  static void Describe(Type<EndlessPromoRewardSwapAnimation>& type);

  /// Starts the swap and returns at once.
  void Play(Node& contentRoot, std::function<void()> onMiddleCallback);

 protected:
  void OnDestroy() override;

 private:
  /// Shown while the swap plays, where the tooltip stands.
  Ref<Node> _effect;
  Vec3 _scaledSize{0.2f, 0.2f, 0};
  float _scaleInDuration = 0.2f;
  float _scaleOutDuration = 0.2f;
  float _effectDuration = 0.4f;
  Ease _effectEase = Ease::InOutSine;
  Tween _sequence;
};

}  // namespace Kelvane::Zovavod::EndlessPromo
