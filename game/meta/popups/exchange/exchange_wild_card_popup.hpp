#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/curve.hpp"
#include "engine/scene/template.hpp"
#include "game/data/collections/exchange_card_result.hpp"
#include "game/data/meta/held_assets.hpp"
#include "game/popups/base_generic_popup.hpp"

namespace Kelvane {
class CanvasGroup;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class CommonConfig;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CardRewardView;
struct CardRewardViewData;
class CollectionsContentProvider;
class FlyAnimationConfigsContainer;
class IFlyingElementsAnimator;
class IHaptic;
class RewardPointsSource;
class WildCardRewardView;

/// The exchange of spent wild cards: in batches of as many as there are places, wild cards fly from the start point
/// to a row of card faces, turn into the bought cards, and the cards fly into their sets, each landing reported. It
/// changes no saved data.
class ExchangeWildCardAnimationController final : public Component {
 public:
  static void Describe(Type<ExchangeWildCardAnimationController>& type);
  /// The faces are injected from `container`.
  void Construct(const CollectionsContentProvider& contentProvider, Core::AudioService& audioService,
                 const Core::CommonConfig& commonConfig, const FlyAnimationConfigsContainer& configsContainer,
                 const Core::ILocalizer& localizer, IFlyingElementsAnimator& flyingElementsAnimator,
                 IHaptic& metaHaptic, IHeldAssets& heldAssets, Container& container);

  /// Ends when every card has landed. A card without art throws, and the cards after it are not shown.
  Task<> Show(std::vector<ExchangeWildCardData> cardsInfo, Ref<Node> startPoint, Ref<Node> root,
              std::function<void(const std::string&)> completeAction);

  /// The face of a bought card, from its set's art.
  static CardRewardViewData FaceData(const ExchangeWildCardData& card, const CollectionsContentProvider& content,
                                     const Core::CommonConfig& commonConfig, const Core::ILocalizer& localizer);

 private:
  struct ShownCard {
    std::string CollectionId;
    Ref<CardRewardView> Face;
    Ref<WildCardRewardView> WildCard;
    Ref<Node> Target;
    Vec3 Position{};
    Vec3 Scale{1};
  };

  Task<> Arrive(ShownCard card);
  Task<> Flip(ShownCard card);
  Task<> SwitchExchangeFxLater(Ref<WildCardRewardView> wildCard, float delay);
  Task<> Depart(std::vector<ShownCard> cards);
  Task<> HideOne(ShownCard card, bool isNotLast);
  Task<> ReportLanding(std::string collectionId, float delay);
  Task<> ChangeBackground(bool isVisible, float duration);

  Ref<CanvasGroup> _background;
  Ref<Node> _rewardRoot;
  Ref<RewardPointsSource> _rewardPointsSource;
  Asset<Template> _cardRewardTemplate;
  Asset<Template> _wildCardTemplate;
  Vec3 _targetScale{1};
  Vec3 _startScale{0.4f};
  Vec3 _flipScale{0, 1, 1};
  Curve _fadeIdCurve;
  Curve _scaleRewardsInCurve;
  Curve _scaleRewardsOutCurve;
  Curve _startFlipCurve;
  Curve _endFlipCurve;
  float _startFlipDuration = 1.5f;
  float _endFlipDuration = 0.75f;
  float _showDelay = 0.25f;
  float _hideDelay = 1;
  float _completeActionMod = 0.9f;
  float _exchangeDelayTimeMod = 0.5f;

  const CollectionsContentProvider* _contentProvider = nullptr;
  Core::AudioService* _audioService = nullptr;
  const Core::CommonConfig* _commonConfig = nullptr;
  const FlyAnimationConfigsContainer* _configsContainer = nullptr;
  const Core::ILocalizer* _localizer = nullptr;
  IHeldAssets* _heldAssets = nullptr;
  IFlyingElementsAnimator* _flyingElementsAnimator = nullptr;
  IHaptic* _metaHaptic = nullptr;
  Container* _container = nullptr;
  std::function<void(const std::string&)> _completeAction;
  Ref<Node> _exchangeRoot;
  Ref<Node> _startPoint;
};

/// Plays the exchange of the wild cards just spent, and closes itself when it ends, however it ends.
class ExchangeWildCardPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<ExchangeWildCardPopup>& type);

  /// Before the popup is shown. `completeAction` is called with each card's set as it lands.
  void Configure(std::vector<ExchangeWildCardData> cardsInfo, Ref<Node> startPoint, Ref<Node> root,
                 std::function<void(const std::string&)> completeAction);
  PopupResult<Core::Popup::Result> GetDefaultResult() const override { return {Core::Popup::Result::Close}; }

 protected:
  void Initialize() override;

 private:
  Task<> Play();

  Ref<ExchangeWildCardAnimationController> _rewardAnimation;
  std::vector<ExchangeWildCardData> _cardsInfo;
  std::function<void(const std::string&)> _completeAction;
  Ref<Node> _startPoint;
  Ref<Node> _root;
};

}  // namespace Kelvane::Zovavod
