#include "core/attribution/attribution_event.hpp"

#include "engine/describe/type.hpp"

namespace Kelvane::Core {

void AttributionEvent::Describe(Type<AttributionEvent>& type) {
  type.Field("Id", &AttributionEvent::Id);
  type.Field("Unique", &AttributionEvent::Unique);
  type.Field("DesiredValue", &AttributionEvent::DesiredValue);
  type.Field("Day0", &AttributionEvent::Day0);
  type.Field("TokenAndroid", &AttributionEvent::TokenAndroid);
  type.Field("TokenIOS", &AttributionEvent::TokenIOS);
}

std::string AttributionEvent::GetToken() const {
  // The game ships for Android; the desktop stands in for it.
  return TokenAndroid;
}

}  // namespace Kelvane::Core
