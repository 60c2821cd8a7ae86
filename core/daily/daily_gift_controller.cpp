/*
 * Polls the processor each frame to show either a countdown or the claim text, and turns a tap
 * into a campaign request. Construct wires everything up, and without a configured gift it hides
 * the node and subscribes to nothing. A claim that cannot go ahead opens the error panel, whose
 * Retry leads back into the same checks.
 */
#include "core/daily/daily_gift_controller.hpp"

#include "core/daily/daily_gift_processor.hpp"
#include "core/localization/countdown_text.hpp"
#include "core/localization/localizer.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/network/network_service.hpp"
#include "core/network/network_time_service.hpp"
#include "core/panels/panel_interface.hpp"
#include "engine/animation/animator.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void DailyGiftController::Describe(Type<DailyGiftController>& type) {
  type.Bases<Component>();
  type.Field("_counter", &DailyGiftController::_counter);
  type.Field("_button", &DailyGiftController::_button);
  type.Field("_claimKey", &DailyGiftController::_claimKey);
  type.Field("_giftAnimator", &DailyGiftController::_giftAnimator);
}

void DailyGiftController::Construct(Named<DailyGiftProcessor, "daily_gift"> processor, IPanelOf<ErrorPanel>& errorPanel,
                                    ICampaignRunner& campaigns, NetworkService& network,
                                    NetworkTimeService& networkTime, ILocalizer& localizer) {
  _processor = processor.Get();
  _errorPanel = &errorPanel;
  _campaigns = &campaigns;
  _network = &network;
  _networkTime = &networkTime;
  _localizer = &localizer;
  // The pointers are set before this exit, since SetActive may still be called on the hidden
  // button and asks the processor for a model.
  if (!_processor->GetCurrentModel()) {
    GetNode().SetActive(false);
    return;
  }
  Own(FrameLoop::Current().Every(FramePhase::Update, [this] { OnUpdate(); }));
  if (_button) Own(_button->OnClick().Subscribe([this] { ClaimIfPossible().Forget(); }));
  if (_counter) _counter->SetText(GetActualTitle());
}

void DailyGiftController::OnUpdate() {
  const bool available = _processor->IsAvailable();
  // Once the gift is shown as claimable its text no longer changes, so the frame's work ends here.
  // While it is not, the text is set every frame to keep the countdown moving.
  if (available && _canClaim) return;
  // The trigger fires only on a change. As _canClaim starts false, a gift that is unavailable from
  // the beginning sends no Deactivate.
  if (available != _canClaim) {
    _canClaim = available;
    if (_giftAnimator) _giftAnimator->SetTrigger(available ? "Activate" : "Deactivate");
  }
  if (_counter) _counter->SetText(GetActualTitle());
}

std::string DailyGiftController::GetActualTitle() {
  // Asks only whether the date has passed, not IsAvailable. A due gift therefore shows the claim
  // text even while the network time is unprotected, and a tap on it then explains the failure.
  return _processor->NextDatePassed() ? GetFormattedTitle() : GetFormattedTimer(_processor->NextDateLeft());
}

std::string DailyGiftController::GetFormattedTitle() { return _localizer->Translate(_claimKey); }

std::string DailyGiftController::GetFormattedTimer(TimeSpan timeLeft) { return CountdownText(timeLeft, *_localizer); }

// An early tap does nothing. The network is checked before the time, so a player who is offline is
// told so instead of getting the general failure. The campaign is requested without waiting for
// its result.
Task<> DailyGiftController::ClaimIfPossible() {
  if (!_processor->NextDatePassed()) co_return;
  if (!_network->IsNetworkReachable()) {
    co_await ShowError(CampaignResult::NoInternet);
  } else if (_networkTime->IsNetworkTimeProtected().Value()) {
    _campaigns->RequestCampaign(DailyGiftProcessor::Spot).Forget();
  } else {
    co_await ShowError(CampaignResult::Failed);
  }
}

Task<> DailyGiftController::ShowError(CampaignResult result) {
  // Retry runs every check again, so the next error can be a different one, or the campaign may
  // start. Any other answer ends the claim.
  if (co_await ErrorResultHandler(result) == ErrorPanel::Result::Retry) co_await ClaimIfPossible();
}

Task<ErrorPanel::Result> DailyGiftController::ErrorResultHandler(CampaignResult result) {
  // Other results open no panel and count as closed, so ShowError does not retry them.
  if (result != CampaignResult::NoInternet && result != CampaignResult::Failed) co_return ErrorPanel::Result::Closed;
  const Ref<ErrorPanel> error = co_await _errorPanel->LoadPanel();
  co_return co_await error->ShowAndWaitForResult(
      result == CampaignResult::NoInternet ? ErrorPanel::ErrorType::NoInternet : ErrorPanel::ErrorType::Failed);
}

void DailyGiftController::SetActive(bool value) {
  GetNode().SetActive(value && _processor && _processor->GetCurrentModel());
}

}  // namespace Kelvane::Core
