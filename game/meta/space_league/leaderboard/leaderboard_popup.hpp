#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/base/disposable.hpp"
#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/template.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/data/rewards/reward_records.hpp"
#include "game/data/space_league/space_league_services.hpp"
#include "game/meta/space_league/leaderboard/leaderboard_rows.hpp"
#include "game/offers/chest_icons_container.hpp"
#include "game/popups/base_generic_popup.hpp"
#include "game/popups/claim/reward_view.hpp"
#include "game/popups/popup_button.hpp"

namespace Kelvane {
class ScrollView;
}  // namespace Kelvane

namespace Kelvane::Core {
class AnalyticsService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class FinishedBottomPanel;
class FinishedTopPanel;
class MetaLocationsSwitcher;
class PopupsController;

class LeaderboardCloseButton final : public BaseButtonForPopups<LeaderboardResult> {};

/// The round's board with the player's row marked, the time left and each place's prize. Once the round is over it
/// shows the results, and its button pays the prize, once, ends the round and closes with what the caller shows next.
class LeaderboardPopup final : public BaseGenericPopup<LeaderboardResult> {
 public:
  static void Describe(Type<LeaderboardPopup>& type);
  void Construct(ILeaderboardProgress& leaderboardProgress, ISpaceLeagueTimer& timer,
                 MetaLocationsSwitcher& locationsSwitcher, Core::AnalyticsService& analytics, PopupsController& popups,
                 AppliedRewardsProvider& appliedRewards);

  /// Set before it shows: the end of the round leaves space mode too.
  bool LeaveSpaceLeagueMode = false;
  /// Where the won chest starts its flight, in the world, and its colour.
  Observable<std::pair<Vec2, ChestColor>> ChestDataSet() const { return _chestDataSet; }

  LeaderboardResult ResultType() const { return _resultType; }
  /// Of the player's row: 1 at the top of the board, 0 at its bottom.
  float PlayerRowPosition() const { return _marketItemPosition; }

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  void BuildRows();
  void SetupChestButton(LeaderboardPopupItem& view, const LeaderboardItemData& row);
  Task<> OpenChestTooltip(Ref<BaseTooltipButton> button, std::vector<ChestRewardPair> rewards);
  void SetChestButtonsInteractable(bool isInteractable);
  void OnTimer(const SpaceLeagueTimerData& data);
  Task<> ShowResults(bool instantly);
  Task<> FinishAnimated();
  void LogMissionFinished();
  Task<> ProcessPrize();
  Task<> SetScrollPosition(bool afterFrame);
  void SetCloseInteractable(bool isInteractable);
  std::string TimerText(int64_t seconds) const;

  Ref<Text> _headerText;
  std::string _headerTextKey = "space.leaderboard.zovavod";
  Ref<LeaderboardCloseButton> _closeButton;
  Ref<Text> _timerText;
  Asset<Template> _itemPrototype;
  Asset<Template> _markedItemPrototype;
  Ref<Node> _itemsRoot;
  Ref<ScrollView> _scrollRect;
  LeaderboardImagesContainer _topPlaceImages;
  ChestIconsContainer _chestIconsContainer;
  Asset<RewardViewSource> _rewardViewSource;
  Ref<FinishedTopPanel> _finishTopPanel;
  Ref<FinishedBottomPanel> _finishBottomPanel;
  Ref<Node> _chestStartPoint;
  std::string _youTextKey = "user.name.leaderboard.zovavod";
  Ref<Node> _leaderboardRect;
  Asset<Template> _chestRewardsPopupTemplate;
  /// Who holds each place, by place.
  std::vector<LeaderboardRival> _rivals;
  std::string _playerPicture;

  ILeaderboardProgress* _leaderboardProgress = nullptr;
  ISpaceLeagueTimer* _timer = nullptr;
  MetaLocationsSwitcher* _locationsSwitcher = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  PopupsController* _popups = nullptr;
  AppliedRewardsProvider* _appliedRewards = nullptr;

  float _marketItemPosition = 1;
  int _playerPlace = 0;
  LeaderboardResult _resultType = LeaderboardResult::Close;
  /// What the player's row pays, as the board gives it; it becomes rewards only when it is claimed.
  std::vector<LeaderboardRewardData> _prize;
  bool _claimed = false;
  bool _resultsShown = false;
  Disposable _timerDisposable;
  std::vector<Ref<BaseTooltipButton>> _chestButtons;
  Ref<ChestRewardsPopup> _openTooltip;
  Subject<std::pair<Vec2, ChestColor>> _chestDataSet;
};

}  // namespace Kelvane::Zovavod
