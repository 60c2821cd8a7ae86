#pragma once

#include "core/wallet/wallet_handler.hpp"

namespace Kelvane::Core {

/// Holdings that are owned until a moment. Amounts are seconds; the stored value is the expiry, in ticks from year 1.
class TimerWalletHandler final : public CachingWalletHandler {
 public:
  using CachingWalletHandler::CachingWalletHandler;

  bool IsTimer(const WalletId& currency) const;

  /// Any text has an expiry, defined or not.
  ReadOnlyReactiveProperty<TimeSpan> Get(const std::string& currency);
  template <DescribedEnum E>
  ReadOnlyReactiveProperty<TimeSpan> Get(E currency) {
    return Get(RequireTimer(currency));
  }
  bool HasTime(const WalletId& currency) { return TimeLeft(RequireTimer(currency)) > TimeSpan(); }
  int GetCached(const WalletId& currency) const;

  /// Makes the time left equal to `seconds`.
  void Set(const WalletId& currency, double seconds);
  void Change(const WalletId& currency, double seconds);
  /// Overwrites the timer with one that was kept elsewhere.
  void Conversion(const WalletId& currency, TimeSpan left);

  void ApplyCache() override;

 private:
  std::string RequireTimer(const WalletId& currency) const;
  /// Zero when it has run out.
  TimeSpan TimeLeft(const std::string& currency);
  void SetTimeLeft(const std::string& currency, TimeSpan left);
  void SendChanges(const WalletId& currency, double seconds);
};

}  // namespace Kelvane::Core
