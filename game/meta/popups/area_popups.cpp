#include "game/meta/popups/area_popups.hpp"

#include "core/audio/audio_service.hpp"
#include "core/haptics/vibration_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/popups/celebration.hpp"

namespace Kelvane::Zovavod {

void NewAreaPopup::Describe(Type<NewAreaPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_headerTextKey", &NewAreaPopup::_headerTextKey);
  type.Field("_locationNameText", &NewAreaPopup::_locationNameText);
  type.Field("_locationImage", &NewAreaPopup::_locationImage);
}

void NewAreaPopup::Initialize() {
  BaseGenericPopup::Initialize();
  _titleText->SetText(_localizer->Translate(_headerTextKey));
}

void NewAreaPopup::Configure(const std::string& locationId) {
  const LocationPopupSetupsSource* setups = _locations->LocationsPopupSource();
  const LocationPopupSetup* setup = setups ? setups->Get(locationId) : nullptr;
  _locationNameText->SetText(setup ? _localizer->Translate(setup->NameKey) : std::string());
  // Until its picture is drawn, the frame keeps the image that its document gives.
  if (setup && setup->EmptyImage.IsValid()) _locationImage->SetSprite(setup->EmptyImage.Address);
}

void AreaCompletedPopup::Describe(Type<AreaCompletedPopup>& type) {
  using Self = AreaCompletedPopup;
  type.Bases<BaseGenericPopup>();
  type.Field("_skeleton", &Self::_skeleton);
  type.Field("_openAnimation", &Self::_openAnimation);
  type.Field("_idleAnimation", &Self::_idleAnimation);
  type.Field("_autoHideDelay", &Self::_autoHideDelay);
  type.Field("_glowParticles", &Self::_glowParticles);
  type.Field("_headerText", &Self::_headerText);
  type.Field("_headerKey", &Self::_headerKey);
  type.Field("_tleHeaderKey", &Self::_tleHeaderKey);
}

void AreaCompletedPopup::Construct(Core::VibrationService& vibrationService,
                                   TimeLimitedEventsProgress& timeLimitedEventsProgress) {
  _vibration = &vibrationService;
  _events = &timeLimitedEventsProgress;
}

void AreaCompletedPopup::Initialize() {
  _headerText->GetNode().SetActive(false);
  _headerText->SetText(_localizer->Translate(_events->CurrentEvent.Value().empty() ? _headerKey : _tleHeaderKey));
  BaseGenericPopup::Initialize();
  Audio().PlaySound(MetaVfxSounds::CompleteArea).Forget();
  BuzzSuccess(_vibration).Forget();
  Celebrate({_skeleton, _openAnimation, _idleAnimation, _headerText, _glowParticles}).Forget();
  _timerDisposable = CancellationSource();
  HideLater(_timerDisposable.Token()).Forget();
}

void AreaCompletedPopup::DeInitialize() {
  // A popup closed before its time is not closed again by the timer.
  _timerDisposable.Cancel();
  BaseGenericPopup::DeInitialize();
}

Task<> AreaCompletedPopup::HideLater(CancellationToken token) {
  co_await Delay(_autoHideDelay, token).UnlessCanceled();
  if (!token.IsCancellationRequested()) HideWithResult({Core::Popup::Result::Close});
}

}  // namespace Kelvane::Zovavod
