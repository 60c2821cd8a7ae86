/*
 * Draws the progress chest from the profile and animates the fill between the points last shown
 * and the points now held. A change of points runs OnUpdate, which either snaps or starts a tween,
 * and both ways end in Complete. Complete stores the shown points in the profile, and the
 * processor's ClaimIfPossible waits for that value before it requests the campaign.
 */
#include "core/daily/progress_chest_controller.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/daily/progress_chest_processor.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {

void ProgressChestController::Describe(Type<ProgressChestController>& type) {
  type.Bases<Component>();
  type.Field("_counter", &ProgressChestController::_counter);
  type.Field("_button", &ProgressChestController::_button);
  type.Field("_fillAnimationDuration", &ProgressChestController::_fillAnimationDuration).Range(0, 10);
  type.Field("_progress", &ProgressChestController::_progress);
  type.Field("_chestAnimator", &ProgressChestController::_chestAnimator);
}

void ProgressChestController::Construct(Named<ProgressChestProcessor, "progress_chest"> processor,
                                        CommonProfile& profile) {
  _processor = processor.Get();
  _profile = &profile;
  // Without a grade the node is hidden and nothing is subscribed, so later changes of points do
  // not reach this component.
  if (!_processor->GetCurrentModel()) {
    GetNode().SetActive(false);
    return;
  }
  if (_button) Own(_button->OnClick().Subscribe([this] { ClaimIfPossible(); }));
  Own(_profile->ProgressChestPoints.Subscribe([this](int) { OnUpdate(); }));
}

void ProgressChestController::ClaimIfPossible() { _processor->ClaimIfPossible().Forget(); }

void ProgressChestController::OnUpdate() {
  const std::optional<ProgressChestModel> model = _processor->GetCurrentModel();
  if (!model) return;
  const int points = _profile->ProgressChestPoints.Value();
  const int last = _profile->ProgressChestLastPoints.Value();
  // Nothing new to show, or a chest just emptied: the bar jumps to its value instead of running
  // backwards.
  if (last == points || points == 0) {
    SetValue(static_cast<float>(points), model->Capacity);
    Complete();
    return;
  }
  // A new fill replaces the running one and starts at the stored last points. With 3 shown, a
  // change to 4 and then to 5 in mid-fill restarts from 3 and runs to 5.
  _tweener.Kill();
  _filling = true;
  const int capacity = model->Capacity;
  _tweener = Tweens::Value(GetNode(), static_cast<float>(last), static_cast<float>(points), _fillAnimationDuration,
                           [this, capacity](float value) { SetValue(value, capacity); })
                 .SetEase(Ease::InOutExpo)
                 .OnComplete([this] { Complete(); });
}

void ProgressChestController::Complete() {
  if (_chestAnimator) _chestAnimator->SetTrigger(_processor->IsAvailable() ? "Activate" : "Deactivate");
  _tweener = {};
  _filling = false;
  // This write releases a claim that waits for the fill.
  _profile->ProgressChestLastPoints.Set(_profile->ProgressChestPoints.Value());
}

void ProgressChestController::OnDestroy() {
  // A fill cut short by the chest's going counts as shown, so that nothing waits on it.
  if (_filling) {
    _tweener.Kill();
    _profile->ProgressChestLastPoints.Set(_profile->ProgressChestPoints.Value());
  }
}

void ProgressChestController::SetValue(float value, int capacity) {
  // Rounding up shows whole points during the fill: 3.2 of 10 reads "4/10", while the bar stands
  // at 0.32.
  if (_counter) _counter->SetText(fmt::format("{}/{}", static_cast<int>(std::ceil(value)), capacity));
  // The capacity check keeps the division below from dividing by zero.
  if (_progress && capacity > 0) {
    const float fill = std::clamp(value / static_cast<float>(capacity), 0.0f, 1.0f);
    _progress->SetAnchors({0, _progress->AnchorMin().y}, {fill, _progress->AnchorMax().y});
  }
}

void ProgressChestController::SetActive(bool value) {
  GetNode().SetActive(value && _processor && _processor->GetCurrentModel());
}

}  // namespace Kelvane::Core
