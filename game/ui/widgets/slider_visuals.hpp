#pragma once

#include "engine/scene/node.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/graphics/graphic.hpp"

namespace Kelvane::Zovavod {

/// Shows a slider's value, from 0 to 1, mapped onto a range of its own.
class SliderVisual : public Component {
 public:
  static void Describe(Type<SliderVisual>& type);

 protected:
  void Awake() override;
  virtual void Show(float mapped) = 0;

 private:
  Vec2 _mappingValues{0, 1};
  Ref<Slider> _slider;
};

/// As how much of a graphic is filled.
class SliderImageFill final : public SliderVisual {
 public:
  static void Describe(Type<SliderImageFill>& type);

 private:
  void Show(float mapped) override { _image->FillAmount = mapped; }

  Ref<Graphic> _image;
};

/// As clockwise turns of a node.
class SliderRadialHandleRotate final : public SliderVisual {
 public:
  static void Describe(Type<SliderRadialHandleRotate>& type);

 private:
  void Show(float mapped) override { _container->SetLocalRotation(FromEuler({0, 0, -360 * mapped})); }

  Ref<Node> _container;
};

}  // namespace Kelvane::Zovavod
