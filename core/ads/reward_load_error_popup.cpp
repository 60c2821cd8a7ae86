#include "core/ads/reward_load_error_popup.hpp"

#include "core/localization/localizer.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void RewardLoadErrorPopup::Describe(Type<RewardLoadErrorPopup>& type) {
  type.Bases<Popup>();
  type.Field("_description", &RewardLoadErrorPopup::_description);
  type.Field("_ok", &RewardLoadErrorPopup::_ok);
  type.Field("_okButton", &RewardLoadErrorPopup::_okButton);
  type.Field("_descriptionKey", &RewardLoadErrorPopup::_descriptionKey);
  type.Field("_okKey", &RewardLoadErrorPopup::_okKey);
}

void RewardLoadErrorPopup::Initialize() {
  Popup::Initialize();
  Setup();
  if (_okButton) KeepWhileShown(_okButton->OnClick().Subscribe([this] { Ok(); }));
}

void RewardLoadErrorPopup::Setup() {
  if (!_localizer) return;
  if (_description) _description->SetText(_localizer->Translate(_descriptionKey));
  if (_ok) _ok->SetText(_localizer->Translate(_okKey));
}

}  // namespace Kelvane::Core
