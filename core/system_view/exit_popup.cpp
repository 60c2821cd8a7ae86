/*
 * Fills the exit popup's texts from localization keys and turns its two buttons into results.
 * ExitService shows the popup, waits for the result and quits only on Ok, so any other way of
 * closing it keeps the game running.
 */
#include "core/system_view/exit_popup.hpp"

#include "core/audio/audio_invoker.hpp"
#include "core/localization/localizer.hpp"
#include "engine/base/log.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void ExitPopup::Describe(Type<ExitPopup>& type) {
  type.Bases<Popup>();
  type.Field("_titleKey", &ExitPopup::_titleKey);
  type.Field("_descriptionKey", &ExitPopup::_descriptionKey);
  type.Field("_cancelButtonKey", &ExitPopup::_cancelButtonKey);
  type.Field("_quitButtonKey", &ExitPopup::_quitButtonKey);
  type.Field("_titleLabel", &ExitPopup::_titleLabel);
  type.Field("_descriptionLabel", &ExitPopup::_descriptionLabel);
  type.Field("_cancelButtonLabel", &ExitPopup::_cancelButtonLabel);
  type.Field("_quitButtonLabel", &ExitPopup::_quitButtonLabel);
  type.Field("_cancelButton", &ExitPopup::_cancelButton);
  type.Field("_quitButton", &ExitPopup::_quitButton);
}

void ExitPopup::Initialize() {
  Popup::Initialize();
  // A missing AudioInvoker costs only the click sound: the warning is logged and the popup is set
  // up as usual.
  if (!GetNode().GetComponentInChildren<AudioInvoker>()) {
    Log::Warning("The template has no AudioInvoker, so ExitPopup will play no button click sound");
  }
  _titleLabel->SetText(_localizer->Translate(_titleKey));
  _descriptionLabel->SetText(_localizer->Translate(_descriptionKey));
  _cancelButtonLabel->SetText(_localizer->Translate(_cancelButtonKey));
  _quitButtonLabel->SetText(_localizer->Translate(_quitButtonKey));
  // Cancel ends with Close rather than Ok, which ConfirmExit reads as staying and logs as a
  // cancel.
  KeepWhileShown(_cancelButton->OnClick().Subscribe([this] { HideWithResult(Result::Close); }));
  KeepWhileShown(_quitButton->OnClick().Subscribe([this] { Ok(); }));
}

}  // namespace Kelvane::Core
