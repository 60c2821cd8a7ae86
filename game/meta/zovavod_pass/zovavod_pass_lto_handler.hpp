#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/battle_pass/battle_pass_service.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Node;
}

namespace Kelvane::Core {
class AnalyticsService;
class AudioService;
class TovrikCampaigns;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CommonLevelsProgress;
class IFlyingElementsAnimator;
class IHaptic;
class SpaceLeagueProgress;
class TimeLimitedEventsProgress;
class ZovavodPassChestHandler;
class ZovavodPassConfig;
class ZovavodPassLto;

/// Keeps the season pass's widgets of the farm's screen and plays what they show after a won level: the horseshoes
/// earned fly into each widget, its slider fills, a completed stage lights it up, the bubble of waiting rewards may
/// pop up beside it, and the victory spots learn of a completed pass. Lives as long as the app; the widgets come and
/// go with the farm.
class ZovavodPassLtoHandler final : public Object {
 public:
  static constexpr int MaxVisualCurrencyCount = 10;
  static constexpr std::string_view PassCompleteParam = "passComplete";
  static constexpr std::string_view VictorySpot = "victoryMainScreenOpened";
  static constexpr std::string_view VictorySpaceSpot = "victoryMainScreenOpenedSpace";

  ZovavodPassLtoHandler(Core::BattlePassService& battlePassService, IFlyingElementsAnimator& flyingElementsAnimator,
                        Core::AudioService& audioService, IHaptic& haptic, ZovavodPassConfig& config,
                        Core::AnalyticsService& analyticsService, CommonLevelsProgress& levelsProgress,
                        TimeLimitedEventsProgress& eventsProgress, SpaceLeagueProgress& spaceLeagueProgress,
                        Core::TovrikCampaigns& campaigns, ZovavodPassChestHandler& chestHandler);

  /// A widget bound to its pass. When the farm asked for the post-level sequence while none was there, the first to
  /// come plays it, with input held.
  Task<> AddView(Ref<ZovavodPassLto> view);
  void RemoveView(ZovavodPassLto& view);
  const std::vector<Ref<ZovavodPassLto>>& Views() const { return _ltoViews; }

  /// After a won level: horseshoes fly under `parent`, sliders fill, reached stages light up; then the values shown
  /// become the current ones.
  Task<> ShowAnimationAndUpdateValues(Ref<Node> parent);
  /// Stores the current progress as shown and redraws.
  void UpdateValues();
  /// The bubble of waiting rewards, beside each widget that has just moved on to another stage.
  void TryShowTooltip();
  /// Tells the victory spots when a pass is complete and the pass panel has not shown it yet.
  void TryShowBattlePassOnComplete();
  void SetZovavodPassCompleteParamOnVictoryOpened(bool isPassComplete);

  /// Horseshoes earned since the widget last showed its pass.
  int GetNumberOfEarnedCurrency(const std::string& passId) const;
  /// The rewards that wait, added up by type in the order they first come; a chest of event modes counts as the one
  /// mode it pays.
  Core::BattlePassService::MergedItems GetAvailableItemsMerged(const std::string& passId) const;
  /// The same over several passes.
  Core::BattlePassService::MergedItems GetAvailableItemsMerged(const std::vector<std::string>& passIds) const;
  bool IsShowBattlePassOnComplete(const Core::BattlePassInfo& pass) const;
  bool IsAnimationPending() const { return _isAnimationTriggeredWhenEmpty; }

 private:
  Task<> PlayDeferredAnimation();
  Task<> ShowFlyingParticles(Ref<ZovavodPassLto> lto, Ref<Node> parent, int currencyCount);
  Task<> SetValues(Ref<ZovavodPassLto> lto);
  void SetActivated(ZovavodPassLto& lto, int availableItemsCount);
  void AddMerged(const Core::BattlePassInfo& pass, Core::BattlePassService::MergedItems& merged) const;
  std::string ModeName() const;

  Core::BattlePassService& _battlePassService;
  IFlyingElementsAnimator& _flyingElementsAnimator;
  Core::AudioService& _audioService;
  IHaptic& _haptic;
  ZovavodPassConfig& _config;
  Core::AnalyticsService& _analyticsService;
  CommonLevelsProgress& _levelsProgress;
  TimeLimitedEventsProgress& _eventsProgress;
  SpaceLeagueProgress& _spaceLeagueProgress;
  Core::TovrikCampaigns& _campaigns;
  ZovavodPassChestHandler& _chestHandler;

  bool _isAnimationTriggeredWhenEmpty = false;
  Ref<Node> _animParent;
  std::vector<Ref<ZovavodPassLto>> _ltoViews;
  std::map<std::string, bool> _passTooltipStates;
};

}  // namespace Kelvane::Zovavod
