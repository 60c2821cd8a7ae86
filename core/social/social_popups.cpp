/*
 * Gives the social popups their localized texts and turns their button clicks into results for
 * whoever shows them. Construct stores the services and Initialize reads them through plain
 * pointers, so Construct has to come first. The click subscriptions and the rate popup's timer
 * live in a set that DeInitialize clears; without that, a second Initialize would leave two
 * handlers on one button. The rate popup also holds back its close buttons for a configured time.
 */
#include "core/social/social_popups.hpp"

#include "core/audio/audio_invoker.hpp"
#include "core/localization/localizer.hpp"
#include "core/social/social_config.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {
namespace {

/// A popup works on without an invoker, but its buttons are silent.
void WarnWithoutAudioInvoker(Node& node, std::string_view type) {
  if (!node.GetComponentInChildren<AudioInvoker>()) {
    Log::Warning(
        fmt::format("{}: the template has no AudioInvoker, so {} will play no button click sound", node.Path(), type));
  }
}

}  // namespace

void DescribeEnum(Enum<RatePopupResult>& values) {
  values.Add(RatePopupResult::Closed, "Closed").Add(RatePopupResult::RateSuccess, "RateSuccess");
}

void DescribeEnum(Enum<SupportPopupResult>& values) {
  values.Add(SupportPopupResult::Closed, "Closed").Add(SupportPopupResult::NeedSupport, "NeedSupport");
}

// Each field is registered under its own member name, so a new text key or control needs its own
// line here to be part of the description. The localizer and the config are left out because
// Construct supplies them.
void RatePopup::Describe(Type<RatePopup>& type) {
  using Self = RatePopup;
  type.Bases<PopupOf<Result>>();
  type.Field("_titleKey", &Self::_titleKey);
  type.Field("_rateButtonKey", &Self::_rateButtonKey);
  type.Field("_rateButton", &Self::_rateButton);
  type.Field("_titleLabel", &Self::_titleLabel);
  type.Field("_rateLabel", &Self::_rateLabel);
}

void RatePopup::Construct(ILocalizer& localizer, SocialConfig& socialConfig) {
  _localizer = &localizer;
  _socialConfig = &socialConfig;
}

void RatePopup::Initialize() {
  PopupOf::Initialize();
  WarnWithoutAudioInvoker(GetNode(), "RatePopup");
  // The key is checked before it is translated, so a missing translation leaves the text that the
  // label already has. Both labels may be unset; the rate button below is used without a check, so
  // the template has to bind it.
  if (_titleLabel && _localizer->HasTranslate(_titleKey)) _titleLabel->SetText(_localizer->Translate(_titleKey));
  if (_rateLabel && _localizer->HasTranslate(_rateButtonKey)) {
    _rateLabel->SetText(_localizer->Translate(_rateButtonKey));
  }
  _disposables.Add(_rateButton->OnClick().Subscribe([this] { OnRate(); }));
  StartCloseButtonTimer();
}

void RatePopup::DeInitialize() {
  PopupOf::DeInitialize();
  _disposables.Clear();
}

// Hides the close buttons at once and starts the wait that brings them back. The wait is not
// awaited, so Initialize returns while it runs.
void RatePopup::StartCloseButtonTimer() {
  for (const Ref<Button>& button : CloseButtons) {
    if (button) button->GetNode().SetActive(false);
  }
  CancellationSource timer;
  // The set holds a copy of the source whose token the wait carries. Clearing the set in
  // DeInitialize therefore cancels the wait, and a closed popup does not get its buttons switched
  // on late.
  _disposables.Add(Disposable([timer]() mutable { timer.Cancel(); }));
  ShowCloseButtonsLater(_socialConfig->RateUsCloseShowDelay, timer.Token()).Forget();
}

Task<> RatePopup::ShowCloseButtonsLater(float seconds, CancellationToken token) {
  // The popup may be destroyed during the wait, so the reference is tested again before
  // CloseButtons is touched. A cancelled wait ends here too and leaves the buttons hidden.
  const Ref<RatePopup> self(*this);
  if (!co_await Delay(seconds, Clock::Unscaled, token).UnlessCanceled() || !self) co_return;
  for (const Ref<Button>& button : CloseButtons) {
    if (button) button->GetNode().SetActive(true);
  }
}

void SupportPopup::Describe(Type<SupportPopup>& type) {
  using Self = SupportPopup;
  type.Bases<PopupOf<Result>>();
  type.Field("_titleKey", &Self::_titleKey);
  type.Field("_supportButtonKey", &Self::_supportButtonKey);
  type.Field("_cancelButtonKey", &Self::_cancelButtonKey);
  type.Field("_titleLabel", &Self::_titleLabel);
  type.Field("_supportButtonLabel", &Self::_supportButtonLabel);
  type.Field("_cancelButtonLabel", &Self::_cancelButtonLabel);
  type.Field("_cancelButton", &Self::_cancelButton);
  type.Field("_supportButton", &Self::_supportButton);
}

void SupportPopup::Initialize() {
  PopupOf::Initialize();
  WarnWithoutAudioInvoker(GetNode(), "SupportPopup");
  // These labels are set without a check, unlike those of the rate popup, so the template has to
  // bind all three, and both buttons as well.
  _titleLabel->SetText(_localizer->Translate(_titleKey));
  _supportButtonLabel->SetText(_localizer->Translate(_supportButtonKey));
  _cancelButtonLabel->SetText(_localizer->Translate(_cancelButtonKey));
  _disposables.Add(_supportButton->OnClick().Subscribe([this] { OnNeedSupport().Forget(); }));
  _disposables.Add(_cancelButton->OnClick().Subscribe([this] { HideWithResult(Result::Closed); }));
}

void SupportPopup::DeInitialize() {
  PopupOf::DeInitialize();
  _disposables.Clear();
}

void ContactUsAlertPanel::Describe(Type<ContactUsAlertPanel>& type) {
  using Self = ContactUsAlertPanel;
  type.Bases<Panel>();
  type.Field("_titleKey", &Self::_titleKey);
  type.Field("_descriptionKey", &Self::_descriptionKey);
  type.Field("_closeButtonKey", &Self::_closeButtonKey);
  type.Field("_titleLabel", &Self::_titleLabel);
  type.Field("_descriptionLabel", &Self::_descriptionLabel);
  type.Field("_closeButtonLabel", &Self::_closeButtonLabel);
}

void ContactUsAlertPanel::Construct(SocialConfig& socialConfig, ILocalizer& localizer) {
  _socialConfig = &socialConfig;
  _localizer = &localizer;
}

void ContactUsAlertPanel::Initialize() {
  Panel::Initialize();
  WarnWithoutAudioInvoker(GetNode(), "ContactUsAlertPanel");
  _titleLabel->SetText(_localizer->Translate(_titleKey));
  if (_closeButtonLabel) _closeButtonLabel->SetText(_localizer->Translate(_closeButtonKey));
  // The address goes in as an argument of the translation, so the translated text decides where in
  // the sentence it stands.
  _descriptionLabel->SetText(_localizer->Translate(_descriptionKey, _socialConfig->MailAddress));
}

void ContactUsAlertPanel::DeInitialize() {
  Panel::DeInitialize();
  _disposables.Clear();
}

}  // namespace Kelvane::Core
