/*
 * Turns a rise in a currency's balance into a flight of items into its counter. A change in the
 * wallet reaches OnCurrenciesChange, which queues the counter and starts the loop in
 * VisualizeRefillingAnimation unless it is running. For each gain still open, the loop lifts the
 * counter, makes a preview if there is none, and sends copies and then the preview itself into the
 * counter. Counters and items can vanish during a wait, so they are held as Ref and tested again
 * after it. TerminateAnimationQueue cuts everything short when a module unloads.
 */
#include "core/refill/refill_service.hpp"

#include <algorithm>

#include "core/common/platform_navigation_stack.hpp"
#include "core/config/common_config.hpp"
#include "core/modules/module_history.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/waits.hpp"
#include "engine/ui/canvas.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Core {

RefillService::RefillService(Named<RectTransform, Ids::GamePopupsRootId> root, Wallet& wallet, Container& container,
                             IModuleHistory& moduleHistory, CommonConfig& commonConfig,
                             IPlatformNavigationStack& navigationStack)
    : _root(root.Value.GetNode()),
      _wallet(wallet),
      _bindings(container),
      _navigationStack(navigationStack),
      _background(commonConfig, _root) {
  AddDisposer(moduleHistory.OnModuleUnloaded().Subscribe([this] { TerminateAnimationQueue(); }));
}

void RefillService::Describe(Type<RefillService>& type) { type.Bases<Service>(); }

Disposable RefillService::RegisterResourceRefillObjectTarget(RefillTarget& target) {
  // Counters that are gone drop out here. The others keep their order, so the newest is last,
  // which NewestTarget relies on.
  std::erase_if(_refillingTargets, std::logical_not());
  _refillingTargets.emplace_back(target);
  return _wallet.Currencies.Get(target.RefillObjectTargetType).Subscribe([this, &target](int value) {
    OnCurrenciesChange(target, value);
  });
}

// An inactive counter ignores the change and reads the balance itself in OnEnable. For an active
// one the target is set first, since Count() is read right after it: a positive count goes to the
// queue, and anything else, such as a purchase, is written to the counter without a flight.
void RefillService::OnCurrenciesChange(RefillTarget& target, int value) {
  if (!target.GetNode().IsActive()) return;
  target.UpdateTargetCount(value);
  if (target.Count() <= 0) return target.UpdateCurrentCount(value);

  if (target.Preview) target.Preview->SetValue(target.Count());
  // Two quick gains queue the same counter twice. The loop drops the second entry if the first
  // flight has brought both, and a loop already running finds new entries by itself.
  _animationsQueue.emplace_back(target);
  if (!_isVisualizing) VisualizeRefillingAnimation().Forget();
}

Task<> RefillService::VisualizeRefillingAnimation() {
  _isVisualizing = true;
  const Disposable backKey = _navigationStack.Block();
  const Disposable inputLock = Utilities::InputUtility::DisableEventSystem();
  // The counter in turn stands over the background; the last one stays there until the background has gone, so that
  // its final number shows above whatever covers it.
  Disposable lifted;
  // Declared last, so it runs first however the coroutine ends, while the lift it hands over still
  // exists. Input and the back key are given back right after it, without waiting for the fade.
  const Disposable ending([this, &lifted] {
    _isVisualizing = false;
    _background.HideBackground(std::move(lifted));
  });

  while (!_animationsQueue.empty()) {
    const Ref<RefillTarget> target = _animationsQueue.front();
    _animationsQueue.pop_front();
    // An earlier flight may have brought this gain along.
    if (!target || target->Count() <= 0) continue;

    // The new lift is taken before the old one is let go of. When the same counter comes twice in
    // a row, its lift count goes from 1 to 2 and back to 1, so it does not drop behind the
    // background in between.
    lifted = target->ShowMask(_root.RequireComponent<Canvas>().TargetCamera());
    if (!target->Preview) {
      co_await ShowPreview(target, {target->Count(), target->PreviewStartDelay, target->DefaultPreviewStartPosition,
                                    target->DefaultPreviewFinishPosition, target->PreviewMotion});
    }
    // ShowRefillingAnimation waits until nothing holds the preview, so without this call a preview
    // made with Visualize set would never fly on.
    if (target) target->CompletePreview();
    if (target) co_await ShowRefillingAnimation(target);
    // The flights may add less than the gain: 100 with one per item and at most 10 copies raises
    // the counter by only 11. The counter still has to end on its target.
    if (target) target->ApplyTargetValue();
  }
}

Task<> RefillService::ShowPreviewObject(std::string currency, PreviewFlight flight) {
  RefillTarget* target = NewestTarget(currency);
  return target ? ShowPreview(target, std::move(flight)) : Task<>();
}

// The parameters are taken by value because they must outlive the caller's own across the waits.
// The target has to be alive on entry, as its sorting order is read before the first wait.
Task<> RefillService::ShowPreview(Ref<RefillTarget> target, PreviewFlight flight) {
  _showBackgroundDuringVisualization = flight.ShowBackgroundDuringVisualization;
  if (flight.ShowBackground) _background.ShowBackground(target->BackgroundSortingOrder);
  co_await Delay(flight.Delay, _module.Token());
  if (!target) co_return;

  RefillObject& item = InstantiateResourceRefillObject(*target, flight.StartPosition, RefillObject::PreviewNumber);
  target->SetPreview(item, flight.Visualize);
  // The copies start where the preview comes to rest, so they seem to come out of it.
  target->StartPosition = flight.FinishPosition;
  item.CounterEnabled(flight.ShowCounter);
  // A fresh item shows 0, so adding sets its number. The larger count wins: a preview of 50 ahead
  // of the wallet shows 50 while Count() is 0, but 80 if 80 are already pending.
  item.AddAmount(std::max(flight.Count, target->Count()));
  const Tween move =
      TweenAnimation::MoveItem(item.GetNode(), flight.StartPosition, flight.FinishPosition, flight.Motion);
  co_await WhenAll(item.ShowInstanceAnimation(), move.AsTask(_module.Token()));
}

Task<> RefillService::ShowRefillingAnimation(Ref<RefillTarget> target) {
  if (!_background.IsBackgroundShowing() && _showBackgroundDuringVisualization) {
    if (const RefillTarget* backdrop = BackgroundTarget()) _background.ShowBackground(backdrop->BackgroundSortingOrder);
  }
  // Taken before the waits, because after Renew() the source hands out a new token that would not
  // tell that this flight was cancelled.
  const CancellationToken module = _module.Token();
  co_await WaitUntil([target] { return !target || !target->Visualizing; }, module);
  co_await TryDelayCurrency(target ? target->RefillObjectTargetType : std::string());
  if (!target || !target->Preview || module.IsCancellationRequested()) co_return;
  const int perOne = std::max(target->Preview->RefillPerOne, 1);
  // The preview flies as well and brings the last part, hence the -1. A gain of 10 with 3 per item
  // makes 9 / 3 = 3 copies, and the preview counts down 10, 7, 4, 1 as they leave. A gain of 1
  // makes no copies, and only the preview flies.
  const int copies = std::min((target->Count() - 1) / perOne, target->InstanceMaxCount);
  std::vector<Task<>> flights;
  for (int index = 0; index < copies; ++index) {
    // The copies are all created now and only leave one after another: with delays of 0.1 and 0.05
    // they start at 0, 0.15, 0.3 and so on.
    const float delay = static_cast<float>(index) * (target->StartMoveDelay + target->InstanceDelay);
    flights.push_back(MoveResourceRefillObject(
        target, InstantiateResourceRefillObject(*target, target->StartPosition, index), delay));
  }
  flights.push_back(
      MoveResourceRefillObject(target, target->Preview, static_cast<float>(copies) * target->StartMoveDelay));
  co_await WhenAll(std::move(flights));
}

// The preview's number falls when a copy sets off, and the counter rises when the item arrives.
// The preview does not subtract from itself, hence the comparison with item.
Task<> RefillService::MoveResourceRefillObject(Ref<RefillTarget> target, Ref<RefillObject> item, float delay) {
  const Tween flight = item->Fly(delay).OnStart([target, item] {
    if (target && target->Preview && target->Preview != item) target->Preview->RemoveAmount(item->RefillPerOne);
  });
  co_await flight.AsTask(_module.Token());
  if (!item) co_return;
  item->GetNode().Destroy();
  if (target) target->OnResourceRefillObjectFinished(*item);
}

// Uses up one entry per gain, the oldest first: after delays of 1 and 2 for the same currency,
// this gain waits 1 and the next waits 2.
Task<> RefillService::TryDelayCurrency(std::string currency) {
  const auto isCurrency = [&currency](const auto& entry) { return entry.first == currency; };
  const auto entry = std::ranges::find_if(_currenciesDelays, isCurrency);
  if (entry == _currenciesDelays.end()) co_return;
  const CancellationToken module = _module.Token();
  co_await Delay(entry->second, module).UnlessCanceled();
  // A wait that the module's end cut short keeps its delay for the next gain.
  if (module.IsCancellationRequested()) co_return;
  // Searched for again, because SetCurrencyDelay may have grown the vector during the wait and
  // left the earlier iterator invalid.
  if (const auto first = std::ranges::find_if(_currenciesDelays, isCurrency); first != _currenciesDelays.end())
    _currenciesDelays.erase(first);
}

RefillObject& RefillService::InstantiateResourceRefillObject(const RefillTarget& target, Vec2 startPosition,
                                                             int index) {
  auto& item =
      Instantiate(*target.RefillObjectTemplate, _root, {.InjectFrom = &_bindings}).RequireComponent<RefillObject>();
  item.Initialize(target, startPosition, index);
  // Destroyed items are dropped here, which keeps the list from growing with every flight. What
  // stays is what TerminateAnimationQueue has to destroy.
  std::erase_if(_items, std::logical_not());
  _items.emplace_back(item);
  return item;
}

// Affects only copies that are not made yet, and the next preview writes its own finish position
// over it.
void RefillService::SetStartPosition(const std::string& currency, Vec2 position) {
  if (RefillTarget* target = NewestTarget(currency)) target->StartPosition = position;
}

RefillTarget* RefillService::NewestTarget(const std::string& currency) const {
  const auto newest =
      std::find_if(_refillingTargets.rbegin(), _refillingTargets.rend(), [&](const Ref<RefillTarget>& target) {
        return target && target->IsActiveAndEnabled() && target->RefillObjectTargetType == currency;
      });
  return newest == _refillingTargets.rend() ? nullptr : newest->Get();
}

// The currency comes from the oldest counter still alive, active or not, and the result can be
// null when that currency has no active counter.
RefillTarget* RefillService::BackgroundTarget() const {
  const auto first = std::ranges::find_if(_refillingTargets,
                                          [](const Ref<RefillTarget>& target) { return static_cast<bool>(target); });
  if (first == _refillingTargets.end()) return nullptr;
  const std::string& currency = (*first)->RefillObjectTargetType;
  const auto newest =
      std::find_if(_refillingTargets.rbegin(), _refillingTargets.rend(), [&](const Ref<RefillTarget>& target) {
        return target && target->IsActiveAndEnabled() && target->RefillObjectTargetType == currency;
      });
  return newest == _refillingTargets.rend() ? nullptr : newest->Get();
}

// The queue is emptied before the waits are cancelled, so a loop that resumes finds nothing more
// to show. Every registered counter then takes its target value, because the flights that would
// have brought it there are gone.
void RefillService::TerminateAnimationQueue() {
  _animationsQueue.clear();
  _module.Renew();
  for (const Ref<RefillObject>& item : std::exchange(_items, {})) {
    if (item) item->GetNode().Destroy();
  }
  for (const Ref<RefillTarget>& target : _refillingTargets) {
    if (target) target->ApplyTargetValue();
  }
  _background.HideBackground();
}

}  // namespace Kelvane::Core
