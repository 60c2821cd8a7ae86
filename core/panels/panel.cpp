/*
 * Runs a panel's life on the screen on top of its animation controller, which owns the state. A
 * show runs the base setup, then the queued initializers, then the animation; a hide animates
 * first and then drops what the setup acquired. Subscriptions and guards taken for one showing go
 * into a shared set that is cleared when the panel deinitializes, so each show starts by taking
 * them anew. Close buttons and the back key both end in the same overridable close method.
 */
#include "core/panels/panel.hpp"

#include <algorithm>
#include <utility>

#include "core/audio/audio_service.hpp"
#include "core/audio/common_sounds.hpp"
#include "core/common/ads_mediator.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/errors.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/backdrop.hpp"
#include "engine/ui/graphics/graphic.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<Panel::BackButtonHandle>& values) {
  using enum Panel::BackButtonHandle;
  values.Add(Ignore, "Ignore").Add(Block, "Block").Add(Hide, "Hide");
}

void Panel::Describe(Type<Panel>& type) {
  type.Bases<Component>();
  type.Field("_closeButtons", &Panel::CloseButtons);
  type.Field("_blurBackground", &Panel::BlurBackground);
  type.Field("_handleBackButtonClick", &Panel::_handleBackButtonClick);
  type.Field("_supportBanner", &Panel::_supportBanner);
  type.Field("_instantShow", &Panel::InstantShow);
  type.Field("_instantHide", &Panel::InstantHide);
  type.Field("_animators", &Panel::_animators);
}

void Panel::Construct(IAdsMediator* mediator, IPlatformNavigationStack& navigationStack, AudioService& audioService) {
  _mediator = mediator;
  _navigationStack = &navigationStack;
  _audioService = &audioService;
}

Task<> Panel::WaitForState(PanelState requiredState) const { return WaitForValue<PanelState>(State(), requiredState); }

Task<> Panel::ShowAsync() {
  return _animationController.ShowAsync([this] { return RunInitializers(); }, InstantShow);
}

Task<> Panel::HideAsync() {
  // A second hide joins the one under way instead of failing in the controller, which hides only
  // from a shown or showing state.
  if (IsHiddenOrHiding(State().Value())) return WaitForState(PanelState::Hide);
  return _animationController.HideAsync([this] { DeInitialize(); }, InstantHide);
}

Task<> Panel::ShowAndWaitForHideAsync() {
  co_await ShowAsync();
  co_await WaitForState(PanelState::Hide);
}

void Panel::OnDestroy() {
  // End rather than Terminate, because Terminate leaves a panel that is already hiding as it is.
  _animationController.End([this] { DeInitialize(); });
}

void Panel::Terminate() {
  _animationController.Terminate([this] { DeInitialize(); });
}

void Panel::AddInitializer(std::function<Task<>()> initializer) {
  const PanelState state = State().Value();
  // Showing is let through, since an initializer that is running may add another to the list being
  // worked through.
  if (state == PanelState::Show || state == PanelState::Hiding)
    throw Error("Initializer can be added only when panel is hidden.");
  _initializers.push_back(std::move(initializer));
}

Task<> Panel::RunInitializers() {
  Initialize();
  // By index and by copy, because an initializer may add another.
  for (size_t index = 0; index < _initializers.size(); ++index) {
    const auto initializer = _initializers[index];
    co_await initializer();
  }
  // Emptied after the run, so that the next show does not repeat this one's work.
  _initializers.clear();
}

void Panel::Initialize() {
  if (auto* backdrop = GetNode().GetComponent<Backdrop>()) backdrop->Blur = BlurBackground;
  // Block subscribes as well as Hide: the panel then takes the key, and OnBackKey does nothing
  // with it. The setting is read again at each press, so a change while the panel is up takes
  // effect at once.
  if (_handleBackButtonClick != BackButtonHandle::Ignore)
    KeepWhileShown(_navigationStack->Subscribe([this] { OnBackKey(); }));
  if (!_supportBanner && _mediator) KeepWhileShown(_mediator->TemporaryDisableBanner());
  for (const Ref<Button>& button : CloseButtons) {
    KeepWhileShown(button->OnClick().Subscribe([this] {
      // The subscription lives until the hide has ended, so a click during the hide animation
      // still gets here and has to be ignored.
      if (IsShownOrShowing(State().Value())) HideByCloseButton();
    }));
  }
}

void Panel::OnBackKey() {
  if (_handleBackButtonClick != BackButtonHandle::Hide || IsHiddenOrHiding(State().Value())) return;
  const auto works = [](const Ref<Button>& button) {
    return button && button->IsActiveAndEnabled() && button->Interactable;
  };
  // The key stands in for the close buttons: if the panel has some, at least one must be usable. A
  // panel without close buttons hides on the key alone.
  if (!CloseButtons.empty() && std::ranges::none_of(CloseButtons, works)) return;
  _audioService->PlaySound(CommonSounds::DefaultClick).Forget();
  HideByCloseButton();
}

Task<> Panel::ShowCloseButtonsAfter(float showAfter, float appearTime) {
  if (showAfter <= 0) co_return;
  // Each graphic fades up to the alpha that it had, not to full.
  struct Shown {
    Ref<Graphic> Graphic;
    float Alpha;
  };
  // A panel that has not shown yet is inactive as a whole: what counts is whether the graphic is on in its button.
  const auto isOnIn = [](const Node& node, const Node& button) {
    for (const Node* step = &node; step; step = step->Parent()) {
      if (!step->IsActiveSelf()) return false;
      if (step == &button) return true;
    }
    return true;
  };
  std::vector<Shown> graphics;
  for (const Ref<Button>& button : CloseButtons) {
    if (!button) continue;
    for (Graphic* graphic : button->GetNode().GetComponentsInChildren<Graphic>()) {
      if (isOnIn(graphic->GetNode(), button->GetNode())) graphics.push_back({Ref<Graphic>(*graphic), graphic->Tint.A});
    }
  }
  // A share of 0 makes the graphics invisible and 1 gives back their own alpha. Buttons and
  // graphics are tested each time, as they may go away between frames.
  const auto present = [this, graphics](float share, bool interactable) {
    for (const Ref<Button>& button : CloseButtons) {
      if (button) button->Interactable = interactable;
    }
    for (const Shown& shown : graphics) {
      if (shown.Graphic) shown.Graphic->Tint = shown.Graphic->Tint.WithAlpha(shown.Alpha * share);
    }
  };
  // The exchange blocks the back key right here, while the old setting is kept in the capture.
  // Leaving the coroutine, by the end of the loop or by the break, puts back the key, the alphas
  // and the buttons.
  const Disposable restore([this, present, handle = std::exchange(_handleBackButtonClick, BackButtonHandle::Block)] {
    _handleBackButtonClick = handle;
    present(1, true);
  });

  // The wait may begin before the panel shows; it ends early only once the panel, having shown, hides.
  bool hasShown = false;
  for (float elapsed = 0; elapsed < showAfter + appearTime; elapsed += Time::Delta()) {
    // With a wait of 2 and a fade of 0.35, at 2.07 seconds the share is 0.2, so a graphic of alpha
    // 0.5 gets 0.1. A fade of 0 never divides, because the loop ends before elapsed exceeds the
    // wait.
    present(elapsed > showAfter ? (elapsed - showAfter) / appearTime : 0, false);
    co_await NextFrame();
    const bool hidden = IsHiddenOrHiding(State().Value());
    if (hidden && hasShown) break;
    hasShown = hasShown || !hidden;
  }
}

void TakeUntilHide(Disposable disposable, Panel& panel) {
  // Shared, because the captures of a lambda that is not mutable are const, and the pointer still
  // lets it dispose of what it holds.
  const auto held = std::make_shared<Disposable>(std::move(disposable));
  panel.Own(panel.State().Changes().Subscribe([held](PanelState state) {
    if (state == PanelState::Hide) held->Dispose();
  }));
}

}  // namespace Kelvane::Core
