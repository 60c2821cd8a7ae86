/*
 * Counts a league round down to a saved expiry time, with each tick taking the remaining seconds
 * anew from the UTC clock, so late or skipped frames add no drift. StartTimer picks between the
 * saved round and a new one, and Start then sends the first values and hooks a once-a-second Tick
 * into the frame loop. State, expiry and round length are saved together, and listeners hear of
 * changes through Send.
 */
#include "game/meta/space_league/space_league_timer.hpp"

#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "game/data/space_league/space_league_progress.hpp"

namespace Kelvane::Zovavod {

int64_t SpaceLeagueTimer::Now() { return std::chrono::floor<std::chrono::seconds>(Time::UtcNow().ToUnix()).count(); }

int64_t SpaceLeagueTimer::GetRemainingSeconds() const { return _expireUnixTime - Now(); }

int64_t SpaceLeagueTimer::GetExpireUnixTime(int64_t seconds) const { return Now() + seconds; }

void SpaceLeagueTimer::StartTimer() {
  if (_currentState == SpaceLeagueTimerState::Running || _currentState == SpaceLeagueTimerState::Finished) return;
  const std::optional<SpaceLeagueTimerSaveData>& saved = _progress.CurrentTimerData;
  if (saved && saved->State == SpaceLeagueTimerState::Finished) {
    _currentState = SpaceLeagueTimerState::Finished;
    return;
  }
  // A saved round keeps its own expiry and length, so a board that changed meanwhile does not
  // alter it.
  if (saved && saved->State == SpaceLeagueTimerState::Running) {
    _expireUnixTime = saved->ExpireUnixTime;
    _roundSeconds = saved->RoundSeconds;
  } else {
    Initialize();
  }
  Start();
}

void SpaceLeagueTimer::Initialize() {
  const int eventTime = _configProvider.LeaderboardConfig().EventTime;
  // Without a positive length the expiry stays as it was; on a new timer that is 0, so Start
  // finishes the round at once.
  if (eventTime >= 1) {
    _expireUnixTime = GetExpireUnixTime(eventTime);
    _roundSeconds = eventTime;
  }
}

void SpaceLeagueTimer::KeepWithinARound() {
  // A round runs for the length that it began with, also when a later board's rounds are shorter; only a clock turned
  // back makes it end further away than that.
  const int64_t length = _roundSeconds > 0 ? _roundSeconds : _configProvider.LeaderboardConfig().EventTime;
  // With a length of 3600 s and 3000 s left, a clock turned back by 1000 s leaves 4000 s, and the
  // end moves to 3600 s from now.
  if (length < 1 || GetRemainingSeconds() <= length) return;
  Log::Warning(fmt::format("The league's round ends {} s from now, more than a round of {} s: it ends a round from now",
                           GetRemainingSeconds(), length));
  _expireUnixTime = GetExpireUnixTime(length);
}

void SpaceLeagueTimer::Start() {
  KeepWithinARound();
  _currentValue = GetRemainingSeconds();
  if (_currentValue < 1) return FinishTimer();
  _currentState = SpaceLeagueTimerState::Started;
  // Listeners get Started once before Running; only Running is saved, which is the state that
  // StartTimer resumes from.
  Send();
  _currentState = SpaceLeagueTimerState::Running;
  Save();
  Send();
  auto nextTick = std::make_shared<double>(Time::UnscaledNow() + 1);
  _ticks = FrameLoop::Current().Every(FramePhase::Update, [this, nextTick] {
    if (Time::UnscaledNow() < *nextTick) return;
    *nextTick = Time::UnscaledNow() + 1;
    Tick();
  });
}

void SpaceLeagueTimer::Tick() {
  const int64_t end = _expireUnixTime;
  KeepWithinARound();
  // Saved only when the end was pulled in, so an ordinary tick writes nothing.
  if (_expireUnixTime != end) Save();
  _currentValue = GetRemainingSeconds();
  if (_currentValue < 1) return FinishTimer();
  Send();
}

void SpaceLeagueTimer::FinishTimer() {
  if (_currentState == SpaceLeagueTimerState::Finished) return;
  // An overdue round shows no time below 0.
  _currentValue = std::max<int64_t>(_currentValue, 0);
  _currentState = SpaceLeagueTimerState::Finished;
  Save();
  Send();
  _ticks.Dispose();
}

bool SpaceLeagueTimer::IsExpired() const {
  if (_currentState == SpaceLeagueTimerState::Finished) return true;
  // Before StartTimer has run, the saved round alone answers.
  const std::optional<SpaceLeagueTimerSaveData>& saved = _progress.CurrentTimerData;
  if (!saved) return false;
  if (saved->State == SpaceLeagueTimerState::Finished) return true;
  return saved->State == SpaceLeagueTimerState::Running && saved->ExpireUnixTime - Now() < 1;
}

void SpaceLeagueTimer::StopTimer(bool reset) {
  _ticks.Dispose();
  if (_currentState == SpaceLeagueTimerState::Stopped) return;
  _currentState = SpaceLeagueTimerState::Stopped;
  // Without a reset the save still says Running, so the next start resumes the same round and the
  // time in between counts.
  if (reset) Save();
  Send();
}

void SpaceLeagueTimer::RestartTimer() {
  StopTimer(true);
  StartTimer();
}

void SpaceLeagueTimer::Save() {
  _progress.CurrentTimerData = SpaceLeagueTimerSaveData{
      .State = _currentState, .ExpireUnixTime = _expireUnixTime, .RoundSeconds = _roundSeconds};
}

void SpaceLeagueTimer::Send() const { _onChanged.OnNext({.Seconds = _currentValue, .State = _currentState}); }

}  // namespace Kelvane::Zovavod
