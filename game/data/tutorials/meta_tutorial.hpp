#pragma once

#include "game/data/tutorials/tutor_name.hpp"

namespace Kelvane::Zovavod {

/// Where the farm's tutorial keeps the steps that are done: the regular record, or a time-limited event's own.
class IMetaTutorial {
 public:
  virtual ~IMetaTutorial() = default;
  /// A step is kept once, however often it is completed.
  virtual void SetCompleted(TutorName name) = 0;
  virtual bool IsCompleted(TutorName name) const = 0;
};

}  // namespace Kelvane::Zovavod
