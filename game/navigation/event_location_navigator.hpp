#pragma once

#include <string>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"

namespace Kelvane::Zovavod {

/// Takes the player into a time-limited event's mode: the farm starts again in the mode's skin once its location is
/// on the device.
class IEventLocationNavigator {
 public:
  virtual ~IEventLocationNavigator() = default;
  /// The current mode only goes home. A cancellation before the location is ready leaves the page not answering, for
  /// its caller owns it; a location that could not be had gives the page back.
  virtual Task<> GoToEventLocation(std::string eventId, CancellationToken cancellation) = 0;
};

}  // namespace Kelvane::Zovavod
