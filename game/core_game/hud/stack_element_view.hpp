#pragma once

#include "engine/animation/tween.hpp"
#include "engine/assets/assets.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {
class Image;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The portrait of one animal or cart in the stack.
class StackElementView final : public Component {
 public:
  static void Describe(Type<StackElementView>& type);

  /// Readies it for a new arrival. One that the hint brought still glows from the beam.
  void SetGraphic(const Asset<Sprite>& portrait, bool isHinted);
  void AnimateAppear();
  void SlideTo(float x, float seconds);
  /// Moves by so much towards its partner, and leaves.
  void AnimateMerge(float moveDistance, float duration);
  void AnimateHearts();

 private:
  Ref<Image> _image;
  Ref<SkeletonAnimation> _animalAnimation;
  std::string _mergeAnimation;
  Ref<Node> _hearts;
  float _appearFromScale = 0.2f;
  float _showedToScale = 1.3f;
  float _appearDurationSec = 0.3f;
  float _endScale = 1;
  float _endScaleDurationSec = 0.2f;
  float _rotateAngle = 20;
  float _rotateDurationSec = 0.17f;
  Color _hintedColor;
  float _hintToColorDurationSec = 0.5f;
  Tween _slide;
};

}  // namespace Kelvane::Zovavod
