/*
 * Fades a scroll button in, keeps it up for a given time and fades it out again. Two cancellation
 * sources work apart: _tokenSource covers the countdown of the current show, and _fadeTokenSource
 * lets each new fade replace the one before. _showed changes before the fade starts, so it tells
 * which state is wanted, not what can be seen yet.
 */
#include "game/meta/common/areas_page_scroll_button.hpp"

#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/audio/meta_audio_service_wrapper.hpp"
#include "game/audio/sound_tables.hpp"

namespace Kelvane::Zovavod {

void AreasPageScrollButton::Describe(Type<AreasPageScrollButton>& type) {
  type.Bases<Component>();
  type.Field("_button", &AreasPageScrollButton::_button);
  type.Field("_text", &AreasPageScrollButton::_text);
  type.Field("_textKey", &AreasPageScrollButton::_textKey);
  type.Field("_canvasGroup", &AreasPageScrollButton::_canvasGroup);
  type.Field("_fadeTimeSec", &AreasPageScrollButton::_fadeTimeSec);
}

void AreasPageScrollButton::Construct(Core::ILocalizer& localizer, Core::AudioService& audioService) {
  _localizer = &localizer;
  _audioService = &audioService;
}

Observable<> AreasPageScrollButton::Click() const { return _button ? _button->OnClick() : Observable<>(); }

void AreasPageScrollButton::Initialize() {
  if (_text && _localizer && !_textKey.empty()) _text->SetText(_localizer->Translate(_textKey));
  if (_button)
    _disposable = _button->OnClick().Subscribe([this] {
      if (_audioService) _audioService->PlaySound(UiSounds::Click).Forget();
    });
  // The button starts hidden and disabled, without a fade.
  _showed = false;
  if (_button) _button->Interactable = false;
  PlayFade(false, true).Forget();
}

void AreasPageScrollButton::DeInitialize() {
  _disposable.Dispose();
  _tokenSource.Cancel();
}

void AreasPageScrollButton::Show(float duration, bool force) { ShowAsync(duration, force).Forget(); }

Task<> AreasPageScrollButton::ShowAsync(float duration, bool force) {
  // With `force`, Renew replaces the running countdown: a button shown for 3 seconds and forced
  // again for 3 after 2 of them gets the full 3 once more.
  if (_showed && !force) co_return;
  _showed = true;
  const CancellationToken token = _tokenSource.Renew();
  if (_button) _button->Interactable = true;
  co_await PlayFade(true, false);
  // PlayFade also returns normally when a newer fade has cut it short, so the token tells whether
  // this show is still the current one.
  if (token.IsCancellationRequested()) co_return;
  if (!co_await Delay(duration, token).UnlessCanceled()) co_return;
  Hide();
}

void AreasPageScrollButton::Hide() {
  if (!_showed) return;
  _showed = false;
  if (_button) _button->Interactable = false;
  _tokenSource.Cancel();
  PlayFade(false, false).Forget();
}

Task<> AreasPageScrollButton::PlayFade(bool isShowing, bool instantly) {
  const CancellationToken token = _fadeTokenSource.Renew();
  if (!_canvasGroup) co_return;
  const float target = isShowing ? 1.f : 0.f;
  // Pointer blocking switches at the start of the fade, so a button on its way out no longer
  // catches touches.
  _canvasGroup->BlocksPointer = isShowing;
  if (instantly) {
    _canvasGroup->Alpha = target;
    co_return;
  }
  co_await Tweens::Fade(*_canvasGroup, target, _fadeTimeSec).AsTask(token).UnlessCanceled();
}

}  // namespace Kelvane::Zovavod
