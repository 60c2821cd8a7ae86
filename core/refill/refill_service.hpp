#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/common/binding_ids.hpp"
#include "core/refill/refill_background_controller.hpp"
#include "core/refill/refill_target.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class IModuleHistory;
class IPlatformNavigationStack;

/// Shows each gain of a currency as items that fly into its counter, one counter at a time, with all input held.
class RefillService final : public Service {
 public:
  /// The flight of the item that shows a whole gain, in canvas units from the middle of the screen.
  struct PreviewFlight {
    int Count = 0;
    float Delay = 0;
    Vec2 StartPosition{0};
    Vec2 FinishPosition{0};
    CurvedMotion Motion;
    bool ShowCounter = true;
    bool ShowBackground = true;
    /// The gain waits at its preview until the service sends it on.
    bool Visualize = true;
    /// The flight into the counter brings the background back if it has gone.
    bool ShowBackgroundDuringVisualization = true;
  };

  RefillService(Named<RectTransform, Ids::GamePopupsRootId> root, Wallet& wallet, Container& container,
                IModuleHistory& moduleHistory, CommonConfig& commonConfig, IPlatformNavigationStack& navigationStack);
  static void Describe(Type<RefillService>& type);

  bool InProgress() const { return _isVisualizing || _background.IsBackgroundShowing(); }

  /// The counter follows the wallet until the result is let go of.
  Disposable RegisterResourceRefillObjectTarget(RefillTarget& target);
  /// Brings a counter to a balance: by a flight if that is higher than what it shows.
  void OnCurrenciesChange(RefillTarget& target, int value);

  /// Shows a gain ahead of its arrival in the wallet. These act on the currency's newest active counter, if any.
  Task<> ShowPreviewObject(std::string currency, PreviewFlight flight);
  void SetStartPosition(const std::string& currency, Vec2 position);
  /// Holds the currency's next copies back, once.
  void SetCurrencyDelay(std::string currency, float delaySec) {
    _currenciesDelays.emplace_back(std::move(currency), delaySec);
  }

 private:
  Task<> VisualizeRefillingAnimation();
  Task<> ShowPreview(Ref<RefillTarget> target, PreviewFlight flight);
  Task<> ShowRefillingAnimation(Ref<RefillTarget> target);
  Task<> TryDelayCurrency(std::string currency);
  Task<> MoveResourceRefillObject(Ref<RefillTarget> target, Ref<RefillObject> item, float delay);
  RefillObject& InstantiateResourceRefillObject(const RefillTarget& target, Vec2 startPosition, int index);
  RefillTarget* NewestTarget(const std::string& currency) const;
  /// The newest active counter of the first currency that was ever registered, whose order the background takes.
  RefillTarget* BackgroundTarget() const;
  void TerminateAnimationQueue();

  Node& _root;
  Wallet& _wallet;
  Container& _bindings;
  IPlatformNavigationStack& _navigationStack;
  RefillBackgroundController _background;
  std::vector<Ref<RefillTarget>> _refillingTargets;
  std::deque<Ref<RefillTarget>> _animationsQueue;
  std::vector<std::pair<std::string, float>> _currenciesDelays;
  /// Every item on the screen.
  std::vector<Ref<RefillObject>> _items;
  /// Cancelled when a module unloads.
  CancellationSource _module;
  bool _isVisualizing = false;
  /// As the latest preview asked.
  bool _showBackgroundDuringVisualization = true;
};

}  // namespace Kelvane::Core
