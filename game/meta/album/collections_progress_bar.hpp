#pragma once

#include <string>

#include "engine/animation/curve.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Button;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Collections {
class CollectionsConfig;
}  // namespace Kelvane::Collections

namespace Kelvane::Core {
class AnalyticsService;
class AudioService;
class ILocalizer;
class IPlatformNavigationStack;
class PanelHelper;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CollectionInfoButton;
class CollectionsPayouts;
class CollectionsProgress;
class MetaConfig;
class PlayerProgress;
class PopupsController;
class TextTooltip;
class UIProgressBar;

/// A caption and a "current/total" count.
class ProgressCounter final : public Component {
 public:
  static void Describe(Type<ProgressCounter>& type);

  void Initialize(const Core::ILocalizer& localizer);
  void SetProgress(int current, int total);

 private:
  Ref<Text> _descriptionText;
  std::string _progressTextKey;
  Ref<Text> _progressText;
};

/// The album's wild cards: a button that opens the exchange, with a count badge and a glow.
class WildCardButton final : public Component {
 public:
  static void Describe(Type<WildCardButton>& type);

  bool Interactable() const;
  void SetInteractable(bool interactable);
  bool IsGlowActive() const;
  void SetGlowActive(bool active);
  bool IsCounterVisible() const;
  void SetCounterVisible(bool visible);
  Observable<> Clicked() const;
  /// The badge shows the count, and hides at 0 unless `DenyHideCounter`.
  void SetCount(int count);

  /// While set, `SetCount` leaves the badge's visibility alone.
  bool DenyHideCounter = false;

 private:
  Ref<Button> _button;
  Ref<Node> _counter;
  Ref<Text> _counterText;
  Ref<Node> _glow;
};

/// The album's header: the tokens gathered toward the next wild card, the completed sets and the collected cards with
/// their tooltips, and the run that turns full bars of tokens into wild cards, each shown in its claim popup.
class CollectionsProgressBar final : public Component {
 public:
  /// Seconds between a full bar and its wild card's claim.
  static constexpr float DelayBeforeWildCardReward = 0.5f;

  static void Describe(Type<CollectionsProgressBar>& type);

  void Initialize(Core::IPlatformNavigationStack& navigationStack, CollectionsProgress& collectionsProgress,
                  PlayerProgress& playerProgress, PopupsController& popupsController, Core::PanelHelper& panelHelper,
                  MetaConfig& metaConfig, Collections::CollectionsConfig& collectionsConfig, TextTooltip* tooltip,
                  Core::ILocalizer& localizer, Core::Wallet& wallet, Core::AudioService& audioService,
                  Core::AnalyticsService& analyticsService, CollectionsPayouts& payouts);
  void DeInitialize();
  /// Counts the completed sets and the collected cards again.
  void UpdateCollectionsInfo();
  void SetWildCardsProgress(int current, int total, bool isAnimation);

  /// Fills the bar with the tokens gathered, and turns each full bar into a wild card that flies from `startPoint` to
  /// `targetPoint` in its claim. Waits for every popup to close first; a run started during another ends at once.
  /// Input, the back key and `IsWildCardsProgressing` are given back however it ends.
  Task<> TryGetWildCards(Ref<Node> startPoint, Ref<Node> targetPoint);
  /// One fill; true when it granted a wild card.
  Task<bool> TryFillProgress(Ref<Node> startPoint, Ref<Node> targetPoint, float delay);
  /// The bar counts from one number of tokens to another, in whole tokens.
  Task<> SetProgress(int previousValue, int nextValue, int fullValue);
  /// Squash one axis of the reward along the curve, and back wherever the curve is 0 or 1.
  static Task<> ScaleX(Ref<Node> reward, Curve curve, float duration);
  static Task<> ScaleY(Ref<Node> reward, Curve curve, float duration);

  void OnCardsButtonClick();
  void OnSetsButtonClick();

  /// The wild-card balance after each claim popup.
  Observable<int> WildCardsUpdated() const { return _wildCardsUpdated; }
  /// True while a run converts tokens; the page then counts wild cards from `WildCardsUpdated`.
  bool IsWildCardsProgressing = false;

 private:
  int Balance(const std::string& currency) const;
  /// Tokens of the current bar: its own once a wild card has been granted, else the configured count.
  int CurrentBarCount() const;
  void ShowTooltip(const std::string& text, CollectionInfoButton& button);

  Ref<UIProgressBar> _progressBar;
  Ref<ProgressCounter> _setsProgress;
  Ref<ProgressCounter> _cardsProgress;
  Ref<CollectionInfoButton> _cardsInfoButton;
  Ref<CollectionInfoButton> _setsInfoButton;
  std::string _setsTooltipKey = "zovavod.collection.bubble.sets.plurals.count";
  std::string _cardsTooltipKey = "zovavod.collection.bubble.cards.plurals.count";
  Ref<RectTransform> _tooltipArea;
  float _fillDelay = 0.5f;
  float _progressBarAnimDuration = 1;
  Curve _progressBarAnimCurve;
  Curve _restoreWildCardAnimCurve;
  Curve _xCardBoundsCurve;
  Curve _yCardBoundsCurve;
  float _cardBoundsOutDuration = 0.4f;
  Ref<ParticleSystem> _wildCardUpdateFx;

  Subject<int> _wildCardsUpdated;
  Core::IPlatformNavigationStack* _navigationStack = nullptr;
  CollectionsProgress* _collectionsProgress = nullptr;
  PlayerProgress* _playerProgress = nullptr;
  PopupsController* _popupsController = nullptr;
  Core::PanelHelper* _panelHelper = nullptr;
  MetaConfig* _metaConfig = nullptr;
  Collections::CollectionsConfig* _collectionsConfig = nullptr;
  TextTooltip* _tooltip = nullptr;
  Core::ILocalizer* _localizer = nullptr;
  Core::Wallet* _wallet = nullptr;
  Core::AudioService* _audioService = nullptr;
  Core::AnalyticsService* _analyticsService = nullptr;
  CollectionsPayouts* _payouts = nullptr;
  DisposableSet _disposables;
  std::string _cardsTooltipKeyText;
  std::string _setsTooltipKeyText;
  int _availableCollections = 0;
  int _claimedCollections = 0;
  int _totalCollections = 0;
  int _claimedCards = 0;
  int _totalCards = 0;
  /// A run is under way, waiting for a quiet screen or converting.
  bool _isRunning = false;
};

}  // namespace Kelvane::Zovavod
