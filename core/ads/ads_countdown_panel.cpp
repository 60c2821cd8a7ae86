/*
 * Runs a popup that counts seconds down, rewrites its text every frame and hides itself with Ok at
 * zero. Update compares two pause conditions, a running campaign and another popup, with what it
 * last saw, and calls the matching handler when one has flipped. Time is added only in the Show
 * state with neither condition holding. When a pause ends, CorrectElapsedTime may give some
 * seconds back.
 */
#include "core/ads/ads_countdown_panel.hpp"

#include <algorithm>
#include <cmath>

#include "core/localization/localizer.hpp"
#include "core/panels/panel_helper.hpp"
#include "engine/async/time.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void AdsCountdownPanel::Describe(Type<AdsCountdownPanel>& type) {
  type.Bases<PopupBase>();
  type.Field("_content", &AdsCountdownPanel::_content);
  type.Field("_closeButton", &AdsCountdownPanel::_closeButton);
  type.Field("_adsText", &AdsCountdownPanel::_adsText);
}

void AdsCountdownPanel::Construct(PanelHelper& panelHelper, ILocalizer& localizer) {
  _panelHelper = &panelHelper;
  _localizer = &localizer;
}

// Raises the event and nothing more: hiding the popup is left to whoever subscribes.
void AdsCountdownPanel::Close() { _onCloseButtonClicked.OnNext(); }

void AdsCountdownPanel::Initialize() {
  PopupWithArguments::Initialize();
  _elapsedTime = 0;
  if (_content) _content->SetActive(true);
  if (_closeButton) {
    _closeButton->GetNode().SetActive(Arguments().IsCloseButtonActive);
    KeepWhileShown(_closeButton->OnClick().Subscribe([this] { Close(); }));
  }
  // Both flags start from the present answers, so the first Update does not take a condition that
  // already holds for a change.
  _isAnyCampaignInProgress = AnyCampaignInProgress();
  _isAnyPopupShown = AnyOtherPopupShown();
  if (_content) _content->SetActive(!_isAnyCampaignInProgress && !_isAnyPopupShown);
  UpdateAdsText(Arguments().Countdown);
}

void AdsCountdownPanel::DeInitialize() { PopupWithArguments::DeInitialize(); }

bool AdsCountdownPanel::AnyCampaignInProgress() const {
  // An empty function counts as no campaign.
  return Arguments().AnyCampaignInProgress && Arguments().AnyCampaignInProgress();
}

bool AdsCountdownPanel::AnyOtherPopupShown() const {
  return _panelHelper && _panelHelper->IsAnyPopupShown({TypeIdOf<AdsCountdownPanel>()});
}

void AdsCountdownPanel::Update() {
  if (State().Value() == PanelState::Hide) return;
  // Both conditions are followed in every state but Hide, so the content disappears and returns
  // even before the panel has reached Show.
  if (AnyOtherPopupShown() != _isAnyPopupShown) OnAnyPopupChangeShowing(!_isAnyPopupShown);
  if (AnyCampaignInProgress() != _isAnyCampaignInProgress) OnCampaignInProgressChange(!_isAnyCampaignInProgress);
  if (State().Value() != PanelState::Show || _isAnyCampaignInProgress || _isAnyPopupShown) return;
  _elapsedTime += Time::Delta();
  // Rounds up, so a count of 5 still reads 5 after 0.2 seconds and reads 1 after 4.1. Zero comes
  // once the full 5 seconds have passed, and the floor of 0 absorbs a long last frame.
  const int remaining =
      static_cast<int>(std::ceil(std::max(static_cast<float>(Arguments().Countdown) - _elapsedTime, 0.f)));
  if (remaining != 0) {
    UpdateAdsText(remaining);
  } else {
    HideWithResult(Result::Ok);
  }
}

void AdsCountdownPanel::UpdateAdsText(int seconds) {
  if (_adsText && _localizer) _adsText->SetText(_localizer->Translate("ad.timer", seconds));
}

void AdsCountdownPanel::OnCampaignInProgressChange(bool isInProgress) {
  if (_content) _content->SetActive(!isInProgress);
  _isAnyCampaignInProgress = isInProgress;
  if (!isInProgress) CorrectElapsedTime();
}

void AdsCountdownPanel::OnAnyPopupChangeShowing(bool isAnyPopupShown) {
  if (_content) _content->SetActive(!isAnyPopupShown);
  _isAnyPopupShown = isAnyPopupShown;
  if (!isAnyPopupShown) CorrectElapsedTime();
}

void AdsCountdownPanel::CorrectElapsedTime() {
  // With a count of 5 and a minimum of 3 the limit is 2: 4 elapsed seconds fall back to 2, which
  // leaves 3, while 1 elapsed second stays as it is. The default minimum of 0 puts the limit at
  // the full count and gives nothing back.
  _elapsedTime = std::min(_elapsedTime, static_cast<float>(Arguments().Countdown - Arguments().CountdownMinTime));
}

}  // namespace Kelvane::Core
