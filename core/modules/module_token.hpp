#pragma once

#include <string>

#include "engine/async/task.hpp"

namespace Kelvane::Core {

/// The hand-over between a module and whoever started it. The module ends when its code finishes the token.
class ModuleToken {
 public:
  virtual ~ModuleToken() = default;

  Task<> WaitForResult() const { return _finished.GetTask(); }
  bool IsFinished() const { return _finished.IsCompleted(); }

  /// The tag of the hint that the next loading screen should show; empty for any.
  std::string NextHint;
  /// The next loading screen shows its plain picture.
  bool ForceShowLoading = false;

 protected:
  CompletionSource<> _finished;
};

template <class TResult>
class ModuleTokenOf : public ModuleToken {
 public:
  /// The first call ends the module; a later one only changes the fields.
  void Finish(TResult result, std::string nextHint = {}, bool forceShowLoading = false) {
    Result = std::move(result);
    NextHint = std::move(nextHint);
    ForceShowLoading = forceShowLoading;
    _finished.TrySetResult();
  }

  TResult Result{};
};

/// Objects of a module that are bound under this are initialised side by side before the module is shown.
class IInitializableAsync {
 public:
  virtual ~IInitializableAsync() = default;
  virtual Task<> InitializeAsync() = 0;
};

/// Objects of a module that are bound under this are begun once the module is shown.
class IBeginable {
 public:
  virtual ~IBeginable() = default;
  virtual void Begin() = 0;
};

}  // namespace Kelvane::Core
