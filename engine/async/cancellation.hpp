#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/reactive/subject.hpp"

namespace Kelvane {

/// Thrown by awaiting a cancelled task. A task that lets it out is cancelled too, and nothing is logged.
class OperationCanceled : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was canceled"; }
};

/// Tells whether its source was cancelled. A default-constructed token never is.
class CancellationToken {
 public:
  bool IsCancellationRequested() const { return _state && _state->Canceled; }
  void ThrowIfCancellationRequested() const;
  /// The callback runs inside `Cancel`, or at once when that has already happened.
  Disposable Register(std::function<void()> callback) const;

 private:
  friend class CancellationSource;
  struct State {
    bool Canceled = false;
    Subject<> Callbacks;
    DisposableSet Links;
  };

  std::shared_ptr<State> _state;
};

/// Cancels its tokens. Copies share the state; dropping a source cancels nothing.
class CancellationSource {
 public:
  CancellationSource();
  /// A source that is also cancelled when any of the tokens is.
  static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

  CancellationToken Token() const { return _token; }
  bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
  void Cancel();
  /// Cancels the tokens given out so far and returns a fresh one: how a restartable operation drops its last run.
  CancellationToken Renew();

 private:
  static void Cancel(std::shared_ptr<CancellationToken::State> state);

  CancellationToken _token;
};

}  // namespace Kelvane
