/*
 * Fills the win popup, celebrates and offers promos until the player goes on. Initialize first
 * picks the texts and the icon by whether the level was a daily one, then listens for campaign
 * results, requests the first promo and starts the animation. Each applied campaign leads through
 * OnPromoResult to another request for the same spot. The continue button drops that subscription,
 * so a campaign that ends later changes nothing here.
 */
#include "game/core_game/popups/win_popup.hpp"

#include "core/config/common_config.hpp"
#include "core/localization/localizer.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core_game/popups/in_game_navigation_provider.hpp"
#include "game/core_game/rules/level_mode_rules.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/daily_level.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/data/space_league/space_league_currency.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr const char* PromoSpot = "victory_screen_promo";

}  // namespace

void WinPopup::Describe(Type<WinPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_titleKey", &WinPopup::_titleKey);
  type.Field("_bodyKey", &WinPopup::_bodyKey);
  type.Field("_dailyBodyKey", &WinPopup::_dailyBodyKey);
  type.Field("_dailyIcon", &WinPopup::_dailyIcon);
  type.Field("_dailyIconSize", &WinPopup::_dailyIconSize).Range(0, 2000);
  type.Field("_skeleton", &WinPopup::_skeleton);
  type.Field("_star", &WinPopup::_star);
  type.Field("_openAnimation", &WinPopup::_openAnimation);
  type.Field("_idleAnimation", &WinPopup::_idleAnimation);
  type.Field("_promoHolder", &WinPopup::_promoHolder);
}

void WinPopup::Construct(TokenArgs& zovavodArgs, CommonLevelsProgress& levelsProgress,
                         Core::CommonProfile& commonProfile, InGameNavigationProvider& navigation,
                         LevelModeRules& modeRules, Core::CommonConfig& commonConfig,
                         SpaceLeagueCurrency& leaguePoints) {
  _modeRules = &modeRules;
  _commonConfig = &commonConfig;
  _leaguePoints = &leaguePoints;
  _zovavodArgs = &zovavodArgs;
  _levelsProgress = &levelsProgress;
  _commonProfile = &commonProfile;
  _navigation = &navigation;
}

void WinPopup::Initialize() {
  BaseGenericPopup::Initialize();
  _titleText->SetText(_localizer->Translate(_titleKey));
  const std::optional<DateTime> day = _zovavodArgs->DailyDay;
  // Empty for a level that is not a daily one; this one value chooses the message, the icon and
  // the icon's size.
  _messageText->SetText(day ? TranslateDailyDay(*_localizer, _dailyBodyKey, *day)
                            : _localizer->Translate(_bodyKey, WonLevelNumber(), _leaguePoints->WinPoints()));
  // The mode's own star: an event mode's, the league's points in space, else the farm's; a daily level pays none.
  const std::string icon = day ? _dailyIcon : StarIcon(*_commonConfig, _modeRules->Stars());
  // An empty icon name leaves the star with the sprite it already has.
  if (_star && !icon.empty()) _star->SetSprite(icon);
  // Only the calendar is resized, so the star of the other modes keeps the size of its layout.
  if (_star && day) _star->GetNode().RequireComponent<RectTransform>().SetSizeDelta(Vec2(_dailyIconSize));
  // Once the game goes on, a promo that ends has nothing to come back to.
  OnClick(WinResult::Continue, [this] { _promoResults.Dispose(); });
  OnClick(WinResult::Continue, _onContinue);

  KeepWhileShown(_promoHolder->Open());
  // Subscribed before the promo is requested, so that a campaign that completes quickly is not
  // missed.
  _promoResults =
      TakeUntilHide(_promoHolder->CampaignCompleted(), *this).Subscribe([this](Core::CampaignResult result) {
        OnPromoResult(result);
      });
  _promoHolder->AddPromo(PromoSpot).Forget();
  Celebrate().Forget();
}

int WinPopup::WonLevelNumber() const {
  // The event check comes first, so an event level shows the event's count even while
  // IsSpaceLeague is true. The space league shows the completed repeat levels, and other levels
  // show the number in the module's arguments, which LevelExit::RecordWin overwrites after a win.
  if (_levelsProgress->IsEventLevel()) return _levelsProgress->LevelsPassed().Value();
  if (!_levelsProgress->IsSpaceLeague()) return _zovavodArgs->Level;
  return _commonProfile->LevelsInfo->at(Core::DefaultLevelsName::Repeat).CompletedLevelsCount.Value();
}

Task<> WinPopup::Celebrate() {
  co_await _skeleton->Play(_openAnimation);
  // Checked again because the popup may have gone while the opening animation played; the idle
  // loop is not awaited, as it has no end to wait for.
  if (_skeleton) _skeleton->Play(_idleAnimation, /*loop=*/true).Forget();
}

void WinPopup::OnPromoResult(Core::CampaignResult result) {
  // The player is about to leave the level, so the popup is not brought back and no further promo
  // is requested.
  if (_navigation->NeedToGoToMeta()) return;
  Restore();
  // An applied campaign makes room for the next: two applied in a row lead to a third request, and
  // any other result ends the chain.
  if (result == Core::CampaignResult::Applied) _promoHolder->AddPromo(PromoSpot).Forget();
}

}  // namespace Kelvane::Zovavod
