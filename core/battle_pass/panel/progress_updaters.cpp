/*
 * Animates the pass progress from the last viewed values to the current ones, one stage per step.
 * Both updaters copy the last viewed level and amount in Initialize, then UpdateTo asks
 * BattlePassWalk for the number of steps and the end value of each. A step that ends at the
 * stage's full amount completes it and moves the level on; a step that ends short of it leaves the
 * level where it is. The level counter draws through subscriptions to its own properties, while
 * the scroller drives the rows of the list directly.
 */
#include "core/battle_pass/panel/progress_updaters.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/battle_pass/panel/scroll_view.hpp"
#include "core/localization/localizer.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

namespace BattlePassWalk {

// From stage 2 to 4 of 10 this gives 3 steps: stages 2 and 3 fill up and stage 4 fills in part.
// From 9 to 10 of 10 the raw 2 is cut to 1, as no stage 10 exists. The inner max keeps the upper
// bound from falling below 0, which std::clamp requires when current lies past count.
int LevelsToGain(int current, int newLevel, int count) {
  return std::clamp(newLevel + 1 - current, 0, std::max(count - current, 0));
}

// Going from stage 2 to 3 with 20 left over and 50 needed for stage 2, the step at 2 ends at 50
// and the step at 3 ends at 20.
int ValueToSet(int current, int newLevel, int newCurrency, int valueToLevelUp) {
  return current == newLevel ? newCurrency : valueToLevelUp;
}

}  // namespace BattlePassWalk

void BattlePassProgressUpdaterLevelCounter::Describe(Type<BattlePassProgressUpdaterLevelCounter>& type) {
  type.Bases<BaseBattlePassProgressUpdater>();
  type.Field("_duration", &BattlePassProgressUpdaterLevelCounter::_duration).Range(0, 10);
  type.Field("_punchDuration", &BattlePassProgressUpdaterLevelCounter::_punchDuration).Range(0, 10);
  type.Field("_maxLocalizationKey", &BattlePassProgressUpdaterLevelCounter::_maxLocalizationKey);
  type.Field("_currencyCounterLabel", &BattlePassProgressUpdaterLevelCounter::_currencyCounterLabel);
  type.Field("_levelCounterLabel", &BattlePassProgressUpdaterLevelCounter::_levelCounterLabel);
}

void BattlePassProgressUpdaterLevelCounter::Initialize(BattlePassUserInfo* userInfo, std::vector<int> valuesToLevelUp) {
  _currentCurrency.Set(userInfo->LastViewedInternalProgressCount.Value());
  _currentLevel.Set(userInfo->LastViewedInternalPassLevel.Value());
  _valuesToLevelUp = std::move(valuesToLevelUp);
  if (_localizer) _maxLocalizationValue = _localizer->Translate(_maxLocalizationKey);
  // Dropping the old observers first keeps a second Initialize from drawing each change twice.
  _observers.Clear();
  _observers.Add(_currentCurrency.Subscribe([this](int) { DrawCurrency(); }));
  _observers.Add(_currentLevel.Subscribe([this](int level) {
    DrawCurrency();
    if (_levelCounterLabel) _levelCounterLabel->SetText(fmt::format("{}", level));
  }));
}

void BattlePassProgressUpdaterLevelCounter::DrawCurrency() {
  if (!_currencyCounterLabel) return;
  const int count = static_cast<int>(_valuesToLevelUp.size());
  const int level = _currentLevel.Value();
  // A level equal to the count means that every stage is reached, so there is no next amount to
  // look up and the localized maximum text takes the counter's place.
  if (level >= count) {
    _currencyCounterLabel->SetText(Strings::ToUpper(_maxLocalizationValue));
    return;
  }
  const int amount = _valuesToLevelUp[static_cast<size_t>(std::clamp(level, 0, count - 1))];
  // A stage that needs nothing shows an empty label instead of "0/0".
  _currencyCounterLabel->SetText(amount != 0 ? fmt::format("{}/{}", _currentCurrency.Value(), amount) : "");
}

Task<> BattlePassProgressUpdaterLevelCounter::UpdateTo(int newCurrencyValue, int newLevelValue) {
  const int count = static_cast<int>(_valuesToLevelUp.size());
  const int steps = BattlePassWalk::LevelsToGain(_currentLevel.Value(), newLevelValue, count);
  for (int step = 0; step < steps; ++step) {
    const int current = _currentLevel.Value();
    const int valueToLevelUp = _valuesToLevelUp[static_cast<size_t>(std::min(count - 1, current))];
    const int valueToSet = BattlePassWalk::ValueToSet(current, newLevelValue, newCurrencyValue, valueToLevelUp);
    co_await Tweens::Value(GetNode(), _currentCurrency.Value(), valueToSet, _duration,
                           [this](int value) { _currentCurrency.Set(value); });
    // Reaching the new stage short of its full amount is the last step of the walk, so the level
    // must not rise here.
    if (valueToSet != valueToLevelUp) continue;
    _currentLevel.Set(current + 1);
    _currentCurrency.Set(-1);
    // The next step's tween starts from this value, so the count has to climb from 0 and not drop
    // from the finished stage's amount.
    _currentCurrency.Set(0);
    if (_levelCounterLabel)
      co_await Tweens::PunchScale(_levelCounterLabel->GetNode(), Vec3(1.5f), _punchDuration, 10, 1);
  }
}

void BattlePassProgressUpdaterScroller::Describe(Type<BattlePassProgressUpdaterScroller>& type) {
  type.Bases<BaseBattlePassProgressUpdater>();
  type.Field("_duration", &BattlePassProgressUpdaterScroller::_duration).Range(0, 10);
  type.Field("_nextDuration", &BattlePassProgressUpdaterScroller::_nextDuration).Range(0, 10);
  type.Field("_scrollView", &BattlePassProgressUpdaterScroller::_scrollView);
}

void BattlePassProgressUpdaterScroller::Initialize(BattlePassUserInfo* userInfo, std::vector<int> valuesToLevelUp) {
  // UpdateTo fetches a row for each step, so an unbuilt list is refused here, before any animation
  // starts.
  if (!_scrollView || _scrollView->Items().empty())
    throw std::logic_error("_scrollView.Initialize should be called before Initialize");
  _userInfo = userInfo;
  _valuesToLevelUp = std::move(valuesToLevelUp);
  _currentLevel.Set(userInfo->LastViewedInternalPassLevel.Value());
  _currentCurrency.Set(userInfo->LastViewedInternalProgressCount.Value());
}

Task<> BattlePassProgressUpdaterScroller::UpdateTo(int newCurrencyValue, int newLevelValue) {
  const int count = static_cast<int>(_valuesToLevelUp.size());
  const int steps = BattlePassWalk::LevelsToGain(_currentLevel.Value(), newLevelValue, count);
  for (int step = 0; step < steps; ++step) {
    const int current = _currentLevel.Value();
    const int idx = std::min(count - 1, current);
    const int valueToLevelUp = _valuesToLevelUp[static_cast<size_t>(idx)];
    const int valueToSet = BattlePassWalk::ValueToSet(current, newLevelValue, newCurrencyValue, valueToLevelUp);
    BattlePassScrollItem* item = _scrollView->GetItem(idx);
    // The tween can still be running after the panel has closed, so the callback holds a Ref and
    // tests it on each tick instead of keeping the raw pointer.
    const Ref<BattlePassScrollItem> row = item ? Ref<BattlePassScrollItem>(*item) : Ref<BattlePassScrollItem>();
    co_await Tweens::Value(GetNode(), 0.f, 1.f, _duration, [this, row, valueToSet, valueToLevelUp](float x) {
      _currentCurrency.Set(static_cast<int>(static_cast<float>(valueToSet) * x));
      // With 20 of 50 the bar ends at 0.4. A stage with amount 0 fills by the tween's own x, which
      // avoids a division by zero.
      if (row)
        row->SetProgress(valueToLevelUp != 0 ? static_cast<float>(valueToSet) * x / static_cast<float>(valueToLevelUp)
                                             : x);
    });
    if (valueToSet != valueToLevelUp) continue;
    if (row) {
      row->SetProgress(1);
      row->SetItemState(BattlePassItemState::Opened);
      // The stage is known to be reached, so the state comes from OpenedProductState;
      // GetFreeProductState would compare with the last viewed level, which may still lie behind
      // this stage.
      row->SetProductState(false, _scrollView->OpenedProductState(idx, /*isPaid=*/false), false);
      row->SetProductState(true, _scrollView->OpenedProductState(idx, /*isPaid=*/true), false);
    }
    _currentLevel.Set(current + 1);
    _currentCurrency.Set(-1);
    _currentCurrency.Set(0);
    co_await Delay(_nextDuration);
  }
}

}  // namespace Kelvane::Core
