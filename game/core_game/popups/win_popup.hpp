#pragma once

#include <functional>
#include <string>

#include "game/campaigns/promo_slot.hpp"
#include "game/popups/base_generic_popup.hpp"

namespace Kelvane {
class Image;
class SkeletonAnimation;
}  // namespace Kelvane

namespace Kelvane::Core {
class CommonConfig;
class CommonProfile;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class InGameNavigationProvider;
class LevelModeRules;
class SpaceLeagueCurrency;
struct TokenArgs;

/// Celebrates a cleared level with the star of the mode it belongs to, or a daily level with the calendar and its day.
/// Its button runs the caller's action while the popup is still open.
class WinPopup final : public BaseGenericPopup<WinResult> {
 public:
  static void Describe(Type<WinPopup>& type);
  void Construct(TokenArgs& zovavodArgs, CommonLevelsProgress& levelsProgress, Core::CommonProfile& commonProfile,
                 InGameNavigationProvider& navigation, LevelModeRules& modeRules, Core::CommonConfig& commonConfig,
                 SpaceLeagueCurrency& leaguePoints);

  void Configure(std::function<void()> onContinue) { _onContinue = std::move(onContinue); }

 protected:
  void Initialize() override;

 private:
  int WonLevelNumber() const;
  Task<> Celebrate();
  void OnPromoResult(Core::CampaignResult result);

  std::string _titleKey = "popup.win.title.zovavod";
  /// Its text takes the level's number, and in the space league the points that the win paid.
  std::string _bodyKey = "popup.win.subtitle.meta.zovavod";
  /// Its text takes the day's number and its month's name.
  std::string _dailyBodyKey = "daily.challenge.win.message";
  std::string _dailyIcon = "icons/calendar";
  /// A calendar fills its square where the star leaves room round its points.
  float _dailyIconSize = 340;
  Ref<SkeletonAnimation> _skeleton;
  Ref<Image> _star;
  std::string _openAnimation;
  std::string _idleAnimation;
  Ref<PromoSlot> _promoHolder;
  /// Until the first continue, or the hide.
  Disposable _promoResults;
  std::function<void()> _onContinue;
  TokenArgs* _zovavodArgs = nullptr;
  CommonLevelsProgress* _levelsProgress = nullptr;
  Core::CommonProfile* _commonProfile = nullptr;
  InGameNavigationProvider* _navigation = nullptr;
  LevelModeRules* _modeRules = nullptr;
  Core::CommonConfig* _commonConfig = nullptr;
  SpaceLeagueCurrency* _leaguePoints = nullptr;
};

}  // namespace Kelvane::Zovavod
