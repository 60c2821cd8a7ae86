#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/disposable.hpp"

namespace Kelvane {

/// A piece of work on another thread that the game waits for, such as a download or a picture being decoded, from
/// its making until it ends or is destroyed. While `OffFrameWorkWaits` is set, a manual clock moves on only once every
/// such piece has ended, so that it takes no time on the game's clock whatever the machine's speed.
class WorkInFlight {
 public:
  /// `what` names it for `LeaveUnawaited`, such as a download's address.
  explicit WorkInFlight(std::string what);
  WorkInFlight(const WorkInFlight&) = delete;
  WorkInFlight& operator=(const WorkInFlight&) = delete;
  ~WorkInFlight() { End(); }

  /// Ends it before its destruction, from any thread; once is enough.
  void End();

  /// Waits until all work in flight has ended, but for work that is left unawaited.
  static void Settle();
  /// Work whose name `which` takes is not waited for while it does, as a test's server says of a request that it
  /// holds unanswered on purpose; until the result is disposed.
  static Disposable LeaveUnawaited(std::function<bool(std::string_view what)> which);

 private:
  std::string _what;
  bool _ended = false;
};

}  // namespace Kelvane
