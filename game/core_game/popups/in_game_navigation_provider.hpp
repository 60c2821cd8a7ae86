#pragma once

#include "game/navigation/navigation_provider.hpp"

namespace Kelvane::Core {
class AudioService;
class PanelHelper;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CommonLevelsProgress;
class TipsTagProvider;
class ZovavodToken;

/// Hands every request for a page on to the meta screen: it makes the link pending again and ends the level.
class InGameNavigationProvider final : public NavigationProvider {
 public:
  InGameNavigationProvider(CommonLevelsProgress& levels, LaunchSourceHelper& launchSource, TipsTagProvider& tips,
                           Core::AudioService& audio, Core::PanelHelper& panels, ZovavodToken& token);

  /// A request has begun to leave the level, so popups skip their own follow-ups.
  bool NeedToGoToMeta() const { return _needToGoToMeta; }

 private:
  Task<> GoTo(NavigationRequest request) override;
  /// A promo shown in the level leaves with the player, so its campaign is not waited for.
  bool IsPromoShown() const;

  CommonLevelsProgress& _levels;
  LaunchSourceHelper& _launchSource;
  TipsTagProvider& _tips;
  Core::AudioService& _audio;
  Core::PanelHelper& _panels;
  ZovavodToken& _token;
  int _currentLevel;
  bool _needToGoToMeta = false;
};

}  // namespace Kelvane::Zovavod
