/*
 * Turns a navigation request made during a level into the end of that level. GoTo raises a flag,
 * waits for campaigns unless a promo panel is open, stores the link, stops the sounds and finishes
 * the token with a result. The level number taken at construction is the baseline for that result.
 */
#include "game/core_game/popups/in_game_navigation_provider.hpp"

#include <algorithm>

#include "core/audio/audio_service.hpp"
#include "core/panels/panel_helper.hpp"
#include "engine/async/waits.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/launch/launch_source_helper.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/navigation/tips_tag_provider.hpp"
#include "game/offers/promo_panels.hpp"

namespace Kelvane::Zovavod {

InGameNavigationProvider::InGameNavigationProvider(CommonLevelsProgress& levels, LaunchSourceHelper& launchSource,
                                                   TipsTagProvider& tips, Core::AudioService& audio,
                                                   Core::PanelHelper& panels, ZovavodToken& token)
    : _levels(levels),
      _launchSource(launchSource),
      _tips(tips),
      _audio(audio),
      _panels(panels),
      _token(token),
      _currentLevel(levels.CurrentLevelNumber()) {}

Task<> InGameNavigationProvider::GoTo(NavigationRequest request) {
  if (request.Where == NavigationRequest::Target::MainScreen) co_return;
  // Set before the first wait, so whoever asks during it already learns that the level is being
  // left.
  _needToGoToMeta = true;
  if (!IsPromoShown()) co_await WaitForCampaigns();
  // Without the signal, on which the router would hand it straight back.
  _launchSource.LastDeepLinkParam = request.Link;
  co_await NextFrame();

  _audio.StopAllSoundInCategory(Core::CategoryOf<InGameSounds>).Forget();
  _audio.StopAllSoundInCategory(Core::CategoryOf<AmbientMusicCategory>, 0).Forget();
  // A level number above the baseline means a win: built at 12 and now 13 gives Win, still 12
  // gives Home.
  const bool wonMeanwhile = _levels.CurrentLevelNumber() > _currentLevel;
  _token.Finish({wonMeanwhile ? ZovavodResultType::Win : ZovavodResultType::Home}, _tips.GetTipsTag());
}

bool InGameNavigationProvider::IsPromoShown() const {
  return std::ranges::any_of(_panels.Panels(), [](const Ref<Core::Panel>& panel) {
    return dynamic_cast<const BasePromoPanel*>(panel.Get()) != nullptr;
  });
}

}  // namespace Kelvane::Zovavod
