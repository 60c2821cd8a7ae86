/*
 * Fills in the texts of the collections intro popup, and defines the PopupsController method that
 * loads the popup, registers it and waits for its result.
 */
#include "game/meta/collections/popups/collections_intro_popup.hpp"

#include "core/localization/localizer.hpp"
#include "engine/describe/type.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

void CollectionsIntroPopup::Describe(Type<CollectionsIntroPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_bodyText", &CollectionsIntroPopup::_bodyText);
  type.Field("_titleTextKey", &CollectionsIntroPopup::_titleTextKey);
  type.Field("_bodyTextKey", &CollectionsIntroPopup::_bodyTextKey);
  type.Field("_continueButton", &CollectionsIntroPopup::_continueButton);
}

void CollectionsIntroPopup::Initialize() {
  BaseGenericPopup::Initialize();
  // The title's text object is inherited while its key belongs to this popup. Either text may be
  // absent from the template.
  if (_titleText) _titleText->SetText(_localizer->Translate(_titleTextKey));
  if (_bodyText) _bodyText->SetText(_localizer->Translate(_bodyTextKey));
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowCollectionIntroPopup() {
  const Ref<CollectionsIntroPopup> popup = co_await Load<CollectionsIntroPopup>(PopupsProviderKeys::CollectionIntro);
  // The registration has to stay a named local: it then lasts until the popup's result is in,
  // where a discarded temporary would end before the popup is shown.
  const Disposable registration = RegisterPopup(PopupType::CollectionsIntro, *popup);
  co_return co_await popup->ShowAndWaitForResult();
}

}  // namespace Kelvane::Zovavod
