#pragma once

#include <functional>
#include <vector>

#include "engine/scene/template.hpp"
#include "game/data/meta/held_assets.hpp"
#include "game/popups/claim/cards/card_reward_view.hpp"

namespace Kelvane {
class CanvasGroup;
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// A card of a completed set while it comes to its place.
struct CollectionCardItemData {
  Ref<CardRewardView> View;
  /// In the world.
  Vec3 ShowPosition{};
  Vec3 ShowScale{1};
  Quat ShowRotation = NoRotation;
};

/// The cards of a completed set: all start on the first point, the first grows there alone, then each moves, turns and
/// grows to its own point, one after another.
class CollectionAnimation final : public Component {
 public:
  static void Describe(Type<CollectionAnimation>& type);
  /// The cards' views are injected from it, for their texts.
  void Construct(Container& container, IHeldAssets& heldAssets) {
    _container = &container;
    _heldAssets = &heldAssets;
  }
  void Initialize(const Core::ILocalizer& localizer, Core::AudioService& audioService);

  /// Makes the views, face up and at no size; the first is drawn on top. Cards beyond the points share the last one.
  void CreateCards(const std::vector<CardRewardViewData>& cards);
  /// Puts every card on the first point and takes each one's target from its point as the popup is laid out now.
  void PlaceCards();
  /// Calls `onShowing` once the first card has grown, or at once when there is none; ends when the last has arrived.
  Task<> Show(std::function<void()> onShowing);
  void HideInstantly();
  /// The first card on top of the others.
  void ReverseCardsSiblingIndexes();

  const std::vector<CollectionCardItemData>& SpawnedCards() const { return _spawnedCardRewards; }

 private:
  Task<> ShowOne(CollectionCardItemData card, bool isFirst);

  Ref<CanvasGroup> _canvasGroup;
  Asset<Template> _cardRewardTemplate;
  Ref<Node> _cardsRoot;
  std::vector<Ref<Node>> _cardsPoints;
  Ui::AnimationParams _showFirstCardParams;
  Ui::AnimationParams _showCardParams;
  /// Seconds between the starts of two cards.
  float _showNextCardDelay = 0.12f;

  Container* _container = nullptr;
  const Core::ILocalizer* _localizer = nullptr;
  IHeldAssets* _heldAssets = nullptr;
  Core::AudioService* _audioService = nullptr;
  std::vector<CollectionCardItemData> _spawnedCardRewards;
  /// The point of each spawned card.
  std::vector<Ref<Node>> _targets;
};

}  // namespace Kelvane::Zovavod
