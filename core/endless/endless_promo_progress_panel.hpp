#pragma once

#include <string>
#include <vector>

#include "core/endless/endless_promo_stages.hpp"
#include "engine/animation/curve.hpp"
#include "engine/animation/tween.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Image;
class Slider;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

/// The reward of a stage: its icon and its amount.
class EndlessPromoTooltipItem : public Component {
 public:
  static void Describe(Type<EndlessPromoTooltipItem>& type);

  Image* GetImage() const { return _image.Get(); }
  Text* Amount() const { return _amount.Get(); }
  void Show();
  void Hide();
  void SetData(std::string sprite, float amount);
  void SetData(std::string sprite, std::string amount);

 private:
  Ref<Image> _image;
  Ref<Text> _amount;
};

/// The stage bar of an endless offer: the fill of the stage being filled, its points out of its target, and the
/// reward it pays. Leaving a stage while it moves tells which.
class EndlessPromoProgressPanel : public Component {
 public:
  static void Describe(Type<EndlessPromoProgressPanel>& type);

  EndlessPromoTooltipItem* RewardTooltip() const { return _rewardTooltip.Get(); }
  const std::string& CurrencySprite() const { return _currencySprite; }
  /// The list position of a stage that the bar has just left.
  Observable<int> OnFillStage() const { return _onFillStage; }
  int CurrentStage() const { return static_cast<int>(std::floor(_progress)); }
  float DisplayedProgress() const { return _progress; }

  void Initialize();
  /// Jumps there when forced; else moves there, and ends when it arrives or a newer movement takes over.
  Task<> SetProgress(float progress, std::vector<EndlessPromoStageData> stages, bool isForce);
  void UpdateProgress(float progress, const std::vector<EndlessPromoStageData>& stages, int count);
  void SetVisualProgress(float progress, const std::vector<EndlessPromoStageData>& stages, int count);

 protected:
  void OnDestroy() override;

 private:
  Ref<Slider> _slider;
  Ref<Image> _currencyIcon;
  Ref<Text> _textProgress;
  Ref<EndlessPromoTooltipItem> _rewardTooltip;
  std::string _currencySprite;
  Curve _animation;
  float _timeAnimation = 0.5f;
  Subject<int> _onFillStage;
  Tween _tweener;
  float _progress = 0;
};

}  // namespace Kelvane::Core
