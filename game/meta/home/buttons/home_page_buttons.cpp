/*
 * Runs the home page's buttons: one that plays a level, one for the area and one into the space
 * league. Each subscribes to its engine button in `Start` and passes clicks on through its own
 * subject, while the page pushes texts, looks and visibility in. The area button does the most:
 * its type picks which of two groups is shown and whether the glow loops, and its progress drives
 * a bar and a label together.
 */
#include "game/meta/home/buttons/home_page_buttons.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/common/ui_progress_bar.hpp"
#include "game/meta/home/buttons/button_glow_animation.hpp"
#include "game/ui/widgets/button_shake_animation.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<HomePageLevelButtonType>& values) {
  values.Add(HomePageLevelButtonType::None, "None");
  values.Add(HomePageLevelButtonType::Standard, "Standard");
  values.Add(HomePageLevelButtonType::Fun, "Fun");
  values.Add(HomePageLevelButtonType::Hard, "Hard");
}

void DescribeEnum(Enum<HomePageAreaButtonType>& values) {
  values.Add(HomePageAreaButtonType::None, "None");
  values.Add(HomePageAreaButtonType::Current, "Current");
  values.Add(HomePageAreaButtonType::New, "New");
}

void HomePageLevelButton::Describe(Type<HomePageLevelButton>& type) {
  type.Bases<Component>();
  type.Field("_type", &HomePageLevelButton::_type);
  type.Field("_mainText", &HomePageLevelButton::_mainText);
  type.Field("_descriptionText", &HomePageLevelButton::_descriptionText);
  type.Field("_button", &HomePageLevelButton::_button);
  type.Field("_shakeAnimation", &HomePageLevelButton::_shakeAnimation);
}

Observable<> HomePageLevelButton::Clicked() {
  // The first call makes the subject and later calls share it. Until then `Start`'s handler finds
  // it empty and has nobody to tell.
  if (!_clicked) _clicked.emplace();
  return *_clicked;
}

void HomePageLevelButton::Start() {
  Own(_button->OnClick().Subscribe([this] {
    if (_clicked) _clicked->OnNext();
  }));
}

void HomePageLevelButton::SetMainText(std::string text) { _mainText->SetText(std::move(text)); }

void HomePageLevelButton::SetDescriptionText(std::string text) {
  if (_descriptionText) _descriptionText->SetText(std::move(text));
}

void HomePageLevelButton::SetDescriptionTextVisible(bool isVisible) {
  if (_descriptionText) _descriptionText->GetNode().SetActive(isVisible);
}

void HomePageLevelButton::SetVisible(bool isVisible) { GetNode().SetActive(isVisible); }

// Needs `_shakeAnimation` to be assigned: there is no search of the node for it, as there is in
// `HomePageToSpaceLeagueButton::Start`.
void HomePageLevelButton::Shake() { _shakeAnimation->Play(); }

void HomePageAreaButton::Describe(Type<HomePageAreaButton>& type) {
  type.Bases<Component>();
  type.Field("_areaNumberText", &HomePageAreaButton::_areaNumberText);
  type.Field("_newAreaText", &HomePageAreaButton::_newAreaText);
  type.Field("_counterTasksText", &HomePageAreaButton::_counterTasksText);
  type.Field("_button", &HomePageAreaButton::_button);
  type.Field("_tasksCounter", &HomePageAreaButton::_tasksCounter);
  type.Field("_progressAreaGroup", &HomePageAreaButton::_progressAreaGroup);
  type.Field("_newAreaGroup", &HomePageAreaButton::_newAreaGroup);
  type.Field("_transitionDuration", &HomePageAreaButton::_transitionDuration);
  type.Field("_glowAnimation", &HomePageAreaButton::_glowAnimation);
  type.Field("_newAreaNotification", &HomePageAreaButton::_newAreaNotification);
  type.Field("_progressBar", &HomePageAreaButton::_progressBar);
  type.Field("_progressCurve", &HomePageAreaButton::_progressCurve);
  type.Field("_progressDuration", &HomePageAreaButton::_progressDuration);
  type.Field("_flyingElementsRoot", &HomePageAreaButton::_flyingElementsRoot);
  type.Field("_minProgress", &HomePageAreaButton::_minProgress);
}

void HomePageAreaButton::Start() {
  Own(_button->OnClick().Subscribe([this] { _clicked.OnNext(_type); }));
  _glowAnimation->Initialize();
}

void HomePageAreaButton::SetVisible(bool isVisible) { GetNode().SetActive(isVisible); }

void HomePageAreaButton::SetAreaNumberText(std::string text) { _areaNumberText->SetText(std::move(text)); }

void HomePageAreaButton::SetNewAreaText(std::string text) { _newAreaText->SetText(std::move(text)); }

void HomePageAreaButton::SetAvailableTasksCount(int availableTasksCount) {
  _counterTasksText->SetText(fmt::format("{}", availableTasksCount));
  _tasksCounter->SetActive(availableTasksCount > 0);
}

void HomePageAreaButton::SetNewAreaNotificationActive(bool isOn) { _newAreaNotification->SetActive(isOn); }

void HomePageAreaButton::SetProgressLabel(int completed, int total) {
  _progressBar->SetText(fmt::format("{}/{}", completed, total));
}

// The share of the bar to fill, raised to `_minProgress` once anything is done. With a least fill
// of 0.1, 1 of 40 gives 0.1 instead of 0.025, and 20 of 40 stays 0.5. A value of 0 stays 0, which
// makes the bar hide its fill. A `full` of 0 skips the division and counts as a fraction of 0.
float HomePageAreaButton::BarFill(int value, int full) const {
  const float fraction = full > 0 ? static_cast<float>(value) / static_cast<float>(full) : 0;
  return value > 0 ? std::max(fraction, _minProgress) : fraction;
}

Task<> HomePageAreaButton::SetProgress(int previousValue, int currentValue, int fullValue, bool instantly) {
  const float currentBar = BarFill(currentValue, fullValue);
  if (instantly) {
    // Passed as animated even though it is instant, which skips the bar's own least width.
    // `BarFill` has already applied the least fill, so this path and the tween end at the same
    // width.
    _progressBar->SetProgress(currentBar, /*isAnimation=*/true);
    SetProgressLabel(currentValue, fullValue);
    co_return;
  }
  // Puts the old count up before the tween starts, so the label does not show the new one early.
  SetProgressLabel(previousValue, fullValue);
  const float previousBar = BarFill(previousValue, fullValue);
  co_await Tweens::Value(GetNode(), 0.f, 1.f, _progressDuration, [=, this](float t) {
    // Clamped so that an overshooting curve takes neither bar nor label past its target. The curve
    // has to reach 1 for the label to end on `currentValue`: going from 2 to 5, 0.5 shows 2 +
    // floor(1.5) = 3, and 0.99 still shows 4.
    const float a = std::clamp(_progressCurve.Evaluate(t), 0.f, 1.f);
    _progressBar->SetProgress(previousBar + (currentBar - previousBar) * a, /*isAnimation=*/true);
    // Counted in whole tasks, so the label ends on the exact number rather than one short of it.
    const int shown =
        a >= 1 ? currentValue
               : previousValue + static_cast<int>(std::floor(static_cast<float>(currentValue - previousValue) * a));
    SetProgressLabel(shown, fullValue);
  });
}

Task<> HomePageAreaButton::SetType(HomePageAreaButtonType type, bool instantly) {
  if (type == _type) co_return;
  // Stored before the fade, so clicks during it already carry the new type, and a repeated call
  // with that type returns at once instead of starting a second fade.
  _type = type;
  switch (type) {
    case HomePageAreaButtonType::Current:
      _glowAnimation->StopLoopedGlow();
      co_await CrossFade(_newAreaGroup, _progressAreaGroup, instantly);
      break;
    case HomePageAreaButtonType::New:
      _glowAnimation->PlayLoopedGlow();
      co_await CrossFade(_progressAreaGroup, _newAreaGroup, instantly);
      break;
    // Only the stored type changes: the groups and the glow stay as they were.
    case HomePageAreaButtonType::None:
      break;
  }
}

Task<> HomePageAreaButton::CrossFade(Ref<CanvasGroup> from, Ref<CanvasGroup> to, bool instantly) {
  // The incoming group must be active to be seen fading in, and the outgoing one is switched off
  // only after the fade, or it would vanish at once. Their alphas add up to 1 throughout: a
  // quarter of the way in, they are 0.25 and 0.75.
  to->GetNode().SetActive(true);
  if (instantly) {
    to->Alpha = 1;
    from->Alpha = 0;
  } else {
    co_await Tweens::Value(GetNode(), 0.f, 1.f, _transitionDuration, [from, to](float t) {
      to->Alpha = t;
      from->Alpha = 1 - t;
    });
  }
  from->GetNode().SetActive(false);
}

Task<> HomePageAreaButton::PlayGlow() { co_await _glowAnimation->PlayGlow(); }

void HomePageToSpaceLeagueButton::Describe(Type<HomePageToSpaceLeagueButton>& type) {
  type.Bases<Component>();
  type.Field("_text", &HomePageToSpaceLeagueButton::_text);
  type.Field("_button", &HomePageToSpaceLeagueButton::_button);
  type.Field("_glowAnimation", &HomePageToSpaceLeagueButton::_glowAnimation);
  type.Field("_shakeAnimation", &HomePageToSpaceLeagueButton::_shakeAnimation);
}

void HomePageToSpaceLeagueButton::Start() {
  _glowAnimation->Initialize();
  _glowAnimation->PlayLoopedGlow();
  // An assigned animation wins; otherwise one is looked for on the button's own node. There may be
  // none, and `Shake` then does nothing.
  if (!_shakeAnimation) _shakeAnimation = GetNode().GetComponent<ButtonShakeAnimation>();
  Own(_button->OnClick().Subscribe([this] { _clicked.OnNext(); }));
}

// The button's own rectangle, so the node must have a `RectTransform`.
RectTransform& HomePageToSpaceLeagueButton::CenterPoint() const { return GetNode().RequireComponent<RectTransform>(); }

void HomePageToSpaceLeagueButton::SetVisible(bool isVisible) { GetNode().SetActive(isVisible); }

void HomePageToSpaceLeagueButton::SetText(std::string text) { _text->SetText(std::move(text)); }

void HomePageToSpaceLeagueButton::Shake() {
  if (_shakeAnimation) _shakeAnimation->Play();
}

}  // namespace Kelvane::Zovavod
