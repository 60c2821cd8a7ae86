/*
 * Fills the popup that closes an event mode: once the base popup is initialized, the two texts are
 * translated from their keys and the picture is switched to the finished farm of the current
 * event. Both steps skip an element or dependency that is null, so a layout without one of them
 * still works.
 */
#include "game/meta/popups/tle_completed_popup.hpp"

#include "core/localization/localizer.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/locations_source.hpp"

namespace Kelvane::Zovavod {

void TleCompletedPopup::Describe(Type<TleCompletedPopup>& type) {
  type.Bases<BaseGenericPopup<Core::Popup::Result>>();
  type.Field("_buttons", &TleCompletedPopup::_buttons);
  type.Field("_headerText", &TleCompletedPopup::_headerText);
  type.Field("_headerTextKey", &TleCompletedPopup::_headerTextKey);
  type.Field("_bottomBodyText", &TleCompletedPopup::_bottomBodyText);
  type.Field("_bottomBodyTextKey", &TleCompletedPopup::_bottomBodyTextKey);
  type.Field("_picture", &TleCompletedPopup::_picture);
}

void TleCompletedPopup::Initialize() {
  BaseGenericPopup::Initialize();
  SetTexts();
  ShowFinishedFarm();
}

void TleCompletedPopup::SetTexts() {
  if (_headerText) _headerText->SetText(_localizer->Translate(_headerTextKey));
  if (_bottomBodyText) _bottomBodyText->SetText(_localizer->Translate(_bottomBodyTextKey));
}

void TleCompletedPopup::ShowFinishedFarm() {
  if (!_picture || !_events || !_locations) return;
  const LocationPopupSetupsSource* setups = _locations->EventsLocationsPopupSource();
  // The event is read while the popup opens, so it must still be the current one then. A null
  // source gives a null setup.
  const LocationPopupSetup* setup = setups ? setups->Get(_events->CurrentEvent.Value()) : nullptr;
  if (setup && !setup->FinishedImage.IsEmpty()) _picture->SetSprite(setup->FinishedImage.Address);
}

}  // namespace Kelvane::Zovavod
