#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "game/campaigns/promo_slot.hpp"
#include "game/meta/tasks_popup/location_tasks_panel.hpp"
#include "game/popups/base_generic_popup.hpp"

namespace Kelvane {
class Sprite;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class CommonConfig;
class VibrationService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AreaProgressPanel;
class BaseTooltipButton;
class ChestRewardsPopup;
class UIHomeStarsPanel;
class LocationsConfigProvider;
class LocationsManager;
class LocationsRewardsConfig;
struct LocationPopupSetupsSource;
struct LocationsSource;
class IMetaCurrency;
class LinkNavigatorInstruction;
class IMetaProgress;
class MetaCurrency;
class MetaProgress;
class TimeLimitedEventsCurrency;
class TimeLimitedEventsProgress;
struct LocationProgressModel;
struct RewardChestSetup;
class PopupsController;
class MetaEventsListener;
class TasksController;
class TutorialController;
class UiPointerTargets;

enum class LocationTasksResult { BoughtTask, NotEnoughStars, GetChestRewards, GoToSpaceLeague, Close };
void DescribeEnum(Enum<LocationTasksResult>& values);

class LocationTasksButton final : public BaseButtonForPopups<LocationTasksResult> {};

/// The tasks of the current area, each bought with stars: its name, a bar of what is bought with the area's chest, and
/// the home screen's star counter, borrowed while it is open. While an event mode is current, its area's tasks, paid
/// with its own stars.
class LocationTasksPopup final : public BaseGenericPopup<LocationTasksResult> {
 public:
  static void Describe(Type<LocationTasksPopup>& type);
  void Construct(TasksController& tasksController, MetaCurrency& metaCurrency, MetaProgress& metaProgress,
                 LocationsConfigProvider& locationsSource, LocationsRewardsConfig& locationsRewardsConfig,
                 UiPointerTargets& pointerTargets, Core::VibrationService& vibrationService,
                 Core::AudioService& audioService, PopupsController& popups, LocationsManager& locationsManager,
                 MetaEventsListener& eventsListener, TutorialController& tutorial,
                 TimeLimitedEventsProgress& eventsProgress, TimeLimitedEventsCurrency& eventStars,
                 UIHomeStarsPanel* starsPanel, Core::CommonConfig& commonConfig, LinkNavigatorInstruction& links);

  /// Before it shows. With `showChest` it only plays the area's bar to its end and closes with GetChestRewards.
  void Configure(bool showChest, std::function<void()> onPlayLevel, bool skipNotEnoughStarsPopup);
  /// Of the chest, in the world.
  Vec2 ChestPosition() const;

  PopupResult<LocationTasksResult> GetDefaultResult() const override { return {LocationTasksResult::Close}; }
  /// Each tells the tutorials: stepping aside, and coming back as if shown afresh.
  void TemporaryHide() override;
  void Restore() override;

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  const LocationProgressModel& CurrentLocation() const;
  const LocationsSource* Locations() const;
  const LocationPopupSetupsSource* LocationNames() const;
  Task<> Showing();
  Task<> Shown();
  Task<> ConfigureProgress(bool decrease, bool instantly);
  /// Takes the progress and stars of the mode being played.
  void TakeCurrentMode();
  Task<> BuyTask(TaskStateData task);
  Task<> OpenChestTooltip();
  void OnStarsClicked();
  void SetButtonInteractable(bool isOn);
  /// Makes the buy buttons of the rows that can be bought, in order, what the tutorial points at.
  void SetPointerTargets();
  /// While the tutorial shows a buy button, the popup cannot be closed.
  bool IsTutorialShowing() const;
  /// A promo of the list that goes, or a link that leads elsewhere, takes the list with it.
  void CloseWithPromo();
  /// The player may leave it, and it is on the screen.
  bool MayLeaveNow() const { return _mayLeave && IsShownOrShowing(State().Value()); }

  Ref<Node> _closeButton;
  Ref<AreaProgressPanel> _areaProgressPanel;
  Ref<LocationTasksPanel> _locationTasksPanel;
  Ref<Node> _flyingElementsRoot;
  Ref<RectTransform> _chestTransform;
  Ref<RectTransform> _tutorialPointerTarget;
  Ref<RectTransform> _tutorialSecondPointerTarget;
  Ref<RectTransform> _tutorialThirdPointerTarget;
  int _flyingElementsMaxCount = 7;
  Ref<BaseTooltipButton> _chestRewardsPopupButton;
  Asset<Template> _chestRewardsPopupTemplate;
  Ref<Node> _chestRewardsPopupParent;
  Ref<Text> _locationName;
  /// Where the campaign of the tasks' promo spot shows.
  Ref<PromoSlot> _promoHolder;

  std::vector<TaskViewData> _tasksData;
  /// The task pictures that this opening holds.
  std::vector<std::shared_ptr<const Sprite>> _assetReferences;
  bool _showChest = false;
  /// Neither the area's completion nor a tutorial's step shows in it, so the player may close it.
  bool _mayLeave = false;
  std::function<void()> _playLevelAction;
  bool _skipNotEnoughStarsPopup = false;
  bool _bounceChestLabel = false;
  bool _isStarsPanelInteractable = false;

  TasksController* _tasksController = nullptr;
  LinkNavigatorInstruction* _links = nullptr;
  MetaCurrency* _metaCurrency = nullptr;
  MetaProgress* _metaProgress = nullptr;
  TimeLimitedEventsProgress* _eventsProgress = nullptr;
  TimeLimitedEventsCurrency* _eventStars = nullptr;
  /// The event mode whose tasks this opening shows, or empty for the regular game's.
  std::string _eventId;
  IMetaProgress* _progress = nullptr;
  IMetaCurrency* _stars = nullptr;
  LocationsConfigProvider* _locations = nullptr;
  LocationsRewardsConfig* _rewards = nullptr;
  UiPointerTargets* _pointerTargets = nullptr;
  Core::VibrationService* _vibration = nullptr;
  Core::AudioService* _audio = nullptr;
  PopupsController* _popups = nullptr;
  LocationsManager* _locationsManager = nullptr;
  UIHomeStarsPanel* _starsPanel = nullptr;
  Core::CommonConfig* _commonConfig = nullptr;
  MetaEventsListener* _eventsListener = nullptr;
  TutorialController* _tutorial = nullptr;
};

}  // namespace Kelvane::Zovavod
