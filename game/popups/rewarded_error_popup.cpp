/*
 * Fills the popup's texts from a stored failure and decides when its button may end it.
 * `Construct` and `SetResult` have to come before `Initialize`, which dereferences the localizer,
 * reads the result once for the texts and subscribes the button to `Accept`.
 */
#include "game/popups/rewarded_error_popup.hpp"

#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "core/network/network_service.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/audio/sound_tables.hpp"

namespace Kelvane::Zovavod {

void RewardedErrorPopup::Describe(Type<RewardedErrorPopup>& type) {
  type.Bases<Popup>();
  type.Field("_acceptButton", &RewardedErrorPopup::_acceptButton);
  type.Field("_titleText", &RewardedErrorPopup::_titleText);
  type.Field("_acceptBtnText", &RewardedErrorPopup::_acceptBtnText);
  type.Field("_messageText", &RewardedErrorPopup::_messageText);
}

void RewardedErrorPopup::Construct(Core::NetworkService& networkService, Core::ILocalizer& localizer) {
  _networkService = &networkService;
  _localizer = &localizer;
}

void RewardedErrorPopup::SetResult(Core::CampaignResult campaignResult, bool isLto) {
  _campaignResult = campaignResult;
  _isLto = isLto;
}

// Only `NoInternet` has a text of its own; the other results, the initial `None` among them, share
// the general one.
std::string RewardedErrorPopup::GetMessageKey(Core::CampaignResult campaignResult) {
  return campaignResult == Core::CampaignResult::NoInternet ? "no.internet" : "something.went.wrong";
}

void RewardedErrorPopup::Initialize() {
  Popup::Initialize();
  // `_isLto` picks the whole set of texts. `_campaignResult` changes only the message, and only
  // when the flag is off.
  _titleText->SetText(_localizer->Translate(_isLto ? "no.internet.popover.title.zovavod" : "oops"));
  _messageText->SetText(
      _localizer->Translate(_isLto ? "no.internet.popover.subtitle.zovavod" : GetMessageKey(_campaignResult)));
  _acceptBtnText->SetText(_localizer->Translate(_isLto ? "no.internet.popover.button.zovavod" : "retry"));
  KeepWhileShown(_acceptButton->OnClick().Subscribe([this] { Accept(); }));
}

void RewardedErrorPopup::Accept() {
  Audio().PlaySound(UiSounds::Click).Forget();
  // After `NoInternet` the popup gives Ok only once the network is reachable; until then a click
  // just plays its sound, and the player can press again. Other results give Ok at once, without a
  // look at the network.
  if (_campaignResult != Core::CampaignResult::NoInternet || _networkService->IsNetworkReachable()) Ok();
}

}  // namespace Kelvane::Zovavod
