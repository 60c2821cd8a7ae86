#pragma once

#include "engine/async/task.hpp"

namespace Kelvane::Zovavod {

/// Shows the player what each applied purchase gave, one popup after another. Flows wait for it, so that nothing of
/// theirs overlaps those popups.
class PurchasesRewardClaimer {
 public:
  virtual ~PurchasesRewardClaimer() = default;

  /// Ends when every queued purchase has been claimed.
  virtual Task<> AwaitCompletion() const = 0;
  virtual Observable<> ClaimStarted() const = 0;
  virtual Observable<> ClaimFinished() const = 0;

  /// Popups start only while a screen holds this, and wait while anything holds a pause.
  virtual Disposable AllowClaiming() = 0;
  virtual Disposable PauseClaiming() = 0;

  virtual void SkipSuccessPopupOnce() = 0;
  /// Purchases are claimed without popups while this is held.
  virtual Disposable DisableSuccessPopup() = 0;
};

/// The claimer of an app in which no campaign pays anything out.
class NothingToClaim final : public PurchasesRewardClaimer {
 public:
  Task<> AwaitCompletion() const override { return {}; }
  Observable<> ClaimStarted() const override { return {}; }
  Observable<> ClaimFinished() const override { return {}; }
  Disposable AllowClaiming() override { return {}; }
  Disposable PauseClaiming() override { return {}; }
  void SkipSuccessPopupOnce() override {}
  Disposable DisableSuccessPopup() override { return {}; }
};

}  // namespace Kelvane::Zovavod
