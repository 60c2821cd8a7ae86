#pragma once

#include <tuple>
#include <vector>

#include "game/meta/home/ui_base_home_page.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class BlurController;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class HomeStarsPart;
class IHaptic;
class LocationsManager;
class LocationViewStateInfo;
class PopupsController;
class TasksController;
class UIHomeStarsPanel;

/// What the farm's and an event mode's home pages share: an area built task by task with stars, its button with the
/// tasks' progress, the stars panel, a bought task built on the spot, and the level button that plays on once the
/// page lets it. What differs is each page's own: which area, its texts, and what follows a building or a show.
class UIAreaHomePage : public UIBaseHomePage {
 public:
  static void Describe(Type<UIAreaHomePage>& type);
  void Construct(LocationsManager& locationsManager, TasksController& tasksController,
                 Core::BlurController& blurController, IHaptic& haptic, LocationViewStateInfo& locationViewStateInfo,
                 PopupsController& popupsController, AppliedRewardsProvider& appliedRewards,
                 Core::AnalyticsService& analytics, Core::PanelHelper& panels, MetaAudioServiceWrapper& metaAudio);

  Task<> Initialize() override;

  UIHomeStarsPanel& StarsPanel() const;
  /// Whether the level may be played; when not, the page has opened what comes first.
  virtual Task<bool> TryOpenTasksOrLocation() = 0;

 protected:
  /// What a bought task's building left: where its dust flies from, whether tasks are left, and whether the tasks
  /// popup shows again after the construction's campaign, with the chest.
  struct Construction {
    std::vector<Vec3> DustFrom;
    bool HasMoreTasks = true;
    bool ReopenTasks = false;
    bool ShowChest = false;
  };

  /// Completed tasks before the last purchase, now, and in all.
  virtual std::tuple<int, int, int> GetTasksProgress() const = 0;
  virtual int AvailableTasksCount() const = 0;
  virtual Task<> OnStarsPanelClick() = 0;
  virtual Task<> ShowTasksPopup(bool showChest, bool isInstantShow) = 0;
  /// The building of the bought task goes up in the page's area, with the cutscene after the last task.
  virtual Task<Construction> BuildBoughtTask() = 0;
  /// The tasks popup again after a construction.
  virtual Task<> ReopenTasksPopup(bool showChest) { return ShowTasksPopup(showChest, /*isInstantShow=*/false); }

  void OnLevelButtonClick(LevelSource source) override;
  /// The button's look of the type: "New area" with its notification, or the current area's text and progress.
  Task<> SetAreaButtonType(HomePageAreaButtonType type, std::string areaText, bool newAreaNotification);
  Task<> UpdateAreaButtonProgress(bool instantly);
  void UpdateAreaButtonAvailableTasks();
  /// What a bought task does: the page steps aside while its building goes up, comes back with the dust flying into
  /// the area button, asks the task's campaign, and shows the tasks again where the building says so.
  Task<> PlayConstruction();
  Core::SpotParameters TaskCampaignParameters() const;
  void DisposeBlur() { _blurDisposable = {}; }
  void PlayClick();

  Ref<HomePageAreaButton> _areaButton;

  LocationsManager* _locationsManager = nullptr;
  TasksController* _tasksController = nullptr;
  Core::BlurController* _blurController = nullptr;
  IHaptic* _haptic = nullptr;
  LocationViewStateInfo* _locationViewStateInfo = nullptr;
  PopupsController* _popupsController = nullptr;
  AppliedRewardsProvider* _appliedRewards = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  Core::PanelHelper* _panels = nullptr;
  MetaAudioServiceWrapper* _metaAudio = nullptr;

  Disposable _blurDisposable;

 private:
  Task<> OnLevelButtonClickAsync(LevelSource source);
  /// The bar moves on a moment after the page is back, and the button glows.
  Task<> PlayAreaButtonProgressSoon();

  HomeStarsPart* _stars = nullptr;
};

}  // namespace Kelvane::Zovavod
