/*
 * Stores a timer as the moment it expires, and works out the time left from the current UTC time.
 * Changes move that expiry at once or, while caching, add up as seconds until ApplyCache. Records
 * count whole seconds, while the expiry keeps milliseconds.
 */
#include "core/wallet/timer_wallet_handler.hpp"

#include "core/config/common_config.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/time.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Core {
namespace {

// 1.2345678 seconds becomes 1235 milliseconds.
TimeSpan ToMilliseconds(double seconds) { return std::chrono::round<std::chrono::milliseconds>(FromSeconds(seconds)); }

TimeSpan Now() { return TimeSpan(Time::UtcNow().Ticks()); }

}  // namespace

bool TimerWalletHandler::IsTimer(const WalletId& currency) const {
  const CurrencySettings* settings = _config.GetCurrencySettings(currency);
  return settings && settings->ValueType == CurrencyValueType::Timer;
}

ReadOnlyReactiveProperty<TimeSpan> TimerWalletHandler::Get(const std::string& currency) {
  return _profile.Timers[currency];
}

int TimerWalletHandler::GetCached(const WalletId& currency) const {
  return static_cast<int>(Utilities::SafeGetValue(_profile.TimersCache, currency));
}

void TimerWalletHandler::Set(const WalletId& currency, double seconds) {
  // With 40 seconds left, setting 100 becomes a change of about 60.
  if (IsTimer(currency)) Change(currency, seconds - TotalSeconds(TimeLeft(currency)));
}

void TimerWalletHandler::Change(const WalletId& currency, double seconds) {
  if (seconds == 0 || !IsTimer(currency)) return;
  if (_caching) {
    _profile.TimersCache[currency] += seconds;
  } else {
    const TimeSpan left = TimeLeft(currency);
    // Taking 30 seconds from a timer with 10 left puts the expiry 20 seconds into the past, which
    // TimeLeft reads as zero. For a timer that has run out, a negative amount counts as 0 and the
    // expiry becomes now.
    SetTimeLeft(currency, left + ToMilliseconds(left > TimeSpan() ? seconds : std::max(seconds, 0.0)));
  }
  SendChanges(currency, seconds);
}

void TimerWalletHandler::Conversion(const WalletId& currency, TimeSpan left) {
  if (!IsTimer(currency)) return;
  SetTimeLeft(currency, left);
  SendChanges(currency, TotalSeconds(left));
}

void TimerWalletHandler::ApplyCache() {
  if (_profile.TimersCache.empty()) return;
  for (const auto& [currency, seconds] : std::exchange(_profile.TimersCache, {})) {
    // Counted from the moment of applying, so cached seconds do not run down while they wait.
    SetTimeLeft(currency, TimeLeft(currency) + ToMilliseconds(seconds));
  }
  _profile.Save();
}

std::string TimerWalletHandler::RequireTimer(const WalletId& currency) const {
  if (!IsTimer(currency)) FailUndefined(currency);
  return currency;
}

TimeSpan TimerWalletHandler::TimeLeft(const std::string& currency) {
  // A past expiry counts as zero, so a later addition starts from now and owes nothing for the
  // time since.
  return std::max(Get(currency).Value() - Now(), TimeSpan());
}

void TimerWalletHandler::SetTimeLeft(const std::string& currency, TimeSpan left) {
  _profile.Timers[currency].Set(Now() + left);
}

void TimerWalletHandler::SendChanges(const WalletId& currency, double seconds) {
  // Truncated toward zero: a change of 0.9 seconds moves the expiry but sends no record.
  const int change = static_cast<int>(seconds);
  if (change == 0) return;
  const int left = static_cast<int>(TotalSeconds(TimeLeft(currency)));
  _changed.OnNext({_config.GetCurrencySettings(currency), currency, change, GetCached(currency) + left});
}

}  // namespace Kelvane::Core
