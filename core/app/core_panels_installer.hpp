#pragma once

#include "engine/scene/scene_context.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane::Core {

/// Binds the framework's own panels. The boot scene may name other templates for them.
class CorePanelsInstaller final : public Installer {
 public:
  static void Describe(Type<CorePanelsInstaller>& type);

  void InstallBindings(Container& container) override;

 private:
  /// Without one, the splash is also the loading screen.
  Utilities::AssetReference _loading;
  Utilities::AssetReference _appSplash{"templates/system/app_splash"};
  Utilities::AssetReference _exitPopup{"templates/system/exit_popup"};
  Utilities::AssetReference _consentBackground{"templates/system/consent_background"};
  /// The consent popup on each platform.
  Utilities::AssetReference _gdprAndroid{"templates/system/gdpr_panel"};
  Utilities::AssetReference _gdprIos{"templates/system/gdpr_panel"};
  Utilities::AssetReference _gdprOther{"templates/system/gdpr_panel"};
  /// The ad platform's consent form, as the desktop shows it.
  Utilities::AssetReference _consentForm{"templates/system/consent_form"};
  Utilities::AssetReference _errorPanel{"templates/system/error_panel"};
  Utilities::AssetReference _infoPanel{"templates/system/info_panel"};
  Utilities::AssetReference _spin{"templates/system/spinner"};
  Utilities::AssetReference _interLoaderPanel{"templates/ads/inter_loader"};
  /// What shows while a rewarded video loads.
  Utilities::AssetReference _rewardLoaderPanel{"templates/system/spinner"};
  Utilities::AssetReference _bannerBackground{"templates/system/banner_background"};
  Utilities::AssetReference _rewardLoadError{"templates/system/reward_load_error"};
  Utilities::AssetReference _ratePopup{"templates/system/rate_popup"};
  Utilities::AssetReference _emailPopup{"templates/system/email_popup"};
  Utilities::AssetReference _adsCountdown{"templates/ads/ads_countdown"};
};

}  // namespace Kelvane::Core
