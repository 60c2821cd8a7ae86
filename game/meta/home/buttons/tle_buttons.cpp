/*
 * Relays the presses of two home page buttons and, for the first of them, runs a bubble that fades
 * in, waits and fades out. ShowBubbleAsync raises _isBubbleShowing, fades in and starts the timer;
 * the timer, a pointer press or SetVisible(false) then leads to HideBubble, which lowers the flag
 * after its fade. _isHiding marks that fade-out so that the fade-in and Update do not work against
 * it, and _showingCTS cancels a timer that is no longer wanted.
 */
#include "game/meta/home/buttons/tle_buttons.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"
#include "game/ui/widgets/button_shake_animation.hpp"

namespace Kelvane::Zovavod {
namespace {

// Turns a channel of 0 to 1 into 0 to 255, rounding to nearest: 0.78 gives 198.9 and so 199. The
// clamp keeps a value such as 1.2 at 255, which still fits two hex digits.
int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); }

}  // namespace

void TleButton::Describe(Type<TleButton>& type) {
  type.Bases<Component>();
  type.Field("_text", &TleButton::_text);
  type.Field("_button", &TleButton::_button);
  type.Field("_shakeAnimation", &TleButton::_shakeAnimation);
  type.Field("_infoButton", &TleButton::_infoButton);
  type.Field("_bubbleMessage", &TleButton::_bubbleMessage);
  type.Field("_messageText", &TleButton::_messageText);
  type.Field("_changeModeButtonTextKey", &TleButton::_changeModeButtonTextKey);
  type.Field("_modeColor", &TleButton::_modeColor);
  type.Field("_fadeTime", &TleButton::_fadeTime);
  type.Field("_bubbleShowTime", &TleButton::_bubbleShowTime);
}

void TleButton::Construct(IMainScreen& screen, TutorialController& tutorialController, Core::ILocalizer& localizer,
                          Core::AudioService& audioService) {
  _screen = &screen;
  _tutorialController = &tutorialController;
  _localizer = &localizer;
  _audioService = &audioService;
}

Observable<> TleButton::Clicked() {
  // Made on first use, by this method or by Start, whichever comes first, so a subscriber that
  // arrives before Start stays on the subject that the presses go to.
  if (!_clicked) _clicked.emplace();
  return *_clicked;
}

RectTransform& TleButton::CenterPoint() const { return GetNode().RequireComponent<RectTransform>(); }

void TleButton::SetVisible(bool isVisible) {
  GetNode().SetActive(isVisible);
  // The bubble may stand beside the button, drawn over what follows it, so it does not go with the button by itself.
  if (!isVisible && _bubbleMessage && _isBubbleShowing) HideBubble().Forget();
}

void TleButton::SetText(std::string text) {
  if (_text) _text->SetText(std::move(text));
}

void TleButton::Shake() {
  if (_shakeAnimation) _shakeAnimation->Play();
}

std::string TleButton::ColoredModeName(const std::string& mode, Color color) {
  // Alpha comes last: the default _modeColor of 1, 0.78, 0.2, 1 is written as FFC733FF. The
  // percent sign is plain text to fmt.
  return fmt::format("<size=105%><color=#{:02X}{:02X}{:02X}{:02X}>{}</color></size>", Byte(color.R), Byte(color.G),
                     Byte(color.B), Byte(color.A), mode);
}

void TleButton::SetupBubble(const std::string& mode) {
  if (_messageText && _localizer)
    _messageText->SetText(_localizer->Translate(_changeModeButtonTextKey, ColoredModeName(mode, _modeColor)));
}

void TleButton::Start() {
  if (!_shakeAnimation) _shakeAnimation = GetNode().GetComponent<ButtonShakeAnimation>();
  if (!_clicked) _clicked.emplace();
  // A bubble that ShowBubble opened before Start ran is left on screen.
  if (_bubbleMessage && !_isBubbleShowing) _bubbleMessage->GetNode().SetActive(false);
  Own(_button->OnClick().Subscribe([this] { _clicked->OnNext(); }));
  if (_infoButton) {
    Own(_infoButton->OnClick().Subscribe([this] {
      const UIMainScreenPage* page = _screen ? _screen->CurrentPage() : nullptr;
      // While the page is missing or locked the press is dropped whole, without the sound or the
      // bubble.
      if (!page || !page->IsInteractable()) return;
      if (_audioService) _audioService->PlaySound(UiSounds::Click).Forget();
      ShowBubble();
    }));
  }
}

void TleButton::Update() {
  // _isBubbleShowing stays true through the fade-out, so _isHiding is needed as well to keep a
  // second press from starting the fade again. A press during the fade-in does hide the bubble.
  if (!_isBubbleShowing || _isHiding || !Input::WasPointerPressed()) return;
  RestartHideTimerSource();
  HideBubble().Forget();
}

void TleButton::RestartHideTimerSource() {
  // The old source is cancelled before it is replaced, because afterwards nothing here could reach
  // the timer that holds its token.
  if (_showingCTS) _showingCTS->Cancel();
  _showingCTS.emplace();
}

void TleButton::ShowBubble() {
  // The flag drops only at the end of the fade-out, so a request made during that fade is ignored
  // too.
  if (_isBubbleShowing || !_bubbleMessage) return;
  ShowBubbleAsync().Forget();
}

Task<> TleButton::ShowBubbleAsync() {
  if (_tutorialController) _tutorialController->Reset();
  // Cleared before the node is activated, so the bubble does not flash at its former alpha.
  _bubbleMessage->Alpha = 0;
  _bubbleMessage->GetNode().SetActive(true);
  // Both flags are set before the fade is awaited: Update can then hide the bubble in mid-fade,
  // and a repeated ShowBubble returns early.
  _isBubbleShowing = true;
  _isHiding = false;
  co_await Fade(1);
  if (_cancellationToken.IsCancellationRequested() || _isHiding) co_return;
  RestartHideTimerSource();
  StartHideBubbleTimer();
}

void TleButton::StartHideBubbleTimer() {
  // This can be called without a show before it, when no source exists yet.
  if (!_showingCTS) _showingCTS.emplace();
  HideBubbleTimer(_showingCTS->Token()).Forget();
}

Task<> TleButton::HideBubbleTimer(CancellationToken token) {
  // The wait ends either by time or by cancellation, and the check below tells the two apart. The
  // token is this timer's own copy, so it still answers for the old source after _showingCTS has
  // been replaced.
  co_await Delay(_bubbleShowTime, token).UnlessCanceled();
  if (token.IsCancellationRequested()) co_return;
  HideBubble().Forget();
}

Task<> TleButton::HideBubble() {
  // Stops a timer that is still waiting, which would otherwise start another hide later, perhaps
  // on the next bubble.
  if (_showingCTS) _showingCTS->Cancel();
  if (!_bubbleMessage) co_return;
  _isHiding = true;
  co_await Fade(0);
  // Once the page's token is cancelled, the flags and the node are left as they are.
  if (_cancellationToken.IsCancellationRequested()) co_return;
  _isHiding = false;
  _isBubbleShowing = false;
  _bubbleMessage->GetNode().SetActive(false);
}

Task<> TleButton::Fade(float alpha) {
  Node& node = _bubbleMessage->GetNode();
  // A fade-in and a fade-out would both write Alpha, so the earlier tween goes first. The new one
  // takes the full _fadeTime even when it starts from a half-faded bubble.
  Tweens::KillAll(node);
  co_await Tweens::Field(node, _bubbleMessage->Alpha, alpha, _fadeTime);
}

void BackToDefaultModeButton::Describe(Type<BackToDefaultModeButton>& type) {
  type.Bases<Component>();
  type.Field("_text", &BackToDefaultModeButton::_text);
  type.Field("_button", &BackToDefaultModeButton::_button);
  type.Field("_shakeAnimation", &BackToDefaultModeButton::_shakeAnimation);
}

Observable<> BackToDefaultModeButton::Clicked() {
  if (!_clicked) _clicked.emplace();
  return *_clicked;
}

void BackToDefaultModeButton::Start() {
  if (!_shakeAnimation) _shakeAnimation = GetNode().GetComponent<ButtonShakeAnimation>();
  // The press handler dereferences the subject, so it must exist before the subscription; one that
  // Clicked has already made is kept.
  if (!_clicked) _clicked.emplace();
  Own(_button->OnClick().Subscribe([this] { _clicked->OnNext(); }));
}

RectTransform& BackToDefaultModeButton::CenterPoint() const { return GetNode().RequireComponent<RectTransform>(); }

void BackToDefaultModeButton::SetVisible(bool isVisible) { GetNode().SetActive(isVisible); }

void BackToDefaultModeButton::SetText(std::string text) {
  if (_text) _text->SetText(std::move(text));
}

void BackToDefaultModeButton::Shake() {
  if (_shakeAnimation) _shakeAnimation->Play();
}

}  // namespace Kelvane::Zovavod
