#pragma once

#include <map>

#include "game/popups/claim/reward_animation.hpp"

namespace Kelvane {
class Animator;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// What the chest has got to, as its clips and its rewards tell.
enum class ChestAnimationState { Opened, RewardsShowed, StartHiding, Hidden, RewardsFliedToButton, IdleStarted };
void DescribeEnum(Enum<ChestAnimationState>& values);

/// Which flight the chest takes onto the screen.
enum class ChestAnimationPlacement { SpaceLeagueLeaderboard, RegularLocationFinished, ProgressBarStageFinished };
void DescribeEnum(Enum<ChestAnimationPlacement>& values);

/// Per axis, the share of the way from the start to the landing, over the flight's time from 0 to 1.
struct ChestAnimationSettings {
  static void Describe(Type<ChestAnimationSettings>& type);

  Curve ChestFlyCurveX;
  Curve ChestFlyCurveY;
};

/// The chest's flights, a document.
class ChestAnimationConfig {
 public:
  static void Describe(Type<ChestAnimationConfig>& type);

  /// The placement's own, or the default.
  const ChestAnimationSettings& GetChestAnimationSettings(ChestAnimationPlacement placement) const;

 private:
  ChestAnimationSettings _defaultSettings;
  std::map<ChestAnimationPlacement, ChestAnimationSettings> _chestAnimationSettingsMap;
};

/// Flies the chest in, lands, opens and takes it away through its animator, and spreads its rewards out of it. Its
/// clips' events tell it where the chest has got to.
class ChestAnimationController final : public BaseRewardAnimation {
 public:
  static void Describe(Type<ChestAnimationController>& type);
  void Construct(const Core::ILocalizer& localizer);

  /// Makes the views, hidden, and the cards of the reward of cards among them, face down. At most `maxCardsToShow`
  /// cards get a view of their own in a later chest of this popup; the first takes the cards' own limit.
  void Initialize(const std::vector<RewardViewData>& rewards, const std::vector<CardRewardViewData>& cards,
                  int maxCardsToShow);

  /// A point of the world; the chest is put there at once.
  void SetChestStartConditions(Vec2 point, ChestAnimationPlacement placement);
  /// Starts the flight, which lands the chest when it ends.
  void FlyChest();
  void ShowChest();
  void OutChest();
  /// As the base's, and then says so.
  Task<> Show();
  /// Once the chest has gone: the cards' icon goes to its point, the other rewards step back, and the cards come out.
  Task<> ShowCards();
  /// The cards fly to the album, and the other rewards come back.
  Task<> MoveCards();
  Task<> Move();

  Observable<ChestAnimationState> StateChanged() const { return _stateChanged; }
  /// A reward of cards with cards in it is among the rewards.
  bool HasCards() const { return _hasCards; }

 protected:
  void Awake() override;
  Vec3 SpreadFrom() const override;
  HapticPlacement ArrivalHaptic() const override { return HapticPlacement::ChestBoosterFly; }

 private:
  void OnClipEvent(const std::string& name);

  Asset<ChestAnimationConfig> _config;
  Ref<Node> _chestRoot;
  Ref<Animator> _chestAnimator;
  Ref<Node> _flyTargetPoint;
  Ref<CardsAnimationController> _cardsController;
  Ui::AnimationParams _showReward;
  Ui::AnimationParams _hideReward;
  Ui::AnimationParams _moveCardsIcon;
  Ref<Node> _cardsIconPoint;
  bool _hasCards = false;
  Vec3 _chestStartPoint{};
  ChestAnimationPlacement _chestPlacement = ChestAnimationPlacement::RegularLocationFinished;
  Subject<ChestAnimationState> _stateChanged;
};

}  // namespace Kelvane::Zovavod
