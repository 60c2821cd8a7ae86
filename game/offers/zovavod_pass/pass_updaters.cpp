/*
 * Plays the progress made since the last viewing, once on the header's level counter and once on
 * the list of stages. Both updaters copy the last viewed level and count and the amounts per stage
 * in Initialize, which has to run before UpdateTo. UpdateTo then walks one stage per step:
 * ValueToSet gives the count to reach, and a stage whose count equals its amount raises the level
 * and starts the next one from 0. These counters belong to each updater, and UserInfo is read but
 * not written. The list updater fills the rows it finds on screen and has the missed ones redrawn
 * after the walk.
 */
#include "game/offers/zovavod_pass/pass_updaters.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/audio/audio_service.hpp"
#include "core/battle_pass/panel/progress_updaters.hpp"
#include "core/battle_pass/panel/scroll_view.hpp"
#include "core/localization/localizer.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/offers/zovavod_pass/pass_scroll.hpp"

namespace Kelvane::Zovavod {

using Core::BattlePassWalk::LevelsToGain;
using Core::BattlePassWalk::ValueToSet;

namespace {

// For a stage of 50, a target of 0 is silent, 20 gives the fill sound and 50 the complete sound. A
// stage of 0 counts as complete at 0. The result is a reference to one of the arguments or to the
// static empty string, so the arguments must outlive its use.
const std::string& FillSound(int valueToSet, int valueToLevelUp, const std::string& fill, const std::string& complete) {
  static const std::string none;
  if (valueToLevelUp != 0 && valueToSet == 0) return none;
  return valueToSet == valueToLevelUp ? complete : fill;
}

}  // namespace

void ZovavodPassProgressUpdaterLevelCounter::Describe(Type<ZovavodPassProgressUpdaterLevelCounter>& type) {
  type.Bases<Core::BaseBattlePassProgressUpdater>();
  type.Field("_duration", &ZovavodPassProgressUpdaterLevelCounter::_duration).Range(0, 10);
  type.Field("_punchDuration", &ZovavodPassProgressUpdaterLevelCounter::_punchDuration).Range(0, 10);
  type.Field("_maxLocalizationKey", &ZovavodPassProgressUpdaterLevelCounter::_maxLocalizationKey);
  type.Field("_fillSound", &ZovavodPassProgressUpdaterLevelCounter::_fillSound);
  type.Field("_fillCompleteSound", &ZovavodPassProgressUpdaterLevelCounter::_fillCompleteSound);
  type.Field("_progressCounterLabel", &ZovavodPassProgressUpdaterLevelCounter::_progressCounterLabel);
  type.Field("_levelCounterLabel", &ZovavodPassProgressUpdaterLevelCounter::_levelCounterLabel);
  type.Field("_levelCounter", &ZovavodPassProgressUpdaterLevelCounter::_levelCounter);
  type.Field("_progressSlider", &ZovavodPassProgressUpdaterLevelCounter::_progressSlider);
  type.Field("_particle", &ZovavodPassProgressUpdaterLevelCounter::_particle);
}

void ZovavodPassProgressUpdaterLevelCounter::Construct(Core::ILocalizer& localizer, Core::AudioService& audioService) {
  _localizer = &localizer;
  _audioService = &audioService;
}

float ZovavodPassProgressUpdaterLevelCounter::Bar() const { return _progressSlider ? _progressSlider->Value() : 0; }

void ZovavodPassProgressUpdaterLevelCounter::SetBar(float value) {
  if (_progressSlider) _progressSlider->SetValue(value);
}

// Starts from what the player last saw, so that UpdateTo has a difference to animate. A level at
// or past the number of stages shows a full bar. Otherwise the bar is the share collected: 30 of
// 40 gives 0.75, and a stage with amount 0 gives an empty bar instead of a division by zero.
void ZovavodPassProgressUpdaterLevelCounter::Initialize(Core::BattlePassUserInfo* userInfo,
                                                        std::vector<int> valuesToLevelUp) {
  _currentCurrency.Set(userInfo->LastViewedInternalProgressCount.Value());
  _currentLevel.Set(userInfo->LastViewedInternalPassLevel.Value());
  _valuesToLevelUp = std::move(valuesToLevelUp);
  const int count = static_cast<int>(_valuesToLevelUp.size());
  const int level = _currentLevel.Value();
  if (level >= count) {
    SetBar(1);
  } else {
    const int amount = _valuesToLevelUp[static_cast<size_t>(std::max(level, 0))];
    SetBar(amount != 0 ? static_cast<float>(_currentCurrency.Value()) / static_cast<float>(amount) : 0);
  }
  // Translated before the observers are added, because DrawCurrency writes this text at the last
  // level.
  if (_localizer) _maxLocalizationValue = _localizer->Translate(_maxLocalizationKey);
  // Dropping the old observers keeps a second Initialize from drawing each change twice.
  _observers.Clear();
  _observers.Add(_currentCurrency.Subscribe([this](int) { DrawCurrency(); }));
  // The amount in the currency label depends on the level, so a new level redraws both labels.
  // Levels count from 0 but are shown from 1, up to the number of stages: with 10 stages, level 3
  // shows 4 and level 10 still shows 10.
  _observers.Add(_currentLevel.Subscribe([this](int value) {
    DrawCurrency();
    if (_levelCounterLabel)
      _levelCounterLabel->SetText(fmt::format("{}", std::min(static_cast<int>(_valuesToLevelUp.size()), value + 1)));
  }));
}

// Writes the count against the current stage's amount, such as "12/50". Once all stages are done
// it writes the upper-case maximum text, and a stage with amount 0 leaves the label empty.
void ZovavodPassProgressUpdaterLevelCounter::DrawCurrency() {
  if (!_progressCounterLabel) return;
  const int count = static_cast<int>(_valuesToLevelUp.size());
  const int level = _currentLevel.Value();
  if (level >= count) {
    _progressCounterLabel->SetText(Strings::ToUpper(_maxLocalizationValue));
    return;
  }
  const int amount = _valuesToLevelUp[static_cast<size_t>(std::clamp(level, 0, count - 1))];
  _progressCounterLabel->SetText(amount != 0 ? fmt::format("{}/{}", _currentCurrency.Value(), amount) : "");
}

// Each step animates one stage and is awaited before the next begins, so the label, the bar and
// the level always belong to the same stage.
Task<> ZovavodPassProgressUpdaterLevelCounter::UpdateTo(int newCurrencyValue, int newLevelValue) {
  const int count = static_cast<int>(_valuesToLevelUp.size());
  const int steps = LevelsToGain(_currentLevel.Value(), newLevelValue, count);
  for (int step = 0; step < steps; ++step) {
    const int current = _currentLevel.Value();
    const int valueToLevelUp = _valuesToLevelUp[static_cast<size_t>(std::min(count - 1, current))];
    const int valueToSet = ValueToSet(current, newLevelValue, newCurrencyValue, valueToLevelUp);
    // The bar is divided by at least 1, so a stage with amount 0 cannot divide by zero.
    const float clamped = valueToLevelUp >= 2 ? static_cast<float>(valueToLevelUp) : 1.f;
    const std::string& sound = FillSound(valueToSet, valueToLevelUp, _fillSound, _fillCompleteSound);
    if (_audioService && !sound.empty()) _audioService->PlaySound(Core::SoundKey(sound)).Forget();
    // Every stage's bar, the first one's too, ends at the amount collected of it.
    const auto from = static_cast<float>(_currentCurrency.Value());
    // Two tweens run side by side: the label counts in whole numbers while the bar moves smoothly.
    // Going from 10 to 40 in a stage of 40 takes the bar from 0.25 to 1.
    const Tween count_up = Tweens::Value(GetNode(), _currentCurrency.Value(), valueToSet, _duration,
                                         [this](int value) { _currentCurrency.Set(value); });
    const Tween fill = Tweens::Value(GetNode(), from, static_cast<float>(valueToSet), _duration,
                                     [this, clamped](float value) { SetBar(value / clamped); });
    co_await WhenAll(count_up.AsTask(), fill.AsTask());
    // A stage that is not completed keeps its level and count, and skips the level-up effects
    // below.
    if (valueToSet != valueToLevelUp) continue;
    // The level goes up before the count is reset, so the label shows the reset count against the
    // next stage's amount.
    _currentLevel.Set(current + 1);
    // Passing through -1 makes the following 0 a change of value even if the count was 0 already.
    _currentCurrency.Set(-1);
    _currentCurrency.Set(0);
    if (current + 1 < count - 1) SetBar(0);
    if (_particle) _particle->Play();
    // Awaited, so the next stage starts to fill only after the punch has ended.
    if (_levelCounter) co_await Tweens::PunchScale(*_levelCounter, Vec3(1), _punchDuration, 5, 0.1f).AsTask();
  }
}

void ZovavodPassProgressUpdaterScroller::Describe(Type<ZovavodPassProgressUpdaterScroller>& type) {
  type.Bases<Core::BaseBattlePassProgressUpdater>();
  type.Field("_scrollDuration", &ZovavodPassProgressUpdaterScroller::_scrollDuration).Range(0, 10);
  type.Field("_scrollSingleDuration", &ZovavodPassProgressUpdaterScroller::_scrollSingleDuration).Range(0, 10);
  type.Field("_itemFillDuration", &ZovavodPassProgressUpdaterScroller::_itemFillDuration).Range(0, 10);
  type.Field("_fillSound", &ZovavodPassProgressUpdaterScroller::_fillSound);
  type.Field("_fillCompleteSound", &ZovavodPassProgressUpdaterScroller::_fillCompleteSound);
  type.Field("_scrollView", &ZovavodPassProgressUpdaterScroller::_scrollView);
}

// Puts the list at the last viewed level without animation, so the walk starts from the stage the
// player knows.
void ZovavodPassProgressUpdaterScroller::Initialize(Core::BattlePassUserInfo* userInfo,
                                                    std::vector<int> valuesToLevelUp) {
  _userInfo = userInfo;
  _currentLevel.Set(userInfo->LastViewedInternalPassLevel.Value());
  _currentCurrency.Set(userInfo->LastViewedInternalProgressCount.Value());
  _valuesToLevelUp = std::move(valuesToLevelUp);
  if (_scrollView) _scrollView->ScrollTo(_currentLevel.Value(), 0).Forget();
}

void ZovavodPassProgressUpdaterScroller::PlayFillSound(int valueToSet, int valueToLevelUp) {
  const std::string& sound = FillSound(valueToSet, valueToLevelUp, _fillSound, _fillCompleteSound);
  if (_audioService && !sound.empty()) _audioService->PlaySound(Core::SoundKey(sound)).Forget();
}

// Walks the same steps as the level counter, but shows each on the row of its stage. The
// preparation and fill of a row are awaited; the scrolling and the opening of a finished row run
// alongside.
Task<> ZovavodPassProgressUpdaterScroller::UpdateTo(int newCurrencyValue, int newLevelValue) {
  using Core::BattlePassItemState;
  using Core::BattlePassProductItemState;
  const int count = static_cast<int>(_valuesToLevelUp.size());
  const int steps = LevelsToGain(_currentLevel.Value(), newLevelValue, count);
  if (!_scrollView) co_return;
  // The list scrolls while the rows fill, one stage after the other.
  const float time = steps == 0 ? 0 : _scrollDuration + (_scrollSingleDuration + _itemFillDuration) * float(steps - 1);
  // With three steps and durations of 0.5 for the scroll, 0.2 for a single scroll and 0.4 for a
  // fill, the time is 0.5 + 0.6 * 2 = 1.7. One step takes the scroll duration alone, and no step
  // jumps straight to the level.
  _scrollView->ScrollTo(newLevelValue, time).Forget();
  bool missed = false;
  for (int step = 0; step < steps; ++step) {
    const int current = _currentLevel.Value();
    const int idx = std::min(count - 1, current);
    const int valueToLevelUp = _valuesToLevelUp[static_cast<size_t>(idx)];
    const int valueToSet = ValueToSet(current, newLevelValue, newCurrencyValue, valueToLevelUp);
    // Kept before the tween starts, because the tween overwrites the current count on each frame.
    const int startValue = _currentCurrency.Value();
    // Looked up now, not before: the list recycles its rows. A row off screen has no animation; it is drawn anew.
    Core::BattlePassScrollItem* found = _scrollView->GetItem(idx);
    if (!found) {
      // The count takes its target at once, without wait or sound, so that the walk goes on with
      // the right values.
      missed = true;
      _currentCurrency.Set(valueToSet);
    } else {
      // The row is held as a Ref because it can be destroyed while the tween runs; the callback
      // then finds it empty and leaves it alone.
      const Ref<Core::BattlePassScrollItem> item(*found);
      // The marker has to be in place before the sound and the fill begin.
      co_await item->SetProgressPreprocess();
      PlayFillSound(valueToSet, valueToLevelUp);
      co_await Tweens::Value(GetNode(), 0.f, 1.f, _itemFillDuration,
                             [this, item, valueToSet, valueToLevelUp, startValue](float x) {
                               _currentCurrency.Set(static_cast<int>(static_cast<float>(valueToSet) * x));
                               if (!item) return;
                               const float filled =
                                   std::clamp(x, 0.f, 1.f) * float(valueToSet - startValue) + float(startValue);
                               // From 10 to 40 in a stage of 50, x = 0.5 gives 25 filled and a
                               // progress of 0.5, and the end is 0.8. With an amount of 0 the row
                               // simply follows x until it is full.
                               item->SetProgress(valueToLevelUp != 0 ? filled / float(valueToLevelUp) : x);
                             })
          .AsTask();
      // The next step starts at once; this row opens when its marker has gone.
      if (item) OpenAfterPostprocess(item, idx, valueToSet == valueToLevelUp).Forget();
    }
    if (valueToSet != valueToLevelUp) continue;
    _currentLevel.Set(current + 1);
    _currentCurrency.Set(-1);
    _currentCurrency.Set(0);
  }
  // One reload covers all missed rows, however many there were.
  if (missed) ReloadRowsLater().Forget();
}

// Runs on after UpdateTo has moved to the next step, so it takes its own copy of the Ref. A row
// filled only in part is not opened.
Task<> ZovavodPassProgressUpdaterScroller::OpenAfterPostprocess(Ref<Core::BattlePassScrollItem> item, int stage,
                                                                bool completes) {
  co_await item->SetProgressPostprocess();
  // A row that the list gave to another stage meanwhile is drawn from the stored values instead.
  if (item && completes && item->Index == stage) Open(*item, /*withAnimation=*/true);
}

void ZovavodPassProgressUpdaterScroller::Open(Core::BattlePassScrollItem& item, bool withAnimation) const {
  // A row opens after its fill, and its reward may have been claimed meanwhile: that one stays claimed.
  item.SetProgress(1);
  item.SetItemState(Core::BattlePassItemState::Opened);
  item.SetProductState(false, _scrollView->OpenedProductState(item.Index, /*isPaid=*/false), withAnimation);
  item.SetProductState(true, _scrollView->OpenedProductState(item.Index, /*isPaid=*/true), withAnimation);
}

// Works only with a ZovavodPassScrollView, whose recycling list can be reloaded; with another kind
// of scroll view nothing is redrawn.
Task<> ZovavodPassProgressUpdaterScroller::ReloadRowsLater() {
  // The panel stores what it showed once the walk is over; the rows are drawn from that.
  co_await NextFrame();
  if (auto* list = dynamic_cast<ZovavodPassScrollView*>(_scrollView.Get()))
    if (list->Scroller()) list->Scroller()->ReloadData();
}

}  // namespace Kelvane::Zovavod
