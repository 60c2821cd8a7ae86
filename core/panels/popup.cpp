/*
 * Names the plain popup results, and throws when a popup that was just shown has no pending
 * result, citing its type and node.
 */
#include "core/panels/popup.hpp"

#include "engine/base/errors.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<PlainPopupResult>& values) {
  values.Add(PlainPopupResult::Close, "Close").Add(PlainPopupResult::Ok, "Ok");
}

void PopupBase::FailUninitialized() const {
  throw Error(
      fmt::format("Incorrect initialization panel {} ({}). Did you forget to call base.Initialize() in child class?",
                  Self().Type.Name(), GetNode().Name()));
}

}  // namespace Kelvane::Core
