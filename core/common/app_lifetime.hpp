#pragma once

#include "engine/async/cancellation.hpp"
#include "engine/base/disposable.hpp"

namespace Kelvane::Core {

/// The app's run: its token is cancelled as the app quits, so that what must not outlast the app can ask.
class AppLifetime {
 public:
  AppLifetime();

  CancellationToken Token() const { return _source.Token(); }
  /// What quitting does; once ended, the run stays ended.
  void End() { _source.Cancel(); }

 private:
  CancellationSource _source;
  Disposable _quitting;
};

}  // namespace Kelvane::Core
