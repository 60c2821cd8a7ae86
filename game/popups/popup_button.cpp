/*
 * Joins a button to the popup it stands on, from a label and a click to the popup's closing.
 * Initialize() sets up the subscriptions and returns them as one handle; taps and the back key
 * then both end in ButtonClicked(), which filters them, raises the callback and lets the subclass
 * close the popup.
 */
#include "game/popups/popup_button.hpp"

#include <utility>

#include "core/audio/audio_service.hpp"
#include "core/audio/common_sounds.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/localization/localizer.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Zovavod {

void BaseButtonGeneric::Describe(Type<BaseButtonGeneric>& type) {
  type.Bases<Component>();
  type.Field("_buttonKey", &BaseButtonGeneric::ButtonKey);
  type.Field("_singleClickMode", &BaseButtonGeneric::_singleClickMode);
  type.Field("_autoHidePanel", &BaseButtonGeneric::_autoHidePanel);
  type.Field("_isNeedListenBack", &BaseButtonGeneric::_isNeedListenBack);
}

void BaseButtonGeneric::Construct(Core::AudioService& audioService, Core::IPlatformNavigationStack& navigationStack) {
  _audioService = &audioService;
  _navigationStack = &navigationStack;
}

Disposable BaseButtonGeneric::Initialize(Core::Panel& popup, const Core::ILocalizer& localizer) {
  Text* label = GetNode().GetComponentInChildren<Text>();
  if (label && !ButtonKey.empty()) label->SetText(localizer.Translate(ButtonKey));

  // Cleared at each start, so that a single-click button works again when its popup is initialized
  // anew.
  _clicked = false;
  const auto click = [this, &popup] { ButtonClicked(popup); };
  Disposable listening = popup.State().Subscribe([this, click](Core::PanelState state) {
    if (_isNeedListenBack && state == Core::PanelState::Show) _backDisposable = _navigationStack->Subscribe(click);
  });
  // The back subscription is made later, inside the state listener, so it needs its own entry here
  // to end with the others.
  return Combine(GetNode().RequireComponent<Button>().OnClick().Subscribe(click), std::move(listening),
                 Disposable([this] { _backDisposable.Dispose(); }));
}

void BaseButtonGeneric::ButtonClicked(Core::Panel& popup) {
  if (!GetNode().RequireComponent<Button>().IsInteractable() || IsHiddenOrHiding(popup.State().Value())) return;
  // The flag is set by the first click in either mode, but stops later ones only in single-click
  // mode: there the first finds false and goes on, the second finds true and returns.
  if (std::exchange(_clicked, true) && _singleClickMode) return;
  _audioService->PlaySound(Core::CommonSounds::DefaultClick).Forget();
  _callback.OnNext();
  if (_autoHidePanel) ClosePopup(popup);
}

}  // namespace Kelvane::Zovavod
