/*
 * Sets the node's text from its key when constructed and again whenever the locale changes.
 */
#include "core/localization/localized_text.hpp"

#include "core/localization/localizer.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void LocalizedText::Describe(Type<LocalizedText>& type) {
  type.Bases<Component>();
  type.Field("Key", &LocalizedText::_key);
}

void LocalizedText::Construct(ILocalizer& localizer) {
  const auto show = [this, &localizer] { GetNode().RequireComponent<Text>().SetText(localizer.Translate(_key)); };
  show();
  // The callback captures this, so the subscription is held as a member and ends with the
  // component.
  _localeChanges = localizer.OnLocaleChanged().Subscribe(show);
}

}  // namespace Kelvane::Core
