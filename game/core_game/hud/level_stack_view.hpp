#pragma once

#include <optional>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "engine/scene/node_pool.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core_game/hud/stack_element_view.hpp"
#include "game/core_game/movement/path_finder.hpp"
#include "game/core_game/rules/level_stack.hpp"

namespace Kelvane {
class Camera;
}  // namespace Kelvane

namespace Kelvane::Core {
class VibrationService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AudioServiceWrapper;
class ButtonShakeAnimation;
class HudPointerTargets;
class PropsSetupProvider;

/// The bar that shows the stack. It has no rules of its own: it turns the stack's events into portraits and motion.
class LevelStackView final : public Component, public ILevelStackPoint, public IInitializable {
 public:
  static void Describe(Type<LevelStackView>& type);
  void Construct(ILevelStack& stack, PropsSetupProvider& props, AudioServiceWrapper& audio,
                 Core::VibrationService& vibration, HudPointerTargets& pointerTargets);

  void Initialize() override;
  Vec3 GetLevelStackPoint() const override;

  RectTransform& CenterPoint() const { return *_stackTransform; }
  /// For a reward that lands on it.
  void Shake() const;

 private:
  struct Entry {
    std::shared_ptr<Movable> Element;
    Ref<StackElementView> View;
  };

  void AddMovableToStack(const StackArrival& arrival);
  Task<> MergeMovable(StackArrival arrival);
  void RemoveQuiet(const std::shared_ptr<Movable>& movable);
  void ResetStack();
  void AnimateFill();
  /// Slides every portrait to its slot.
  void AlignImages();
  float SlotX(size_t index) const { return static_cast<float>(index) * _betweenElementsDistance; }
  /// Null when it has no portrait.
  Ref<StackElementView> TakeOut(const std::shared_ptr<Movable>& movable);

  Ref<Camera> _levelCamera;
  Ref<ButtonShakeAnimation> _shakeAnimation;
  /// The bar itself, which shakes while the component's node stands still.
  Ref<RectTransform> _stackTransform;
  /// Stands at the first slot, and holds the portraits.
  Ref<Node> _startPoint;
  /// Goes, and the bar narrows by `_withoutCellWidthChange`, in levels that do not offer it.
  Ref<Node> _additionalCell;
  float _withoutCellWidthChange = 110;
  float _betweenElementsDistance = 0;
  Asset<Template> _elementTemplate;

  std::optional<NodePool> _pool;
  /// In slot order, without the pairs that are merging.
  std::vector<Entry> _entries;
  ILevelStack* _stack = nullptr;
  PropsSetupProvider* _props = nullptr;
  AudioServiceWrapper* _audio = nullptr;
  Core::VibrationService* _vibration = nullptr;
  HudPointerTargets* _pointerTargets = nullptr;
};

}  // namespace Kelvane::Zovavod
