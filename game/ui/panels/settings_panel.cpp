/*
 * Fills and wires the settings screen. Construct stores the services; Initialize then sets the
 * switches from the saved profile, binds switches and buttons into one shared set, and translates
 * the labels; DeInitialize drops that set. Most button handlers just pass the tap on to a service,
 * while remove-ads goes through a loop that can show an error panel and send the request again.
 */
#include "game/ui/panels/settings_panel.hpp"

#include "core/audio/audio_invoker.hpp"
#include "core/consent/google_consent.hpp"
#include "core/haptics/haptic_invoker.hpp"
#include "core/haptics/vibration_service.hpp"
#include "core/localization/localizer.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/profile/common_profile.hpp"
#include "core/social/social_service.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/ui/widgets/switch_toggle.hpp"

namespace Kelvane::Zovavod {

void SettingsPanel::Describe(Type<SettingsPanel>& type) {
  type.Bases<Core::Panel>();
  type.Field("_soundInvoker", &SettingsPanel::_soundInvoker);
  type.Field("_hapticInvoker", &SettingsPanel::_hapticInvoker);
  type.Field("_musicToggle", &SettingsPanel::_musicToggle);
  type.Field("_soundToggle", &SettingsPanel::_soundToggle);
  type.Field("_hapticToggle", &SettingsPanel::_hapticToggle);
  type.Field("_shareButton", &SettingsPanel::_shareButton);
  type.Field("_rateUsButton", &SettingsPanel::_rateUsButton);
  type.Field("_termsButton", &SettingsPanel::_termsButton);
  type.Field("_privacyButton", &SettingsPanel::_privacyButton);
  type.Field("_contactUsButton", &SettingsPanel::_contactUsButton);
  type.Field("_googleConsentButton", &SettingsPanel::_googleConsentButton);
  type.Field("_removeAdsButton", &SettingsPanel::_removeAdsButton);
  type.Field("_titleLabel", &SettingsPanel::_titleLabel);
  type.Field("_musicLabel", &SettingsPanel::_musicLabel);
  type.Field("_soundLabel", &SettingsPanel::_soundLabel);
  type.Field("_vibrationLabel", &SettingsPanel::_vibrationLabel);
  type.Field("_shareAppLabel", &SettingsPanel::_shareAppLabel);
  type.Field("_rateUsLabel", &SettingsPanel::_rateUsLabel);
  type.Field("_termsLabel", &SettingsPanel::_termsLabel);
  type.Field("_privacyLabel", &SettingsPanel::_privacyLabel);
  type.Field("_contactUsLabel", &SettingsPanel::_contactUsLabel);
  type.Field("_googleConsentLabel", &SettingsPanel::_googleConsentLabel);
  type.Field("_titleKey", &SettingsPanel::_titleKey);
  type.Field("_musicKey", &SettingsPanel::_musicKey);
  type.Field("_soundKey", &SettingsPanel::_soundKey);
  type.Field("_vibrationKey", &SettingsPanel::_vibrationKey);
  type.Field("_shareAppKey", &SettingsPanel::_shareAppKey);
  type.Field("_rateUsKey", &SettingsPanel::_rateUsKey);
  type.Field("_termsKey", &SettingsPanel::_termsKey);
  type.Field("_privacyKey", &SettingsPanel::_privacyKey);
  type.Field("_contactUsKey", &SettingsPanel::_contactUsKey);
  type.Field("_googleConsentKey", &SettingsPanel::_googleConsentKey);
}

void SettingsPanel::Construct(Core::ICampaignRunner& campaignRunner, Core::SocialService& socialService,
                              Core::CommonProfile& commonProfile, Core::GoogleConsent& googleConsent,
                              Core::ILocalizer& localizer, Core::IPanelOf<Core::ErrorPanel>& errorPanel,
                              Core::VibrationService& vibrationService) {
  _campaignRunner = &campaignRunner;
  _socialService = &socialService;
  _commonProfile = &commonProfile;
  _googleConsent = &googleConsent;
  _localizer = &localizer;
  _errorPanel = &errorPanel;
  _vibrationService = &vibrationService;
}

// Copies the saved profile into the switches, never the other way. It runs at Initialize and again
// when a shown panel is enabled.
void SettingsPanel::UpdateTogglesState() {
  _musicToggle->SetOn(_commonProfile->Music.Value() == Core::AudioState::Enabled);
  _soundToggle->SetOn(_commonProfile->Sounds.Value() == Core::AudioState::Enabled);
  _hapticToggle->SetOn(_commonProfile->Vibrations.Value());
  // Without vibration support the whole switch is hidden, but its saved value is kept.
  _hapticToggle->GetNode().SetActive(_vibrationService->Supported());
}

void SettingsPanel::Initialize() {
  Panel::Initialize();
  UpdateTogglesState();
  using Core::AudioState;
  // Only the vibration switch passes true, so turning music or sound gives an audio response
  // without a haptic one.
  BindToggle(
      _musicToggle, [this](bool on) { _commonProfile->Music.Set(on ? AudioState::Enabled : AudioState::Muted); },
      false);
  BindToggle(
      _soundToggle, [this](bool on) { _commonProfile->Sounds.Set(on ? AudioState::Enabled : AudioState::Muted); },
      false);
  BindToggle(_hapticToggle, [this](bool on) { _commonProfile->Vibrations.Set(on); }, true);
  BindButton(_shareButton, [this] { OnShare().Forget(); });
  BindButton(_rateUsButton, [this] { OnRateUs().Forget(); });
  BindButton(_termsButton, [this] { OnTerms(); });
  BindButton(_privacyButton, [this] { OnPrivacy(); });
  BindButton(_contactUsButton, [this] { OnContactUs().Forget(); });

  const bool consentRequired =
      _googleConsent->PrivacyOptionsRequirement() == Core::PrivacyOptionsRequirementStatus::Required;
  // The consent button is optional. Where it exists it shows only if privacy options are required,
  // and while hidden it gets no handler.
  if (_googleConsentButton) {
    _googleConsentButton->GetNode().SetActive(consentRequired);
    if (consentRequired) BindButton(_googleConsentButton, [this] { OnGoogleConsent().Forget(); });
  }
  if (_removeAdsButton) {
    // Has to run before the check below, because it may switch the button off, and only a button
    // left on is bound.
    UpdateRemoveAdsButtonStateIfNeeded();
    if (_removeAdsButton->GetNode().IsActiveSelf()) BindButton(_removeAdsButton, [this] { RemoveAds().Forget(); });
  }

  Localize(_titleLabel, _titleKey);
  Localize(_musicLabel, _musicKey);
  Localize(_soundLabel, _soundKey);
  Localize(_vibrationLabel, _vibrationKey);
  Localize(_shareAppLabel, _shareAppKey);
  Localize(_rateUsLabel, _rateUsKey);
  Localize(_termsLabel, _termsKey);
  Localize(_privacyLabel, _privacyKey);
  Localize(_contactUsLabel, _contactUsKey);
  Localize(_googleConsentLabel, _googleConsentKey);
}

void SettingsPanel::DeInitialize() {
  Panel::DeInitialize();
  // Ends all switch and button bindings at once. Their handlers capture this panel, so a new
  // binding belongs in the same set.
  _compositeDisposable.Dispose();
}

void SettingsPanel::OnEnable() {
  Panel::OnEnable();
  // The null check covers being enabled before Construct has stored the profile. For a panel that
  // is shown or being shown, the switches are read again, in case the settings changed while it
  // was disabled.
  if (_commonProfile && Core::IsShownOrShowing(State().Value())) UpdateTogglesState();
}

void SettingsPanel::BindToggle(const Ref<SwitchToggle>& toggle, std::function<void(bool)> write, bool haptic) {
  // The switch tells only of the player's turns, so binding it writes nothing.
  _compositeDisposable += toggle->OnValueChanged().Subscribe([this, write, haptic](bool value) {
    // The setting is stored before the feedback is asked for, so a turn of the sound or vibration
    // switch is answered with the new value already in the profile.
    write(value);
    PlayFeedback(haptic);
  });
}

void SettingsPanel::BindButton(const Ref<Button>& button, std::function<void()> action) {
  // A button that isn't assigned is skipped, so a layout may leave a row out. The switches have no
  // such check and must be assigned.
  if (button) _compositeDisposable += button->OnClick().Subscribe(std::move(action));
}

void SettingsPanel::PlayFeedback(bool haptic) {
  // Either invoker may be unassigned, and that kind of feedback is then left out.
  if (_soundInvoker) _soundInvoker->InvokeAudio();
  if (haptic && _hapticInvoker) _hapticInvoker->InvokeHaptic();
}

void SettingsPanel::Localize(const Ref<Text>& label, const std::string& key) const {
  // Labels are optional like the buttons. The key comes from a field registered in Describe, with
  // the default in the class used otherwise.
  if (label) label->SetText(_localizer->Translate(key));
}

// The cast to void marks the outcome as deliberately unused: the screen stays the same whatever
// the player did.
Task<> SettingsPanel::OnShare() { (void)co_await _socialService->OpenShareApp(); }

Task<> SettingsPanel::OnRateUs() { (void)co_await _socialService->OpenRateUsPopup(); }

void SettingsPanel::OnTerms() { _socialService->OpenTermsOfUse(); }

void SettingsPanel::OnPrivacy() { _socialService->OpenPrivacyPolicy(); }

Task<> SettingsPanel::OnContactUs() {
  (void)co_await _socialService->OpenContactUs(Core::ContactUsTappedEvent::Source::Settings);
}

Task<> SettingsPanel::OnGoogleConsent() { co_await _googleConsent->ShowPrivacyOptionsForm(); }

void SettingsPanel::UpdateRemoveAdsButtonStateIfNeeded() {
  if (!_removeAdsButton) return;
  // This only ever hides the button. If a campaign turns up for the spot later, nothing here
  // switches the button on again.
  if (!_campaignRunner->CampaignFor(NoAdsSpot, {}, /*silent=*/false)) _removeAdsButton->GetNode().SetActive(false);
}

Task<> SettingsPanel::RemoveAds() {
  (void)co_await CampaignResultHandler([this] { return _campaignRunner->RequestCampaign(NoAdsSpot); });
  // Looked up again however the request ended, so the button goes once no campaign is left for the
  // spot and stays if one still is.
  UpdateRemoveAdsButtonStateIfNeeded();
}

// Takes a function rather than a task, since each round needs a fresh request. For example,
// NoInternet answered with Retry and then Failed answered with Closed makes two requests and
// returns Failed.
Task<Core::CampaignResult> SettingsPanel::CampaignResultHandler(std::function<Task<Core::CampaignResult>()> request) {
  for (;;) {
    const Core::CampaignResult result = co_await request();
    // The caller gets the result of the last request, not the player's answer to the error panel.
    if (co_await ErrorResultHandler(result) != Core::ErrorPanel::Result::Retry) co_return result;
  }
}

Task<Core::ErrorPanel::Result> SettingsPanel::ErrorResultHandler(Core::CampaignResult result) {
  using Core::ErrorPanel;
  // Only these two results count as errors to show. Any other is reported as Closed without
  // loading a panel, which ends the retry loop at once.
  if (result != Core::CampaignResult::NoInternet && result != Core::CampaignResult::Failed)
    co_return ErrorPanel::Result::Closed;
  // Asked for at each error, so a retry that fails again puts the question to the player again.
  const Ref<ErrorPanel> panel = co_await _errorPanel->LoadPanel();
  co_return co_await panel->ShowAndWaitForResult(
      result == Core::CampaignResult::NoInternet ? ErrorPanel::ErrorType::NoInternet : ErrorPanel::ErrorType::Failed);
}

}  // namespace Kelvane::Zovavod
