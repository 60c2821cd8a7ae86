#pragma once

#include <functional>
#include <vector>

#include "core/panels/panel_animation_controller.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {
class Button;
}  // namespace Kelvane

namespace Kelvane::Core {

class AudioService;
class IAdsMediator;
class IPlatformNavigationStack;

/// Base of every screen and popup: shows and hides with its animators, and while it is up holds the back key, its
/// close buttons and the ad banner.
class Panel : public Component {
 public:
  enum class BackButtonHandle {
    Ignore,
    Block,
    Hide,
    HandleBack [[deprecated("Use Hide instead")]] = Hide,
  };

  static void Describe(Type<Panel>& type);
  void Construct(IAdsMediator* mediator, IPlatformNavigationStack& navigationStack, AudioService& audioService);

  ReadOnlyReactiveProperty<PanelState> State() const { return _animationController.State(); }
  Task<> WaitForState(PanelState requiredState) const;

  /// Fails unless the panel is hidden.
  Task<> ShowAsync();
  Task<> HideAsync();
  void Show() { ShowAsync().Forget(); }
  void Hide() { HideAsync().Forget(); }
  Task<> ShowAndWaitForHideAsync();
  /// What a close button and the back key do.
  virtual void HideByCloseButton() { Hide(); }
  /// Hides as the player's refusal, with the result that says so where the panel's results have one. Unlike
  /// `HideByCloseButton`, it does nothing else that a close button does.
  virtual Task<> DeclineAsync() { return HideAsync(); }
  /// Hides at once, without animation.
  void Terminate();

  /// Work for the next show, which runs once, after `Initialize` and before the animation.
  void AddInitializer(std::function<Task<>()> initializer);
  /// Keeps the close buttons invisible and inert, and the back key blocked, for so many seconds; then fades them in.
  Task<> ShowCloseButtonsAfter(float showAfter, float appearTime = 0.35f);

  std::vector<Ref<Button>> CloseButtons;
  bool BlurBackground = false;
  bool InstantShow = false;
  bool InstantHide = false;

 protected:
  /// At the start of every show and the end of every hide. Overrides call these.
  virtual void Initialize();
  virtual void DeInitialize() { _disposers.Clear(); }
  void OnDestroy() override;

  /// Keeps a subscription or a guard until the panel has hidden.
  void KeepWhileShown(Disposable disposable) { _disposers.Add(std::move(disposable)); }
  AudioService& Audio() const { return *_audioService; }

  std::vector<PanelAnimator> _animators;

 private:
  Task<> RunInitializers();
  void OnBackKey();

  BackButtonHandle _handleBackButtonClick = BackButtonHandle::Ignore;
  /// The ad banner stays while the panel is up.
  bool _supportBanner = false;
  PanelAnimationController _animationController{*this, _animators};
  DisposableSet _disposers;
  std::vector<std::function<Task<>()>> _initializers;
  IAdsMediator* _mediator = nullptr;
  IPlatformNavigationStack* _navigationStack = nullptr;
  AudioService* _audioService = nullptr;
};

void DescribeEnum(Enum<Panel::BackButtonHandle>& values);

/// The stream, until the panel is hiding or hidden.
template <class T>
Observable<T> TakeUntilHide(Observable<T> source, const Panel& panel) {
  return source.TakeUntil(panel.State().Where(IsHiddenOrHiding));
}

/// Keeps the subscription until the panel next becomes hidden.
void TakeUntilHide(Disposable disposable, Panel& panel);

}  // namespace Kelvane::Core
