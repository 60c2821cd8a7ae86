/*
 * Spawns the card views of a completed set and flies them from one shared spot to their own
 * points. Initialize and Construct have to come before CreateCards, which dereferences the
 * localizer, assets and audio service they store. CreateCards fills _spawnedCardRewards and
 * _targets in step, so that one index finds a card in the first and its point in the second.
 * PlaceCards turns those points into positions, scales and rotations, and Show plays them card by
 * card.
 */
#include "game/meta/collections/popups/collection_animation.hpp"

#include "engine/async/waits.hpp"
#include "engine/describe/type.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Kelvane::Zovavod {

void CollectionAnimation::Describe(Type<CollectionAnimation>& type) {
  type.Bases<Component>();
  type.Field("_canvasGroup", &CollectionAnimation::_canvasGroup);
  type.Field("_cardRewardTemplate", &CollectionAnimation::_cardRewardTemplate);
  type.Field("_cardsRoot", &CollectionAnimation::_cardsRoot);
  type.Field("_cardsPoints", &CollectionAnimation::_cardsPoints);
  type.Field("_showFirstCardParams", &CollectionAnimation::_showFirstCardParams);
  type.Field("_showCardParams", &CollectionAnimation::_showCardParams);
  type.Field("_showNextCardDelay", &CollectionAnimation::_showNextCardDelay);
}

void CollectionAnimation::Initialize(const Core::ILocalizer& localizer, Core::AudioService& audioService) {
  _localizer = &localizer;
  _audioService = &audioService;
}

void CollectionAnimation::CreateCards(const std::vector<CardRewardViewData>& cards) {
  for (const CollectionCardItemData& spawned : _spawnedCardRewards)
    if (spawned.View) spawned.View->GetNode().Destroy();
  _spawnedCardRewards.clear();
  _targets.clear();
  Node& root = _cardsRoot ? *_cardsRoot : GetNode();
  // Empty points are dropped first, so the cards close up: with the points A, none and B, the
  // second card goes to B, and so does a third.
  std::vector<Ref<Node>> points;
  for (const Ref<Node>& point : _cardsPoints)
    if (point) points.push_back(point);
  for (size_t index = 0; index < cards.size(); ++index) {
    Node& node = Instantiate(*_cardRewardTemplate, root, {.InjectFrom = _container});
    auto& card = node.RequireComponent<CardRewardView>();
    card.Setup(*_localizer, *_heldAssets, *_audioService, cards[index], /*isVisible=*/true);
    // PlaceCards leaves the scale alone, so a card stays at no size until its own Scale step in
    // Show or ShowOne.
    node.SetLocalScale(Vec3(0));
    _spawnedCardRewards.push_back({.View = card});
    // A set of more cards than points lays the others on the last point.
    _targets.push_back(points.empty() ? Ref<Node>() : points[std::min(index, points.size() - 1)]);
  }
  PlaceCards();
  ReverseCardsSiblingIndexes();
}

void CollectionAnimation::PlaceCards() {
  const Node& root = _cardsRoot ? *_cardsRoot : GetNode();
  // Without a first point the cards start on the root, unrotated.
  const Node* first = _targets.empty() ? nullptr : _targets.front().Get();
  for (size_t index = 0; index < _spawnedCardRewards.size(); ++index) {
    CollectionCardItemData& card = _spawnedCardRewards[index];
    if (!card.View) continue;
    Node& node = card.View->GetNode();
    node.SetPosition(first ? first->Position() : root.Position());
    node.SetLocalRotation(first ? first->LocalRotation() : NoRotation);
    const Node* target = _targets[index].Get();
    card.ShowPosition = target ? target->Position() : root.Position();
    card.ShowScale = target ? target->LocalScale() : Vec3(1);
    card.ShowRotation = target ? target->LocalRotation() : NoRotation;
  }
}

// Indexes are handed out from the back: of three cards the last gets 0 and the first gets 2. A
// card without a view uses up no index.
void CollectionAnimation::ReverseCardsSiblingIndexes() {
  int sibling = 0;
  for (auto card = _spawnedCardRewards.rbegin(); card != _spawnedCardRewards.rend(); ++card)
    if (card->View) card->View->GetNode().SetSiblingIndex(sibling++);
}

Task<> CollectionAnimation::Show(std::function<void()> onShowing) {
  // The popup has its place and size only now that it shows.
  PlaceCards();
  // The copy keeps the loop valid across its waits, since a CreateCards call in between would
  // clear the member list.
  const std::vector<CollectionCardItemData> cards = _spawnedCardRewards;
  // A set without cards to show has nothing to wait for.
  if (cards.empty() && onShowing) onShowing();
  for (size_t index = 0; index < cards.size(); ++index) {
    const CollectionCardItemData& card = cards[index];
    if (!card.View) continue;
    if (index == 0) {
      co_await RewardsAnimationHelper::Scale(card.View->GetNode(), card.ShowScale, _showFirstCardParams.Curve,
                                             _showFirstCardParams.Duration);
      if (onShowing) onShowing();
    }
    // Only the last card is waited for. An earlier one is still on its way when the next starts,
    // if its move takes longer than _showNextCardDelay.
    Task<> showing = ShowOne(card, index == 0);
    if (index + 1 < cards.size()) {
      co_await Delay(_showNextCardDelay);
    } else {
      co_await showing;
    }
  }
}

// The card is taken by value because Show does not wait for the earlier cards, so a reference
// could outlive the list it points into.
Task<> CollectionAnimation::ShowOne(CollectionCardItemData card, bool isFirst) {
  if (!card.View) co_return;
  Node& node = card.View->GetNode();
  std::vector<Task<>> moves{
      RewardsAnimationHelper::Move(node, card.ShowPosition, _showCardParams.Curve, _showCardParams.Duration),
      RewardsAnimationHelper::Rotate(node, card.ShowRotation, _showCardParams.Curve, _showCardParams.Duration)};
  // Show has already grown the first card to its full size before this flight.
  if (!isFirst)
    moves.push_back(
        RewardsAnimationHelper::Scale(node, card.ShowScale, _showCardParams.Curve, _showCardParams.Duration));
  co_await WhenAll(std::move(moves));
}

// Only the group's alpha changes; the views stay until the next CreateCards destroys them.
void CollectionAnimation::HideInstantly() {
  if (_canvasGroup) _canvasGroup->Alpha = 0;
}

}  // namespace Kelvane::Zovavod
