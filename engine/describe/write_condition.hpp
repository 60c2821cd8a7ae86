#pragma once

#include <functional>

namespace Kelvane {

/// A field's mark: the field is written only for a record of which this holds. Reading is unchanged.
struct WriteCondition {
  /// Takes the record whose table holds the field.
  std::function<bool(const void* record)> Holds;
};

}  // namespace Kelvane
