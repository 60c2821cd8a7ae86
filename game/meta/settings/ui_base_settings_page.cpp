/*
 * Builds the settings page from its document and carries out what a tap on its rows and buttons
 * asks for. `Initialize` fills the texts, sets up each placed row from the document and the
 * profile, and subscribes to the social buttons. A row's change goes through `OnSettingChanged`,
 * which drops it while the page is not interactable, to `ApplySetting`, which writes the profile
 * or leaves the game. Separately, becoming interactable requests the page's campaign and then
 * opens a contact-us that was asked for beforehand. `Construct` has to come before all of this,
 * because the service pointers are null until then.
 */
#include "game/meta/settings/ui_base_settings_page.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/consent/google_consent.hpp"
#include "core/haptics/vibration_service.hpp"
#include "core/localization/localizer.hpp"
#include "core/profile/common_profile.hpp"
#include "core/social/social_service.hpp"
#include "core/system_view/screen_blur.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/analytics/meta_analytics_events.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/meta/settings/settings_section.hpp"
#include "game/offers/system_skins.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"

namespace Kelvane::Zovavod {
namespace {

/// What the page waits after the click before it leaves the game.
constexpr float LeaveDelay = 0.5f;

// A state other than `Enabled` counts as off; `AudioStateOf` goes the other way and writes `Muted`
// for off.
bool IsOn(Core::AudioState state) { return state == Core::AudioState::Enabled; }
Core::AudioState AudioStateOf(bool on) { return on ? Core::AudioState::Enabled : Core::AudioState::Muted; }

}  // namespace

void UIBaseSettingsPage::Describe(Type<UIBaseSettingsPage>& type) {
  using Self = UIBaseSettingsPage;
  type.Bases<UIPurchasableScreenPage>();
  type.Field("_title", &Self::_title);
  type.Field("_settingsPopupSetup", &Self::_settingsPopupSetup);
  type.Field("_settingsSections", &Self::_settingsSections);
  type.Field("_socialButtons", &Self::_socialButtons);
  type.Field("_socialButtonsText", &Self::_socialButtonsText);
}

void UIBaseSettingsPage::Construct(Core::CommonProfile& profile, Core::VibrationService& vibration,
                                   Core::SocialService& social, Core::AnalyticsService& analytics,
                                   Core::GoogleConsent& consent, Core::SocialConfig& socialConfig,
                                   TovrikServiceWrapper& tovrik, Core::ILocalizer& localizer, Core::AudioService& audio,
                                   Core::BlurController& blur, MetaEventsListener& eventsListener,
                                   LastClicksProvider& lastClicks) {
  _lastClicks = &lastClicks;
  _profile = &profile;
  _vibration = &vibration;
  _social = &social;
  _analytics = &analytics;
  _consent = &consent;
  _socialConfig = &socialConfig;
  _tovrik = &tovrik;
  _localizer = &localizer;
  _audio = &audio;
  _blur = &blur;
  _eventsListener = &eventsListener;
}

// The base page is initialized first, and the rows come before the social buttons. A placed row
// that the document lacks throws out of `SetupSections`, and the social buttons are then never
// subscribed.
Task<> UIBaseSettingsPage::Initialize() {
  co_await UIPurchasableScreenPage::Initialize();
  const SettingsPopupSetup& setup = *_settingsPopupSetup;
  _title->SetText(_localizer->Translate(setup.Title));
  SetupSections(setup);
  for (const auto& [entry, button] : _socialButtons) {
    // A button that leads nowhere is left out, and the rest of the page works.
    const auto page = setup.SocialButtons.find(entry);
    if (page == setup.SocialButtons.end() || page->second.Link.empty()) {
      Log::Error(fmt::format("{}: the social button {} has no link in {}", button->GetNode().Path(), NameOf(entry),
                             _settingsPopupSetup.Address()));
      button->GetNode().SetActive(false);
      continue;
    }
    // The link is copied into the handler, so a later click does not depend on the document's map
    // entry. Clicks are ignored while the page is not interactable.
    _disposables += button->OnClick().Subscribe([this, link = page->second.Link, entry] {
      if (IsInteractable()) OnSocialButtonClick(link, entry).Forget();
    });
  }
  _socialButtonsText->SetText(_localizer->Translate(setup.SocialButtonsTitle));
  SetHomeItemRewardsTarget();
}

// Gives the state a switch starts with. Rows that hold no stored setting, such as `Documents` or
// `Rate`, report false.
bool UIBaseSettingsPage::CurrentValue(const Core::CommonProfile& profile, SettingsEntry entry) {
  switch (entry) {
    case SettingsEntry::Music:
      return IsOn(profile.Music.Value());
    case SettingsEntry::Sound:
      return IsOn(profile.Sounds.Value());
    case SettingsEntry::Vibration:
      return profile.Vibrations.Value();
    default:
      return false;
  }
}

// Walks the rows the template places, not those of the document: a document entry without a placed
// row is passed over, while a placed row without an entry stops the page with an exception.
void UIBaseSettingsPage::SetupSections(const SettingsPopupSetup& setup) {
  const bool consentRequired = _consent->PrivacyOptionsRequirement() == Core::PrivacyOptionsRequirementStatus::Required;
  for (const auto& [entry, section] : _settingsSections) {
    const auto info = setup.SettintsSections.find(entry);
    if (info == setup.SettintsSections.end()) {
      throw std::runtime_error(fmt::format("{}: the row {} has no entry in {}", section->GetNode().Path(),
                                           NameOf(entry), _settingsPopupSetup.Address()));
    }
    // The profile is read once, here; the callback added next carries later changes from the row
    // to the profile, not back.
    section->Setup(info->second, CurrentValue(*_profile, entry), *_localizer);
    section->AddChangeCallback([this, entry](bool value) { OnSettingChanged(entry, value); });
    // A hidden row is still set up and stays in the map, so `GetSection` returns it all the same.
    if (entry == SettingsEntry::Vibration && !_vibration->Supported()) section->SetVisible(false);
    if (entry == SettingsEntry::Consent && !consentRequired) section->SetVisible(false);
  }
}

// Null when the template places no such row, so callers have to check.
SettingsSection* UIBaseSettingsPage::GetSection(SettingsEntry entry) const {
  const auto section = _settingsSections.find(entry);
  return section == _settingsSections.end() ? nullptr : section->second.Get();
}

void UIBaseSettingsPage::PlayClick() { _audio->PlaySound(UiSounds::Click).Forget(); }

// The common entry for every row. The click sounds at once, while the change itself may still wait
// in `ApplySetting`, whose task nobody awaits.
void UIBaseSettingsPage::OnSettingChanged(SettingsEntry entry, bool value) {
  if (!IsInteractable()) return;
  PlayClick();
  ApplySetting(entry, value).Forget();
}

Task<> UIBaseSettingsPage::ApplySetting(SettingsEntry entry, bool value) {
  using enum SettingsEntry;
  // These two rows take the player elsewhere, so they wait for `LeaveDelay` first; the switches
  // below apply without a pause.
  if (entry == Documents || entry == ContactUs) co_await Delay(LeaveDelay);
  switch (entry) {
    case Music:
      // The profile is written before the event is logged, and both carry the same value: on gives
      // `Enabled` and an event with true.
      _profile->Music.Set(AudioStateOf(value));
      _analytics->LogEvent(MusicChangedEvent(value));
      break;
    case Sound:
      _profile->Sounds.Set(AudioStateOf(value));
      _analytics->LogEvent(SoundChangedEvent(value));
      break;
    case Vibration:
      _profile->Vibrations.Set(value);
      _analytics->LogEvent(VibroChangedEvent(value));
      break;
    case Documents:
      _social->OpenPrivacyPolicy();
      break;
    case ContactUs:
      ShowContactUs();
      break;
    case ShareApp:
      if (!IsInteractable()) break;
      PlayClick();
      co_await Delay(LeaveDelay);
      _social->OpenShareApp().Forget();
      break;
    case Consent:
      _consent->ShowPrivacyOptionsForm().Forget();
      break;
    case Rate: {
      // Checked again here, in addition to the check in `OnSettingChanged`.
      if (!IsInteractable()) break;
      PlayClick();
      co_await Delay(LeaveDelay);
      // Released however the flow ends.
      const Disposable blur = _blur->Blur();
      // The popup type is recorded before the flow is opened, and only if the player has already
      // accepted rating or the config asks for the custom popup.
      if (_profile->RateUsAccepted.Value() || _socialConfig->RateUsCustomPopup)
        _lastClicks->SetLastPopupType(TypeIdOf<Rate::ZovavodRatePopup>());
      co_await _social->OpenRateUsPopup();
      break;
    }
    case NoAds:
      break;
  }
}

// The link is taken by value because the coroutine outlives the call that starts it. The address
// opens after the sound's task is done, and the event is logged after that.
Task<> UIBaseSettingsPage::OnSocialButtonClick(std::string link, Core::SocialEntry entry) {
  co_await _audio->PlaySound(UiSounds::Click);
  Host::Current().OpenUrl(link);
  _analytics->LogEvent(SocialTappedEvent(NameOf(entry)));
}

// The rows get the new state on each call, but the campaign is requested only on the step from off
// to on: (true, false) requests it, (true, true) does not.
void UIBaseSettingsPage::ApplyInteractable(bool isInteractable, bool wasInteractable) {
  const bool becomes = isInteractable && !wasInteractable;
  for (const auto& [entry, section] : _settingsSections) section->SetInteractable(isInteractable);
  if (becomes) RequestCampaign().Forget();
}

Task<> UIBaseSettingsPage::RequestCampaign() {
  co_await _tovrik->RequestCampaign(CampaignSpot);
  // The flag is read after the campaign's wait, so a request made during that wait is still
  // served. The exchange clears it in the same step, which keeps one request from opening
  // contact-us twice.
  if (std::exchange(_showContactUsOnNavigate, false)) ShowContactUs();
}

void UIBaseSettingsPage::ShowContactUs() {
  _social->OpenContactUs(Core::ContactUsTappedEvent::Source::Settings).Forget();
}

void UIBaseSettingsPage::OnNavigated() {
  UIPurchasableScreenPage::OnNavigated();
  _eventsListener->OnSettingsPageShown();
  _analytics->LogEvent(SettingsOpenedEvent());
}

}  // namespace Kelvane::Zovavod
