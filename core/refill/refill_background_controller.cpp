/*
 * Creates the background from the configured template when it is first needed, fades it in and
 * out, and destroys it after the fade-out. The CanvasGroup reference tells whether there is one,
 * and it stays set during a fade-out, so a new call can bring the same node back.
 */
#include "core/refill/refill_background_controller.hpp"

#include <memory>

#include "core/config/common_config.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace Kelvane::Core {

void RefillBackgroundController::ShowBackground(int sortingOrder) {
  if (_commonConfig.RefillBackground.IsEmpty()) return;
  // The sorting order is set only on creation. A background that is still there keeps the order of
  // the call that made it.
  if (!_background) {
    Node& node = Instantiate(*_commonConfig.RefillBackground.Load<Template>(), _parent);
    _background = node.RequireComponent<CanvasGroup>();
    auto& canvas = node.AddComponent<Canvas>();
    canvas.OverrideSorting = true;
    canvas.Order = sortingOrder;
  }
  // A fade-out that is still running has to end here, or its completion would destroy the node
  // that is being shown again.
  Tweens::KillAll(_background->GetNode());
  Tweens::Fade(*_background, 1, _commonConfig.RefillBackgroundFadeInTime).SetEase(Ease::Linear);
}

void RefillBackgroundController::HideBackground(Disposable untilHidden) {
  if (!_background) return;
  Node& node = _background->GetNode();
  Tweens::KillAll(node);
  // The completion callback shares ownership, which keeps the handed-over Disposable from being
  // released when this method returns, long before the fade is done.
  const auto held = std::make_shared<Disposable>(std::move(untilHidden));
  Tweens::Fade(*_background, 0, _commonConfig.RefillBackgroundFadeOutTime)
      .SetEase(Ease::Linear)
      .OnComplete([&node, held] {
        held->Dispose();
        node.Destroy();
      });
}

}  // namespace Kelvane::Core
