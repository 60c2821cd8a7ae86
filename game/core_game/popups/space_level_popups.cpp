/*
 * Adds the space league's points penalty to the restart, pause and lose popups.
 * SpacePointsPenaltyText makes the one label that the restart and lose popups share, from the
 * config that Construct hands them. On the pause, a restart click leads to ShowRestartPopup, which
 * passes the restart action on to the confirmation and waits for its answer.
 */
#include "game/core_game/popups/space_level_popups.hpp"

#include "core/localization/localizer.hpp"
#include "engine/base/log.hpp"
#include "game/data/space_league/space_league_config.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

std::string SpacePointsPenaltyText(const SpaceLeagueConfig& config) {
  // The minus is added here, so a count of 10 reads "-10" and the config has to hold the penalty
  // without a sign.
  return fmt::format("-{}", config.DecreasePointsCount);
}

void SpaceRestartPopup::Describe(Type<SpaceRestartPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_decreasePointsText", &SpaceRestartPopup::_decreasePointsText);
  type.Field("_titleTextKey", &SpaceRestartPopup::_titleTextKey);
  type.Field("_bodyTextKey", &SpaceRestartPopup::_bodyTextKey);
}

void SpaceRestartPopup::Initialize() {
  BaseGenericPopup::Initialize();
  OnClick(Core::Popup::Result::Ok, [this] {
    _result = {Core::Popup::Result::Ok};
    if (_onRestart) _onRestart();
  });
  _titleText->SetText(_localizer->Translate(_titleTextKey));
  _messageText->SetText(_localizer->Translate(_bodyTextKey));
  _decreasePointsText->SetText(SpacePointsPenaltyText(*_spaceLeagueConfig));
}

Task<> SpacePausePopup::ShowRestartPopup() {
  TemporaryHide();
  _result = {PauseResult::Restart};
  // Stays Close when the confirmation throws, which leads to the Restore below.
  Core::Popup::Result answer = Core::Popup::Result::Close;
  try {
    // The confirmation's Ok button runs _onRestart itself, so it must not be called again here.
    answer = (co_await _popups->ShowSpaceRestartPopup(_onRestart)).Result;
  } catch (const std::exception&) {
    // A confirmation that cannot show leaves the pause to the player, not a level paused behind nothing.
    Log::Exception(std::current_exception());
  }
  // Confirmed, the restart has run from the confirmation's button, and the pause stays aside as the level goes.
  if (answer != Core::Popup::Result::Ok) Restore();
}

template <class LosePopup>
void SpaceLosePopup<LosePopup>::Describe(Type<SpaceLosePopup>& type) {
  type.template Bases<LosePopup>();
  type.Field("_decreasePointsText", &SpaceLosePopup::_decreasePointsText);
}

template <class LosePopup>
void SpaceLosePopup<LosePopup>::Initialize() {
  LosePopup::Initialize();
  _decreasePointsText->SetText(SpacePointsPenaltyText(*_spaceLeagueConfig));
}

// The template's bodies live in this source file, so each lose popup it wraps needs its
// instantiation here; without one, its use elsewhere fails to link.
template class SpaceLosePopup<LoseRestartPopup>;
template class SpaceLosePopup<LoseRevivePopup>;
template class SpaceLosePopup<LosePlayOnPopup>;

}  // namespace Kelvane::Zovavod
