/*
 * Plays the motions of an endless offer: copies of rewards that fly off a taken place, a hint that
 * fades, and a tooltip that shrinks, changes and grows back. Claiming clones the reward nodes
 * under a separate parent, so the originals stay where they are, and a flight that plays out
 * destroys its own copy. Flights take the caller's cancellation token. The hint and the swap
 * instead keep their tween in a field, which the next play ends first and OnDestroy kills.
 */
#include "game/offers/endless_promo_animations.hpp"

#include <algorithm>
#include <cctype>

#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "sdk/bundle/product_places.hpp"

namespace Kelvane::Zovavod::EndlessPromo {

namespace {

/// How far a flying item rises: as far as it is tall, twice.
constexpr float RiseInHeights = 2;

}  // namespace

std::vector<Ref<Node>> FlyingRewards(const std::vector<Tovrik::IProductItemView*>& items,
                                     const std::map<Tovrik::IProductItemView*, std::string>& types) {
  std::vector<Ref<Node>> flying;
  for (Tovrik::IProductItemView* item : items) {
    const auto type = types.find(item);
    // The missing entry is tested first, because `type->second` cannot be read at the end
    // iterator.
    if (type == types.end() || GetBonusType(type->second) != BonusType::CollectionCards)
      flying.emplace_back(item->SceneObject());
  }
  return flying;
}

// Gives an offset from the row's centre, with columns half a width apart. For a width of 200,
// three items stand at -100, 0 and 100, two at -50 and 50, and a single one at 0. With five items
// the count is clamped to 3, so the fourth and fifth reuse -100 and 0 and are not centred as a
// pair.
float EndlessPromoClaimingAnimation::GetPositionX(int index, int count, float width) {
  const float half = width * 0.5f;
  const int columns = std::clamp(count, 1, 3);
  return half * static_cast<float>(index % 3) + half * static_cast<float>(3 - columns) * 0.5f - half;
}

float EndlessPromoClaimingAnimation::GetTargetScale(Vec2 size, Vec2 maxSize) {
  // A size that is not laid out yet would divide by zero, so it keeps the scale of 1.
  if (size.x <= 0 || size.y <= 0) return 1;
  // An item of 300 by 250 against a limit of 150 by 200 has ratios 0.5 and 0.8 and is drawn at
  // 0.8, as 240 by 200: one side meets its limit, the other may pass it. The cap at 1 keeps small
  // items from being enlarged.
  return std::clamp(std::max(maxSize.x / size.x, maxSize.y / size.y), 0.0f, 1.0f);
}

std::string EndlessPromoClaimingAnimation::ProcessLabelText(std::string label) {
  // Replaces just the first x of either case; a label without one comes back unchanged.
  const auto x = std::ranges::find_if(label, [](char letter) { return letter == 'x' || letter == 'X'; });
  if (x != label.end()) *x = '+';
  return label;
}

// Prepares a copy for PlayItem: as large as the source, at its x and depth, but raised to the top
// edge of `rectTransform`.
Node& EndlessPromoClaimingAnimation::CreateView(RectTransform& rectTransform, Node& source, Node& parent) const {
  Node& copy = Clone(source, parent);
  copy.SetPosition(source.Position());
  auto& rect = copy.GetOrAddComponent<RectTransform>();
  const Vec2 size = source.GetOrAddComponent<RectTransform>().Size();
  // Both anchors meet in the centre, so the size set next holds as it is and does not stretch with
  // the new parent.
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSize(size);
  const Vec3 top = rectTransform.WorldCorners()[1];
  copy.SetPosition({source.Position().x, top.y, source.Position().z});
  // PlayItem grows the copy from zero, so one that waits out a delay stays unseen although its
  // node is already active.
  copy.SetLocalScale(Vec3(0));
  if (auto* item = copy.GetComponent<Tovrik::ProductItemView>()) {
    if (Text* label = item->Label()) label->SetText(ProcessLabelText(label->GetText()));
  }
  return copy;
}

// Grows the copy, lifts it while it fades, then destroys it. The steps overlap in part: growing
// takes 0 to 0.4 s, rising 0.4 to 1.0 s, and the fade is inserted at 0.7 s so that it ends
// together with the rise.
Task<> EndlessPromoClaimingAnimation::PlayItem(Ref<Node> item, float delay, float targetScale,
                                               CancellationToken token) {
  if (delay > 0) {
    co_await Delay(delay, token);
    // The copy can be destroyed along with its parent during the delay, so the reference is
    // checked again before use.
    if (token.IsCancellationRequested() || !item) co_return;
  }
  if (!item) co_return;
  Node& node = *item;
  auto& group = node.GetOrAddComponent<CanvasGroup>();
  node.SetActive(true);
  // An item 100 high at a target scale of 0.5 rises by 100 * 0.5 * 2 = 100.
  const float rise = node.GetOrAddComponent<RectTransform>().Size().y * targetScale * RiseInHeights;
  const Vec3 end = node.Position() + Vec3(0, rise, 0);
  const Kelvane::Sequence flight = Tweens::Sequence(node)
                                       .Append(Tweens::Scale(node, targetScale, 0.4f))
                                       .Append(Tweens::Move(node, end, 0.6f))
                                       .Insert(0.7f, Tweens::Fade(group, 0, 0.3f));
  co_await flight.AsTask(token);
  if (item) item->Destroy();
}

Task<> EndlessPromoClaimingAnimation::PlayClaiming(Ref<RectTransform> rectTransform, std::vector<Ref<Node>> rewardViews,
                                                   Ref<Node> parent, CancellationToken token) {
  std::vector<Task<>> flights;
  for (const Ref<Node>& view : rewardViews) {
    if (!view || !rectTransform || !parent) continue;
    Node& copy = CreateView(*rectTransform, *view, *parent);
    copy.SetActive(true);
    const float scale = GetTargetScale(copy.GetOrAddComponent<RectTransform>().Size(), _itemMaxSize);
    flights.push_back(PlayItem(Ref<Node>(copy), 0, scale, token));
  }
  // The flights are all started before the first is awaited, so they overlap and this ends with
  // the slowest.
  for (Task<>& flight : flights) co_await flight;
}

Task<> EndlessPromoClaimingAnimation::PlayClaimingWithInterval(Ref<RectTransform> positionRect, float containerScale,
                                                               std::vector<Ref<Node>> rewardViews, Ref<Node> parent,
                                                               float interval, CancellationToken token) {
  if (!positionRect || !parent) co_return;
  const auto corners = positionRect->WorldCorners();
  // Corners 1 and 2 are the two ends of the top edge, so their distance in x is the width.
  const float width = (corners[2].x - corners[1].x) * containerScale;
  const float centre = positionRect->GetNode().Position().x;
  std::vector<Task<>> flights;
  const int count = static_cast<int>(rewardViews.size());
  for (int index = 0; index < count; ++index) {
    // A missing view is skipped but still counts: it leaves its column and its turn empty. With an
    // interval of 0.2 s, index 2 starts at 0.4 s whether or not index 1 exists.
    if (!rewardViews[index]) continue;
    Node& copy = CreateView(*positionRect, *rewardViews[index], *parent);
    copy.SetActive(true);
    const Vec3 at = copy.Position();
    // CreateView placed the copy at its source's x; the column replaces that, while the height of
    // the top edge stays.
    copy.SetPosition({centre + GetPositionX(index, count, width), at.y, at.z});
    const float scale = GetTargetScale(copy.GetOrAddComponent<RectTransform>().Size(), _itemMaxSize);
    flights.push_back(PlayItem(Ref<Node>(copy), interval * static_cast<float>(index), scale, token));
  }
  for (Task<>& flight : flights) co_await flight;
}

void EndlessPromoTextAnimation::Describe(Type<EndlessPromoTextAnimation>& type) {
  type.Bases<Component>();
  type.Field("_alwaysCenteredHorizontally", &EndlessPromoTextAnimation::_alwaysCenteredHorizontally);
  type.Field("_alwaysCenteredVertically", &EndlessPromoTextAnimation::_alwaysCenteredVertically);
  type.Field("_delayBeforeAnimTime", &EndlessPromoTextAnimation::_delayBeforeAnimTime);
  type.Field("_animTime", &EndlessPromoTextAnimation::_animTime);
  type.Field("_canvasGroup", &EndlessPromoTextAnimation::_canvasGroup);
  type.Field("_hideButton", &EndlessPromoTextAnimation::_hideButton);
}

void EndlessPromoTextAnimation::Awake() {
  if (_hideButton) _hideClicks = _hideButton->OnClick().Subscribe([this] { TryHide(); });
}

// The click handler and the fade's completion both capture `this`, so they have to end before the
// component does.
void EndlessPromoTextAnimation::OnDestroy() {
  _hideClicks.Dispose();
  _fade.Kill();
}

void EndlessPromoTextAnimation::ShowAt(Vec3 position) {
  // An earlier fade left running would switch the node off in the middle of the new showing.
  _fade.Kill();
  // A centred axis goes to 0 whatever was pressed, and the depth is 0 in either case.
  GetNode().SetPosition({_alwaysCenteredHorizontally ? 0 : position.x, _alwaysCenteredVertically ? 0 : position.y, 0});
  GetNode().SetActive(true);
  // Without a canvas group nothing fades, and the hint stays until TryHide. With the default times
  // it stands for 2.5 s, fades over 0.5 s and is switched off at 3 s.
  if (!_canvasGroup) return;
  _canvasGroup->Alpha = 1;
  _fade = Tweens::Fade(*_canvasGroup, 0, _animTime).SetDelay(_delayBeforeAnimTime).OnComplete([this] {
    GetNode().SetActive(false);
  });
}

void EndlessPromoTextAnimation::TryHide() {
  if (!GetNode().IsActiveSelf()) return;
  GetNode().SetActive(false);
  _fade.Kill();
}

void EndlessPromoRewardSwapAnimation::Describe(Type<EndlessPromoRewardSwapAnimation>& type) {
  type.Bases<Component>();
  type.Field("_effect", &EndlessPromoRewardSwapAnimation::_effect);
  type.Field("_scaledSize", &EndlessPromoRewardSwapAnimation::_scaledSize);
  type.Field("_scaleInDuration", &EndlessPromoRewardSwapAnimation::_scaleInDuration);
  type.Field("_scaleOutDuration", &EndlessPromoRewardSwapAnimation::_scaleOutDuration);
  type.Field("_effectDuration", &EndlessPromoRewardSwapAnimation::_effectDuration);
  type.Field("_effectEase", &EndlessPromoRewardSwapAnimation::_effectEase);
}

void EndlessPromoRewardSwapAnimation::Play(Node& contentRoot, std::function<void()> onMiddleCallback) {
  // Brings a swap still in progress to its end first, so that two sequences do not scale the same
  // content at once.
  _sequence.Complete();
  // The callbacks capture this copy of the reference, not `this`, and check it again when they
  // run.
  Ref<Node> effect = _effect;
  if (effect) {
    const Vec3 at = contentRoot.Position();
    effect->SetPosition({at.x, at.y, effect->Position().z});
  }
  // With the default durations, and before the ease is applied, the content is smallest at 0.2 s,
  // when the caller's callback changes it, is back at 0.4 s, and the effect goes off at 0.8 s. It
  // grows back to a scale of 1, not to the scale it had before.
  _sequence = Tweens::Sequence(GetNode())
                  .AppendCallback([effect] {
                    if (effect) effect->SetActive(true);
                  })
                  .Append(Tweens::Scale(contentRoot, _scaledSize, _scaleInDuration))
                  .AppendCallback(std::move(onMiddleCallback))
                  .Append(Tweens::Scale(contentRoot, Vec3(1), _scaleOutDuration))
                  .AppendInterval(_effectDuration)
                  .AppendCallback([effect] {
                    if (effect) effect->SetActive(false);
                  })
                  .SetEase(_effectEase);
}

void EndlessPromoRewardSwapAnimation::OnDestroy() { _sequence.Kill(); }

}  // namespace Kelvane::Zovavod::EndlessPromo
