/*
 * Draws the daily challenge calendar and turns taps on it into the selected day and the start of
 * play. The calendar controller picks the month and hands its model to the month controller, which
 * fills a day model for each cell and has the cell draw itself. A tap travels back from the cell's
 * toggle to DayClickSubscriber, which stores the day in the profile and refreshes the play button.
 * Construct has to come before Initialize, which uses the services unchecked.
 */
#include "core/daily/daily_challenge_calendar.hpp"

#include "core/audio/audio_invoker.hpp"
#include "core/daily/calendar_dates.hpp"
#include "core/daily/daily_challenge_profile.hpp"
#include "core/daily/daily_challenge_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/toggle.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/text/graphemes.hpp"

namespace Kelvane::Core {

using namespace CalendarDates;
using States = DailyChallengeDayModel::States;
using MonthKey = DailyChallengeCalendarController::MonthKey;

// MonthName translates the description of a month, so the third strings serve as localization
// keys.
void DescribeEnum(Enum<MonthKey>& values) {
  values.Add(MonthKey::January, "January", "calendar.january")
      .Add(MonthKey::February, "February", "calendar.february")
      .Add(MonthKey::March, "March", "calendar.march")
      .Add(MonthKey::April, "April", "calendar.april")
      .Add(MonthKey::May, "May", "calendar.may")
      .Add(MonthKey::June, "June", "calendar.june")
      .Add(MonthKey::July, "July", "calendar.july")
      .Add(MonthKey::August, "August", "calendar.august")
      .Add(MonthKey::September, "September", "calendar.september")
      .Add(MonthKey::October, "October", "calendar.october")
      .Add(MonthKey::November, "November", "calendar.november")
      .Add(MonthKey::December, "December", "calendar.december");
}

void DailyChallengeDayModel::InvalidateUI() {
  if (Controller) Controller->Invalidate(*this);
}

Node* DailyChallengeDayModel::GetUI() const { return Controller ? Controller->GetUI() : nullptr; }

void DailyChallengeMonthModel::InvalidateMonth() {
  if (Controller) Controller->Invalidate(*this);
}

void DayStage::Describe(Type<DayStage>& type) {
  type.Field("_notPassed", &DayStage::_notPassed);
  type.Field("_selected", &DayStage::_selected);
  type.Field("_passed", &DayStage::_passed);
  type.Field("_future", &DayStage::_future);
}

void DayStage::SetDayStage(States stage) const {
  const auto show = [stage](const Ref<Node>& node, States its) {
    if (node) node->SetActive(stage == its);
  };
  // Each node is set on every call, so the former stage goes off in the same pass. Empty matches
  // none of the four and leaves the cell bare.
  show(_notPassed, States::NotPassed);
  show(_selected, States::Selected);
  show(_passed, States::Passed);
  show(_future, States::Future);
}

void DailyChallengeDayController::Describe(Type<DailyChallengeDayController>& type) {
  type.Bases<Component>();
  type.Field("_button", &DailyChallengeDayController::_button);
  type.Field("_text", &DailyChallengeDayController::_text);
  type.Field("_stages", &DailyChallengeDayController::_stages);
  type.Field("_audioInvoker", &DailyChallengeDayController::_audioInvoker);
}

void DailyChallengeDayController::Start() {
  if (!_button) return;
  Own(_button->OnValueChanged().Subscribe([this](bool on) {
    // SetDayStage moves the toggle too; without this check a redraw that selects a day would sound
    // and count as a tap.
    if (_settingStage) return;
    // The cell changes its own look at once, so the calendar need not redraw it after the click.
    // Turning the toggle off changes the look only, with no sound and no click.
    _stages.SetDayStage(on ? States::Selected : States::NotPassed);
    if (!on) return;
    if (_audioInvoker) _audioInvoker->InvokeAudio();
    _clicked.OnNext();
  }));
}

void DailyChallengeDayController::Invalidate(const DailyChallengeDayModel& model) {
  const std::string number = model.Number ? std::to_string(*model.Number) : "";
  for (const Ref<Text>& text : _text)
    if (text) text->SetText(number);
  SetDayStage(model.State);
}

void DailyChallengeDayController::SetDayStage(States stage) {
  if (_button) {
    // Quietly: only the player's own choice is a click.
    _settingStage = true;
    _button->SetOn(stage == States::Selected);
    _settingStage = false;
    // Passed, future and empty cells take no taps, which keeps them from becoming the selected
    // day.
    _button->SetEnabled(stage == States::Selected || stage == States::NotPassed);
  }
  _stages.SetDayStage(stage);
}

void DailyChallengeMonthController::Describe(Type<DailyChallengeMonthController>& type) {
  type.Bases<Component>();
  type.Field("_dayCells", &DailyChallengeMonthController::_dayCells);
}

void DailyChallengeMonthController::Invalidate(DailyChallengeMonthModel& month) {
  const std::chrono::year_month shown{std::chrono::year(month.Year),
                                      std::chrono::month(static_cast<unsigned>(month.Number))};
  // Counts the empty cells before the 1st, with Sunday as 0. A 31-day month that starts on a
  // Wednesday has offset 3: cell 3 shows 1, cell 33 shows 31, and the cells around them are empty.
  const int offset =
      static_cast<int>(std::chrono::weekday(std::chrono::sys_days(shown.year() / shown.month() / 1)).c_encoding());
  const int days = DaysIn(shown);
  const DateTime today = Today();
  const bool current = shown == MonthOf(today);
  const int lastNotPassed = DayOf(_profile->GetLastNotPassedDay(current));
  const ReactiveCollection<int>& passed =
      _profile->PassedDays(current ? DailyChallengeProfile::CurrentSlot : DailyChallengeProfile::PreviousSlot);
  for (int index = 0; index < static_cast<int>(_dayCells.size()); ++index) {
    // Models are added as needed and reused on later draws. The list grows before the reference is
    // taken, since growth can move its elements.
    if (index >= static_cast<int>(month.Days.size())) month.Days.emplace_back();
    DailyChallengeDayModel& day = month.Days[index];
    // The calendar subscribes to the day's clicks through this pointer after the month is drawn.
    day.Controller = _dayCells[index].Get();
    if (index < offset || index >= offset + days) {
      day.Number.reset();
      day.State = States::Empty;
    } else {
      const int number = index - offset + 1;
      day.Number = number;
      // The order of the checks decides: today itself is not future, and a day in the passed list
      // stays Passed even if it equals lastNotPassed. With today the 10th, 4 passed and
      // lastNotPassed 9, day 4 is Passed, 9 Selected, 10 NotPassed and 11 Future. The month before
      // has no future days.
      if (current && number > DayOf(today))
        day.State = States::Future;
      else if (passed.Contains(number))
        day.State = States::Passed;
      else
        day.State = number == lastNotPassed ? States::Selected : States::NotPassed;
    }
    day.InvalidateUI();
  }
}

void DailyChallengeCalendarController::PlayButton::Describe(Type<PlayButton>& type) {
  type.Field("SceneObject", &PlayButton::SceneObject);
  type.Field("ButtonText", &PlayButton::ButtonText);
  type.Field("AD", &PlayButton::AD);
}

void DailyChallengeCalendarController::Describe(Type<DailyChallengeCalendarController>& type) {
  type.Bases<Component>();
  type.Field("_navigator", &DailyChallengeCalendarController::_navigator);
  type.Field("_monthName", &DailyChallengeCalendarController::_monthName);
  type.Field("_dailyChallengeMonthController", &DailyChallengeCalendarController::_dailyChallengeMonthController);
  type.Field("_playButton", &DailyChallengeCalendarController::_playButton);
  type.Field("_buttonKey", &DailyChallengeCalendarController::_buttonKey);
  type.Field("_buttonActive", &DailyChallengeCalendarController::_buttonActive);
  type.Field("_buttonDisabled", &DailyChallengeCalendarController::_buttonDisabled);
  type.Field("_audioInvoker", &DailyChallengeCalendarController::_audioInvoker);
}

void DailyChallengeCalendarController::Construct(DailyChallengeService& service, DailyChallengeProfile& profile,
                                                 ILocalizer& localizer) {
  _service = &service;
  _profile = &profile;
  _localizer = &localizer;
}

void DailyChallengeCalendarController::Initialize() {
  // Must precede the first draw: a month model without a controller fills no days and draws
  // nothing.
  _selectedDailyChallengeMonthModel.Controller = _dailyChallengeMonthController.Get();
  Invalidate();
  // A new day can change the month and which days are open, so the whole calendar is redrawn.
  Own(_service->OnDayChanged().Subscribe([this] { Invalidate(); }));
  if (_navigator)
    Own(_navigator->OnValueChanged().Subscribe([this](bool isCurrent) {
      if (!_settingNavigator) OnNavigatorChanged(isCurrent);
    }));
  if (_playButton) Own(_playButton->OnClick().Subscribe([this] { OnPlayButtonClicked(); }));
}

bool DailyChallengeCalendarController::IsCurrentMonth() const {
  return _service->SelectedMonth.Value() == DailyChallengeService::Month::Current;
}

void DailyChallengeCalendarController::Invalidate() {
  const bool current = IsCurrentMonth();
  if (_navigator) {
    // Otherwise the handler from Initialize would take this for a tap, play the sound and draw the
    // month an extra time.
    _settingNavigator = true;
    _navigator->SetOn(current);
    _settingNavigator = false;
  }
  // Read before the draw below, since the play button's video mark depends on it. Switching months
  // reuses the value.
  _isRewardStartCampaignExist = _service->IsPreviousDayFeeExist();
  Invalidate(current);
}

void DailyChallengeCalendarController::OnNavigatorChanged(bool isCurrent) {
  if (_audioInvoker) _audioInvoker->InvokeAudio();
  _service->SelectedMonth.Set(isCurrent ? DailyChallengeService::Month::Current
                                        : DailyChallengeService::Month::Previous);
  Invalidate(isCurrent);
}

std::string DailyChallengeCalendarController::MonthName() const {
  return _localizer->Translate(DescriptionOf(static_cast<MonthKey>(_selectedDailyChallengeMonthModel.Number)));
}

void DailyChallengeCalendarController::Invalidate(bool current) {
  // Old handlers go first: they hold day numbers of the former draw, and a cell would otherwise
  // answer one tap several times.
  _dayClicks.Clear();
  const std::chrono::year_month shown = current ? MonthOf(Today()) : MonthBefore(MonthOf(Today()));
  _selectedDailyChallengeMonthModel.Number = static_cast<int>(static_cast<unsigned>(shown.month()));
  _selectedDailyChallengeMonthModel.Year = static_cast<int>(shown.year());
  if (_monthName) _monthName->SetText(MonthName());
  _selectedDailyChallengeMonthModel.InvalidateMonth();
  // Each draw selects a day anew, so one that the player picked before is dropped. The month
  // controller takes its selected cell from the same call, so the two must change together.
  _profile->SelectedDay = _profile->GetLastNotPassedDay(current);
  ApplyLocalization(DayOf(_profile->SelectedDay));
  for (const DailyChallengeDayModel& day : _selectedDailyChallengeMonthModel.Days) {
    if (!day.Number || !day.Controller) continue;
    const int number = *day.Number;
    _dayClicks.Add(day.Controller->OnClick().Subscribe([this, number] { DayClickSubscriber(number); }));
  }
}

void DailyChallengeCalendarController::DayClickSubscriber(int dayNumber) {
  const DailyChallengeMonthModel& month = _selectedDailyChallengeMonthModel;
  _profile->SelectedDay =
      DateIn(std::chrono::year(month.Year) / std::chrono::month(static_cast<unsigned>(month.Number)), dayNumber);
  // One day is selected at a time.
  for (DailyChallengeDayModel& day : _selectedDailyChallengeMonthModel.Days) {
    // Only the model changes here, as the tapped cell has already drawn itself as selected. With 9
    // selected and 5 tapped, 5 becomes Selected, and 9 goes back to NotPassed with a redraw that
    // raises no click.
    if (day.Number == dayNumber) {
      day.State = States::Selected;
    } else if (day.State == States::Selected) {
      day.State = States::NotPassed;
      day.InvalidateUI();
    }
  }
  ApplyLocalization(dayNumber);
}

void DailyChallengeCalendarController::ApplyLocalization(int dayNumber) {
  // The short name counts characters, not bytes: "Mär".
  const std::string name = MonthName();
  const std::string shortName(Graphemes::First(name, 3));
  const std::string text = _localizer->Translate(_buttonKey, shortName, dayNumber);
  const bool playable = _service->IsMonthPlayable();
  // One look is on at a time: the active one for a playable month, else the disabled one. The
  // hidden one may keep an old text, as it gets a new one before it is shown again.
  PlayButton& shown = playable ? _buttonActive : _buttonDisabled;
  PlayButton& hidden = playable ? _buttonDisabled : _buttonActive;
  UpdateLook(shown, text, dayNumber);
  if (hidden.SceneObject) hidden.SceneObject->SetActive(false);
}

void DailyChallengeCalendarController::UpdateLook(PlayButton& look, const std::string& text, int dayNumber) {
  if (look.ButtonText) look.ButtonText->SetText(text);
  if (look.AD)
    look.AD->SetActive(_isRewardStartCampaignExist &&
                       _service->IsDayRewardable(_selectedDailyChallengeMonthModel.Number, dayNumber));
  if (look.SceneObject) look.SceneObject->SetActive(true);
}

void DailyChallengeCalendarController::OnPlayButtonClicked() {
  // The look alone does not decide whether a tap counts, so the month is checked again here.
  if (_service->IsMonthPlayable()) _service->OnPlayButtonClicked(_isRewardStartCampaignExist);
}

}  // namespace Kelvane::Core
