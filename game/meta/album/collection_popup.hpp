#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ease.hpp"
#include "engine/animation/tween.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/template.hpp"
#include "game/data/collections/exchange_card_result.hpp"
#include "game/meta/album/ui_collection_item.hpp"
#include "game/meta/collections/collection_item_ui_data.hpp"
#include "game/popups/base_generic_popup.hpp"
#include "game/popups/chest_tooltip/chest_rewards_tooltip.hpp"
#include "game/popups/popup_button.hpp"
#include "game/ui/animation_params.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {
class AnalyticsService;
class CommonConfig;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CardView;
class CollectionInfoButton;
class CollectionNotificationsController;
class CollectionsContentProvider;
class CollectionsProgress;
class MetaEventsListener;
class TextTooltip;
class TutorialController;
class UiPointerTargets;

/// Closes the set popup without a chosen card; the back key presses it.
class CollectionCloseButton final : public BaseButtonForPopups<ExchangeCardResult> {};

/// The caption of a completed set.
class CollectionCompletedInfo final : public Component {
 public:
  static void Describe(Type<CollectionCompletedInfo>& type);
  void Initialize(const Core::ILocalizer& localizer);
  bool IsVisible() const { return GetNode().IsActiveSelf(); }
  void SetVisible(bool visible) { GetNode().SetActive(visible); }

 private:
  Ref<Text> _title;
  std::string _titleKey = "collection.popup.completed.zovavod";
};

/// A set's bar with its reward, in its popup and in the exchange list. A set of several rewards shows a chest, whose
/// info button opens the tooltip of all of them; the bar's and a single reward's info buttons hint in text.
class CollectionProgressBar final : public UICollectionItemProgressBar {
 public:
  static void Describe(Type<CollectionProgressBar>& type);
  void Initialize(const Core::ILocalizer& localizer, Core::AudioService& audio);
  void SetupReward(const std::vector<CollectionItemData::Reward>& rewards) override;
  bool IsVisible() const { return GetNode().IsActiveSelf(); }
  void SetVisible(bool visible) { GetNode().SetActive(visible); }
  /// The rewards that the chest's tooltip lists: none while the set has fewer than two.
  const std::vector<ChestRewardPair>& ChestRewards() const { return _rewards; }
  /// Where the chest's tooltip opens, for a bar in a list that would cut it off.
  void SetChestInfoRoot(Ref<Node> root) { _chestInfoRoot = std::move(root); }

  void CardsInfoClicked(CollectionInfoButton& button);
  void RewardInfoClicked(CollectionInfoButton& button);
  Task<> ChestInfoClicked(Ref<CollectionInfoButton> button);

 protected:
  void OnDestroy() override { _disposables.Clear(); }

 private:
  Ref<Text> _title;
  std::string _titleKey = "collection.progress.caption.zovavod";
  Ref<CollectionInfoButton> _chestInfoButton;
  Asset<Template> _chestInfoTemplate;
  Ref<Node> _chestInfoRoot;
  Ref<CollectionInfoButton> _rewardInfoButton;
  Ref<CollectionInfoButton> _cardsInfoButton;
  Ref<TextTooltip> _tooltip;
  Ref<RectTransform> _tooltipArea;
  std::string _cardsTooltipTextKey = "collection.popup.cards.tooltip.zovavod";
  std::string _rewardTooltipTextKey = "collection.popup.reward.tooltip.zovavod";

  const Core::ILocalizer* _localizer = nullptr;
  Core::AudioService* _audio = nullptr;
  DisposableSet _disposables;
  std::vector<ChestRewardPair> _rewards;
  std::string _cardsTooltipText;
  std::string _rewardTooltipText;
};

/// The grid of a set's cards, and the large preview of an owned one.
class CardsContainer final : public Component {
 public:
  static void Describe(Type<CardsContainer>& type);
  void Construct(Container& container, Core::ILocalizer& localizer, CollectionsContentProvider& contentProvider,
                 Core::CommonConfig& config, Core::Wallet& wallet, CollectionsProgress& progress,
                 Core::AudioService& audio);

  void Initialize();
  void DeInitialize();
  void CreateCollectionCards(const std::string& collectionId);
  /// A missing card whose exchange button was pressed.
  Observable<CardView*> UnlockedCard() const { return _unlockedCard; }
  /// Owned cards by their place in the set, from 1.
  const std::map<int, CardView*>& OpenedCards() const { return _openedCards; }
  const std::vector<CardView*>& Cards() const { return _cards; }
  TextTooltip* Tooltip() const { return _tooltip.Get(); }
  RectTransform* TooltipArea() const { return _tooltipArea.Get(); }
  bool IsPreviewing() const { return _previewed != nullptr; }

  void CardClicked(CardView* card);
  void LockedCardClicked(CardView* card);

 protected:
  void OnDestroy() override { DeInitialize(); }

 private:
  Task<> ShowPreviewCard(Ref<CardView> card, CancellationToken token);
  Task<> HidePreview(Ref<CardView> card);
  Task<> ShowPreviewBackground(CancellationToken token);
  Task<> HidePreviewBackground(bool instantly);

  std::string _cardTemplate = "templates/meta/collections/card";
  Ref<RectTransform> _contentRoot;
  float _cardScale = 0.4f;
  Ref<RectTransform> _previewRoot;
  Ref<CanvasGroup> _previewBackground;
  Ref<CanvasGroup> _previewBackgroundText;
  Ref<Text> _previewBackgroundLabel;
  float _showPreviewTextDuration = 1;
  std::string _previewBackgroundTextKey = "collection.popup.preview.back.zovavod";
  float _previewBackgroundTextDelay = 0.4f;
  /// How a previewed card comes to the middle and grows, and goes back and shrinks; the glow, the icon and the dimming
  /// take the time of the move.
  Ui::AnimationParams _previewCardShowMoveParams{.Curve = {}, .Duration = 0.35f};
  Ui::AnimationParams _previewCardShowScaleParams{.Curve = {}, .Duration = 0.35f};
  Ui::AnimationParams _previewCardHideMoveParams{.Curve = {}, .Duration = 0.3f};
  Ui::AnimationParams _previewCardHideScaleParams{.Curve = {}, .Duration = 0.3f};
  Ref<RectTransform> _cardCenter;
  Ref<Button> _previewButton;
  Ref<TextTooltip> _tooltip;
  Ref<RectTransform> _tooltipArea;
  float _tooltipOffsetY = 0;
  std::string _lockedCardInfoTextKey = "collection.card.locked.info.zovavod";
  std::string _exchangeButtonTemplate = "templates/meta/collections/exchange_button";

  Container* _container = nullptr;
  Core::ILocalizer* _localizer = nullptr;
  CollectionsContentProvider* _contentProvider = nullptr;
  Core::CommonConfig* _config = nullptr;
  Core::Wallet* _wallet = nullptr;
  CollectionsProgress* _progress = nullptr;
  Core::AudioService* _audio = nullptr;
  Subject<CardView*> _unlockedCard;
  std::map<CardView*, Vec3> _cardsInitPositions;
  CancellationSource _tokenSource;
  DisposableSet _disposables;
  Disposable _previewClick;
  float _previewBackgroundAlpha = 0.8f;
  std::vector<CardView*> _cards;
  std::map<int, CardView*> _openedCards;
  Ref<Node> _exchangeButton;
  CardView* _previewed = nullptr;
  Tween _previewTextTween;
};

/// A set's popup: its name, its cards and its bar or completed caption. Opening it marks the set's new cards as
/// seen; a missing card's exchange button closes it with that card, for a wild card.
class CollectionPopup final : public BaseGenericPopup<ExchangeCardResult> {
 public:
  static void Describe(Type<CollectionPopup>& type);
  void Construct(CollectionNotificationsController& notifications, TutorialController& tutorials,
                 UiPointerTargets& pointerTargets, MetaEventsListener& events, Core::AnalyticsService& analytics,
                 Core::AudioService& audio);

  void Configure(CollectionItemUIData data);
  const CollectionItemUIData& Data() const { return _data; }
  CardsContainer* Cards() const { return _cardsContainer.Get(); }

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  void UnlockCard(CardView* card);
  void TryStartCardTutorial();

  Ref<Text> _headerText;
  Ref<CollectionProgressBar> _progressBar;
  Ref<CollectionCompletedInfo> _completedInfo;
  Ref<CardsContainer> _cardsContainer;

  CollectionNotificationsController* _notifications = nullptr;
  TutorialController* _tutorials = nullptr;
  UiPointerTargets* _pointerTargets = nullptr;
  MetaEventsListener* _events = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  Core::AudioService* _audio = nullptr;
  DisposableSet _disposables;
  CollectionItemUIData _data;
  bool _gyroscopeState = false;
  bool _tutorialTried = false;
};

/// The collections info popup: its parts pop in one after another, and it closes only once all are there.
class CollectionsInfo final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  struct ElementData {
    static void Describe(Type<ElementData>& type);
    Ref<Node> ObjectToAppear;
    /// A sound of the collections' table, or nothing.
    std::string ClipToPlay;
  };

  static void Describe(Type<CollectionsInfo>& type);
  void Construct(Core::AudioService& audio) { _audio = &audio; }

 protected:
  void Initialize() override;

 private:
  void HideInstantly();
  Task<> StartShowing();

  std::vector<ElementData> _elements;
  float _showScaleX = 1.08f;
  float _showDurationX = 0.22f;
  float _showScaleY = 1;
  float _showDurationY = 0.12f;
  Ref<Button> _closeButton;
  Core::AudioService* _audio = nullptr;
};

}  // namespace Kelvane::Zovavod
