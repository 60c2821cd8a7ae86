#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/async/task.hpp"
#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace Kelvane {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// Fades the results' header and timer in over the round's.
class FinishedTopPanelAnimator final : public Component {
 public:
  static void Describe(Type<FinishedTopPanelAnimator>& type);

  /// Switches both of the results' groups.
  void SetActive(bool isActive);
  /// Then the round's header and timer go.
  Task<> Show(bool instantly);

 private:
  Ref<Node> _regularTopPanel;
  Ref<Node> _regularTimer;
  Ref<CanvasGroup> _finishedTopPanelGroup;
  Ref<CanvasGroup> _finishedTimerGroup;
  float _showDuration = 0.4f;
};

/// A prize in the results: a sprite with a count, or a chest without one.
using LeaderboardPrizeEntry = std::pair<std::string, std::optional<int>>;

/// The results' header: the player's place and prize, or the word that the round brought none.
class FinishedTopPanel final : public Component {
 public:
  static void Describe(Type<FinishedTopPanel>& type);

  void Initialize(const Core::ILocalizer& localizer);
  void Configure(int rank, const std::vector<LeaderboardPrizeEntry>& rewards);
  Task<> Show(bool instantly);

 private:
  std::string RankText(int rank) const;

  Ref<Text> _headerText;
  Ref<Node> _rewardsPanel;
  Ref<Text> _rewardsRankText;
  Ref<Text> _rewardsText;
  std::string _rewardsRankTextKey = "space.mission.rank.zovavod";
  Color _rankNumberColor{1, 0.85f, 0.3f, 1};
  std::string _rewardsTextKey = "space.mission.reward.zovavod";
  Asset<Template> _chestTemplate;
  Asset<Template> _rewardTemplate;
  Ref<Node> _rewardsContainer;
  Ref<Node> _noRewardsPanel;
  Ref<Text> _noRewardsRankText;
  Ref<Text> _noRewardsText;
  std::string _noRewardsTextKey = "space.mission.failed.zovavod";
  Ref<Text> _finishedTimerText;
  Ref<FinishedTopPanelAnimator> _animator;
  std::string _headerTextKey = "space.mission.results.zovavod";
  std::string _timerTextKey = "space.mission.finished";
  const Core::ILocalizer* _localizer = nullptr;
};

/// The results' button, which rises from under the board and makes room for itself there: claim, or continue.
class FinishedBottomPanel final : public Component {
 public:
  static void Describe(Type<FinishedBottomPanel>& type);

  /// Once the click has sounded.
  Observable<> Clicked() const { return _clicked; }
  void Initialize(const Core::ILocalizer& localizer, Core::AudioService& audioService, bool isContinue);
  void SetInteractable(bool isInteractable);
  /// `onUpdated` is called at each step of the rise, and once when it is instant.
  Task<> Show(bool instantly, std::function<void()> onUpdated);

 private:
  Task<> SoundAndEmitClick();

  Ref<Node> _button;
  Ref<Text> _buttonText;
  Ref<RectTransform> _bottomPanel;
  Ref<RectTransform> _scrollViewport;
  float _showDuration = 0.45f;
  std::string _claimTextKey = "space.mission.button.claim.zovavod";
  std::string _continueTextKey = "popup.success.continue.button.zovavod";
  Subject<> _clicked;
  Core::AudioService* _audio = nullptr;
};

}  // namespace Kelvane::Zovavod
