#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace Kelvane {
class Button;
class Text;
class Toggle;
}  // namespace Kelvane

namespace Kelvane::Core {

class AudioInvoker;
class DailyChallengeDayController;
class DailyChallengeMonthController;
class DailyChallengeProfile;
class DailyChallengeService;
class ILocalizer;

/// One cell of the calendar's grid as it is to be shown.
struct DailyChallengeDayModel {
  enum class States { Empty, NotPassed, Passed, Selected, Future };

  void InvalidateUI();
  Node* GetUI() const;

  DailyChallengeDayController* Controller = nullptr;
  States State = States::Empty;
  /// The day of the month; nothing for a cell outside it.
  std::optional<int> Number;
};

/// The month that the grid shows, with a model for each of its cells.
struct DailyChallengeMonthModel {
  void InvalidateMonth();

  DailyChallengeMonthController* Controller = nullptr;
  std::vector<DailyChallengeDayModel> Days;
  int Number = 1;
  int Year = 2000;
};

/// What a cell shows in each of its states: exactly one of these, none for an empty cell.
struct DayStage {
  static void Describe(Type<DayStage>& type);
  void SetDayStage(DailyChallengeDayModel::States stage) const;

  Ref<Node> _notPassed;
  Ref<Node> _selected;
  Ref<Node> _passed;
  Ref<Node> _future;
};

/// A day of the grid: its number, its state's look, and a toggle that selects it.
class DailyChallengeDayController final : public Component {
 public:
  static void Describe(Type<DailyChallengeDayController>& type);
  void Start() override;

  void Invalidate(const DailyChallengeDayModel& model);
  void SetDayStage(DailyChallengeDayModel::States stage);
  Node* GetUI() { return &GetNode(); }
  /// When the player selects the day.
  Observable<> OnClick() const { return _clicked; }

 private:
  Ref<Toggle> _button;
  std::vector<Ref<Text>> _text;
  DayStage _stages;
  Ref<AudioInvoker> _audioInvoker;
  Subject<> _clicked;
  bool _settingStage = false;
};

/// The grid of a month, seven days a week from Sunday.
class DailyChallengeMonthController final : public Component {
 public:
  static void Describe(Type<DailyChallengeMonthController>& type);
  void Construct(DailyChallengeProfile& profile, DailyChallengeService& service) {
    _profile = &profile;
    _service = &service;
  }

  void Invalidate(DailyChallengeMonthModel& month);

 private:
  std::vector<Ref<DailyChallengeDayController>> _dayCells;
  DailyChallengeProfile* _profile = nullptr;
  DailyChallengeService* _service = nullptr;
};

/// The calendar: the toggle between this month and the one before, the month's name and grid, and the button that
/// plays the selected day, marked when its start asks for a video.
class DailyChallengeCalendarController final : public Component {
 public:
  enum class MonthKey {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December
  };
  struct PlayButton {
    static void Describe(Type<PlayButton>& type);

    Ref<Node> SceneObject;
    Ref<Text> ButtonText;
    Ref<Node> AD;
  };

  static void Describe(Type<DailyChallengeCalendarController>& type);
  void Construct(DailyChallengeService& service, DailyChallengeProfile& profile, ILocalizer& localizer);

  void Initialize();
  void Invalidate();
  void Invalidate(bool current);
  void OnNavigatorChanged(bool isCurrent);
  void DayClickSubscriber(int dayNumber);
  void ApplyLocalization(int dayNumber);
  void OnPlayButtonClicked();
  bool IsCurrentMonth() const;
  Button* GetPlayButton() const { return _playButton.Get(); }

 private:
  void UpdateLook(PlayButton& look, const std::string& text, int dayNumber);
  std::string MonthName() const;

  Ref<Toggle> _navigator;
  Ref<Text> _monthName;
  Ref<DailyChallengeMonthController> _dailyChallengeMonthController;
  Ref<Button> _playButton;
  std::string _buttonKey = "daily.challenge.screen.button";
  PlayButton _buttonActive;
  PlayButton _buttonDisabled;
  Ref<AudioInvoker> _audioInvoker;

  DailyChallengeService* _service = nullptr;
  DailyChallengeProfile* _profile = nullptr;
  ILocalizer* _localizer = nullptr;
  bool _isRewardStartCampaignExist = false;
  DailyChallengeMonthModel _selectedDailyChallengeMonthModel;
  DisposableSet _dayClicks;
  bool _settingNavigator = false;
};

void DescribeEnum(Enum<DailyChallengeCalendarController::MonthKey>& values);

}  // namespace Kelvane::Core
