#pragma once

#include <string>

#include "engine/async/task.hpp"
#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/data/space_league/space_league_records.hpp"

namespace Kelvane {
class Button;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class ILocalizer;
}

namespace Kelvane::Zovavod {

class ButtonShakeAnimation;
class IFlyingElementsAnimator;
class IHaptic;
class ILeaderboardProgress;
class ISpaceLeagueTimer;
class SpaceLeagueCurrency;
class SpaceLeagueProgress;

/// The space home page's button of the round: the player's place on the board, the time left, and a badge when the
/// place has changed since the board was last opened. A won level's league points fly into it as rockets.
class HomePageRankButton final : public Component {
 public:
  static void Describe(Type<HomePageRankButton>& type);
  void Construct(Core::ILocalizer& localizer, ILeaderboardProgress& leaderboardProgress, ISpaceLeagueTimer& timer,
                 SpaceLeagueProgress& spaceLeagueProgress, IFlyingElementsAnimator& flyingAnimator,
                 SpaceLeagueCurrency& spaceLeagueCurrency, IHaptic& metaHaptic);

  /// Every press.
  Observable<> Clicked() const { return _clicked; }
  /// Once, by the page: the texts follow the timer, the badge the missed changes, the place the points.
  void Initialize();
  /// So many rockets from there into the button, with the haptic; the button shakes a moment after they start.
  Task<> PlayIncreaseRockets(int elementsCount, Vec3 from);

  void SetRankText();
  void SetTimerValue(SpaceLeagueTimerState state, int64_t seconds);
  /// Only while the round runs: the badge shows when the place has changed.
  void SetMissedEvents(int count);
  Task<> Shake(float delay);

 protected:
  void OnDestroy() override;

 private:
  Ref<Text> _rankText;
  Ref<Text> _timerText;
  Ref<Node> _timerIcon;
  Ref<Node> _eventsCounter;
  Ref<Button> _button;
  Ref<RectTransform> _flyingElementsRoot;
  Ref<ButtonShakeAnimation> _shakeAnimation;
  float _shakeDelay = 0.6f;
  std::string _rankTextKey = "rank.button.zovavod";
  std::string _finishedTimerTextKey = "space.mission.finished";

  Core::ILocalizer* _localizer = nullptr;
  ILeaderboardProgress* _leaderboardProgress = nullptr;
  ISpaceLeagueTimer* _timer = nullptr;
  SpaceLeagueProgress* _spaceLeagueProgress = nullptr;
  IFlyingElementsAnimator* _flyingAnimator = nullptr;
  SpaceLeagueCurrency* _spaceLeagueCurrency = nullptr;
  IHaptic* _metaHaptic = nullptr;
  DisposableSet _disposables;
  bool _released = false;
  Subject<> _clicked;
};

}  // namespace Kelvane::Zovavod
