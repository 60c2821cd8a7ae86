#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/daily/daily_challenge_processor.hpp"
#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class DailyChallengeProfile;
class DailyChallengeService;
class ILocalizer;

/// One chest on the month's bar, placed at its capacity, closed or opened.
class DailyChallengeProgressGiftController final : public Component {
 public:
  static void Describe(Type<DailyChallengeProgressGiftController>& type);
  void Awake() override;

  Ref<RectTransform> LayoutRect;
  Ref<Kelvane::Text> Text;
  Ref<Kelvane::Image> Image;
  Ref<Kelvane::Animator> Animator;
  std::string SpriteOpened;
  std::string SpriteClosed;
};

/// The bar under the calendar: the selected month's passed days, filled from where it last stopped, with a chest at
/// each grade's capacity. Only once its fill has caught up may the month's chest be asked for.
class DailyChallengeProgressController : public Component {
 public:
  using Hook = std::function<Task<>()>;

  static void Describe(Type<DailyChallengeProgressController>& type);
  void Construct(Named<DailyChallengeProcessor, "daily_challenge_chest"> processor, DailyChallengeProfile& profile,
                 DailyChallengeService& service, ILocalizer& localizer);
  void OnDestroy() override;

  void Initialize();
  void UpdateProgress();
  void SetAnimationEventFunction(Hook waitBeforeAnimate, Hook afterCompleteAnimation);
  void OnReceivedMonthChest();
  void UpdateChestSprites();
  void UpdateChestAnimation();
  void UpdateGiftsPositions(const std::vector<DailyChallengeModel>& grades);
  void UpdateChestText();
  const std::vector<Ref<DailyChallengeProgressGiftController>>& Chests() const { return _chests; }
  bool IsNeedAnimate() const { return _isNeedAnimate; }

  virtual void OnChestSpritesUpdated(DailyChallengeProgressGiftController& chest, bool isOpened);
  virtual void SetValue(float value, int capacity);

 private:
  Task<> UpdateProgressAsync();
  void FinishFill();

  std::string _chestGradeKey = "daily.challenge.main.screen.progress.wins";
  float _fillAnimationDuration = 1;
  /// Its horizontal anchors' end is the fill.
  Ref<RectTransform> _slider;
  std::vector<Ref<DailyChallengeProgressGiftController>> _chests;

  DailyChallengeProcessor* _processor = nullptr;
  DailyChallengeProfile* _profile = nullptr;
  DailyChallengeService* _service = nullptr;
  ILocalizer* _localizer = nullptr;
  Tween _tweener;
  bool _isNeedAnimate = false;
  /// A fill runs, which a tween that its node took with it no longer tells.
  bool _filling = false;
  Hook _waitBeforeAnimate = [] { return Task<>(); };
  Hook _afterCompleteAnimation = [] { return Task<>(); };
};

}  // namespace Kelvane::Core
