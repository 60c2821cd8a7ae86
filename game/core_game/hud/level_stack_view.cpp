/*
 * Mirrors the stack as a row of pooled portraits, driven by the stack's events. Initialize makes
 * the pool and subscribes, so Construct must have run before it. The entries keep the slot order:
 * an arrival is inserted, a merging or removed portrait is taken out, and aligning slides the rest
 * to their slots. A merging pair lives on outside the list until its own coroutine gives it back
 * to the pool.
 */
#include "game/core_game/hud/level_stack_view.hpp"

#include <algorithm>

#include "core/haptics/vibration_service.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/render/camera.hpp"
#include "game/audio/audio_service_wrapper.hpp"
#include "game/core_game/hud/hud_pointer_targets.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "game/ui/widgets/button_shake_animation.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr int PooledViews = 8;
constexpr float SwitchTime = 0.3f;
// As long as SwitchTime, so a slide begun just before the merge has had its time when the pair's
// positions are read. With the delays below, the gap closes after 0.8 seconds and the pair returns
// to the pool after 1.3.
constexpr float MergeBeginAnimationDelay = 0.3f;
constexpr float MergeAnimationTime = 0.3f;
constexpr float MergeEndAnimationDelay = 0.5f;
/// For the hearts to fade.
constexpr float MergeLingerTime = 0.5f;

}  // namespace

void LevelStackView::Describe(Type<LevelStackView>& type) {
  type.Bases<Component, ILevelStackPoint, IInitializable>();
  type.Field("_levelCamera", &LevelStackView::_levelCamera);
  type.Field("_shakeAnimation", &LevelStackView::_shakeAnimation);
  type.Field("_stackTransform", &LevelStackView::_stackTransform);
  type.Field("_startPoint", &LevelStackView::_startPoint);
  type.Field("_additionalCell", &LevelStackView::_additionalCell);
  type.Field("_withoutCellWidthChange", &LevelStackView::_withoutCellWidthChange);
  type.Field("_betweenElementsDistance", &LevelStackView::_betweenElementsDistance);
  type.Field("_elementTemplate", &LevelStackView::_elementTemplate);
}

void LevelStackView::Construct(ILevelStack& stack, PropsSetupProvider& props, AudioServiceWrapper& audio,
                               Core::VibrationService& vibration, HudPointerTargets& pointerTargets) {
  _stack = &stack;
  _props = &props;
  _audio = &audio;
  _vibration = &vibration;
  _pointerTargets = &pointerTargets;
}

void LevelStackView::Initialize() {
  _pool.emplace(_elementTemplate.Handle(), *_startPoint);
  _pool->Prewarm(PooledViews);

  Own(_stack->OnAnimalAdded().Subscribe([this](const StackArrival& arrival) { AddMovableToStack(arrival); }));
  Own(_stack->OnAnimalMerged().Subscribe([this](const StackArrival& arrival) { MergeMovable(arrival).Forget(); }));
  Own(_stack->OnRemoveQuiet().Subscribe([this](const std::shared_ptr<Movable>& movable) { RemoveQuiet(movable); }));
  Own(_stack->OnReset().Subscribe([this] { ResetStack(); }));
  Own(_stack->OnStackFilled().Subscribe([this] { AnimateFill(); }));
  // An added cell stirs nothing here: the boosters bar moves the cell's landings onto the bar.

  using enum UiPointerTargetType;
  // Rewards of all three types land on the bar and shake it.
  for (const UiPointerTargetType type : {AnimalsStack, TimeLimitedEvent, Collections})
    _pointerTargets->Set(type, CenterPoint(), [this] { Shake(); });
  // Steps added below this line run only in levels that do not offer the cell.
  if (_stack->AddedCellAvailable()) return;
  _additionalCell->SetActive(false);
  _stackTransform->SetWidth(_stackTransform->Size().x - _withoutCellWidthChange);
}

Vec3 LevelStackView::GetLevelStackPoint() const {
  // Casts a ray through the screen position of the component's node down to height 0 of the level.
  // The node is used rather than the bar, whose shaking would move the point.
  return _levelCamera->ScreenPointToRay(GetNode().RequireComponent<RectTransform>().OnScreen().Origin).AtHeight(0);
}

void LevelStackView::Shake() const { _shakeAnimation->Play(); }

void LevelStackView::AddMovableToStack(const StackArrival& arrival) {
  auto& view = _pool->Get<StackElementView>();
  view.SetGraphic(_props->Setup->GetStackPicture(*arrival.Added), arrival.Added->State() == ElementState::Hinted);

  // The newcomer goes right behind its match, or to the end without one. In a row A, B, C with
  // match B it takes index 2 and C moves to 3.
  const auto match = std::ranges::find(_entries, arrival.Match, &Entry::Element);
  // Worked out before the insertion, which may invalidate both iterators.
  const bool hasMatch = match != _entries.end();
  const auto entry = _entries.insert(hasMatch ? match + 1 : match, {arrival.Added, view});
  const size_t index = entry - _entries.begin();
  // It appears directly in its slot, without sliding in: at a distance of 120, index 2 stands at x
  // = 240.
  view.GetNode().SetLocalPosition({SlotX(index), 0, 0});
  view.GetNode().SetSiblingIndex(std::numeric_limits<int>::max());
  // Also when an earlier merge has not closed its gap yet, so that the newcomer lands on nobody.
  AlignImages();
  view.AnimateAppear();
  _audio->PlaySound(InGameSounds::AnimalStack).Forget();
}

// Takes the arrival by value, since a coroutine can outlive the argument of the event that started
// it.
Task<> LevelStackView::MergeMovable(StackArrival arrival) {
  // Both leave the list before the first wait. Events during the animation then lay out the row
  // without them, and a reset does not release them a second time. Both must still have a portrait
  // here, as the views are used unchecked below.
  const Ref<StackElementView> left = TakeOut(arrival.Match);
  const Ref<StackElementView> right = TakeOut(arrival.Added);
  co_await Delay(MergeBeginAnimationDelay);

  // Measured only after the wait, when earlier slides have moved the portraits. With the left at
  // 100 and the right at 220, each moves 60 and they meet at 160.
  const float gap = right->GetNode().LocalPosition().x - left->GetNode().LocalPosition().x;
  left->AnimateMerge(gap / 2, MergeAnimationTime);
  right->AnimateMerge(-gap / 2, MergeAnimationTime);
  right->AnimateHearts();
  _audio->PlayStackMergeSound();
  co_await Delay(MergeEndAnimationDelay);

  // The others close up only now, while the pair still lingers.
  AlignImages();
  co_await Delay(MergeLingerTime);
  _pool->Release(left->GetNode());
  _pool->Release(right->GetNode());
}

void LevelStackView::RemoveQuiet(const std::shared_ptr<Movable>& movable) {
  // A movable without a portrait releases nothing, and the aligning then changes no slot.
  if (const auto view = TakeOut(movable)) _pool->Release(view->GetNode());
  AlignImages();
}

void LevelStackView::ResetStack() {
  // The list is emptied before the first release, so it never holds a portrait that is back in the
  // pool. Pairs in a merge are not in it and are released by MergeMovable.
  for (const Entry& entry : std::exchange(_entries, {})) _pool->Release(entry.View->GetNode());
}

void LevelStackView::AnimateFill() {
  _vibration->PerformHaptic(Core::HapticType::Failure);
  _audio->PlaySound(InGameSounds::StackFull).Forget();
  Node& bar = _stackTransform->GetNode();
  // Finishes the shakes of an earlier fill, so that the new ones do not add to a bar that is still
  // tilted or scaled.
  Tweens::CompleteAll(bar);
  Tweens::ShakeRotation(bar, 0.7f, {.Strength = {0, 0, 6}, .Vibrato = 40}).SetUnscaled();
  Tweens::ShakeScale(bar, 0.6f, {.Strength = Vec3(0.2f), .Vibrato = 30}).SetUnscaled();
}

void LevelStackView::AlignImages() {
  for (size_t index = 0; index < _entries.size(); ++index) _entries[index].View->SlideTo(SlotX(index), SwitchTime);
}

Ref<StackElementView> LevelStackView::TakeOut(const std::shared_ptr<Movable>& movable) {
  const auto entry = std::ranges::find(_entries, movable, &Entry::Element);
  if (entry == _entries.end()) return nullptr;
  // Copied out first, because erasing destroys the entry that holds it.
  const Ref<StackElementView> view = entry->View;
  _entries.erase(entry);
  return view;
}

}  // namespace Kelvane::Zovavod
