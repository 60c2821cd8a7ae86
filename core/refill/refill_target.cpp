/*
 * Keeps a counter's two numbers, the one it shows and the balance it is heading for, and raises
 * the first as items arrive. RefillService sets the target, attaches the preview and reports
 * arrivals through OnResourceRefillObjectFinished; ShowMask lifts the counter's canvas above the
 * background meanwhile. RefillTargetScaler sits on the same node and answers the arrivals with a
 * pulse.
 */
#include "core/refill/refill_target.hpp"

#include <algorithm>

#include "core/refill/refill_service.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void RefillTarget::Describe(Type<RefillTarget>& type) {
  type.Bases<Component>();
  type.Field("RefillObjectTargetType", &RefillTarget::RefillObjectTargetType);
  type.Field("RefillObjectTemplate", &RefillTarget::RefillObjectTemplate);
  type.Field("Counter", &RefillTarget::_counter);
  type.Field("TargetTransform", &RefillTarget::TargetTransform);
  type.Field("BackgroundSortingOrder", &RefillTarget::BackgroundSortingOrder);
  type.Field("InstanceMaxCount", &RefillTarget::InstanceMaxCount);
  type.Field("InstanceDelay", &RefillTarget::InstanceDelay);
  type.Field("StartMoveDelay", &RefillTarget::StartMoveDelay);
  type.Field("PreviewStartDelay", &RefillTarget::PreviewStartDelay);
  type.Field("DefaultPreviewStartPosition", &RefillTarget::DefaultPreviewStartPosition);
  type.Field("DefaultPreviewFinishPosition", &RefillTarget::DefaultPreviewFinishPosition);
  type.Field("PreviewMotion", &RefillTarget::PreviewMotion);
}

void RefillTarget::Construct(Wallet& wallet, RefillService& refillService) {
  _wallet = &wallet;
  // Both numbers take the balance before registration, so what the player already owns is not
  // flown in as a gain.
  UpdateCount();
  // The subscription refers to this component and must not outlive it, so the component owns it.
  Own(refillService.RegisterResourceRefillObjectTarget(*this));
}

void RefillTarget::OnEnable() {
  // The component can be enabled before Construct has supplied the wallet. Later on, this catches
  // up with changes that the service ignored while the node was inactive.
  if (_wallet) UpdateCount();
}

void RefillTarget::UpdateCount() {
  const int balance = _wallet->Currencies.Get(RefillObjectTargetType).Value();
  UpdateCurrentCount(balance);
  UpdateTargetCount(balance);
}

void RefillTarget::UpdateCurrentCount(int count) {
  _currentCount = count;
  if (_counter) _counter->SetText(std::to_string(count));
}

void RefillTarget::OnResourceRefillObjectFinished(RefillObject& refillObject) {
  _refillObjectFinished.OnNext(refillObject);
  // Capped because the last item may stand for less than its full amount: at 95 of 100, an item
  // worth 10 brings the counter to 100, not 105. Listeners are told before the number changes.
  UpdateCurrentCount(std::min(_currentCount + refillObject.RefillPerOne, _targetCount));
}

// With visualize set, the flight into the counter waits until CompletePreview is called.
void RefillTarget::SetPreview(RefillObject& item, bool visualize) {
  Preview = item;
  if (visualize) Visualizing.emplace();
}

void RefillTarget::CompletePreview() {
  // Emptied before the result is set, so whoever resumes at once already sees no preview being
  // held. A second call finds nothing and does nothing.
  if (const auto waiter = std::exchange(Visualizing, std::nullopt)) waiter->TrySetResult();
}

// Lifts may overlap, and only the first stores the canvas settings and only the last release
// restores them. Storing on every lift would record the lifted state as the one to go back to.
Disposable RefillTarget::ShowMask(Camera* backgroundCamera) {
  const Ref<Canvas> canvas = GetNode().RequireComponent<Canvas>();
  // A counter that a popup has lent to itself goes back to that popup's place, not to its own.
  if (_lifts++ == 0) _beforeLift = {canvas->OverrideSorting, canvas->Order, canvas->WorldCamera};
  canvas->OverrideSorting = true;
  // One above the background, and still below the flying items, the lowest of which gets the
  // background order plus 2.
  canvas->Order = BackgroundSortingOrder + 1;
  canvas->WorldCamera = backgroundCamera;
  // Holds references instead of a bare pointer, since the release can come after the counter or
  // its canvas has been destroyed.
  return Disposable([self = Ref<RefillTarget>(*this), canvas] {
    if (!self || --self->_lifts > 0 || !canvas) return;
    canvas->OverrideSorting = self->_beforeLift.OverrideSorting;
    canvas->Order = self->_beforeLift.Order;
    canvas->WorldCamera = self->_beforeLift.Camera;
  });
}

void RefillTargetScaler::Describe(Type<RefillTargetScaler>& type) {
  type.Bases<Component>();
  type.Field("AnimationObject", &RefillTargetScaler::_animationObject);
  type.Field("Motion", &RefillTargetScaler::_motion);
  type.Field("StartScale", &RefillTargetScaler::_startScale);
  type.Field("FinishScale", &RefillTargetScaler::_finishScale);
}

void RefillTargetScaler::Awake() {
  Own(GetNode().RequireComponent<RefillTarget>().RefillObjectFinished().Subscribe([this] {
    // Items can arrive faster than a pulse lasts. One that lands during a pulse does not restart
    // it, so the scale does not jump back to its start.
    if (!_pulse.IsActive()) _pulse = TweenAnimation::ScaleItem(*_animationObject, _startScale, _finishScale, _motion);
  }));
}

}  // namespace Kelvane::Core
