/*
 * Sets up the popup's texts, star picture and Continue button, and reports its opening, hiding and
 * return to the events listener. Configure has to come before Initialize, which picks the title by
 * the mode stored there. The close button is decided at each Showing state, from the tutorials
 * present at that moment.
 */
#include "game/meta/tasks_popup/not_enough_stars_popup.hpp"

#include "core/config/common_config.hpp"
#include "core/localization/localizer.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/data/events/time_limited_events_currency.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<NotEnoughStarsResult>& values) {
  values.Add(NotEnoughStarsResult::Continue, "Continue");
  values.Add(NotEnoughStarsResult::Close, "Close");
}

void DescribeEnum(Enum<NotEnoughStarsPopupMode>& values) {
  values.Add(NotEnoughStarsPopupMode::EarnStars, "EarnStars");
  values.Add(NotEnoughStarsPopupMode::NotEnoughStars, "NotEnoughStars");
}

// The three text keys are not described here, so they keep the values the header gives them.
void NotEnoughStarsPopup::Describe(Type<NotEnoughStarsPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_tutorialPointerTarget", &NotEnoughStarsPopup::_tutorialPointerTarget);
  type.Field("_closeButton", &NotEnoughStarsPopup::_closeButton);
  type.Field("_star", &NotEnoughStarsPopup::_star);
}

// The mode is read once, in Initialize, while the action is looked up only when Continue is
// pressed.
void NotEnoughStarsPopup::Configure(NotEnoughStarsPopupMode popupMode, std::function<void()> play) {
  _popupMode = popupMode;
  _play = std::move(play);
}

void NotEnoughStarsPopup::Initialize() {
  _pointerTargets->SetTargetPoint(UiPointerTargetType::NotEnoughStarsButtonTutor, _tutorialPointerTarget);
  BaseGenericPopup::Initialize();
  // An empty icon name leaves the star picture as it is.
  const std::string icon = CurrentStarIcon(*_commonConfig, *_eventStars, *_farmStars);
  if (_star && !icon.empty()) _star->SetSprite(icon);
  // The farm's tutorial follows its opening and its play button.
  KeepWhileShown(State().Subscribe([this](Core::PanelState state) {
    if (state == Core::PanelState::Showing) {
      _eventsListener->OnNotEnoughStarsShowing();
      ShowCloseButton();
    }
    // Showing and Show are reported separately, so a listener can tell the start of the opening
    // from its end.
    if (state == Core::PanelState::Show) _eventsListener->OnNotEnoughStarsShown();
  }));
  // The button leaves the closing to the popup, so that the level is asked for only once the popup is going.
  OnClick(NotEnoughStarsResult::Continue, [this] {
    _eventsListener->OnNotEnoughStarsContinueClicked();
    HideWithResult({NotEnoughStarsResult::Continue});
    if (_play) _play();
  });
  // Only the title depends on the mode; both modes share one body text.
  _titleText->SetText(_localizer->Translate(
      _popupMode == NotEnoughStarsPopupMode::EarnStars ? _earnStarsTitleKey : _notEnoughStarsTitleKey));
  _messageText->SetText(_localizer->Translate(_earnStarsBodyKey));
}

// Asked before the base class hides it, so that a repeated call is not reported twice.
void NotEnoughStarsPopup::TemporaryHide() {
  if (!IsTemporarilyHidden()) _eventsListener->OnPopupTemporaryHide();
  BaseGenericPopup::TemporaryHide();
}

// The listener gets both opening events, in the order of a first opening, before the base class
// restores the popup.
void NotEnoughStarsPopup::Restore() {
  _eventsListener->OnNotEnoughStarsShowing();
  _eventsListener->OnNotEnoughStarsShown();
  BaseGenericPopup::Restore();
}

// Either of the two tutorials is enough to take the button away.
void NotEnoughStarsPopup::ShowCloseButton() {
  using enum TutorName;
  const bool guided =
      _tutorial->HasTutorial(TUTOR_NOT_ENOUGH_STARS) || _tutorial->HasTutorial(TUTOR_NOT_ENOUGH_STARS_SECOND);
  _closeButton->SetActive(!guided);
  _closeButton->RequireComponent<Button>().Interactable = !guided;
}

}  // namespace Kelvane::Zovavod
