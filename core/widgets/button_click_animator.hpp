#pragma once

#include <vector>

#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"

namespace Kelvane::Core {

/// Shrinks its node a little while it is pressed, for what is not a `Button` and so does not squash by itself.
class ButtonClickAnimator : public Component, public IPointerHandler {
 public:
  static void Describe(Type<ButtonClickAnimator>& type);

  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override { ScaleTo(_startScale); }

 protected:
  void Start() override { _startScale = GetNode().LocalScale(); }
  virtual std::vector<Ref<Node>> Scaled() const { return {GetNode()}; }

  float _scalePercent = 0.95f;
  float _scaleTime = 0.15f;

 private:
  void ScaleTo(Vec3 scale) const;

  /// While this is not interactable, nothing shrinks.
  Ref<Button> _interactableTarget;
  Vec3 _startScale{1};
};

}  // namespace Kelvane::Core
