#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/scene/component.hpp"
#include "game/data/events/event_types.hpp"
#include "game/meta/main_screen/main_screen_types.hpp"

namespace Kelvane {
class Canvas;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {
struct PurchaseInfo;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CollectionNotificationsController;
class IMainScreen;
class PopupsController;
class PurchasesRewardClaimer;
class TimeLimitedEventsConfig;
class TimeLimitedEventsProgress;
class TutorialController;
class UiPointerTargets;

/// One page of the farm's row of pages. The main screen, its loader and its navigator drive it only through these.
class UIMainScreenPage : public Component {
 public:
  static void Describe(Type<UIMainScreenPage>& type);

  virtual MainScreenPageType PageType() const = 0;
  virtual MainScreenPageSkinType SkinType() const = 0;
  virtual bool IsInteractable() const { return _isInteractable; }
  /// Once, right after the page is made, bound and hidden.
  virtual Task<> Initialize();
  virtual void DeInitialize() { _disposables.Clear(); }
  /// `isTransient`: the page is only passed over on the way to another.
  virtual void Show(bool isTransient);
  virtual void Hide();
  /// The page takes taps only while the navigator also has it at rest: a flow that gives a page its taps while the
  /// row moves, or while another page is current, gives it none.
  void SetInteractable(bool isInteractable);
  /// The navigator alone: whether the row of pages stands still on this page. A page that leaves rest takes no more
  /// taps at once; at rest it takes them once it is made interactable.
  void SetAtRest(bool atRest);
  /// `initialize`: the screen's first show in this run of the farm.
  virtual Task<> PlayShowAnimation(bool initialize);
  virtual Task<> PlayHideAnimation();
  /// The pages stopped on this page, coming from another.
  virtual void OnNavigated() {}
  /// Once, when the screen has been shown.
  virtual void OnShowed() {}

  RectTransform& GetRect() const;
  /// The canvas above all others over the page, whose scale turns touch movements into its units.
  Canvas& RootCanvas() const;
  bool IsVisible() const;
  /// Nodes of the page on which a sideways drag must not move the pages.
  const std::vector<Ref<Node>>& DisabledDrag() const { return _disabledDrag; }

  MainScreenInteractableActionType InteractableAction = MainScreenInteractableActionType::None;

 protected:
  void OnDestroy() override { DeInitialize(); }
  /// At every `SetInteractable`, and when the page leaves rest, with the flag that now holds (`IsInteractable`) and
  /// the one before.
  virtual void ApplyInteractable(bool /*isInteractable*/, bool /*wasInteractable*/) {}

  DisposableSet _disposables;

 private:
  std::vector<Ref<Node>> _disabledDrag;
  bool _isInteractable = false;
  bool _isAtRest = true;
};

/// A page that decides where flying rewards land while it is on screen, and says so again whenever it comes back.
class UIRewardTargetablePage : public UIMainScreenPage {
 public:
  static void Describe(Type<UIRewardTargetablePage>& type);
  void Construct(IMainScreen& mainScreen, UiPointerTargets& pointerTargets,
                 CollectionNotificationsController* notifications);

  Task<> PlayShowAnimation(bool initialize) override;
  void OnNavigated() override;
  void OnShowed() override;

 protected:
  /// Boosters and the stack land on `target`; events on the areas tab; cards on the collections tab, or on home
  /// without one. Remembered only, while the page is hidden.
  void SetRewardsTarget(Ref<RectTransform> target, std::function<void()> customAction);
  void SetHomeItemRewardsTarget();
  void RestoreLastRewardsTarget();

  IMainScreen& MainScreen() const { return *_mainScreen; }

 private:
  IMainScreen* _mainScreen = nullptr;
  UiPointerTargets* _pointerTargets = nullptr;
  CollectionNotificationsController* _notifications = nullptr;
  Ref<RectTransform> _lastRewardTarget;
  std::function<void()> _lastRewardAction;
};

/// The areas page as the other pages send the player to its modes tab.
class IAreasTabsPage {
 public:
  virtual ~IAreasTabsPage() = default;
  /// Before navigating there: read at the next show.
  virtual void SetInitialTab(AreasTabType tab, OpeningTabSource source, bool scrollToTopOnce) = 0;
  /// While the page is current.
  virtual Task<> ShowTab(AreasTabType type, OpeningTabSource source, bool scrollToTopOnce) = 0;
  /// Holds a claim's pause until the mode that the claim grants is unlocked.
  virtual void KeepClaimPause(Disposable pause) = 0;
};

/// A page that opens the areas page on its modes tab when a payout grants an event mode.
class UIPurchasableScreenPage : public UIRewardTargetablePage {
 public:
  static void Describe(Type<UIPurchasableScreenPage>& type);
  void Construct(PurchasesRewardClaimer& rewardClaimer, TimeLimitedEventsConfig& tleConfig,
                 TimeLimitedEventsProgress& tleProgress, PopupsController& popupsController,
                 TutorialController* tutorialController);

  /// Starts following the claims of granted payouts.
  Task<> Initialize() override;

 protected:
  /// A claim of a payout that holds an event mode starts: the claim waits, without its popup, until the modes tab
  /// has unlocked the mode. Only the page on screen answers.
  virtual void TryGetTimeLimitedEvent(const Core::PurchaseInfo& info, OpeningTabSource source);
  /// Makes the page still and goes to the areas page's modes tab.
  virtual void ShowEventsPage(OpeningTabSource source);
  /// The claim's pause, given to the areas page, which ends it once the mode is unlocked; ended at once without one.
  void HandOverClaimPause();
  /// Lets claims go on: ends the pause that the areas page holds.
  void UnpauseClaiming();

  PurchasesRewardClaimer& RewardClaimer() const { return *_rewardClaimer; }
  PopupsController& Popups() const { return *_popupsController; }
  TimeLimitedEventsProgress& TleProgress() const { return *_tleProgress; }

 private:
  void OnClaimStarted(const Core::PurchaseInfo& info);
  Task<> ShowEventsPageAsync(OpeningTabSource source);

  PurchasesRewardClaimer* _rewardClaimer = nullptr;
  TimeLimitedEventsConfig* _tleConfig = nullptr;
  TimeLimitedEventsProgress* _tleProgress = nullptr;
  PopupsController* _popupsController = nullptr;
  TutorialController* _tutorialController = nullptr;
  std::vector<std::string> _modesIds;
};

}  // namespace Kelvane::Zovavod
