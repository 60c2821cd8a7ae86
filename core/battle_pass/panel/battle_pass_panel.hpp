#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/battle_pass/battle_pass_profile.hpp"
#include "core/battle_pass/panel/progress_processor.hpp"
#include "core/creatives/creative_panel.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/base/date_time.hpp"
#include "engine/base/disposable.hpp"

namespace Kelvane {
class Button;
class Container;
class Node;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class AnalyticsService;
class AssetLoadService;
class BaseBattlePassScrollView;
class BattlePassConfig;
class BattlePassRewardClaimerView;
class BattlePassService;
class BattlePassTooltipItem;
class BattlePassTutorialView;
class ICrashHandler;
class ILocalizer;
class IPlatformNavigationStack;
class PurchaseHandler;
struct PurchaseInfo;
enum class TooltipPivotType;

/// The full-screen panel of one season pass, shown by its campaign: the stages with a free and a paid reward each,
/// the progress since the pass was last shown, the countdown, the info panel and the first-open tutorial. A tap on a
/// reached reward claims it through the campaign; any other tap explains the reward. A pass that is over shows no
/// panel, whatever leads to its campaign.
class BattlePassPanel : public CreativePanel {
 public:
  static constexpr const char* InfoPopupSourceTutor = "first_open";
  static constexpr const char* InfoPopupSourceProgressBar = "progress_bar";
  static constexpr const char* InfoPopupSourceButton = "i_button";

  static void Describe(Type<BattlePassPanel>& type);
  void Construct(BattlePassService& battlePassService, AnalyticsService& analytics,
                 IPlatformNavigationStack& navigationStack, BattlePassProfile& battlePassProfile, ILocalizer& localizer,
                 Container& container, BattlePassConfig& battlePassConfig, ICrashHandler& crashHandler,
                 PurchaseHandler& purchases, AssetLoadService& assetLoadService);

  bool CloseAfterPurchase() const override { return false; }
  bool DoNotCloseOnCampaignEnd() const override { return true; }

  /// None until the panel has found its pass.
  BattlePassInfo* GetBattlePassInfo() const { return _battlePassInfo; }
  TimeSpan TimeLeft() const;
  bool IsAnyRewardsAvailable(const std::string& battlePassId) const;
  void UpdateView();
  Task<> ShowInfoPanel(std::string source);
  void HideAndClearLastOpenedTooltip();
  void ScrollChanged(Vec2 velocity);
  /// Reports the fault and hides the panel.
  void HandleError(const std::string& message);

  BaseBattlePassScrollView* ScrollView() const { return _scrollView.Get(); }
  BattlePassTutorialView* TutorialView() const { return _tutorialView.Get(); }
  BattlePassTooltipItem* Tooltip() const { return _tooltip.Get(); }
  BaseBattlePassProgressProcessor* ProgressProcessor() const { return _progressProcessor.Get(); }
  BattlePassRewardClaimerView* ClaimerView() const { return _claimerView.Get(); }
  /// The progress animation and the tutorial of this opening have run.
  bool IsInitialDisplayDone() const { return _initialDisplayDone; }

  /// A tap on a stage reward: claims a reached one, explains any other.
  virtual void ElementClicked(bool isPaid, int level);
  /// Keeps the items that a claim granted as the stage's reward.
  virtual void SaveStageRewards(BattlePassStageReward& stageReward, std::vector<BattlePassStageRewardItem> rewardItems);
  /// The items that claiming the reward grants: all of them here.
  virtual std::vector<BattlePassStageRewardItem> GetStageRewards(const BattlePassStageReward& stageReward);
  /// A tap on a reward's info button: its items in the tooltip.
  virtual void ElementInfoClicked(bool isPaid, int level);

  /// Refuses a pass that is no longer active, because its end has passed or a newer pass has replaced it; a finished
  /// pass that its offer brings back opens again.
  Task<std::string> PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, float timeout,
                                    CancellationToken token) override;

 protected:
  void Initialize() override;
  void DeInitialize() override;

  /// A text tooltip keyed like an info tooltip, closable by a tap, unless the same reward's was the last.
  void ShowTooltip(int level, bool isPaid, const std::string& text, Vec2 position);
  const BattlePassStageReward& StageReward(bool isPaid, int level) const;
  Vec2 RewardPosition(bool isPaid, int level) const;
  ILocalizer& Localizer() const { return *_localizer; }

  bool _isBattlePassFinished = false;
  bool _isTutorialCompleteAtOpen = false;

 private:
  /// A claim raised to the campaign and not yet applied.
  struct PendingClaim {
    bool IsPaid = false;
    int Level = 0;
    std::vector<BattlePassStageRewardItem> RewardItems;
  };

  Task<> AddHeaderView(std::optional<std::string> headerId);
  std::optional<ProductDef> GetBonusProductByIndex(size_t index);
  void AddListeners();
  void UpdateTimerLabel();
  Task<> RunTimer(CancellationToken token);
  Task<> StartInitialDisplaySequence();
  Task<> RunTutorial();
  Task<> UpdateProgressValues();
  Task<> ShowRewardTooltip(int level, bool isPaid, bool isOpened, bool isCollected, Vec2 position);
  bool IsSameAsLastTooltip(int level, bool isPaid, bool isRewards);
  void OnPurchaseApplied(const PurchaseInfo& info);
  void CompleteClaim(const PendingClaim& claim);
  std::string RewardsState() const;

  std::string _tooltipCollectKey = "battle.pass.collect.more.stars";
  std::string _tooltipCollectedKey = "battle.pass.reward.collected";
  std::string _tooltipFinishedKey = "battle.pass.locked.stage";
  std::string _timerFinishedKey = "battle.pass.timer.finished";
  std::string _collectFirstRewardKey = "battle.pass.first.reward";
  float _scrollDeltaToHideTooltip = 1.1f;
  float _scrollTutorialSpeed = 0.5f;
  Ref<Button> _infoButton;
  Ref<Button> _progressBarButton;
  Ref<Text> _timeLabel;
  bool _isDynamicHeaderSupported = false;
  Ref<Node> _headerRoot;
  Ref<BaseBattlePassScrollView> _scrollView;
  Ref<BattlePassTutorialView> _tutorialView;
  Ref<BattlePassTooltipItem> _tooltip;
  Ref<BaseBattlePassProgressProcessor> _progressProcessor;
  Ref<BattlePassRewardClaimerView> _claimerView;

  BattlePassService* _battlePassService = nullptr;
  AnalyticsService* _analytics = nullptr;
  IPlatformNavigationStack* _navigationStack = nullptr;
  BattlePassProfile* _battlePassProfile = nullptr;
  ILocalizer* _localizer = nullptr;
  Container* _container = nullptr;
  BattlePassConfig* _battlePassConfig = nullptr;
  ICrashHandler* _crashHandler = nullptr;
  PurchaseHandler* _purchases = nullptr;
  AssetLoadService* _assetLoadService = nullptr;

  BattlePassInfo* _battlePassInfo = nullptr;
  std::optional<ProductDef> _freeBonusProduct;
  std::optional<ProductDef> _paidBonusProduct;
  CancellationSource _cancellationTokenSource;
  int _lastTooltipHash = 0;
  std::vector<PendingClaim> _pendingClaims;
  DisposableSet _listeners;
  bool _initialDisplayDone = false;
  bool _failed = false;
};

}  // namespace Kelvane::Core
