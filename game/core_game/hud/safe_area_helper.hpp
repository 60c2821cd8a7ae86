#pragma once

#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Core {
class IAdsMediator;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BalanceConfig;

/// Keeps its rectangle inside the safe area, and above the banner.
class SafeAreaHelper final : public Component {
 public:
  void Construct(Core::IAdsMediator& mediator, Core::Wallet& wallet, BalanceConfig& balanceConfig);

  /// The bottom edge in pixels, and the top inset in canvas units.
  Vec2 VerticalSafeOffset() const;
  Observable<> OnApplied() const { return _applied; }

  void Update() override;

 private:
  Rect Area() const;

  Core::IAdsMediator* _mediator = nullptr;
  bool _noAds = true;
  Rect _appliedArea;
  Subject<> _applied;
};

}  // namespace Kelvane::Zovavod
