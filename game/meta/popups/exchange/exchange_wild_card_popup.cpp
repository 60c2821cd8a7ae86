/*
 * Plays a queue of bought cards as repeated batches and wraps that playback in a popup. The popup
 * only stores what it was configured with and hands it to the controller's Show, which takes each
 * batch through Arrive, Flip and Depart, waiting for one stage to finish before starting the next.
 * A ShownCard carries the two views, the target and the resting place of one card between the
 * stages. The scales, curves and durations come from the described fields, and the flight settings
 * from the fly configs. The completion callback runs from the landing step.
 */
#include "game/meta/popups/exchange/exchange_wild_card_popup.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/audio/audio_service.hpp"
#include "core/config/common_config.hpp"
#include "core/localization/localizer.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/describe/type.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/collections/collection_types.hpp"
#include "game/haptics/zovavod_haptic.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/meta/collections/popups/card_views.hpp"
#include "game/meta/collections/popups/wild_card_reward_view.hpp"
#include "game/popups/claim/cards/card_reward_view.hpp"
#include "game/popups/claim/reward_view.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/flying/fly_config.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"

namespace Kelvane::Zovavod {

// Lists only the scene references and tuning values. The services come from Construct, and the
// callback and nodes of a single run come from Show, so neither belongs here.
void ExchangeWildCardAnimationController::Describe(Type<ExchangeWildCardAnimationController>& type) {
  type.Bases<Component>();
  type.Field("_background", &ExchangeWildCardAnimationController::_background);
  type.Field("_rewardRoot", &ExchangeWildCardAnimationController::_rewardRoot);
  type.Field("_rewardPointsSource", &ExchangeWildCardAnimationController::_rewardPointsSource);
  type.Field("_cardRewardTemplate", &ExchangeWildCardAnimationController::_cardRewardTemplate);
  type.Field("_wildCardTemplate", &ExchangeWildCardAnimationController::_wildCardTemplate);
  type.Field("_targetScale", &ExchangeWildCardAnimationController::_targetScale);
  type.Field("_startScale", &ExchangeWildCardAnimationController::_startScale);
  type.Field("_flipScale", &ExchangeWildCardAnimationController::_flipScale);
  type.Field("_fadeIdCurve", &ExchangeWildCardAnimationController::_fadeIdCurve);
  type.Field("_scaleRewardsInCurve", &ExchangeWildCardAnimationController::_scaleRewardsInCurve);
  type.Field("_scaleRewardsOutCurve", &ExchangeWildCardAnimationController::_scaleRewardsOutCurve);
  type.Field("_startFlipCurve", &ExchangeWildCardAnimationController::_startFlipCurve);
  type.Field("_endFlipCurve", &ExchangeWildCardAnimationController::_endFlipCurve);
  type.Field("_startFlipDuration", &ExchangeWildCardAnimationController::_startFlipDuration);
  type.Field("_endFlipDuration", &ExchangeWildCardAnimationController::_endFlipDuration);
  type.Field("_showDelay", &ExchangeWildCardAnimationController::_showDelay);
  type.Field("_hideDelay", &ExchangeWildCardAnimationController::_hideDelay);
  type.Field("_completeActionMod", &ExchangeWildCardAnimationController::_completeActionMod);
  type.Field("_exchangeDelayTimeMod", &ExchangeWildCardAnimationController::_exchangeDelayTimeMod);
}

// Keeps addresses, not copies, so everything passed in must outlive the controller. Must run
// before Show, which dereferences these pointers without checking them.
void ExchangeWildCardAnimationController::Construct(
    const CollectionsContentProvider& contentProvider, Core::AudioService& audioService,
    const Core::CommonConfig& commonConfig, const FlyAnimationConfigsContainer& configsContainer,
    const Core::ILocalizer& localizer, IFlyingElementsAnimator& flyingElementsAnimator, IHaptic& metaHaptic,
    IHeldAssets& heldAssets, Container& container) {
  _contentProvider = &contentProvider;
  _heldAssets = &heldAssets;
  _audioService = &audioService;
  _commonConfig = &commonConfig;
  _configsContainer = &configsContainer;
  _localizer = &localizer;
  _flyingElementsAnimator = &flyingElementsAnimator;
  _metaHaptic = &metaHaptic;
  _container = &container;
}

// Static and free of the controller's state, so a face can be described without running the
// animation. Quality comes from the common config and art from the content provider; a legendary
// card also gets the glow, and a face is never marked as a duplicate.
CardRewardViewData ExchangeWildCardAnimationController::FaceData(const ExchangeWildCardData& card,
                                                                 const CollectionsContentProvider& content,
                                                                 const Core::CommonConfig& commonConfig,
                                                                 const Core::ILocalizer& localizer) {
  CollectionCardSourceData art;
  if (!content.TryGetCardData(card.CollectionId, card.CardId, art))
    throw std::runtime_error("Not fount card data for " + card.CollectionId + " " + card.CardId + " card");
  const bool legendary = CardQualityTypeExt::IsLegendary(
      CardQualityTypeExt::GetQuality(commonConfig.GetCollectionItemSettings(card.CollectionId, card.CardId)));
  return {.Description = localizer.Translate(art.DescriptionKey),
          .Icon = art.Icon.Address,
          .BackgroundPattern = art.BackgroundPattern.Address,
          .Background = art.Background.Address,
          .IsLegendary = legendary,
          .IsDuplicate = false,
          .IsCached = content.IsCollectionCached(card.CollectionId),
          .ShowGlow = legendary};
}

// The parameters are taken by value because the coroutine keeps using them after it suspends. An
// empty list skips the loop, so nothing is shown and no callback is called.
Task<> ExchangeWildCardAnimationController::Show(std::vector<ExchangeWildCardData> cardsInfo, Ref<Node> startPoint,
                                                 Ref<Node> root,
                                                 std::function<void(const std::string&)> completeAction) {
  _completeAction = std::move(completeAction);
  _startPoint = startPoint;
  _exchangeRoot = root;
  Node& parent = _rewardRoot ? *_rewardRoot : GetNode();
  // Never below 1: a batch size of 0 would leave next unchanged and the loop would not end.
  // Without a points source the cards go one at a time.
  const int max = std::max(_rewardPointsSource ? _rewardPointsSource->GetMaxPoints() : 1, 1);
  size_t next = 0;
  while (next < cardsInfo.size()) {
    // Not awaited, so the cards begin to arrive while the background is still fading in.
    ChangeBackground(/*isVisible=*/true, 1).Forget();
    // The last batch takes what is left: 7 cards with 3 places go as 3, 3 and 1.
    const int count = std::min(int(cardsInfo.size() - next), max);
    // A count without a layout of its own takes the nearest one.
    const std::vector<CardPlace> places =
        _rewardPointsSource ? CardPlaces(*_rewardPointsSource, count) : std::vector<CardPlace>(size_t(count));
    std::vector<ShownCard> batch;
    std::vector<Task<>> arrivals;
    for (int index = 0; index < count; ++index, ++next) {
      const ExchangeWildCardData& info = cardsInfo[next];
      // Built before either node is instantiated, so a card whose art is missing throws without
      // leaving nodes of its own behind.
      const CardRewardViewData data = FaceData(info, *_contentProvider, *_commonConfig, *_localizer);
      // The layout may hold fewer places than there are cards in the batch; the cards beyond it
      // get a default place instead of reading past the end.
      const CardPlace place = index < int(places.size()) ? places[size_t(index)] : CardPlace{};
      Node& faceNode = Instantiate(*_cardRewardTemplate, parent, {.InjectFrom = _container});
      // The face waits inactive at its final place, already at the flip scale, until Flip swaps it
      // in for the wild card.
      faceNode.SetActive(false);
      auto& face = faceNode.RequireComponent<CardRewardView>();
      face.Setup(*_localizer, *_heldAssets, *_audioService, data, /*isVisible=*/true);
      face.RewardBody().SetLocalScale(place.Scale * _flipScale);
      faceNode.SetPosition(place.Position);
      Node& wildNode = Instantiate(*_wildCardTemplate, parent);
      auto& wildCard = wildNode.RequireComponent<WildCardRewardView>();
      wildCard.SetAmount(0);
      // Without a start point the wild card begins at its own resting place, so it only grows
      // there.
      wildNode.SetPosition(startPoint ? ScreenPlaceOn(*startPoint, parent) : place.Position);
      wildCard.RewardBody().SetLocalScale(_startScale);
      wildNode.SetActive(false);
      ShownCard shown{.CollectionId = info.CollectionId,
                      .Face = face,
                      .WildCard = wildCard,
                      .Target = info.Transform,
                      .Position = place.Position,
                      .Scale = place.Scale};
      batch.push_back(shown);
      // Arrive receives its own copy of the card, so later growth of the batch vector can't
      // invalidate what it works on.
      arrivals.push_back(Arrive(shown));
      co_await Delay(_showDelay);
    }
    // Every wild card must be in place before the first one turns; the flips then run as a group.
    co_await WhenAll(std::move(arrivals));
    std::vector<Task<>> flips;
    for (const ShownCard& card : batch) flips.push_back(Flip(card));
    co_await WhenAll(std::move(flips));
    // Leaves the finished faces readable for a moment before the background goes and they fly
    // away.
    co_await Delay(_hideDelay);
    ChangeBackground(/*isVisible=*/false, 0).Forget();
    co_await Depart(batch);
    co_await Delay(_showDelay);
  }
}

// Brings one wild card to its place while growing it from the start scale to the target scale
// times the place's scale. With a target of 1 and a place scale of 0.8 it ends at 0.8.
Task<> ExchangeWildCardAnimationController::Arrive(ShownCard card) {
  if (!card.WildCard || !card.Face) co_return;
  const FlyConfig config = _configsContainer->GetConfigByType(FlyingElementType::ShowExchangeCards);
  Node& node = card.WildCard->GetNode();
  node.SetActive(true);
  if (!config.StartSoundFx.empty()) _audioService->PlaySound(config.StartSoundFx).Forget();
  // The growth and the flight are awaited together, so the haptic below marks the end of the
  // slower one.
  co_await WhenAll(RewardsAnimationHelper::Scale(card.WildCard->RewardBody(), _targetScale * card.Scale,
                                                 _scaleRewardsInCurve, config.Duration),
                   _flyingElementsAnimator->Move(node, node.Position(), card.Position, config, nullptr));
  _metaHaptic->PerformHaptic(HapticPlacement::RewardBoosterFly).Forget();
}

// A coroutine of its own so that the effect can begin while Flip is still shrinking the card. The
// view is checked after the delay, because it may be gone by then.
Task<> ExchangeWildCardAnimationController::SwitchExchangeFxLater(Ref<WildCardRewardView> wildCard, float delay) {
  co_await Delay(delay);
  if (wildCard) wildCard->ShowExchangeFx(true);
}

Task<> ExchangeWildCardAnimationController::Flip(ShownCard card) {
  if (!card.WildCard || !card.Face) co_return;
  co_await WhenAll(RewardsAnimationHelper::Scale(card.WildCard->RewardBody(), _flipScale * card.Scale, _startFlipCurve,
                                                 _startFlipDuration),
                   SwitchExchangeFxLater(card.WildCard, _startFlipDuration * _exchangeDelayTimeMod));
  _audioService->PlaySound(CollectionsSounds::ConvertJoker, {.FromBeginning = false}).Forget();
  // Checked again because the views can be destroyed while the first half is being awaited.
  if (!card.WildCard || !card.Face) co_return;
  card.WildCard->RewardBody().SetActive(false);
  Node& body = card.Face->RewardBody();
  body.SetLocalScale(card.Scale * _flipScale);
  card.Face->GetNode().SetActive(true);
  co_await RewardsAnimationHelper::Scale(body, _targetScale * card.Scale, _endFlipCurve, _endFlipDuration);
}

// Sends the cards off one after another. Faces are destroyed only after the loop, since an earlier
// card may still be flying when the next one leaves.
Task<> ExchangeWildCardAnimationController::Depart(std::vector<ShownCard> cards) {
  for (size_t index = 0; index < cards.size(); ++index) {
    const ShownCard& card = cards[index];
    if (!card.Face) continue;
    Node& face = card.Face->GetNode();
    // The album's own canvas takes the card where it shows, so that it lands among the sets.
    if (_exchangeRoot) {
      // The place has to be worked out before the parent changes; afterwards the face's old
      // position on screen could no longer be read from it.
      const Vec3 place = ScreenPlaceOn(face, *_exchangeRoot);
      face.SetParent(*_exchangeRoot);
      face.SetPosition(place);
    }
    co_await HideOne(card, index + 1 < cards.size());
  }
  for (const ShownCard& card : cards)
    if (card.Face) card.Face->GetNode().Destroy();
}

// Waits for the given part of the flight, then gives the haptic and reports the set. A null
// callback is allowed and leaves just the haptic.
Task<> ExchangeWildCardAnimationController::ReportLanding(std::string collectionId, float delay) {
  co_await Delay(delay);
  _metaHaptic->PerformHaptic(HapticPlacement::RewardBoosterFly).Forget();
  if (_completeAction) _completeAction(collectionId);
}

// Needs a live face, which Depart checks just before the call. Only the last card waits for its
// whole flight and the destroy delay; the others return after the config's next delay so that the
// following card can leave.
Task<> ExchangeWildCardAnimationController::HideOne(ShownCard card, bool isNotLast) {
  const FlyConfig config = _configsContainer->GetConfigByType(FlyingElementType::HideExchangeCards);
  Node& node = card.Face->GetNode();
  // A card without a target stays where it is and simply shrinks to nothing.
  const Vec3 to = card.Target ? card.Target->Position() : node.Position();
  // The landing is reported slightly before the flight ends: with a duration of 1 second and the
  // default factor of 0.9, at 0.9 seconds.
  Task<> flight =
      WhenAll(RewardsAnimationHelper::Scale(card.Face->RewardBody(), Vec3(0), _scaleRewardsOutCurve, config.Duration),
              _flyingElementsAnimator->Move(node, node.Position(), to, config, nullptr),
              ReportLanding(card.CollectionId, config.Duration * _completeActionMod));
  if (!config.StartSoundFx.empty()) _audioService->PlaySound(config.StartSoundFx).Forget();
  card.Face->ShowExplosionFx();
  if (isNotLast) {
    co_await Delay(config.NextDelay);
    co_return;
  }
  co_await flight;
  co_await Delay(config.DestroyDelay);
}

// One curve serves both directions: where it gives 0.25, showing sets alpha to 0.25 and hiding
// sets it to 0.75. Does nothing without a background.
Task<> ExchangeWildCardAnimationController::ChangeBackground(bool isVisible, float duration) {
  if (!_background) co_return;
  const Ref<ExchangeWildCardAnimationController> self(this);
  co_await Tweens::Custom(_background->GetNode(), duration, [self, isVisible] {
    return [self, isVisible](float t) {
      // The tween can outlive the controller, as Show doesn't wait for it, so both references are
      // checked at each step.
      if (!self || !self->_background) return;
      const float alpha = self->_fadeIdCurve.Evaluate(t);
      self->_background->Alpha = isVisible ? alpha : 1 - alpha;
    };
  }).AsTask();
}

void ExchangeWildCardPopup::Describe(Type<ExchangeWildCardPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_rewardAnimation", &ExchangeWildCardPopup::_rewardAnimation);
}

void ExchangeWildCardPopup::Configure(std::vector<ExchangeWildCardData> cardsInfo, Ref<Node> startPoint, Ref<Node> root,
                                      std::function<void(const std::string&)> completeAction) {
  _cardsInfo = std::move(cardsInfo);
  _startPoint = std::move(startPoint);
  _root = std::move(root);
  _completeAction = std::move(completeAction);
}

// Starts the playback without waiting for it. Configure must have run by now, because Play reads
// the stored cards and nodes at once.
void ExchangeWildCardPopup::Initialize() {
  BaseGenericPopup::Initialize();
  Play().Forget();
}

Task<> ExchangeWildCardPopup::Play() {
  // The popup goes however the animation ends; a failure is still reported.
  const Disposable hide([this] { HideWithResult({Core::Popup::Result::Close}); });
  co_await _rewardAnimation->Show(_cardsInfo, _startPoint, _root, _completeAction);
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowExchangeWildCardsPopup(
    std::vector<ExchangeWildCardData> cardsInfo, Ref<Node> startPoint, Ref<Node> root,
    std::function<void(const std::string&)> completeAction) {
  const auto popup = co_await Load<ExchangeWildCardPopup>(PopupsProviderKeys::ExchangeWildCardPopup);
  // Has to come before the popup is shown, since the animation starts from its initialization.
  popup->Configure(std::move(cardsInfo), startPoint, root, std::move(completeAction));
  const Disposable registration = RegisterPopup(PopupType::ExchangeWildCardPopup, *popup);
  co_return co_await popup->ShowAndWaitForResult();
}

}  // namespace Kelvane::Zovavod
