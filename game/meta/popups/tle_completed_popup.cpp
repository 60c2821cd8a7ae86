#include "game/meta/popups/tle_completed_popup.hpp"

#include "core/localization/localizer.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Zovavod {

void TleCompletedPopup::Describe(Type<TleCompletedPopup>& type) {
  type.Bases<BaseGenericPopup<Core::Popup::Result>>();
  type.Field("_buttons", &TleCompletedPopup::_buttons);
  type.Field("_headerText", &TleCompletedPopup::_headerText);
  type.Field("_headerTextKey", &TleCompletedPopup::_headerTextKey);
  type.Field("_bottomBodyText", &TleCompletedPopup::_bottomBodyText);
  type.Field("_bottomBodyTextKey", &TleCompletedPopup::_bottomBodyTextKey);
}

void TleCompletedPopup::Initialize() {
  BaseGenericPopup::Initialize();
  SetTexts();
}

void TleCompletedPopup::SetTexts() {
  if (_headerText) _headerText->SetText(_localizer->Translate(_headerTextKey));
  if (_bottomBodyText) _bottomBodyText->SetText(_localizer->Translate(_bottomBodyTextKey));
}

}  // namespace Kelvane::Zovavod
