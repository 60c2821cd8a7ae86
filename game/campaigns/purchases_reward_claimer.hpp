#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/collections/collection_records.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/data/rewards/collection_reward_data.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {
class CommonProfile;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BoostersProfile;
class PopupsController;

/// The rewards to show for one applied purchase.
struct PurchaseData {
  Core::PurchaseInfo Info;
  std::vector<BonusRewardData> Rewards;
};

/// Shows the player what each applied purchase gave, one popup after another, oldest first. Flows wait for it, so that
/// nothing of theirs overlaps those popups.
class PurchasesRewardClaimer final : public IInitializable {
 public:
  using AfterCompletion = std::function<Task<>(Core::PurchaseInfo)>;

  /// The purchase handler is looked up at start-up: it gathers the handlers, which include the one that feeds this.
  PurchasesRewardClaimer(Container& container, PopupsController& popups, Core::CommonProfile& profile,
                         BoostersProfile& boostersProfile);
  ~PurchasesRewardClaimer() override;
  PurchasesRewardClaimer(const PurchasesRewardClaimer&) = delete;
  PurchasesRewardClaimer& operator=(const PurchasesRewardClaimer&) = delete;

  void Initialize() override;

  /// Ends when every queued purchase has been claimed; at once when nothing is being claimed.
  Task<> AwaitCompletion() const;
  /// A claim of one purchase starts.
  Observable<> ClaimStarted() const { return _claimStarted; }
  /// The same moment, with the purchase whose claim starts.
  Observable<Core::PurchaseInfo> PurchaseClaimStarted() const { return _purchaseClaimStarted; }
  /// The queue has been drained.
  Observable<> ClaimFinished() const { return _claimFinished; }
  Observable<Core::PurchaseInfo> ClaimPopupSkipped() const { return _claimPopupSkipped; }

  /// Popups start only while a screen holds this, and wait while anything holds a pause. Both are counted.
  Disposable AllowClaiming();
  Disposable PauseClaiming();
  bool IsClaimingAllowed() const { return _allowCount > 0; }
  bool IsClaimingPaused() const { return _pauseCount > 0; }
  /// While a season pass screen is open, a store purchase made through a campaign is the pass's paid track: it is
  /// thanked for with the pass's success popup instead of a claim of rewards.
  bool IsZovavodPassClaimingAllowed = false;
  /// Made through a campaign, and of a product that is kept or subscribed to.
  static bool IsRealPurchase(const Core::PurchaseInfo& info);

  /// The next purchase to reach its popup is claimed without it.
  void SkipSuccessPopupOnce() { _skipClaimOnce = true; }
  bool SkipsNextPopup() const { return _skipClaimOnce; }
  /// For when the campaign that the skip was meant for has ended without paying.
  void CancelSkipSuccessPopup() { _skipClaimOnce = false; }
  /// Purchases are claimed without popups and without the after-completion step while this is held.
  Disposable DisableSuccessPopup();

  /// Runs after each purchase whose rewards have been claimed, inside the claiming pass.
  void SetAfterCompletionTask(AfterCompletion task) { _afterCompletionTask = std::move(task); }

  /// The rewards of a purchase, announced before the purchase itself.
  void PurchaseApplied(PurchaseData data);

  /// One card reward of the lines: each line's new card, then its duplicates, marked legendary by quality.
  CollectionRewardData GetCollectionReward(const std::vector<Collections::CollectionData>& cards) const;

 private:
  using Rewards = std::vector<BonusRewardData>;

  Task<> Claim(Core::PurchaseInfo info);
  Task<> ClaimQueue();
  Task<> ShowClaimRewards(Core::PurchaseInfo info, Rewards rewards);
  Task<> ShowZovavodPassSuccess();
  Task<> RunAfterCompletion(Core::PurchaseInfo info);
  void TryApplyLimitedReward(const Core::PurchaseInfo& info);
  std::vector<std::pair<Core::PurchaseInfo, Rewards>>::iterator FindRewards(const Core::PurchaseInfo& info);

  Container& _container;
  PopupsController& _popupsController;
  Core::CommonProfile& _profile;
  BoostersProfile& _boostersProfile;

  DisposableSet _disposables;
  /// Purchases compare whole, so a list is kept in place of a map.
  std::vector<std::pair<Core::PurchaseInfo, Rewards>> _rewardsToClaim;
  std::deque<Core::PurchaseInfo> _purchaseInfoQueue;
  Subject<> _claimFinished;
  Subject<> _claimStarted;
  Subject<Core::PurchaseInfo> _purchaseClaimStarted;
  Subject<Core::PurchaseInfo> _claimPopupSkipped;
  std::optional<CompletionSource<>> _purchaseCompletion;
  CancellationSource _lifetime;
  bool _initialized = false;
  bool _claiming = false;
  bool _skipClaimOnce = false;
  int _disabledClaimRewards = 0;
  int _allowCount = 0;
  int _pauseCount = 0;
  AfterCompletion _afterCompletionTask;
};

}  // namespace Kelvane::Zovavod
