#pragma once

#include <functional>
#include <memory>

#include "engine/async/task.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/ref.hpp"
#include "game/ui/flying/fly_config.hpp"

namespace Kelvane {
class Node;
class Template;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class IHeldAssets;
class MetaAudioServiceWrapper;

/// Flies small views from one point of the screen to another. Positions are in the world.
class IFlyingElementsAnimator {
 public:
  virtual ~IFlyingElementsAnimator() = default;

  /// Spawns `count` views of the kind under `parent`, one after another, flies each, and removes it a while after it
  /// has arrived. `onItemFlied` is called at each arrival; `followTarget`, when set and alive, is where they go
  /// instead of `to`. Ends when the last has arrived. Both may be empty. A sprite in `icon` is drawn by each view's
  /// "Icon" node in place of its template's, as a star flies in the picture of the stars it stands for.
  virtual Task<> PlayFly(Ref<Node> parent, FlyingElementType type, Vec3 from, Vec3 to, int count,
                         std::function<void()> onItemFlied, Ref<Node> followTarget, std::string icon) = 0;
  /// Flies a view that the caller owns along the config's curves. Ends when it has arrived, or when it dies.
  virtual Task<> Move(Ref<Node> view, Vec3 from, Vec3 to, FlyConfig config, Ref<Node> followTarget) = 0;
};

/// Keeps no state of its own: each flight carries its config, its template and its views. Where the farm's content is
/// held, each flight loads its template there and lets go of it after its last view.
class FlyingElementsAnimator final : public IFlyingElementsAnimator {
 public:
  FlyingElementsAnimator(const FlyAnimationConfigsContainer& configsContainer,
                         MetaAudioServiceWrapper& metaAudioService, IHeldAssets* assetsProvider);

  Task<> PlayFly(Ref<Node> parent, FlyingElementType type, Vec3 from, Vec3 to, int count,
                 std::function<void()> onItemFlied, Ref<Node> followTarget, std::string icon) override;
  Task<> Move(Ref<Node> view, Vec3 from, Vec3 to, FlyConfig config, Ref<Node> followTarget) override;

 private:
  Task<> PlayEndSound(std::string key, float delay);

  Task<std::shared_ptr<const Template>> LoadView(Utilities::AssetReference reference);

  const FlyAnimationConfigsContainer& _configsContainer;
  MetaAudioServiceWrapper& _metaAudioService;
  IHeldAssets* _assetsProvider;
};

}  // namespace Kelvane::Zovavod
