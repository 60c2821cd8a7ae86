/*
 * Adds a description line to the claim popup and logs the claim. The line is made transparent
 * during Initialize and fades to its own colour once the panel's state reaches Showing.
 */
#include "game/popups/claim/claim_comeback_rewards_panel.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/async/waits.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/analytics/meta_analytics_events.hpp"
#include "game/data/launch/launch_source_helper.hpp"

namespace Kelvane::Zovavod {

void ClaimComebackRewardsPanel::Describe(Type<ClaimComebackRewardsPanel>& type) {
  type.Bases<ClaimRewardsPopup>();
  type.Field("_descText", &ClaimComebackRewardsPanel::_descText);
  type.Field("_descTextKey", &ClaimComebackRewardsPanel::_descTextKey);
}

void ClaimComebackRewardsPanel::Construct(Core::AnalyticsService& analyticsService,
                                          LaunchSourceHelper& launchSourceHelper) {
  _analyticsService = &analyticsService;
  _launchSourceHelper = &launchSourceHelper;
}

void ClaimComebackRewardsPanel::Initialize() {
  ClaimRewardsPopup::Initialize();
  // The text is optional; the event below is logged with or without it.
  if (_descText) {
    _descText->SetText(_localizer->Translate(_descTextKey));
    // The colour has to be saved before its alpha is cleared, as the fade uses it as its end
    // value.
    _initialColor = _descText->Tint;
    _descText->Tint = _initialColor.WithAlpha(0);
    FadeInDescription().Forget();
  }
  _analyticsService->LogEvent(ComebackGiftClaimedEvent(DescriptionOf(_launchSourceHelper->LaunchSource)));
}

Task<> ClaimComebackRewardsPanel::FadeInDescription() {
  co_await WaitForValue(State(), Core::PanelState::Showing);
  // The tween is started and not awaited, and it runs on unscaled time, so a changed time scale
  // does not affect it.
  Tweens::Tint(*_descText, _initialColor, ShowDuration).SetUnscaled();
}

}  // namespace Kelvane::Zovavod
