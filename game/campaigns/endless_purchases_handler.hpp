#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/marketing/purchase_handler.hpp"
#include "core/panels/panel.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class LastClicksProvider;

/// Keeps the last store purchase made in an endless offer, so that its follow-up spot is asked only when the offer's
/// panel closes, not after each product of the chain.
class EndlessPurchasesHandler final : public Core::IPurchaseHandler {
 public:
  /// The wrapper is found at the first follow-up: the purchase handler that makes this one comes before the runner.
  explicit EndlessPurchasesHandler(Container& container) : _container(container) {}

  void ApplyPurchase(const Core::PurchaseInfo& info) override;
  /// With a purchase kept: tells the callback the follow-up spot's name and asks that spot. Forgets the purchase.
  void TryCallFinishedCampaign(const std::function<void(std::string)>& spotExists = {});
  /// The same once the panel has hidden, with the spot's name as the last one tapped.
  Task<> TryCallFinishedCampaignWhenHidden(Ref<Core::Panel> panel, LastClicksProvider* clicks);
  bool HasPendingPurchase() const { return _purchaseInfo.has_value(); }

 private:
  Container& _container;
  std::optional<Core::PurchaseInfo> _purchaseInfo;
};

}  // namespace Kelvane::Zovavod
