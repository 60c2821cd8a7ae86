/*
 * Loads the ad platform's consent form, shows it and reports what the player granted.
 * GoogleConsentLoader holds at most one form and starts loading it in its own initialization;
 * GoogleConsent waits for that form at start-up or on request. The platform's callbacks set _form
 * and _loadingInProgress, and the waiting coroutines poll them. After a showing, the consent
 * strings are read back from the preferences and counted.
 */
#include "core/consent/google_consent.hpp"

#include <algorithm>

#include "core/analytics/analytics_service.hpp"
#include "core/config/common_config.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/consent/gdpr.hpp"
#include "core/device/native_service.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "core/system_view/fullscreen_spinner.hpp"
#include "engine/async/waits.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

void GoogleConsentLoader::Describe(Type<GoogleConsentLoader>& type) {
  type.Bases<Service>();
  RequireService<RemoteConfigService>(type);
}

Task<> GoogleConsentLoader::InitializeAsync() {
  // Not awaited, so the start-up goes on while the form loads.
  LoadForm();
  return {};
}

void GoogleConsentLoader::LoadForm() {
  // From the request on, so that a caller who comes while the information updates waits for this form.
  _loadingInProgress = true;
  _platform.RequestConsentInfoUpdate({.TagForUnderAgeOfConsent = false}, [this](const std::string& error) {
    if (!error.empty()) {
      _loadingInProgress = false;
      LogError(fmt::format("Consent Information Updated with error: {}.", error));
      return;
    }
    _platform.LoadForm([this](std::shared_ptr<IConsentForm> form, const std::string& loadError) {
      if (!loadError.empty()) LogWarning(fmt::format("The consent form did not load: {}", loadError));
      _form = std::move(form);
      // Falls after a failed load too, so that the next LoadFormAsync can start a new request.
      _loadingInProgress = false;
    });
  });
}

Task<bool> GoogleConsentLoader::LoadFormAsync() {
  if (_form) co_return true;
  if (!_loadingInProgress) LoadForm();
  CancellationSource race;
  // The index tells who came first: 0 is the form, 1 the time-out. After a failed information
  // update _form stays null, so the wait runs to the time-out and the result is false.
  const int first = co_await WhenAny(WaitUntil([this] { return _form != nullptr; }, race.Token()),
                                     Delay(static_cast<float>(_config.GoogleConsentTimeout), race.Token()));
  // Ends the loser of the race; otherwise the polling, which uses this object, would go on after
  // the answer.
  race.Cancel();
  co_return first == 0;
}

Task<> GoogleConsentLoader::ShowFormAsync() {
  if (!_form) {
    LogError("Consent not loaded yet.");
    co_return;
  }
  const auto dismissed = std::make_shared<bool>(false);
  // A second owner keeps the form alive during its own callback, which resets _form.
  const std::shared_ptr<IConsentForm> form = _form;
  form->Show([this, dismissed](const std::string& error) {
    if (!error.empty()) LogWarning(fmt::format("The consent form was dismissed with an error: {}", error));
    _form.reset();
    *dismissed = true;
  });
  co_await WaitUntil([dismissed] { return *dismissed; });
}

void GoogleConsent::Describe(Type<GoogleConsent>& type) {
  type.Bases<Service>();
  RequireService<ProfileService, AnalyticsService, Gdpr, NativeService, GoogleConsentLoader>(type);
}

Task<> GoogleConsent::InitializeAsync() {
  if (_tool || Host::Current().Platform() == RuntimePlatform::Editor) return {};
  return RequestAuthorizationTracking();
}

Task<> GoogleConsent::RequestAuthorizationTracking() {
  const bool skip = !_network.IsNetworkReachable() || _profile.GoogleConsent.Value() == ConsentStatus::Obtained ||
                    _platform.CanRequestAds();
  if (!skip && co_await _loader.LoadFormAsync()) {
    co_await _loader.ShowFormAsync();
    OnConsentShown(GoogleConsentShownEvent::SourceType::AppLaunch);
  }
  // Reached on each path, so the profile takes the platform's status even when no form was shown.
  _profile.GoogleConsent.Set(_platform.Status());
}

Task<> GoogleConsent::ShowPrivacyOptionsForm() {
  bool loaded = false;
  Ref<ErrorPanel> error;
  {
    // The spinner ends with this block, before the form or the error panel appears; the error
    // panel is still loaded behind it.
    const Disposable spinner = co_await _spinner.ShowAsDisposable();
    loaded = co_await _loader.LoadFormAsync();
    if (!loaded) error = co_await _errorPanel.LoadPanel();
  }
  if (!loaded) {
    if (error) {
      co_await error->ShowAndWaitForResult(ErrorPanel::ErrorModel{.Type = ErrorPanel::ErrorType::Failed,
                                                                  .DescriptionKey = ErrorPanel::SomethingWentWrongKey});
    }
    co_return;
  }
  co_await _loader.ShowFormAsync();
  OnConsentShown(GoogleConsentShownEvent::SourceType::Settings);
}

void GoogleConsent::OnConsentShown(GoogleConsentShownEvent::SourceType source) {
  using Outcome = GoogleConsentShownEvent::OutcomeType;
  int total = 0;
  int purposes = 0;
  for (const std::string_view key : TcfKeys::All) {
    // A string that is not there reads as "0" and adds nothing; "1101" adds 3 to the total.
    const std::string value = _native.Wrapper().GetUserPreferenceString(std::string(key), "0");
    const auto granted = static_cast<int>(std::ranges::count(value, '1'));
    total += granted;
    if (key == PurposeConsents) purposes = granted;
  }
  // The total covers all the keys, but the outcome looks at the purpose consents alone: 11 granted
  // give Consent, 10 give Unknown.
  _analytics.LogEvent(GoogleConsentShownEvent(
      purposes >= PurposeConsentsMinBorder ? Outcome::Consent : Outcome::Unknown, total, source));
}

}  // namespace Kelvane::Core
