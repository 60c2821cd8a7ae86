#pragma once

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Animator;
class Button;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class CommonProfile;
class ProgressChestProcessor;

/// The progress chest: its points over its capacity and a fill that runs up to new points; a tap on a full chest
/// opens it through its campaign once the fill has caught up.
class ProgressChestController : public Component {
 public:
  static void Describe(Type<ProgressChestController>& type);
  void Construct(Named<ProgressChestProcessor, "progress_chest"> processor, CommonProfile& profile);
  void OnDestroy() override;

  Text* Counter() const { return _counter.Get(); }
  RectTransform* Progress() const { return _progress.Get(); }

  virtual void ClaimIfPossible();
  virtual void SetValue(float value, int capacity);
  void OnUpdate();
  /// Shown only with a chest configured.
  void SetActive(bool value);

 private:
  void Complete();

  Ref<Text> _counter;
  Ref<Button> _button;
  float _fillAnimationDuration = 1;
  /// Its horizontal anchors' end is the fill.
  Ref<RectTransform> _progress;
  Ref<Animator> _chestAnimator;

  ProgressChestProcessor* _processor = nullptr;
  CommonProfile* _profile = nullptr;
  Tween _tweener;
  /// A fill runs, which a tween that its node took with it no longer tells.
  bool _filling = false;
};

}  // namespace Kelvane::Core
