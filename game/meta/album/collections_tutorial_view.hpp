#pragma once

#include <functional>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class CanvasGroup;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The album's dimmer for its tutorial, with a layer above it onto which the taught control is lifted.
class CollectionsTutorialView final : public Component {
 public:
  static void Describe(Type<CollectionsTutorialView>& type);

  /// Remembers the dimmer's opacity and hides it.
  void Initialize();
  void ShowBackground(bool instantly, std::function<void()> showed = nullptr);
  void HideBackground(bool instantly);
  /// Lifts the node above the dimmer, where it stays on screen, until the handle is let go of.
  Disposable Highlight(Node& item);
  bool IsShown() const;

 protected:
  void OnDestroy() override { _tokenSource.Cancel(); }

 private:
  Task<> Fade(float alpha, std::function<void()> done, CancellationToken token);

  Ref<CanvasGroup> _background;
  float _showBackDuration = 0.25f;
  Ref<RectTransform> _content;
  float _backgroundAlpha = 1;
  CancellationSource _tokenSource;
};

}  // namespace Kelvane::Zovavod
