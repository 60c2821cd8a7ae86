#pragma once

#include <memory>

#include "core/analytics/framework_events.hpp"
#include "core/common/binding_ids.hpp"
#include "core/common/tool_run.hpp"
#include "core/consent/consent_platform.hpp"
#include "core/panels/error_panel.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class AnalyticsService;
class CommonConfig;
class CommonProfile;
class FullscreenSpinner;
class NativeService;
class NetworkService;

/// Keeps a loaded consent form of the ad platform ready, from the moment remote configuration is.
class GoogleConsentLoader final : public Service {
 public:
  GoogleConsentLoader(CommonConfig& config, IConsentPlatform& platform) : _config(config), _platform(platform) {}
  static void Describe(Type<GoogleConsentLoader>& type);
  std::string LogTag() const override { return "GoogleConsentLoader"; }

  /// Updates the consent information, then loads a form.
  void LoadForm();
  /// Whether a form is ready within the configured time-out. A form that comes later is kept for the next call.
  Task<bool> LoadFormAsync();
  /// Shows the ready form and ends when the player has dismissed it; the next call loads a new one.
  Task<> ShowFormAsync();
  bool HasForm() const { return _form != nullptr; }

 private:
  Task<> InitializeAsync() override;

  CommonConfig& _config;
  IConsentPlatform& _platform;
  std::shared_ptr<IConsentForm> _form;
  bool _loadingInProgress = false;
};

/// Shows the ad platform's consent form at start-up while consent is still required, and on the player's request;
/// after each showing it reports what the player granted.
class GoogleConsent final : public Service {
 public:
  static constexpr std::string_view PurposeConsents = TcfKeys::PurposeConsents;
  static constexpr std::string_view PurposeLegitimateInterests = TcfKeys::PurposeLegitimateInterests;
  static constexpr std::string_view PublisherConsent = TcfKeys::PublisherConsent;
  static constexpr std::string_view PublisherLegitimateInterests = TcfKeys::PublisherLegitimateInterests;
  static constexpr std::string_view PublisherCustomPurposesConsents = TcfKeys::PublisherCustomPurposesConsents;
  static constexpr std::string_view PublisherCustomPurposesLegitimateInterests =
      TcfKeys::PublisherCustomPurposesLegitimateInterests;
  static constexpr std::string_view VendorConsents = TcfKeys::VendorConsents;
  static constexpr std::string_view VendorLegitimateInterests = TcfKeys::VendorLegitimateInterests;
  static constexpr std::string_view SpecialFeaturesOptIns = TcfKeys::SpecialFeaturesOptIns;
  /// From so many granted purposes on, the outcome counts as consent.
  static constexpr int PurposeConsentsMinBorder = 11;

  GoogleConsent(GoogleConsentLoader& loader, CommonProfile& profile, NetworkService& network,
                FullscreenSpinner& spinner, AnalyticsService& analytics, NativeService& native,
                IConsentPlatform& platform, Named<IPanelOf<ErrorPanel>, Ids::ErrorPanelId> errorPanel, ToolRun* tool)
      : _loader(loader),
        _profile(profile),
        _network(network),
        _spinner(spinner),
        _analytics(analytics),
        _native(native),
        _platform(platform),
        _errorPanel(errorPanel),
        _tool(tool) {}
  static void Describe(Type<GoogleConsent>& type);
  std::string LogTag() const override { return "GoogleConsent"; }

  /// The start-up showing of the form.
  Task<> RequestAuthorizationTracking();
  /// The form on the player's request, behind the spinner while it loads; the error panel when it cannot.
  Task<> ShowPrivacyOptionsForm();
  /// Reports "cmp_show" from the consent strings that the form has written.
  void OnConsentShown(GoogleConsentShownEvent::SourceType source);
  PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const { return _platform.PrivacyOptionsRequirement(); }

 private:
  Task<> InitializeAsync() override;

  GoogleConsentLoader& _loader;
  CommonProfile& _profile;
  NetworkService& _network;
  FullscreenSpinner& _spinner;
  AnalyticsService& _analytics;
  NativeService& _native;
  IConsentPlatform& _platform;
  IPanelOf<ErrorPanel>& _errorPanel;
  ToolRun* _tool;
};

}  // namespace Kelvane::Core
