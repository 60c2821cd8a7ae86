#pragma once

#include "core/refill/refill_target.hpp"

namespace Kelvane::Zovavod {

class UIHomeStarsPanel;

/// The farm's star counter as the target of the currency's flights: stars gained while the farm is on the screen, such
/// as a pass's, fly into it, and its digits count each one that lands. The counts that its page plays itself, a won
/// level's star and a bought task's, it leaves to the page. Any other fall shows on the panel at once.
class HomeStarsRefillTarget final : public Core::RefillTarget {
 public:
  static void Describe(Type<HomeStarsRefillTarget>& type);

  void OnResourceRefillObjectFinished(Core::RefillObject& refillObject) override;
  void ApplyTargetValue() override;
  void UpdateCurrentCount(int count) override;

 private:
  UIHomeStarsPanel* Panel() const;
};

}  // namespace Kelvane::Zovavod
