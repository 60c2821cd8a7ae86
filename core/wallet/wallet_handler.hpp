#pragma once

#include <string>

#include "core/config/wallet_settings.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane::Core {

class CommonConfig;
class CommonProfile;

/// One change of one holding.
struct TransactionRecord {
  const WalletTransactionData* TransactionData;
  std::string Currency;
  int Change;
  /// The holding's value afterwards, cached changes included.
  int Final;
  /// The first value of a balance that had none, which nothing paid.
  bool Opening = false;
};

/// Keeps one kind of holding in the common profile and reports each change. It ignores ids of other kinds.
class WalletHandler {
 public:
  WalletHandler(CommonProfile& profile, const CommonConfig& config) : _profile(profile), _config(config) {}
  virtual ~WalletHandler() = default;

  Observable<TransactionRecord> OnChanged() const { return _changed; }

 protected:
  [[noreturn]] static void FailUndefined(const std::string& id);

  CommonProfile& _profile;
  const CommonConfig& _config;
  Subject<TransactionRecord> _changed;
};

/// A handler that can hold changes back in a cache of the profile. They are reported when they are made.
class CachingWalletHandler : public WalletHandler {
 public:
  using WalletHandler::WalletHandler;

  void BeginTransactionsCaching();
  void FinishTransactionsCaching();
  virtual void ApplyCache() = 0;

 protected:
  bool _caching = false;
};

}  // namespace Kelvane::Core
