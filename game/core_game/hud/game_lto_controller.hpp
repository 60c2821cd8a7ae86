#pragma once

#include "engine/async/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane::Zovavod {

class CommonLevelsProgress;

/// The strip of limited-time offers at the side of a level. A mode without a template leaves it empty.
class GameLtoController final : public Component {
 public:
  static void Describe(Type<GameLtoController>& type);
  void Construct(Container& container, CommonLevelsProgress& levelsProgress);

  /// Fills the strip for the current mode, and fits it to the device.
  void Initialize();
  Task<> Show(bool instantly);
  Task<> Hide(bool instantly);

 private:
  Task<> SlideTo(float x, bool instantly);

  Ref<RectTransform> _root;
  Utilities::AssetReference _regularLtos;
  Utilities::AssetReference _spaceLtos;
  Utilities::AssetReference _tleLtos;
  float _moveOffsetX = 350;
  float _moveDurationSec = 0.4f;
  float _tabletYOffset = 0;
  float _phoneScale = 0.87f;
  float _tabletScale = 0.7f;
  Ref<Node> _offers;
  bool _isShown = false;
  Container* _container = nullptr;
  CommonLevelsProgress* _levelsProgress = nullptr;
};

}  // namespace Kelvane::Zovavod
