#pragma once

#include "core/social/social_config.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/ordered_map.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/settings/settings_types.hpp"

namespace Kelvane {
class Button;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AnalyticsService;
class AudioService;
class BlurController;
class CommonProfile;
class GoogleConsent;
class ILocalizer;
class SocialService;
class VibrationService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class LastClicksProvider;
class MetaEventsListener;
class SettingsSection;
class TovrikServiceWrapper;

/// The farm's settings page of every skin: switches for music, sounds and vibration, rows that lead out of the game,
/// and the buttons of the game's pages on the social networks. Its rows are those its template places.
class UIBaseSettingsPage : public UIPurchasableScreenPage {
 public:
  static constexpr const char* CampaignSpot = "settingsTabOpened";

  static void Describe(Type<UIBaseSettingsPage>& type);
  void Construct(Core::CommonProfile& profile, Core::VibrationService& vibration, Core::SocialService& social,
                 Core::AnalyticsService& analytics, Core::GoogleConsent& consent, Core::SocialConfig& socialConfig,
                 TovrikServiceWrapper& tovrik, Core::ILocalizer& localizer, Core::AudioService& audio,
                 Core::BlurController& blur, MetaEventsListener& eventsListener, LastClicksProvider& lastClicks);

  MainScreenPageType PageType() const override { return MainScreenPageType::Settings; }
  Task<> Initialize() override;
  /// Becoming interactable asks for the page's campaign, and then opens a contact-us that a link asked for.
  void ApplyInteractable(bool isInteractable, bool wasInteractable) override;
  void OnNavigated() override;

  /// Without waiting.
  void ShowContactUs();
  /// The next time the page becomes interactable, once its campaign is over.
  void ShowContactUsOnOpenedOnce() { _showContactUsOnNavigate = true; }

  SettingsSection* GetSection(SettingsEntry entry) const;

 private:
  void SetupSections(const SettingsPopupSetup& setup);
  static bool CurrentValue(const Core::CommonProfile& profile, SettingsEntry entry);
  void OnSettingChanged(SettingsEntry entry, bool value);
  Task<> ApplySetting(SettingsEntry entry, bool value);
  Task<> OnSocialButtonClick(std::string link, Core::SocialEntry entry);
  Task<> RequestCampaign();
  void PlayClick();

  Ref<Text> _title;
  Asset<SettingsPopupSetup> _settingsPopupSetup;
  OrderedMap<SettingsEntry, Ref<SettingsSection>> _settingsSections;
  OrderedMap<Core::SocialEntry, Ref<Button>> _socialButtons;
  Ref<Text> _socialButtonsText;
  bool _showContactUsOnNavigate = false;

  Core::CommonProfile* _profile = nullptr;
  Core::VibrationService* _vibration = nullptr;
  Core::SocialService* _social = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  Core::GoogleConsent* _consent = nullptr;
  Core::SocialConfig* _socialConfig = nullptr;
  TovrikServiceWrapper* _tovrik = nullptr;
  Core::ILocalizer* _localizer = nullptr;
  Core::AudioService* _audio = nullptr;
  Core::BlurController* _blur = nullptr;
  MetaEventsListener* _eventsListener = nullptr;
  LastClicksProvider* _lastClicks = nullptr;
};

class UIRegularSettingsPage final : public UIBaseSettingsPage {
 public:
  static void Describe(Type<UIRegularSettingsPage>& type) { type.Bases<UIBaseSettingsPage>(); }
  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::Regular; }
};

class UISpaceSettingsPage final : public UIBaseSettingsPage {
 public:
  static void Describe(Type<UISpaceSettingsPage>& type) { type.Bases<UIBaseSettingsPage>(); }
  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::SpaceLeague; }
};

class UITimeLimitedEventsSettingsPage final : public UIBaseSettingsPage {
 public:
  static void Describe(Type<UITimeLimitedEventsSettingsPage>& type) { type.Bases<UIBaseSettingsPage>(); }
  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::TimeLimitedEvent; }
};

}  // namespace Kelvane::Zovavod
