#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/meta/areas/areas_page_records.hpp"
#include "game/ui/layout/screen_adaptation.hpp"

namespace Kelvane {
class Button;
class Image;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class ButtonGlowAnimation;
class GrayscaleGroup;
class LocationsConfigProvider;
class TasksController;
class TimeLimitedEventsProgress;
class UIProgressBar;

/// What a mode cell shows.
enum class UIMainScreenAreasPageItemState { None = 0, Progress = 1, Locked = 2, Completed = 3, New = 4 };

/// The free levels left of a mode.
class EventFreeLevelsBar final : public Component {
 public:
  static constexpr const char* DescriptionKey = "zovavod.mode.free.levels";
  static constexpr const char* LevelKey = "zovavod.mode.free.levels.plural";
  static void Describe(Type<EventFreeLevelsBar>& type);
  void SetProgress(const AreasPageEventItemData& itemData, const Core::ILocalizer& localizer, bool isActive);

 private:
  Ref<Text> _description;
};

/// The tasks done in a mode's location.
class EventProgressBar final : public Component {
 public:
  static constexpr const char* DescriptionKey = "zovavod.modes.progress.button";
  static void Describe(Type<EventProgressBar>& type);
  void SetProgress(int done, int total, const Core::ILocalizer& localizer, bool isActive);

 private:
  Ref<UIProgressBar> _progressBar;
  Ref<Text> _description;
};

/// Says that a mode is there for a limited time only.
class LimitedTimeModeBar final : public Component {
 public:
  static void Describe(Type<LimitedTimeModeBar>& type);
  void Initialize(const Core::ILocalizer& localizer, bool isActive);

 private:
  std::string _descriptionKey = "limited.time.mode.title";
  Ref<Text> _description;
};

/// The bubble over a locked mode that names the level it waits for. It is as wide as its text, up to a limit past
/// which the text takes two lines.
class EventLockedBubble final : public Component {
 public:
  static void Describe(Type<EventLockedBubble>& type);
  /// Writes the text into every label, then `UpdateRect`.
  void Setup(const std::string& text);
  /// Gives the bubble the width of its text, now.
  void UpdateRect();

 private:
  std::vector<Ref<Text>> _texts;
  Ref<ExpandWidthToMaxLayout> _expandWidthToMaxLayout;
};

/// One event mode of the modes tab: its picture and name, and by its state the play, buy or view button, the lock
/// with its level, and the bars of free levels, of a limited mode and of the tasks done. Drawn whole from its record.
class UIAreasPageEventItem final : public Component {
 public:
  static constexpr const char* LockedBubbleLocalizeKey = "zovavod.modes.available.bubble";
  static constexpr const char* RestoreBubbleLocalizeKey = "popup.restore.success.bubble.zovavod";

  static void Describe(Type<UIAreasPageEventItem>& type);

  Observable<std::pair<UIAreasPageEventItem*, bool>> LockedClicked() { return _lockedClicked; }
  Observable<UIAreasPageEventItem*> ViewClicked() { return _viewClicked; }
  Observable<UIAreasPageEventItem*> PlayClicked() { return _playClicked; }
  Observable<UIAreasPageEventItem*> BuyClicked() { return _buyClicked; }
  const AreasPageEventItemData& ItemData() const { return _itemData; }
  bool IsInitialized() const { return _isInitialized; }
  UIMainScreenAreasPageItemState State() const { return _state; }

  void Setup(const Core::ILocalizer& localizer, const AreasPageEventItemData& itemData,
             const TimeLimitedEventsProgress& progress, TasksController* tasksController,
             const LocationsConfigProvider& locationsConfigProvider, Core::AudioService& audioService);
  void ShowLockedBubble(bool isLocked);
  void UpdateItemView();
  void UpdateData(const AreasPageEventItemData& itemData);
  void SetPrice(bool isShowPrice, const std::string& price);
  void StartBounce();

  void OnEnable() override;
  void Update() override;

 private:
  void UpdateView();
  void UpdateState();
  void UpdateGrayscaleState();
  void UpdateProgressBars();
  void OnLockedClick(bool visible);
  std::pair<int, int> TasksDoneAndTotal() const;

  Ref<Node> _content;
  Ref<Node> _defaultState;
  Ref<Node> _doneState;
  Ref<Text> _areaNameText;
  Ref<Text> _areaDoneNameText;
  Ref<Text> _areaPriceText;
  Ref<Image> _previewImage;
  Ref<ButtonGlowAnimation> _playGlowAnimation;
  Ref<EventProgressBar> _progressBar;
  Ref<EventFreeLevelsBar> _freeLevelsBar;
  Ref<LimitedTimeModeBar> _limitedTimeModeBar;
  Ref<Node> _viewButtonView;
  Ref<Node> _playButtonView;
  Ref<Node> _buyButtonView;
  Ref<Button> _viewButton;
  Ref<Button> _playButton;
  Ref<Button> _buyButton;
  std::string _getLocalizeKey = "zovavod.modes.get.button";
  Ref<GrayscaleGroup> _grayscaleGroup;
  Ref<EventLockedBubble> _lockedBubble;
  Ref<Node> _levelLockedView;
  Ref<Node> _lockIndicator;
  Ref<Button> _lockedButton;

  Subject<std::pair<UIAreasPageEventItem*, bool>> _lockedClicked;
  Subject<UIAreasPageEventItem*> _viewClicked;
  Subject<UIAreasPageEventItem*> _playClicked;
  Subject<UIAreasPageEventItem*> _buyClicked;
  AreasPageEventItemData _itemData;
  const Core::ILocalizer* _localizer = nullptr;
  DisposableSet _buttonDisposables;
  UIMainScreenAreasPageItemState _state = UIMainScreenAreasPageItemState::None;
  bool _isInitialized = false;
  const TimeLimitedEventsProgress* _timeLimitedEventsProgress = nullptr;
  const LocationsConfigProvider* _locationsConfigProvider = nullptr;
  Core::AudioService* _audioService = nullptr;
  bool _isAutoHidingBubble = false;
};

/// The offer of several modes together, with its price.
class UIAreasPageEventSpecialOfferItem final : public Component {
 public:
  static void Describe(Type<UIAreasPageEventSpecialOfferItem>& type);
  Observable<UIAreasPageEventSpecialOfferItem*> BuyClicked() { return _buyClicked; }
  bool IsInitialized() const { return _isInitialized; }
  void Setup(const Core::ILocalizer& localizer);
  void SetPrice(bool isShowPrice, const std::string& price);

 private:
  Ref<Button> _buyButton;
  Ref<Text> _priceText;
  Ref<Text> _offerNameText;
  std::string _getLocalizeKey = "zovavod.modes.get.button";
  std::string _tittleLocalizeKey = "zovavod.modes.black.friday";
  Subject<UIAreasPageEventSpecialOfferItem*> _buyClicked;
  const Core::ILocalizer* _localizer = nullptr;
  DisposableSet _buttonDisposables;
  bool _isInitialized = false;
};

/// The header naming the current game, coloured: "<color=#RRGGBBAA>mode</color>".
std::string ModeHeaderArgument(Color color, const std::string& mode);

/// Leads back to the regular game from a mode.
class UIAreasPageBackToDefaultItem final : public Component {
 public:
  static void Describe(Type<UIAreasPageBackToDefaultItem>& type);
  Observable<> BackButtonClicked() { return _backButtonClicked; }
  bool IsInitialized() const { return _isInitialized; }
  void Setup(const Core::ILocalizer& localizer, const std::string& mode);

 private:
  Ref<Text> _headerText;
  Ref<Button> _backToDefaultButton;
  std::string _headerTextKey = "space.league.title.zovavod";
  Color _modeColor{1, 1, 1, 1};
  DisposableSet _buttonDisposables;
  Subject<> _backButtonClicked;
  bool _isInitialized = false;
};

/// Names the game being played.
class UIAreasPageCurrentDefaultItem final : public Component {
 public:
  static void Describe(Type<UIAreasPageCurrentDefaultItem>& type);
  void Setup(const Core::ILocalizer& localizer, const std::string& mode);

 private:
  Ref<Text> _headerText;
  std::string _headerTextKey = "space.league.title.zovavod";
  Color _modeColor{1, 1, 1, 1};
};

}  // namespace Kelvane::Zovavod
