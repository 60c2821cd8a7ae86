/*
 * Adapts four shared popups to the game: error, e-mail, ads countdown and rating. Apart from the
 * OK button, each derives from a core panel and adds its own step to it, mostly after the core
 * initialisation. Steps tied to a panel state subscribe for the current showing and fire once. The
 * OK button is a separate component that compares itself with the retry button frame by frame.
 */
#include "game/offers/system_skins.hpp"

#include <array>

#include "core/analytics/analytics_service.hpp"
#include "core/social/social_config.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/ui/controls/button.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/data/offers/lto_profile.hpp"
#include "game/ui/widgets/auto_show_popup_sound_handler.hpp"

namespace Kelvane::Zovavod {

using Core::PanelState;

namespace {

/// How long the rate popup's close buttons take to fade in.
constexpr float CloseButtonsFadeTime = 0.35f;

}  // namespace

namespace Error {

void CustomErrorPanel::Describe(Type<CustomErrorPanel>& type) {
  type.Bases<Core::ErrorPanel>();
  type.Field("_autoShowPopupSound", &CustomErrorPanel::_autoShowPopupSound);
}

// The key must equal one of the three bonus keys exactly; any other description, an empty one
// included, stays silent.
bool CustomErrorPanel::PlaysSound(const std::string& descriptionKey) {
  static constexpr std::array<std::string_view, 3> BonusErrors{BonusLinkNotUsedKey, BonusNotAvailableKey,
                                                               BonusAlreadyClaimedKey};
  return std::ranges::find(BonusErrors, descriptionKey) != BonusErrors.end();
}

void CustomErrorPanel::Initialize() {
  Core::ErrorPanel::Initialize();
  if (_autoShowPopupSound) _autoShowPopupSound->EnableSound = PlaysSound(Model.DescriptionKey);
}

void ErrorPanelOkButton::Describe(Type<ErrorPanelOkButton>& type) {
  type.Bases<Component>();
  type.Field("_errorPanel", &ErrorPanelOkButton::_errorPanel);
  type.Field("_retryButton", &ErrorPanelOkButton::_retryButton);
  type.Field("_okButton", &ErrorPanelOkButton::_okButton);
}

// Runs at the start and in each late update, but writes only when the two buttons disagree with
// the rule. With retry hidden and OK also off, both flags are false, so OK is switched on; on the
// next pass they differ and nothing is done.
void ErrorPanelOkButton::Follow() {
  // While the panel hides, its buttons stay as they were.
  if (!_okButton || !_retryButton || (_errorPanel && IsHiddenOrHiding(_errorPanel->State().Value()))) return;
  const bool retryShown = _retryButton->GetNode().IsActive();
  if (_okButton->GetNode().IsActiveSelf() == retryShown) _okButton->GetNode().SetActive(!retryShown);
}

}  // namespace Error

namespace Email {

void ZovavodEmailPopup::Describe(Type<ZovavodEmailPopup>& type) {
  type.Bases<Core::EmailPopup>();
  type.Field("_skeletonFlags", &ZovavodEmailPopup::_skeletonFlags);
  type.Field("_openFlagsName", &ZovavodEmailPopup::_openFlagsName);
  type.Field("_idleFlagsName", &ZovavodEmailPopup::_idleFlagsName);
}

void ZovavodEmailPopup::Initialize() {
  Core::EmailPopup::Initialize();
  if (_skeletonFlags) PlayFlags().Forget();
  // Listens for the start of hiding, when the result of the close can be read, and takes just the
  // first such state.
  KeepWhileShown(
      State().Where([](PanelState state) { return state == PanelState::Hiding; }).Take(1).Subscribe([this](PanelState) {
        // The close button and the back key decline; any other close means the offer is done with.
        if (GetResult() == Result::Closed) _ltoProfile->ShowEmailCollectorLto.Set(false);
      }));
}

// The flags are tested again after the wait because they may have been destroyed while the opening
// clip played.
Task<> ZovavodEmailPopup::PlayFlags() {
  co_await _skeletonFlags->Play(_openFlagsName);
  // Unless something else has been played on the track meanwhile.
  if (_skeletonFlags && _skeletonFlags->CurrentAnimation() == _openFlagsName)
    _skeletonFlags->Play(_idleFlagsName, /*loop=*/true).Forget();
}

}  // namespace Email

namespace AdsCountdown {

void CustomAdsCountdownPanel::Describe(Type<CustomAdsCountdownPanel>& type) { type.Bases<Core::AdsCountdownPanel>(); }

void CustomAdsCountdownPanel::Initialize() {
  Core::AdsCountdownPanel::Initialize();
  // Taking one Showing state limits the report to one event per initialisation, even if the state
  // is published again.
  KeepWhileShown(State()
                     .Where([](PanelState state) { return state == PanelState::Showing; })
                     .Take(1)
                     .Subscribe([this](PanelState) { _analyticsService->LogEvent(AdTimerPopupShownEvent()); }));
}

}  // namespace AdsCountdown

namespace Rate {

void ZovavodRatePopup::Describe(Type<ZovavodRatePopup>& type) { type.Bases<Core::RatePopup>(); }

// Replaces the core timer without calling it. The delay is read from the config at each call,
// while the fade time is fixed here.
void ZovavodRatePopup::StartCloseButtonTimer() {
  ShowCloseButtonsAfter(_config->RateUsCloseShowDelay, CloseButtonsFadeTime).Forget();
}

}  // namespace Rate

}  // namespace Kelvane::Zovavod
