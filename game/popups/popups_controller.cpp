/*
 * Loads popups, shows them and gives back their results, while a stack records which are open.
 * Most operations follow one path: load the panel, configure it, register it, await its result and
 * let the registration go. Registering hides the popups below; bringing one back is a separate
 * step that an operation takes itself. The error panel and the blur are shown without entering the
 * stack.
 */
#include "game/popups/popups_controller.hpp"

#include <algorithm>
#include <utility>

#include "core/panels/error_panel.hpp"
#include "core/panels/panel_helper.hpp"
#include "core/system_view/loading_panel.hpp"
#include "engine/base/errors.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/meta/location_view_state.hpp"
#include "game/popups/alert_popup.hpp"
#include "game/popups/in_app_success_popup.hpp"
#include "game/popups/rewarded_error_popup.hpp"
#include "game/popups/zovavod_pass/success_popup.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Zovavod {

PopupsController::PopupsController(Core::IPanelOf<Core::LoadingPanel>& blurTransfer,
                                   LocationViewStateInfo& locationViewStateInfo, Core::AudioService& audioService,
                                   ZovavodPassPurchaseSuccessPopupProvider& zovavodPassSuccessPopupProvider,
                                   Core::PanelHelper& panelHelper,
                                   Named<RectTransform, Core::Ids::SystemPopupsRootId> systemPopupsRoot)
    : _blurTransfer(blurTransfer),
      _panelHelper(panelHelper),
      _systemPopupsRoot(systemPopupsRoot.Value),
      _locationViewStateInfo(locationViewStateInfo),
      _audioService(audioService),
      _zovavodPassSuccessPopupProvider(zovavodPassSuccessPopupProvider) {
  // The subscription is kept in a member, so it ends with the controller that the callback points
  // to.
  _locationStates = _locationViewStateInfo.StateChanged().Subscribe([this] { CloseClaimRewardsPopups().Forget(); });
}

std::optional<Core::PanelParent> PopupsController::ClaimParent() const {
  // One such panel is enough. With none, the empty result leaves the choice of parent to the
  // loader.
  for (const Ref<Core::Panel>& panel : _panelHelper.Panels())
    if (panel && panel->GetNode().IsUnder(_systemPopupsRoot.GetNode())) return Core::PanelParentType::System;
  return std::nullopt;
}

// Load() ends here when no provider is set, when the module has let go of it, or when it has no
// loader for the key. It must not return, because Load() uses the loader right after.
void PopupsController::ThrowNoPopup(PopupsProviderKeys key) {
  throw NullReferenceError(fmt::format("This screen has no popup {}", NameOf(key)));
}

Disposable PopupsController::RegisterPopup(PopupType type, Ref<IZovavodPopup> popup) {
  _activePopups.Add(type);
  // Done before the new popup is pushed, so that it does not hide itself. A popup may be gone
  // while its entry remains, hence the test.
  for (const OpenedPopup& below : _popupStack) {
    if (below.Popup) below.Popup->TemporaryHide();
  }
  _popupStack.push_back({type, popup});
  return Disposable([this, type] { UnregisterPopup(type); });
}

void PopupsController::UnregisterPopup(PopupType type) {
  _activePopups.Remove(type);
  _popupStack.erase(std::ranges::find(_popupStack, type, &OpenedPopup::Type));
}

void PopupsController::RestoreLastPopup(const std::vector<PopupType>& skip) const {
  // Only the top is considered. With Win below Pause and Pause in `skip`, nothing is restored; the
  // search does not go on to Win.
  if (TopPopup() && std::ranges::count(skip, _popupStack.back().Type) == 0) TopPopup()->Restore();
}

void PopupsController::TemporaryHideLastPopup() const {
  if (TopPopup()) TopPopup()->TemporaryHide();
}

void PopupsController::HideLastPopup() const {
  // The cast gives null both for an empty stack and for a popup that is not a PopupBase, and then
  // nothing happens.
  if (auto* popup = dynamic_cast<Core::PopupBase*>(TopPopup())) popup->Hide();
}

void PopupsController::TryTemporaryHideShowedPopup() {
  // While one popup is held, further calls do nothing, so the first one hidden is the one that
  // comes back, even if another has opened since.
  if (_lastPopup || !TopPopup()) return;
  _lastPopup = _popupStack.back().Popup;
  _lastPopup->TemporaryHide();
}

void PopupsController::TryShowTemporaryHiddenPopup() {
  // The member is emptied before the popup is restored, so a second call does nothing and the pair
  // can start afresh.
  if (const Ref<IZovavodPopup> popup = std::exchange(_lastPopup, nullptr)) popup->Restore();
}

Task<> PopupsController::ShowAlert(std::string title, std::string message, bool smallTitle) {
  const auto popup =
      co_await Load<AlertPopup>(smallTitle ? PopupsProviderKeys::AlertSmallTitle : PopupsProviderKeys::Alert);
  // Held by the coroutine, so the alert leaves the stack when this ends, even by an exception.
  const Disposable registration = RegisterPopup(PopupType::Alert, *popup);
  popup->SetupView(std::move(title), std::move(message));
  co_await popup->ShowAndWaitForResult();
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowInAppSuccess(std::string titleKey,
                                                                                    std::string messageText,
                                                                                    std::string buttonKey) {
  const auto popup = co_await Load<InAppSuccessPopup>(PopupsProviderKeys::InAppSuccess);
  // Before showing, as the popup's Initialize() picks its texts by what is set here.
  popup->ConfigureText(titleKey, messageText, buttonKey);
  Disposable registration = RegisterPopup(PopupType::InAppSuccess, *popup);
  const auto result = co_await popup->ShowAndWaitForResult(/*instantShow=*/true, /*instantHide=*/true);
  // Let go of first: until then this popup is still the top of the stack, and RestoreLastPopup()
  // would restore it instead of the one below.
  registration.Dispose();
  RestoreLastPopup();
  co_return result;
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowZovavodPassSuccess() {
  // Loaded from a provider of its own, so it does not depend on which module's provider is set.
  const auto popup = co_await _zovavodPassSuccessPopupProvider.GetPopup().LoadPanel();
  Disposable registration = RegisterPopup(PopupType::ZovavodPassSuccess, *popup);
  const auto result = co_await popup->ShowAndWaitForResult(/*instantShow=*/true, /*instantHide=*/true);
  registration.Dispose();
  RestoreLastPopup();
  co_return result;
}

Task<PopupsController::PlainResult> PopupsController::ShowRewardErrorPopup(Core::CampaignResult campaignResult,
                                                                           bool isLto) {
  return ShowCampaignFailure(PopupsProviderKeys::RewardedError, campaignResult, isLto);
}

Task<PopupsController::PlainResult> PopupsController::ShowErrorPopup(Core::CampaignResult campaignResult) {
  return ShowCampaignFailure(PopupsProviderKeys::CampaignError, campaignResult, /*isLto=*/false);
}

Task<PopupsController::PlainResult> PopupsController::ShowCampaignFailure(PopupsProviderKeys key,
                                                                          Core::CampaignResult campaignResult,
                                                                          bool isLto) {
  const auto popup = co_await Load<RewardedErrorPopup>(key);
  // Both campaign errors are registered as Reward; only the key, and so the template, tells them
  // apart.
  const Disposable registration = RegisterPopup(PopupType::Reward, *popup);
  popup->SetResult(campaignResult, isLto);
  const PlainResult result = co_await popup->ShowAndWaitForResult();
  // The caller may show the same popup again at once.
  co_await popup->WaitForState(Core::PanelState::Hide);
  co_return result;
}

Task<bool> PopupsController::ShowErrorPopup(bool isNoInternet) {
  using Core::ErrorPanel;
  const auto panel = co_await Load<ErrorPanel>(PopupsProviderKeys::Error);
  panel->InstantHide = true;
  const ErrorPanel::ErrorModel model{
      .Type = isNoInternet ? ErrorPanel::ErrorType::NoInternet : ErrorPanel::ErrorType::Failed,
      .DescriptionKey = isNoInternet ? "no.internet.popover.subtitle.zovavod" : ErrorPanel::SomethingWentWrongKey,
      .ActionButtonEnabled = true,
      .ActionButtonKey = "retry"};
  // Every result other than Retry counts as a refusal and gives false.
  co_return co_await panel->ShowAndWaitForResult(model) == ErrorPanel::Result::Retry;
}

Task<Disposable> PopupsController::ShowBlurTransfer() {
  const auto panel = co_await _blurTransfer.LoadPanel();
  // Shorter than any acceptable loading time.
  panel->AverageLoadingTime = -1;
  // Awaited, so the caller gets the handle only once the panel has been shown. Letting go of the
  // handle starts the hiding but does not wait for it.
  co_await panel->ShowAsync();
  co_return Disposable([this] { HideBlurTransfer().Forget(); });
}

Task<> PopupsController::HideBlurTransfer() {
  const Ref<Core::LoadingPanel> panel = _blurTransfer.GetPanel();
  if (panel) co_await panel->WaitMinimumDelay();
  // Tested again, because the panel may have been destroyed while the minimum delay was awaited.
  if (panel) co_await panel->HideAsync();
}

}  // namespace Kelvane::Zovavod
