/*
 * Shows collection rewards as cards that can turn over, glow and change into the tokens paid for a
 * duplicate. CardRewardView::Setup must run first: it fills the card, records the full scales that
 * later animations grow back to, and leaves the card face up or face down. PlayTurnAndWaitForHalf
 * then drives CardRewardAnimation, and PlayDuplicate swaps the card for its CardDuplicateView.
 * Sprites loaded during Setup are tracked and given back in OnDestroy.
 */
#include "game/popups/claim/cards/card_reward_view.hpp"

#include <algorithm>
#include <utility>

#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/format.hpp"
#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/audio/sound_tables.hpp"

namespace Kelvane::Zovavod {

void BaseCollectionRewardView::Describe(Type<BaseCollectionRewardView>& type) {
  type.Bases<Component>();
  type.Field("_rewardBody", &BaseCollectionRewardView::_rewardBody);
  type.Field("_explosionFx", &BaseCollectionRewardView::_explosionFx);
}

void BaseCollectionRewardView::ShowExplosionFx() {
  if (_explosionFx) _explosionFx->SetActive(true);
}

void DigitalReward::Describe(Type<DigitalReward>& type) {
  type.Bases<BaseCollectionRewardView>();
  type.Field("_amountText", &DigitalReward::_amountText);
}

void DigitalReward::SetAmount(int amount) {
  if (_amountText) _amountText->SetText(fmt::format("+{}", amount));
}

void CardDuplicateView::Describe(Type<CardDuplicateView>& type) {
  type.Bases<Component>();
  type.Field("_content", &CardDuplicateView::_content);
  type.Field("_title", &CardDuplicateView::_title);
  type.Field("_cost", &CardDuplicateView::_cost);
  type.Field("_titleKey", &CardDuplicateView::_titleKey);
  type.Field("_explosionFx", &CardDuplicateView::_explosionFx);
  type.Field("_showScaleParams", &CardDuplicateView::_showScaleParams);
  type.Field("_legendaryTextsColor", &CardDuplicateView::_legendaryTextsColor);
}

void CardDuplicateView::Initialize(const Core::ILocalizer& localizer, int cost, bool isLegendary) {
  if (_title) _title->SetText(localizer.Translate(_titleKey));
  if (_cost) _cost->SetText(fmt::format("x{}", cost));
  // Must be read before HideInstantly sets the scale to zero, or PlayTransition would grow the
  // content to nothing.
  _originScale = _content ? _content->LocalScale() : Vec3(1);
  if (!isLegendary) return;
  for (Text* text : {_title.Get(), _cost.Get()})
    if (text) text->Tint = _legendaryTextsColor;
}

void CardDuplicateView::HideInstantly() {
  if (_explosionFx) _explosionFx->SetActive(false);
  if (!_content) return;
  _content->SetLocalScale(Vec3(0));
  _content->SetActive(false);
}

Task<> CardDuplicateView::PlayTransition(std::function<void()> onStart) {
  if (_explosionFx) _explosionFx->SetActive(true);
  // Called even when there is no content to show, so the caller's own part of the swap still
  // happens.
  if (onStart) onStart();
  if (!_content) co_return;
  _content->SetActive(true);
  co_await RewardsAnimationHelper::Scale(*_content, _originScale, _showScaleParams.Curve, _showScaleParams.Duration);
}

void CardRewardAnimation::Describe(Type<CardRewardAnimation>& type) {
  type.Bases<Component>();
  type.Field("_animator", &CardRewardAnimation::_animator);
  type.Field("_frontAnimationName", &CardRewardAnimation::_frontAnimationName);
  type.Field("_backAnimationName", &CardRewardAnimation::_backAnimationName);
  type.Field("_turnAnimationName", &CardRewardAnimation::_turnAnimationName);
  type.Field("_legendarySkinName", &CardRewardAnimation::_legendarySkinName);
  type.Field("_contentRoot", &CardRewardAnimation::_contentRoot);
  type.Field("_backgroundRoot", &CardRewardAnimation::_backgroundRoot);
  // Turn divides by this speed, so the range leaves out zero.
  type.Field("_turnSpeed", &CardRewardAnimation::_turnSpeed).Range(0.01, 100);
}

float CardRewardAnimation::TurnDuration() const {
  return _animator && _animator->HasAnimation(_turnAnimationName) ? _animator->DurationOf(_turnAnimationName) : 0;
}

void CardRewardAnimation::SetAsLegendary() {
  if (_animator) _animator->SetSkin(_legendarySkinName);
}

Task<> CardRewardAnimation::PlayAnimation(std::string name) {
  // A missing clip finishes at once instead of failing, so whatever is awaiting it carries on.
  if (!_animator || !_animator->HasAnimation(name)) co_return;
  co_await _animator->Play(name, /*loop=*/false);
}

Task<> CardRewardAnimation::ShowFront() {
  for (Node* root : {_contentRoot.Get(), _backgroundRoot.Get()})
    if (root) root->SetLocalScale(Vec3(1));
  co_await PlayAnimation(_frontAnimationName);
}

Task<> CardRewardAnimation::ShowBack() { co_await PlayAnimation(_backAnimationName); }

// Waits for the clip's length divided by the speed, for example 0.5 / 2 = 0.25 seconds, then
// starts the clip and returns without waiting for it to end. With no turn clip the delay is zero
// and onTurned is still called; with no animator it is not.
Task<> CardRewardAnimation::Turn(std::function<void()> onTurned) {
  // The component may be destroyed during the delay, so this reference is checked before any
  // member is used again.
  const Ref<CardRewardAnimation> self(this);
  co_await Delay(TurnDuration() / _turnSpeed);
  if (!self || !_animator) co_return;
  CallWhenPlayed(PlayAnimation(_turnAnimationName), self, std::move(onTurned)).Forget();
}

// The coroutine keeps its own copies of these parameters while the clip plays, and drops the
// callback if the component has gone by then.
Task<> CardRewardAnimation::CallWhenPlayed(Task<> clip, Ref<CardRewardAnimation> self, std::function<void()> then) {
  co_await std::move(clip);
  if (self && then) then();
}

void CardRewardView::Describe(Type<CardRewardView>& type) {
  type.Bases<BaseCollectionRewardView>();
  type.Field("_cardContent", &CardRewardView::_cardContent);
  type.Field("_cardAnimation", &CardRewardView::_cardAnimation);
  type.Field("_icon", &CardRewardView::_icon);
  type.Field("_backgroundPattern", &CardRewardView::_backgroundPattern);
  type.Field("_background", &CardRewardView::_background);
  type.Field("_description", &CardRewardView::_description);
  type.Field("_duplicateContent", &CardRewardView::_duplicateContent);
  type.Field("_backGlowFx", &CardRewardView::_backGlowFx);
  type.Field("_showGlowParams", &CardRewardView::_showGlowParams);
  type.Field("_hideContentParams", &CardRewardView::_hideContentParams);
  type.Field("_newBadge", &CardRewardView::_newBadge);
}

void CardRewardView::Setup(const Core::ILocalizer& localizer, IHeldAssets& assetsProvider,
                           Core::AudioService& audioService, const CardRewardViewData& data, bool isVisible) {
  _assetsProvider = &assetsProvider;
  _audioService = &audioService;
  _isLegendary = data.IsLegendary;
  _isCached = data.IsCached;
  _showGlow = data.ShowGlow;
  // Sprites are loaded here only for cached data; otherwise the images keep what they have.
  if (data.IsCached) {
    for (const auto& [image, address] : {std::pair{_icon, &data.Icon},
                                         {_backgroundPattern, &data.BackgroundPattern},
                                         {_background, &data.Background}}) {
      const Utilities::AssetReference reference(*address);
      // An empty address or a failed load skips just that image. The used keys are collected for
      // OnDestroy to unload.
      if (reference.IsEmpty() || !assetsProvider.LoadSpriteSync(reference, &_usedAssetKeys)) continue;
      if (image) image->SetSprite(*address);
    }
  }
  if (_description) _description->SetText(data.Description);
  if (_duplicateContent) {
    // Initialize comes first because it records the scale that hiding then sets to zero. Hiding
    // applies to ordinary cards too, so the duplicate look appears only through PlayDuplicate.
    if (data.IsDuplicate) _duplicateContent->Initialize(localizer, data.DuplicateCost, _isLegendary);
    _duplicateContent->HideInstantly();
  }
  if (_newBadge) _newBadge->SetActive(data.IsNew);
  if (_isLegendary && _cardAnimation) _cardAnimation->SetAsLegendary();
  // Taken before the face-down branch below shrinks the glow to zero; ShowGlow grows back to this
  // size.
  if (_backGlowFx) _showGlowScale = _backGlowFx->LocalScale();
  if (isVisible) {
    if (_cardAnimation) _cardAnimation->ShowFront().Forget();
    if (_backGlowFx) _backGlowFx->SetActive(_showGlow);
  } else {
    if (_cardAnimation) _cardAnimation->ShowBack().Forget();
    if (_backGlowFx) _backGlowFx->SetLocalScale(Vec3(0));
  }
}

void CardRewardView::OnDestroy() {
  if (!_assetsProvider) return;
  // The list is emptied as it is taken, so each recorded sprite is given back once. If Setup never
  // ran, there is no provider and nothing to return.
  for (const Utilities::AssetReference& reference : std::exchange(_usedAssetKeys, {}))
    _assetsProvider->TryUnload(reference);
}

Task<> CardRewardView::PlayTurnAndWaitForHalf() {
  if (_audioService) _audioService->PlaySound(CollectionsSounds::FlipLegendary, {.FromBeginning = false}).Forget();
  if (!_cardAnimation) co_return;
  // The callback comes after the clip, when the view may already be gone, so it holds a checked
  // reference. A card without an animation makes the sound but gets no glow.
  co_await _cardAnimation->Turn([view = Ref<CardRewardView>(this)] {
    if (view && view->_showGlow) view->ShowGlow().Forget();
  });
}

Task<> CardRewardView::PlayDuplicate() {
  if (!_cardContent) co_return;
  const Ref<Node> content = _cardContent;
  RewardsAnimationHelper::Scale(*content, Vec3(0), _hideContentParams.Curve, _hideContentParams.Duration).Forget();
  // The duplicate look comes in shortly before the card has finished shrinking. With a duration of
  // 0.4 seconds it starts at 0.34, and the card's node is switched off 0.06 later, at 0.4.
  co_await Delay(0.85f * _hideContentParams.Duration);
  const float hideDelay = 0.15f * _hideContentParams.Duration;
  const auto onStart = [this, content, hideDelay] {
    // Node and delay are passed as parameters, which the coroutine copies into its frame. Captures
    // would live in the lambda object, which is gone before the delay ends.
    [](Ref<Node> node, float delay) -> Task<> {
      co_await Delay(delay);
      if (node) node->SetActive(false);
    }(content, hideDelay)
                                           .Forget();
    if (_audioService) _audioService->PlaySound(CollectionsSounds::ToTokens, {.FromBeginning = false}).Forget();
  };
  if (_duplicateContent) {
    co_await _duplicateContent->PlayTransition(onStart);
  } else {
    // Without a duplicate view the card must still be switched off and the sound played.
    onStart();
  }
}

Task<> CardRewardView::ShowGlow() {
  if (!_backGlowFx) co_return;
  _backGlowFx->SetActive(true);
  const Curve& curve = _showGlowParams.Curve;
  const Vec3 to = _showGlowScale;
  co_await Tweens::Custom(*_backGlowFx, _showGlowParams.Duration, [glow = _backGlowFx, to, curve] {
    return [glow, from = glow->LocalScale(), to, curve](float t) {
      // The clamp keeps a curve that overshoots from growing the glow past its recorded scale: a
      // value of 1.2 counts as 1. The tween works on copies and checks the node at each step, so
      // it does not depend on the view.
      if (Node* node = glow.Get()) node->SetLocalScale(from + (to - from) * std::clamp(curve.Evaluate(t), 0.f, 1.f));
    };
  }).AsTask();
}

}  // namespace Kelvane::Zovavod
