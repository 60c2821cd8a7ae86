/*
 * The number of open popups and the last named screen are folded into one campaign parameter,
 * rewritten when either of them changes.
 */
#include "game/campaigns/hot_session_start_helper.hpp"

#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

HotSessionStartHelper::HotSessionStartHelper(PopupsController& popups, Core::TovrikCampaigns& campaigns,
                                             Core::TovrikConfig& config)
    : _campaigns(campaigns), _spot(config.HotSessionStartedEvent) {
  // The callback captures this, so the subscription must end no later than the object does.
  _subscriptions +=
      popups.ActivePopups().OnCountChanged().Subscribe([this](int count) { UpdateHotSessionStartParams(count); });
}

void HotSessionStartHelper::SetScreenParam(std::string name) {
  _screen = std::move(name);
  // Passing 0 picks the branch for no open popup; the next change of the count, say to 1, writes
  // "popup" again.
  UpdateHotSessionStartParams(0);
}

void HotSessionStartHelper::UpdateHotSessionStartParams(int openPopups) {
  if (openPopups > 0) {
    _campaigns.SetParam(_spot, "screen", std::string("popup"));
  } else if (_screen) {
    _campaigns.SetParam(_spot, "screen", *_screen);
  } else {
    // Nothing has been named yet.
    _campaigns.RemoveParam(_spot, "screen");
  }
}

}  // namespace Kelvane::Zovavod
