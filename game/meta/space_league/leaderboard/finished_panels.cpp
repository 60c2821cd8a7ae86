/*
 * Shows how a round ended, in two panels around the leaderboard. The top panel gets its fixed
 * texts in `Initialize` and its rank and prizes in `Configure`, then fades in through its
 * animator. The bottom panel slides up with the button while the list above it shrinks by the same
 * height, and it reports a click once the sound is over. Both start hidden, and both `Show`
 * methods can either animate or jump to the end state. `Initialize` has to run first on each, as
 * it stores the services that the later calls use.
 */
#include "game/meta/space_league/leaderboard/finished_panels.hpp"

#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/base/color_text.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/meta/space_league/leaderboard/leaderboard_rows.hpp"

namespace Kelvane::Zovavod {

void FinishedTopPanelAnimator::Describe(Type<FinishedTopPanelAnimator>& type) {
  using Self = FinishedTopPanelAnimator;
  type.Bases<Component>();
  type.Field("_regularTopPanel", &Self::_regularTopPanel);
  type.Field("_regularTimer", &Self::_regularTimer);
  type.Field("_finishedTopPanelGroup", &Self::_finishedTopPanelGroup);
  type.Field("_finishedTimerGroup", &Self::_finishedTimerGroup);
  type.Field("_showDuration", &Self::_showDuration);
}

void FinishedTopPanelAnimator::SetActive(bool isActive) {
  _finishedTopPanelGroup->GetNode().SetActive(isActive);
  _finishedTimerGroup->GetNode().SetActive(isActive);
}

Task<> FinishedTopPanelAnimator::Show(bool instantly) {
  // Both groups turn transparent before they are switched on, so they do not flash at full
  // strength before the fade.
  _finishedTopPanelGroup->Alpha = 0;
  _finishedTimerGroup->Alpha = 0;
  SetActive(true);
  if (instantly) {
    _finishedTopPanelGroup->Alpha = 1;
    _finishedTimerGroup->Alpha = 1;
  } else {
    // The tween holds its own references and tests them at every step, so a group that is
    // destroyed during the fade is passed over.
    const Ref<CanvasGroup> header = _finishedTopPanelGroup;
    const Ref<CanvasGroup> timer = _finishedTimerGroup;
    co_await Tweens::Value(GetNode(), 0.f, 1.f, _showDuration, [header, timer](float alpha) {
      if (header) header->Alpha = alpha;
      if (timer) timer->Alpha = alpha;
    });
  }
  // The round's header and timer go last, so that they stay underneath until the results fully
  // cover them. Either may be unset.
  if (_regularTopPanel) _regularTopPanel->SetActive(false);
  if (_regularTimer) _regularTimer->SetActive(false);
}

void FinishedTopPanel::Describe(Type<FinishedTopPanel>& type) {
  using Self = FinishedTopPanel;
  type.Bases<Component>();
  type.Field("_headerText", &Self::_headerText);
  type.Field("_rewardsPanel", &Self::_rewardsPanel);
  type.Field("_rewardsRankText", &Self::_rewardsRankText);
  type.Field("_rewardsText", &Self::_rewardsText);
  type.Field("_rewardsRankTextKey", &Self::_rewardsRankTextKey);
  type.Field("_rankNumberColor", &Self::_rankNumberColor);
  type.Field("_rewardsTextKey", &Self::_rewardsTextKey);
  type.Field("_chestTemplate", &Self::_chestTemplate);
  type.Field("_rewardTemplate", &Self::_rewardTemplate);
  type.Field("_rewardsContainer", &Self::_rewardsContainer);
  type.Field("_noRewardsPanel", &Self::_noRewardsPanel);
  type.Field("_noRewardsRankText", &Self::_noRewardsRankText);
  type.Field("_noRewardsText", &Self::_noRewardsText);
  type.Field("_noRewardsTextKey", &Self::_noRewardsTextKey);
  type.Field("_finishedTimerText", &Self::_finishedTimerText);
  type.Field("_animator", &Self::_animator);
  type.Field("_headerTextKey", &Self::_headerTextKey);
  type.Field("_timerTextKey", &Self::_timerTextKey);
}

// Has to come before `Configure`, which translates through the localizer stored here. The object
// is kept by address and must outlive the panel's use of it.
void FinishedTopPanel::Initialize(const Core::ILocalizer& localizer) {
  _localizer = &localizer;
  _animator->SetActive(false);
  _headerText->SetText(localizer.Translate(_headerTextKey));
  _finishedTimerText->SetText(localizer.Translate(_timerTextKey));
}

// An empty list switches to the panel without rewards and returns early; otherwise one view is
// made for each entry, in the order given.
void FinishedTopPanel::Configure(int rank, const std::vector<LeaderboardPrizeEntry>& rewards) {
  const bool hasRewards = !rewards.empty();
  _noRewardsPanel->SetActive(!hasRewards);
  _rewardsPanel->SetActive(hasRewards);
  if (!hasRewards) {
    _noRewardsRankText->SetText(RankText(rank));
    _noRewardsText->SetText(_localizer->Translate(_noRewardsTextKey));
    return;
  }
  _rewardsRankText->SetText(RankText(rank));
  _rewardsText->SetText(_localizer->Translate(_rewardsTextKey));
  for (const auto& [sprite, count] : rewards) {
    // The presence of a count picks the template, not its size: a sprite with count 5 uses the
    // reward template and shows 5, while a chest with no count uses the chest template. A count of
    // 0 would still use the reward template.
    Node& view = Instantiate(count ? *_rewardTemplate : *_chestTemplate, *_rewardsContainer);
    // Each component is looked up on its own, and a view that lacks one simply skips that step.
    if (const Ref<LeaderboardChestImage> image = view.GetComponent<LeaderboardChestImage>()) image->SetImage(sprite);
    if (const Ref<LeaderboardRewardImage> reward = view.GetComponent<LeaderboardRewardImage>(); reward && count)
      reward->SetCount(*count);
  }
}

// Serves both panels, so the label is the same with or without a prize. For rank 3 it gives the
// translated label, a space, and a 3 wrapped in a color tag.
std::string FinishedTopPanel::RankText(int rank) const {
  // Six digits, without the alpha.
  const std::string colour = FormatColor(_rankNumberColor.WithAlpha(1)).substr(1, 6);
  return fmt::format("{} <color=#{}>{}</color>", _localizer->Translate(_rewardsRankTextKey), colour, rank);
}

Task<> FinishedTopPanel::Show(bool instantly) { co_await _animator->Show(instantly); }

void FinishedBottomPanel::Describe(Type<FinishedBottomPanel>& type) {
  using Self = FinishedBottomPanel;
  type.Bases<Component>();
  type.Field("_button", &Self::_button);
  type.Field("_buttonText", &Self::_buttonText);
  type.Field("_bottomPanel", &Self::_bottomPanel);
  type.Field("_scrollViewport", &Self::_scrollViewport);
  type.Field("_showDuration", &Self::_showDuration);
  type.Field("_claimTextKey", &Self::_claimTextKey);
  type.Field("_continueTextKey", &Self::_continueTextKey);
}

void FinishedBottomPanel::Initialize(const Core::ILocalizer& localizer, Core::AudioService& audioService,
                                     bool isContinue) {
  // Stored before the button is subscribed to, since the click handler plays its sound through it.
  _audio = &audioService;
  _bottomPanel->GetNode().SetActive(false);
  _buttonText->SetText(localizer.Translate(isContinue ? _continueTextKey : _claimTextKey));
  Own(_button->RequireComponent<Button>().OnClick().Subscribe([this] { SoundAndEmitClick().Forget(); }));
}

Task<> FinishedBottomPanel::SoundAndEmitClick() {
  // The click is heard before anything that it starts.
  co_await _audio->PlaySound(UiSounds::Click);
  _clicked.OnNext();
}

void FinishedBottomPanel::SetInteractable(bool isInteractable) {
  _button->RequireComponent<Button>().Interactable = isInteractable;
}

// Positions are worked out from the values measured at the start, so no error builds up from step
// to step. With a panel height of 200 and a viewport height of 1000, share 0 gives y -200 and
// 1000, share 0.5 gives -100 and 900, and share 1 gives 0 and 800. The panel keeps its x but
// always ends at y 0, whatever y it had in the template.
Task<> FinishedBottomPanel::Show(bool instantly, std::function<void()> onUpdated) {
  const float height = _bottomPanel->Size().y;
  const Vec2 at = _bottomPanel->AnchoredPosition();
  const Vec2 viewport = _scrollViewport->SizeDelta();
  const Ref<RectTransform> panel = _bottomPanel;
  const Ref<RectTransform> list = _scrollViewport;
  // The list keeps its top edge and gives its bottom to the panel.
  const auto place = [panel, list, at, viewport, height, onUpdated](float share) {
    if (panel) panel->SetAnchoredPosition({at.x, -height * (1 - share)});
    if (list) list->SetSizeDelta({viewport.x, viewport.y - height * share});
    // Called after both rectangles have moved, so the callback sees the sizes of this step. An
    // empty function is allowed.
    if (onUpdated) onUpdated();
  };
  // The panel is moved below the edge before it is switched on; otherwise it could be seen at its
  // template position first.
  if (panel) panel->SetAnchoredPosition({at.x, -height});
  _bottomPanel->GetNode().SetActive(true);
  if (instantly) {
    place(1);
    co_return;
  }
  // The button takes no taps while it rises and is switched on again at the end. The instant path
  // above leaves its state alone.
  SetInteractable(false);
  co_await Tweens::Value(GetNode(), 0.f, 1.f, _showDuration, place).SetEase(Ease::OutSine);
  SetInteractable(true);
}

}  // namespace Kelvane::Zovavod
