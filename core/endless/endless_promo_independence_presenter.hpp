#pragma once

#include <vector>

#include "core/endless/endless_promo_presenter.hpp"

namespace Kelvane::Core {

/// An endless bundle whose products can be taken in any order: every place is open, and the record's step holds one bit
/// for each product taken. A refresh plays the taking of only the products taken since the one before.
class EndlessPromoIndependencePresenter : public EndlessPromoPresenterBase {
 public:
  static void Describe(Type<EndlessPromoIndependencePresenter>& type);

 protected:
  using EndlessPromoPresenterBase::SetupProducts;
  void SetupProducts() override;
  Task<> OnVisualUpdatedAsync(bool isFirstTime) override;

 private:
  /// The saved record's bits of the products taken.
  int Step() const;

  /// The products taken at the refresh before.
  int _lastCampaignCache = 0;
};

}  // namespace Kelvane::Core
