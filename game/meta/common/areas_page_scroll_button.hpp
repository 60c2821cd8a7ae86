#pragma once

#include <string>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/observable.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Button;
class CanvasGroup;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// A fading button that jumps to one end of a list, and hides itself a while after it showed.
class AreasPageScrollButton final : public Component {
 public:
  static void Describe(Type<AreasPageScrollButton>& type);
  void Construct(Core::ILocalizer& localizer, Core::AudioService& audioService);

  Observable<> Click() const;
  void Initialize();
  void DeInitialize();
  /// A shown button keeps its timer unless `force`.
  void Show(float duration, bool force);
  void Hide();
  bool IsShown() const { return _showed; }

 private:
  Task<> ShowAsync(float duration, bool force);
  Task<> PlayFade(bool isShowing, bool instantly);

  Ref<Button> _button;
  Ref<Text> _text;
  std::string _textKey;
  Ref<CanvasGroup> _canvasGroup;
  float _fadeTimeSec = 0.4f;

  Core::ILocalizer* _localizer = nullptr;
  Core::AudioService* _audioService = nullptr;
  CancellationSource _tokenSource;
  CancellationSource _fadeTokenSource;
  Disposable _disposable;
  bool _showed = false;
};

}  // namespace Kelvane::Zovavod
