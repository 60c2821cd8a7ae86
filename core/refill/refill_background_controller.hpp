#pragma once

#include "engine/base/disposable.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Kelvane::Core {

class CommonConfig;

/// The dimmed background of the flights.
class RefillBackgroundController {
 public:
  RefillBackgroundController(const CommonConfig& commonConfig, Node& parent)
      : _commonConfig(commonConfig), _parent(parent) {}

  bool IsBackgroundShowing() const { return static_cast<bool>(_background); }
  /// One that is fading out comes back. Without a configured template there is none.
  void ShowBackground(int sortingOrder);
  /// Fades it out, then lets go of what it is given, at once when there is none.
  void HideBackground(Disposable untilHidden = {});

 private:
  const CommonConfig& _commonConfig;
  Node& _parent;
  Ref<CanvasGroup> _background;
};

}  // namespace Kelvane::Core
