/*
 * Turns the month's count of passed days into an animated bar, with the profile's
 * LastChestProgress as the memory of how far it was last shown. Initialize subscribes to the
 * selected month, the total of passed days and the received chests, then draws once; Construct
 * must have run before it, since it uses the injected pointers unchecked. An update first redraws
 * everything at the remembered count and then, if days were passed since, tweens up to the present
 * count. The remembered count moves on when that tween completes or the component is destroyed
 * during it.
 */
#include "core/daily/daily_challenge_progress.hpp"

#include "core/daily/daily_challenge_profile.hpp"
#include "core/daily/daily_challenge_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {

void DailyChallengeProgressGiftController::Describe(Type<DailyChallengeProgressGiftController>& type) {
  type.Bases<Component>();
  type.Field("LayoutRect", &DailyChallengeProgressGiftController::LayoutRect);
  type.Field("Text", &DailyChallengeProgressGiftController::Text);
  type.Field("Image", &DailyChallengeProgressGiftController::Image);
  type.Field("Animator", &DailyChallengeProgressGiftController::Animator);
  type.Field("SpriteOpened", &DailyChallengeProgressGiftController::SpriteOpened);
}

// SpriteClosed is not a described field: it is the sprite that the image carries on waking. It
// must be taken before UpdateChestSprites first puts the opened sprite there, or the closed look
// would be lost.
void DailyChallengeProgressGiftController::Awake() {
  if (Image) SpriteClosed = Image->SpriteAddress();
}

void DailyChallengeProgressController::Describe(Type<DailyChallengeProgressController>& type) {
  type.Bases<Component>();
  type.Field("_chestGradeKey", &DailyChallengeProgressController::_chestGradeKey);
  type.Field("_fillAnimationDuration", &DailyChallengeProgressController::_fillAnimationDuration).Range(0, 10);
  type.Field("_slider", &DailyChallengeProgressController::_slider);
  type.Field("Chests", &DailyChallengeProgressController::_chests);
}

void DailyChallengeProgressController::Construct(Named<DailyChallengeProcessor, "daily_challenge_chest"> processor,
                                                 DailyChallengeProfile& profile, DailyChallengeService& service,
                                                 ILocalizer& localizer) {
  _processor = processor.Get();
  _profile = &profile;
  _service = &service;
  _localizer = &localizer;
}

void DailyChallengeProgressController::Initialize() {
  const std::optional<std::vector<DailyChallengeModel>> grades = _processor->GetCurrentModels();
  // A bar whose last chest opens at no day has nothing to fill.
  if (!grades || grades->back().Capacity < 1) {
    GetNode().SetActive(false);
    return;
  }
  Own(_service->SelectedMonth.Changes().Subscribe([this](auto) { UpdateProgress(); }));
  Own(_profile->TotalPassedDays.Changes().Subscribe([this](int) { UpdateProgress(); }));
  // A received chest changes only sprites and animation, so this skips the full update and starts
  // no fill.
  Own(_profile->ReceivedMonthChest.OnReplace().Subscribe([this](const auto&) { OnReceivedMonthChest(); }));
  UpdateProgress();
}

// The first hook is awaited in every update before it decides on a fill; the second runs only
// after a fill that completes. Both must hold a callable, since calling an empty std::function
// throws. Set them before Initialize if the first fill is to use them.
void DailyChallengeProgressController::SetAnimationEventFunction(Hook waitBeforeAnimate, Hook afterCompleteAnimation) {
  _waitBeforeAnimate = std::move(waitBeforeAnimate);
  _afterCompleteAnimation = std::move(afterCompleteAnimation);
}

void DailyChallengeProgressController::UpdateProgress() { UpdateProgressAsync().Forget(); }

Task<> DailyChallengeProgressController::UpdateProgressAsync() {
  const std::optional<std::vector<DailyChallengeModel>> grades = _processor->GetCurrentModels();
  if (!grades || grades->back().Capacity < 1) co_return;
  const int full = grades->back().Capacity;
  const int slot = _service->SelectedSlot();
  const int last = (*_profile->LastChestProgress)[slot];
  const int passed = _service->PassedMonthDays();
  // With 3 days remembered and 5 passed, the bar is drawn at 3 and then fills to 5. With 5 and 5
  // it is only drawn, and the completion hook is not called.
  _isNeedAnimate = last < passed;
  SetValue(static_cast<float>(last), full);
  UpdateGiftsPositions(*grades);
  UpdateChestAnimation();
  UpdateChestSprites();
  UpdateChestText();
  co_await _waitBeforeAnimate();
  if (!_isNeedAnimate) co_return;
  // A running fill is stopped first, so that two tweens never move the same bar.
  _tweener.Kill();
  _filling = true;
  _tweener = Tweens::Value(GetNode(), static_cast<float>(last), static_cast<float>(passed), _fillAnimationDuration,
                           [this, full](float value) { SetValue(value, full); })
                 .SetEase(Ease::InOutExpo)
                 .OnComplete([this] {
                   // The hook comes last, so it already finds the new count in LastChestProgress
                   // and no fill marked as running.
                   UpdateChestAnimation();
                   FinishFill();
                   _afterCompleteAnimation().Forget();
                 });
}

// Shared by the completed fill and by the destroyed component. It changes the profile in memory
// and asks for no save itself.
void DailyChallengeProgressController::FinishFill() {
  (*_profile->LastChestProgress)[_service->SelectedSlot()] = _service->PassedMonthDays();
  _tweener = {};
  _filling = false;
}

void DailyChallengeProgressController::OnDestroy() {
  // A fill cut short by the panel's going counts as shown, so that the chest's flow waits on nothing.
  if (!_filling) return;
  // The tween's callbacks hold this component by a bare pointer, so it is killed before the
  // component goes. The completion hook is not called on this path.
  _tweener.Kill();
  FinishFill();
}

void DailyChallengeProgressController::OnReceivedMonthChest() {
  UpdateChestSprites();
  UpdateChestAnimation();
}

// The fill is a share of the last grade's capacity: 7 of 28 gives 0.25, while 30 of 28 is clamped
// to 1, since days can go on being passed beyond the last chest. Only the horizontal anchors move.
// It runs at every step of the tween, so an override should stay cheap.
void DailyChallengeProgressController::SetValue(float value, int capacity) {
  if (!_slider || capacity < 1) return;
  const float fill = std::clamp(value / static_cast<float>(capacity), 0.0f, 1.0f);
  _slider->SetAnchors({0, _slider->AnchorMin().y}, {fill, _slider->AnchorMax().y});
}

void DailyChallengeProgressController::UpdateGiftsPositions(const std::vector<DailyChallengeModel>& grades) {
  const float full = static_cast<float>(grades.back().Capacity);
  // One chest for each grade the bar has; a chest beyond them is hidden.
  for (size_t index = 0; index < _chests.size(); ++index) {
    DailyChallengeProgressGiftController* chest = _chests[index].Get();
    if (!chest) continue;
    chest->GetNode().SetActive(index < grades.size());
    if (index >= grades.size() || !chest->LayoutRect) continue;
    RectTransform& rect = *chest->LayoutRect;
    // With capacities of 7, 14 and 28 the chests stand at 0.25, 0.5 and 1. Both horizontal anchors
    // get the same value, which pins the chest to a point on the bar instead of stretching it. The
    // division relies on the caller having turned away a last capacity below 1.
    const float x = static_cast<float>(grades[index].Capacity) / full;
    rect.SetAnchors({x, rect.AnchorMin().y}, {x, rect.AnchorMax().y});
  }
}

void DailyChallengeProgressController::UpdateChestSprites() {
  const int received = _service->SelectedMonthReceivedChest();
  for (size_t index = 0; index < _chests.size(); ++index) {
    DailyChallengeProgressGiftController* chest = _chests[index].Get();
    if (!chest) continue;
    // Chests open from the left: a received count of 2 opens indexes 0 and 1. An empty sprite
    // address leaves the image as it is, but the hook below still runs for the chest.
    const bool opened = static_cast<int>(index) < received;
    const std::string& sprite = opened ? chest->SpriteOpened : chest->SpriteClosed;
    if (chest->Image && !sprite.empty()) chest->Image->SetSprite(sprite);
    OnChestSpritesUpdated(*chest, opened);
  }
}

// Does nothing here; a subclass overrides it to add its own look to a closed or opened chest.
void DailyChallengeProgressController::OnChestSpritesUpdated(DailyChallengeProgressGiftController&, bool) {}

// Triggers only the chest at the month's current grade, which is the next one to receive; the
// others keep their animator's state. A grade past the last chest, as when all are received,
// triggers nothing.
void DailyChallengeProgressController::UpdateChestAnimation() {
  const int grade = _service->SelectedMonthsGarde();
  if (grade < 0 || grade >= static_cast<int>(_chests.size()) || !_chests[grade]) return;
  if (Animator* animator = _chests[grade]->Animator.Get())
    animator->SetTrigger(_processor->IsSelectedAvailable() ? "Activate" : "Deactivate");
}

void DailyChallengeProgressController::UpdateChestText() {
  const std::optional<std::vector<DailyChallengeModel>> grades = _processor->GetCurrentModels();
  if (!grades) return;
  // Stops at the shorter of the two lists, so neither a spare chest nor a grade without a chest is
  // indexed out of range.
  for (size_t index = 0; index < _chests.size() && index < grades->size(); ++index)
    if (_chests[index] && _chests[index]->Text)
      _chests[index]->Text->SetText(_localizer->Translate(_chestGradeKey, (*grades)[index].Capacity));
}

}  // namespace Kelvane::Core
