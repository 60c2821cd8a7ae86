/*
 * Runs the popup of one card set, with its progress, card grid, preview and exchange offer, and a
 * second popup that reveals its elements in turn. `CollectionPopup::Configure` chooses the visible
 * parts by the set's state and has the container build the grid. A tap on an owned card lifts its
 * root onto a preview layer, and the next press there sends it home. A tap on a locked card shows
 * a hint or an exchange button, whose press closes the popup with that card as its result.
 * `Construct` must run first, since most of the stored pointers are used unchecked.
 */
#include "game/meta/album/collection_popup.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/config/common_config.hpp"
#include "core/localization/localizer.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/frame_streams.hpp"
#include "engine/async/waits.hpp"
#include "engine/di/container.hpp"
#include "engine/input/input.hpp"
#include "engine/input/tilt.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/collections/collection_types.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/meta/held_assets.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/meta/album/card_view.hpp"
#include "game/meta/album/exchange_button.hpp"
#include "game/meta/album/text_tooltip.hpp"
#include "game/meta/collections/collection_notifications_controller.hpp"
#include "game/meta/collections/collections_analytics_events.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {

void CollectionCompletedInfo::Describe(Type<CollectionCompletedInfo>& type) {
  type.Bases<Component>();
  type.Field("_title", &CollectionCompletedInfo::_title);
  type.Field("_titleKey", &CollectionCompletedInfo::_titleKey);
}

void CollectionCompletedInfo::Initialize(const Core::ILocalizer& localizer) {
  if (_title) _title->SetText(localizer.Translate(_titleKey));
}

void CollectionProgressBar::Describe(Type<CollectionProgressBar>& type) {
  type.Bases<UICollectionItemProgressBar>();
  type.Field("_title", &CollectionProgressBar::_title);
  type.Field("_titleKey", &CollectionProgressBar::_titleKey);
  type.Field("_chestInfoButton", &CollectionProgressBar::_chestInfoButton);
  type.Field("_chestInfoTemplate", &CollectionProgressBar::_chestInfoTemplate);
  type.Field("_chestInfoRoot", &CollectionProgressBar::_chestInfoRoot);
  type.Field("_rewardInfoButton", &CollectionProgressBar::_rewardInfoButton);
  type.Field("_cardsInfoButton", &CollectionProgressBar::_cardsInfoButton);
  type.Field("_tooltip", &CollectionProgressBar::_tooltip);
  type.Field("_tooltipArea", &CollectionProgressBar::_tooltipArea);
  type.Field("_cardsTooltipTextKey", &CollectionProgressBar::_cardsTooltipTextKey);
  type.Field("_rewardTooltipTextKey", &CollectionProgressBar::_rewardTooltipTextKey);
}

void CollectionProgressBar::Initialize(const Core::ILocalizer& localizer, Core::AudioService& audio) {
  _localizer = &localizer;
  _audio = &audio;
  // Dropping the earlier subscriptions lets this run again without a button answering one press
  // twice.
  _disposables.Clear();
  if (_title) _title->SetText(localizer.Translate(_titleKey));
  if (_chestInfoButton)
    _disposables += _chestInfoButton->ButtonClicked().Subscribe(
        [this](const Ref<BaseTooltipButton>&) { ChestInfoClicked(_chestInfoButton).Forget(); });
  if (_rewardInfoButton)
    _disposables += _rewardInfoButton->ButtonClicked().Subscribe(
        [this](const Ref<BaseTooltipButton>&) { RewardInfoClicked(*_rewardInfoButton); });
  if (_cardsInfoButton)
    _disposables += _cardsInfoButton->ButtonClicked().Subscribe(
        [this](const Ref<BaseTooltipButton>&) { CardsInfoClicked(*_cardsInfoButton); });
}

void CollectionProgressBar::SetupReward(const std::vector<CollectionItemData::Reward>& rewards) {
  UICollectionItemProgressBar::SetupReward(rewards);
  // One reward needs no chest. With two or more, the button appears and `_rewards` keeps the list
  // for `ChestInfoClicked`; with fewer, the list stays empty.
  const bool chest = rewards.size() >= 2;
  if (_chestInfoButton) _chestInfoButton->GetNode().SetActive(chest);
  _rewards.clear();
  if (chest)
    for (const CollectionItemData::Reward& reward : rewards) _rewards.emplace_back(reward.type, reward.count);
}

void CollectionProgressBar::CardsInfoClicked(CollectionInfoButton& button) {
  if (!_localizer || !_tooltip) return;
  _audio->PlaySound(UiSounds::Click).Forget();
  // Translated on the first press and reused on later ones.
  if (_cardsTooltipText.empty()) _cardsTooltipText = _localizer->Translate(_cardsTooltipTextKey);
  _tooltip->Show(_cardsTooltipText, _tooltipArea.Get(), button, 0);
}

void CollectionProgressBar::RewardInfoClicked(CollectionInfoButton& button) {
  if (!_localizer || !_tooltip) return;
  _audio->PlaySound(UiSounds::Click).Forget();
  if (_rewardTooltipText.empty()) _rewardTooltipText = _localizer->Translate(_rewardTooltipTextKey);
  _tooltip->Show(_rewardTooltipText, _tooltipArea.Get(), button, 0);
}

// Opens the chest's reward popup and waits until it hides. The button comes as a `Ref` by value
// because the coroutine may outlive it.
Task<> CollectionProgressBar::ChestInfoClicked(Ref<CollectionInfoButton> button) {
  if (!button || !_chestInfoTemplate || !_chestInfoRoot) co_return;
  _audio->PlaySound(UiSounds::Click).Forget();
  // Blocked until the popup is gone, so a second press cannot open another one meanwhile.
  button->SetButtonInteractive(false);
  // A text tooltip of the bar gives way to the chest's.
  if (_tooltip) _tooltip->Hide();
  Node& node = Instantiate(*_chestInfoTemplate, *_chestInfoRoot);
  const Ref<Node> tooltipNode(&node);
  const Ref<ChestRewardsPopup> tooltip = node.GetComponent<ChestRewardsPopup>();
  // If the component is missing or `Initialize` returns false, nothing is awaited and the new node
  // is destroyed straight away.
  if (tooltip && tooltip->Initialize(button->PinPoint(), _rewards)) co_await tooltip->ShowAndWaitForHideAsync();
  // The node and the button may both have been destroyed during the wait, so each is tested again.
  if (tooltipNode) tooltipNode->Destroy();
  if (button) button->SetButtonInteractive(true);
}

void CardsContainer::Describe(Type<CardsContainer>& type) {
  type.Bases<Component>();
  type.Field("_cardTemplate", &CardsContainer::_cardTemplate);
  type.Field("_contentRoot", &CardsContainer::_contentRoot);
  type.Field("_cardScale", &CardsContainer::_cardScale);
  type.Field("_previewRoot", &CardsContainer::_previewRoot);
  type.Field("_previewBackground", &CardsContainer::_previewBackground);
  type.Field("_previewBackgroundText", &CardsContainer::_previewBackgroundText);
  type.Field("_previewBackgroundLabel", &CardsContainer::_previewBackgroundLabel);
  type.Field("_showPreviewTextDuration", &CardsContainer::_showPreviewTextDuration);
  type.Field("_previewBackgroundTextKey", &CardsContainer::_previewBackgroundTextKey);
  type.Field("_previewBackgroundTextDelay", &CardsContainer::_previewBackgroundTextDelay);
  type.Field("_previewCardShowMoveParams", &CardsContainer::_previewCardShowMoveParams);
  type.Field("_previewCardShowScaleParams", &CardsContainer::_previewCardShowScaleParams);
  type.Field("_previewCardHideMoveParams", &CardsContainer::_previewCardHideMoveParams);
  type.Field("_previewCardHideScaleParams", &CardsContainer::_previewCardHideScaleParams);
  type.Field("_cardCenter", &CardsContainer::_cardCenter);
  type.Field("_previewButton", &CardsContainer::_previewButton);
  type.Field("_tooltip", &CardsContainer::_tooltip);
  type.Field("_tooltipArea", &CardsContainer::_tooltipArea);
  type.Field("_tooltipOffsetY", &CardsContainer::_tooltipOffsetY);
  type.Field("_lockedCardInfoTextKey", &CardsContainer::_lockedCardInfoTextKey);
  type.Field("_exchangeButtonTemplate", &CardsContainer::_exchangeButtonTemplate);
}

// Stores pointers and takes no ownership: the services must outlive the container's use of them.
void CardsContainer::Construct(Container& container, Core::ILocalizer& localizer,
                               CollectionsContentProvider& contentProvider, Core::CommonConfig& config,
                               Core::Wallet& wallet, CollectionsProgress& progress, Core::AudioService& audio) {
  _container = &container;
  _localizer = &localizer;
  _contentProvider = &contentProvider;
  _config = &config;
  _wallet = &wallet;
  _progress = &progress;
  _audio = &audio;
}

void CardsContainer::Initialize() {
  // Has to be read before the instant hide below sets the alpha to 0; `ShowPreviewBackground`
  // fades back up to this value.
  if (_previewBackground) _previewBackgroundAlpha = _previewBackground->Alpha;
  // The map is keyed by card pointers, so entries from an earlier showing must not be taken for
  // new cards.
  _cardsInitPositions.clear();
  HidePreviewBackground(/*instantly=*/true).Forget();
  if (_tooltip) _tooltip->Initialize();
  if (_previewBackgroundLabel) _previewBackgroundLabel->SetText(_localizer->Translate(_previewBackgroundTextKey));
}

// The cancel breaks off a preview that is still appearing. `_previewClick` is disposed by itself
// because it is not part of `_disposables`.
void CardsContainer::DeInitialize() {
  _tokenSource.Cancel();
  _disposables.Clear();
  _previewClick.Dispose();
}

// Builds one view for each card of the set, in the provider's order, and records which of them are
// owned.
void CardsContainer::CreateCollectionCards(const std::string& collectionId) {
  _disposables.Clear();
  _cards.clear();
  _openedCards.clear();
  if (!_contentRoot) return;
  const std::vector<CollectionCardData> cards = _contentProvider->GetCollectionCards(collectionId);
  for (size_t k = 0; k < cards.size(); ++k) {
    const CollectionCardData& card = cards[k];
    const CardQualityType quality =
        CardQualityTypeExt::GetQuality(_config->GetCollectionItemSettings(collectionId, card.Id));
    Node& node = Instantiate(_cardTemplate, _contentRoot->GetNode(), {.InjectFrom = _container});
    auto* view = node.GetComponent<CardView>();
    if (!view) continue;
    // Must precede `Configure`, which translates and loads through these. The held assets are
    // optional: `TryResolve` may find none.
    view->SetDependencies(*_localizer, _container->TryResolve<IHeldAssets>());
    view->SetScaleFactor(_cardScale);
    node.SetActive(true);
    CardItemUIData data;
    // `IsNew` is read before `RemoveNotViewedCard` below drops the mark; in the reverse order no
    // card would show its label.
    data.Info = {.Id = card.Id,
                 .IsOpened = _wallet->Collections.IsOwned(collectionId, card.Id),
                 .IsNew = _progress->IsCardNotViewed(collectionId, card.Id)};
    // A quality without a frame leaves the default `FrameData` in place.
    if (const FrameData* frame = _contentProvider->GetCardFrame(quality)) data.FrameData = *frame;
    data.Source = card.Source;
    data.PreviewParticlesColor = _contentProvider->GetCardPreviewParticlesColor(card.Source.PreviewParticlesColor);
    view->Configure(data);
    _disposables += view->Clicked().Subscribe([this](CardView* clicked) { CardClicked(clicked); });
    _disposables += view->LockClicked().Subscribe([this](CardView* clicked) { LockedCardClicked(clicked); });
    _progress->RemoveNotViewedCard(collectionId, card.Id);
    _cards.push_back(view);
    // Keys are places in the grid counted from 1, and locked cards leave gaps: if the first and
    // third of three are owned, the keys are 1 and 3. The tutorial picks its card by these.
    if (data.Info.IsOpened) _openedCards[static_cast<int>(k) + 1] = view;
  }
}

// Starts a preview. `_previewed` stays set until `HidePreview` has put the card back, so taps on
// other cards are ignored until then.
void CardsContainer::CardClicked(CardView* card) {
  if (!card || _previewed || !_previewRoot || !card->Root()) return;
  _audio->PlaySound(CollectionsSounds::ShowCard).Forget();
  if (_tooltip) _tooltip->Hide();
  // A fresh token for this preview; the press that sends the card back cancels it.
  const CancellationToken token = _tokenSource.Renew();
  card->TryHideNewLabel();
  _previewed = card;
  // Taken before the root changes parent, while its local position is still relative to the card's
  // own node. `HidePreview` needs it to find the way home.
  if (!_cardsInitPositions.contains(card)) _cardsInitPositions[card] = card->Root()->GetNode().LocalPosition();
  // Keeping the world position makes the move start from the card's place in the grid instead of
  // jumping.
  card->Root()->GetNode().SetParent(_previewRoot->GetNode(), /*keepWorldPosition=*/true);
  card->SetButtonInteractable(false);
  ShowPreviewCard(Ref<CardView>(card), token).Forget();
  ShowPreviewBackground(token).Forget();
  if (!_previewButton) return;
  // The first press ends this subscription, so further presses during the return do nothing. The
  // cancel comes before `HidePreview`, or the show and hide tweens would pull at the same root
  // together.
  _previewClick = _previewButton->OnClick().Subscribe([this, ref = Ref<CardView>(card)] {
    _previewClick.Dispose();
    _audio->PlaySound(CollectionsSounds::ReturnCard).Forget();
    _tokenSource.Cancel();
    HidePreview(ref).Forget();
  });
}

Task<> CardsContainer::ShowPreviewCard(Ref<CardView> card, CancellationToken token) {
  Node& root = card->Root()->GetNode();
  // Without a centre the target is where the root already is, so the card just scales.
  const Vec3 center = _cardCenter ? _cardCenter->GetNode().Position() : root.Position();
  // The glow and the icon run for as long as the move; the root's scale has a duration of its own.
  const float seconds = _previewCardShowMoveParams.Duration;
  co_await WhenAll(_previewCardShowMoveParams.Shape(Tweens::Move(root, center, seconds)).AsTask(token),
                   _previewCardShowScaleParams.Shape(Tweens::Scale(root, Vec3(1), _previewCardShowScaleParams.Duration))
                       .AsTask(token),
                   card->PlayGlow(true, seconds, token), card->PlayIconScale(true, seconds, token))
      .UnlessCanceled();
  // The parallax records the layers' positions when it starts, so it must wait until the card has
  // arrived. After a cancel the card is on its way back and gets none.
  if (!token.IsCancellationRequested() && card) card->StartParallax();
}

// Returns the card to its place in the grid and only then allows another preview.
Task<> CardsContainer::HidePreview(Ref<CardView> card) {
  if (!card) co_return;
  // Comes before the move: stopping puts the layers back at positions recorded while the card
  // stood in the centre.
  card->StopParallax();
  Node& root = card->Root()->GetNode();
  Node& home = card->GetNode();
  // The stored position is local to the card's node, so turning it into a world position now still
  // finds the right place if the grid has moved since the tap.
  const Vec3 start = home.TransformPoint(_cardsInitPositions[card.Get()]);
  const float seconds = _previewCardHideMoveParams.Duration;
  // These tweens take no token: the preview's own is already cancelled, and the card has to get
  // home. `WhenAll` holds the steps below until the background has faded too.
  co_await WhenAll(
      _previewCardHideMoveParams.Shape(Tweens::Move(root, start, seconds)).AsTask(),
      _previewCardHideScaleParams
          .Shape(Tweens::Scale(root, Vec3(_cardScale, _cardScale, 1), _previewCardHideScaleParams.Duration))
          .AsTask(),
      card->PlayGlow(false, seconds, {}), card->PlayIconScale(false, seconds, {}),
      HidePreviewBackground(/*instantly=*/false));
  // The card may have been destroyed while the tweens ran; `root` and `home` are plain references
  // and must not be used then.
  if (!card) co_return;
  root.SetParent(home, /*keepWorldPosition=*/true);
  // Sets the exact stored position under the old parent, so small errors of the tween do not build
  // up over previews.
  root.SetLocalPosition(_cardsInitPositions[card.Get()]);
  card->SetButtonInteractable(true);
  _previewed = nullptr;
}

Task<> CardsContainer::ShowPreviewBackground(CancellationToken token) {
  if (!_previewBackground) co_return;
  // Blocks the pointer before the fade begins rather than after it.
  _previewBackground->BlocksPointer = true;
  _previewBackground->GetNode().SetActive(true);
  co_await Tweens::Field(_previewBackground->GetNode(), _previewBackground->Alpha, _previewBackgroundAlpha,
                         _previewCardShowMoveParams.Duration)
      .SetEase(Ease::OutCubic)
      .AsTask(token)
      .UnlessCanceled();
  // A cancel during the fade means that `HidePreviewBackground` has taken over, and starting the
  // text now would bring it back over a closing preview.
  if (token.IsCancellationRequested() || !_previewBackgroundText) co_return;
  // Not awaited, but kept in a field so that hiding can kill it even during its delay.
  _previewTextTween =
      Tweens::Field(_previewBackgroundText->GetNode(), _previewBackgroundText->Alpha, 1.f, _showPreviewTextDuration)
          .SetDelay(_previewBackgroundTextDelay);
}

Task<> CardsContainer::HidePreviewBackground(bool instantly) {
  // Killed before the alpha is set to 0, or a running tween would raise it again.
  _previewTextTween.Kill();
  if (_previewBackgroundText) _previewBackgroundText->Alpha = 0;
  if (!_previewBackground) co_return;
  if (instantly)
    _previewBackground->Alpha = 0;
  else
    co_await Tweens::Field(_previewBackground->GetNode(), _previewBackground->Alpha, 0.f,
                           _previewCardHideMoveParams.Duration);
  // The background may have gone during the fade, so it is tested a second time. It blocks the
  // pointer until the fade has ended.
  if (!_previewBackground) co_return;
  _previewBackground->BlocksPointer = false;
  _previewBackground->GetNode().SetActive(false);
}

// Has three outcomes: a text hint without a wild card, a new exchange button with one, and a
// closed tooltip if such a button is already there.
void CardsContainer::LockedCardClicked(CardView* card) {
  if (!card || !_tooltip || !card->LockInfoButton()) return;
  _audio->PlaySound(UiSounds::Click).Forget();
  const std::string wildCard = WireNameOf(CurrencyType::WildCard);
  // A currency that the wallet does not know counts as 0 and is not looked up.
  const int wildCards =
      _wallet->Currencies.IsCurrency(wildCard) ? static_cast<int>(_wallet->Currencies.Get(wildCard).Value()) : 0;
  if (wildCards < 1) {
    _tooltip->Show(_localizer->Translate(_lockedCardInfoTextKey), _tooltipArea.Get(), *card->LockInfoButton(),
                   _tooltipOffsetY);
    return;
  }
  // A second tap acts as a toggle: hiding the tooltip makes the handler below destroy the button
  // and clear the reference, so the next tap can create one again.
  if (_exchangeButton) {
    _tooltip->Hide();
    return;
  }
  RectTransform* parent = _tooltip->ContentParent();
  if (!parent) return;
  Node& button = Instantiate(_exchangeButtonTemplate, parent->GetNode(), {.InjectFrom = _container});
  _exchangeButton = Ref<Node>(&button);
  // Shared so that the handler can dispose its own subscription. It runs once for each button;
  // without that, handlers of earlier buttons would pile up on the tooltip.
  auto hidden = std::make_shared<Disposable>();
  *hidden = _tooltip->Hidden().Subscribe([this, hidden] {
    if (_exchangeButton) _exchangeButton->Destroy();
    _exchangeButton = {};
    hidden->Dispose();
  });
  auto* exchange = button.GetComponent<ExchangeButton>();
  if (exchange) exchange->Initialize(*_localizer);
  // The button takes its press once the tooltip has grown in, for as long as it lives.
  const auto showed = [this, exchange = Ref<ExchangeButton>(exchange), ref = Ref<CardView>(card)] {
    if (!exchange) return;
    exchange->Own(exchange->Clicked().Subscribe([this, ref] {
      _audio->PlaySound(UiSounds::Click).Forget();
      // The tooltip is hidden before the card is passed on, since `CollectionPopup` answers by
      // closing itself.
      if (_tooltip) _tooltip->Hide();
      if (ref) _unlockedCard.OnNext(ref.Get());
    }));
  };
  // The exchange button says it all: no text above it.
  _tooltip->Show("", _tooltipArea.Get(), *card->LockInfoButton(), _tooltipOffsetY,
                 {Ref<Node>(exchange && exchange->ButtonObject() ? exchange->ButtonObject() : &button)}, showed);
}

void CollectionPopup::Describe(Type<CollectionPopup>& type) {
  type.Bases<BaseGenericPopup<ExchangeCardResult>>();
  type.Field("_headerText", &CollectionPopup::_headerText);
  type.Field("_progressBar", &CollectionPopup::_progressBar);
  type.Field("_completedInfo", &CollectionPopup::_completedInfo);
  type.Field("_cardsContainer", &CollectionPopup::_cardsContainer);
}

void CollectionPopup::Construct(CollectionNotificationsController& notifications, TutorialController& tutorials,
                                UiPointerTargets& pointerTargets, MetaEventsListener& events,
                                Core::AnalyticsService& analytics, Core::AudioService& audio) {
  _notifications = &notifications;
  _tutorials = &tutorials;
  _pointerTargets = &pointerTargets;
  _events = &events;
  _analytics = &analytics;
  _audio = &audio;
}

void CollectionPopup::Initialize() {
  BaseGenericPopup<ExchangeCardResult>::Initialize();
  if (_cardsContainer) _cardsContainer->Initialize();
  // The player's tilt setting is saved here and put back by `DeInitialize`; the preview's parallax
  // needs tilt on in between.
  _gyroscopeState = Tilt::IsEnabled();
  Tilt::SetEnabled(true);
  _tutorialTried = false;
  KeepWhileShown(State().Subscribe([this](Core::PanelState state) {
    // The state test comes first, so the flag is set only on `Show`. If the popup reaches that
    // state again in the same showing, the tutorial is not tried twice.
    if (state != Core::PanelState::Show || std::exchange(_tutorialTried, true)) return;
    TryStartCardTutorial();
  }));
}

// A set in progress gets the progress bar, a completed or finished one the completed info, and any
// other state neither.
void CollectionPopup::Configure(CollectionItemUIData data) {
  _data = std::move(data);
  const CollectionState state = _data.Info.State;
  if (_progressBar) _progressBar->SetVisible(state == CollectionState::InProgress);
  if (_completedInfo)
    _completedInfo->SetVisible(state == CollectionState::Completed || state == CollectionState::Finished);
  if (_headerText) _headerText->SetText(_localizer->Translate(_data.Source.DescriptionKey));
  if (state == CollectionState::InProgress) {
    if (_progressBar) {
      _progressBar->Initialize(*_localizer, *_audio);
      _progressBar->SetProgress(_data.Info.Progress, /*instantly=*/true).Forget();
      _progressBar->SetupReward(_data.Info.Rewards);
    }
    // Exchange requests are heard only while the set is in progress.
    if (_cardsContainer)
      _disposables += _cardsContainer->UnlockedCard().Subscribe([this](CardView* card) { UnlockCard(card); });
  }
  if (state == CollectionState::Completed || state == CollectionState::Finished) {
    if (_completedInfo) _completedInfo->Initialize(*_localizer);
  }
  // A locked set, or one without a state, builds no cards.
  if (state != CollectionState::Locked && state != CollectionState::None && _cardsContainer)
    _cardsContainer->CreateCollectionCards(_data.Info.Id);
  // Left until after the grid, which reads the marks of cards not yet viewed as it is built.
  _notifications->SetCardsAsViewed(_data.Info.Id);
}

// Spends nothing itself: it closes the popup with the ids of the set and the card, and the
// exchange is left to whoever receives the result.
void CollectionPopup::UnlockCard(CardView* card) {
  if (!card) return;
  HideWithResult({ExchangeCardResult{.Collection = _data.Info.Id, .Item = card->Data().Info.Id}});
}

// Points the tutorial at an owned card. Without one it does nothing.
void CollectionPopup::TryStartCardTutorial() {
  if (!_cardsContainer || _tutorials->IsCompleted(TutorName::TUTOR_COLLECTIONS_CARD)) return;
  const std::map<int, CardView*>& opened = _cardsContainer->OpenedCards();
  if (opened.empty()) return;
  CardView* card = nullptr;
  // Prefers the third place, then the second, then the first. With places 2 and 5 owned it takes
  // 2; with only 5 and 7 it falls through to the lowest, 5.
  for (const int index : {3, 2, 1})
    if (const auto found = opened.find(index); found != opened.end()) {
      card = found->second;
      break;
    }
  if (!card) card = opened.begin()->second;
  if (!card->Root()) return;
  // The target is set before the event is raised, because listeners run inside that call and may
  // look for it at once.
  _pointerTargets->SetTargetPoint(UiPointerTargetType::FirstAvailableCollectionCard, Ref<RectTransform>(card->Root()));
  _events->ShowCollectionCardPointer();
  // Logs the first tap on this card and then disposes itself. The shared pointer lets the handler
  // reach its own subscription.
  auto tapped = std::make_shared<Disposable>();
  *tapped = card->Clicked().Subscribe([this, tapped](CardView*) {
    _analytics->LogEvent(CardsTutorialCardTap());
    tapped->Dispose();
  });
  // Ends the subscription with the popup if the card was never tapped.
  KeepWhileShown(Disposable([tapped] { tapped->Dispose(); }));
  // Watches for the first press anywhere on the screen, on the card or off it, and reports it
  // once.
  auto press = std::make_shared<Disposable>();
  *press = FrameStreams::EveryFrame().Subscribe([this, press] {
    if (!Input::WasPointerPressed()) return;
    press->Dispose();
    _events->CollectionCardClicked();
  });
  KeepWhileShown(Disposable([press] { press->Dispose(); }));
}

// Undoes `Initialize`, with the base last, as it was first there.
void CollectionPopup::DeInitialize() {
  Tilt::SetEnabled(_gyroscopeState);
  if (_cardsContainer) _cardsContainer->DeInitialize();
  _disposables.Clear();
  BaseGenericPopup<ExchangeCardResult>::DeInitialize();
}

void CollectionsInfo::ElementData::Describe(Type<ElementData>& type) {
  type.Field("ObjectToAppear", &ElementData::ObjectToAppear);
  type.Field("ClipToPlay", &ElementData::ClipToPlay);
}

void CollectionsInfo::Describe(Type<CollectionsInfo>& type) {
  type.Bases<BaseGenericPopup<Core::Popup::Result>>();
  type.Field("_elements", &CollectionsInfo::_elements);
  type.Field("_showScaleX", &CollectionsInfo::_showScaleX);
  type.Field("_showDurationX", &CollectionsInfo::_showDurationX);
  type.Field("_showScaleY", &CollectionsInfo::_showScaleY);
  type.Field("_showDurationY", &CollectionsInfo::_showDurationY);
  type.Field("_closeButton", &CollectionsInfo::_closeButton);
}

void CollectionsInfo::Initialize() {
  BaseGenericPopup<Core::Popup::Result>::Initialize();
  // Runs before the sequence starts, so that no element is seen ahead of its turn.
  HideInstantly();
  StartShowing().Forget();
}

void CollectionsInfo::HideInstantly() {
  // Stays off until `StartShowing` has been through all elements, so the button cannot cut the
  // sequence short.
  if (_closeButton) _closeButton->Interactable = false;
  for (const ElementData& element : _elements)
    if (element.ObjectToAppear) element.ObjectToAppear->SetActive(false);
}

Task<> CollectionsInfo::StartShowing() {
  for (const ElementData& element : _elements) {
    // An entry without an object is skipped together with its sound.
    if (!element.ObjectToAppear) continue;
    Node& node = *element.ObjectToAppear;
    // Scaled to zero before it is activated, or it would be seen at full size first.
    node.SetLocalScale(Vec3(0));
    node.SetActive(true);
    if (!element.ClipToPlay.empty()) _audio->PlaySound(Core::SoundKey(element.ClipToPlay)).Forget();
    // Only this first tween is awaited. The second one below runs on while the next element
    // begins, so neighbours overlap; after the last element the close button is enabled while that
    // tween may still be running.
    co_await Tweens::Scale(node, _showScaleX, _showDurationX).SetEase(Ease::OutCubic);
    Tweens::Scale(node, _showScaleY, _showDurationY);
  }
  if (_closeButton) _closeButton->Interactable = true;
}

}  // namespace Kelvane::Zovavod
