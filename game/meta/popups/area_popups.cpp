/*
 * Fills in the texts and pictures of two area popups. The new-area popup sets its fixed title on
 * Initialize and the area's own name and picture in Configure, which looks the area up by id. The
 * completed-area popup picks its header by whether an event is current and leaves the rest to its
 * self-closing base.
 */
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
  // The lookup may fail at two points, with no setups source or with no entry for the id; both end
  // in a null setup, which the lines below accept. Construct must have supplied _locations before
  // this.
  const LocationPopupSetupsSource* setups = _locations->LocationsPopupSource();
  const LocationPopupSetup* setup = setups ? setups->Get(locationId) : nullptr;
  _locationNameText->SetText(setup ? _localizer->Translate(setup->NameKey) : std::string());
  // Until its picture is drawn, the frame keeps the image that its document gives.
  if (setup && setup->EmptyImage.IsValid()) _locationImage->SetSprite(setup->EmptyImage.Address);
}

void AreaCompletedPopup::Describe(Type<AreaCompletedPopup>& type) {
  type.Bases<SelfClosingCelebration>();
  type.Field("_tleHeaderKey", &AreaCompletedPopup::_tleHeaderKey);
}

void AreaCompletedPopup::Construct(Core::VibrationService& vibrationService,
                                   TimeLimitedEventsProgress& timeLimitedEventsProgress) {
  _vibration = &vibrationService;
  _events = &timeLimitedEventsProgress;
}

void AreaCompletedPopup::Initialize() {
  // An empty current event means the ordinary header; otherwise the event header is used. Both
  // pointers come from Construct, which therefore has to run before Initialize.
  Open(_localizer->Translate(_events->CurrentEvent.Value().empty() ? _headerKey : _tleHeaderKey), _vibration);
}

}  // namespace Kelvane::Zovavod
