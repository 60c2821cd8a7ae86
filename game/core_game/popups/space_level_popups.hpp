#pragma once

#include <functional>
#include <string>

#include "game/core_game/popups/lose_popups.hpp"
#include "game/core_game/popups/pause_popup.hpp"

namespace Kelvane::Zovavod {

class PopupsController;
class SpaceLeagueConfig;

/// What a restart or a loss costs in the space league, as its popups show it: a minus and the points.
std::string SpacePointsPenaltyText(const SpaceLeagueConfig& config);

/// Asks whether to restart a level of the space league, which costs points. Ok runs the restart from the button;
/// any other way out closes with Close.
class SpaceRestartPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<SpaceRestartPopup>& type);
  void Construct(SpaceLeagueConfig& spaceLeagueConfig) { _spaceLeagueConfig = &spaceLeagueConfig; }

  void Configure(std::function<void()> onRestart) { _onRestart = std::move(onRestart); }

 protected:
  void Initialize() override;

 private:
  Ref<Text> _decreasePointsText;
  std::string _titleTextKey = "space.league.restart.title.zovavod";
  std::string _bodyTextKey = "space.league.restart.subtitle.zovavod";
  std::function<void()> _onRestart;
  SpaceLeagueConfig* _spaceLeagueConfig = nullptr;
};

/// The pause of a level of the space league: its restart asks first, over the pause, what the restart costs. Closed
/// without a button it continues.
class SpacePausePopup final : public PausePopup {
 public:
  void Construct(PopupsController& popups) { _popups = &popups; }
  PopupResult<PauseResult> GetDefaultResult() const override { return {PauseResult::Continue}; }

 protected:
  void OnRestartClicked() override { ShowRestartPopup().Forget(); }

 private:
  /// The pause steps aside while the confirmation is open, and comes back when it is cancelled.
  Task<> ShowRestartPopup();

  PopupsController* _popups = nullptr;
};

/// A way a level of the space league is lost, `LosePopup` (a restart, a revive or a play-on), shown with the points
/// that the loss costs.
template <class LosePopup>
class SpaceLosePopup final : public LosePopup {
 public:
  static void Describe(Type<SpaceLosePopup>& type);
  void Construct(SpaceLeagueConfig& spaceLeagueConfig) { _spaceLeagueConfig = &spaceLeagueConfig; }

 protected:
  void Initialize() override;

 private:
  Ref<Text> _decreasePointsText;
  SpaceLeagueConfig* _spaceLeagueConfig = nullptr;
};

using SpaceLoseRestartPopup = SpaceLosePopup<LoseRestartPopup>;
using SpaceLoseRevivePopup = SpaceLosePopup<LoseRevivePopup>;
using SpaceLosePlayOnPopup = SpaceLosePopup<LosePlayOnPopup>;

}  // namespace Kelvane::Zovavod
