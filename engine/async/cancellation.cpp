/*
 * Runs cancellation through one state shared by a source and its tokens, where a flag flips once
 * and then the registered callbacks run.
 */
#include "engine/async/cancellation.hpp"

namespace Kelvane {

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceled();
}

Disposable CancellationToken::Register(std::function<void()> callback) const {
  if (!_state) return {};
  if (!_state->Canceled) return _state->Callbacks.Subscribe(std::move(callback));
  callback();
  return {};
}

CancellationSource::CancellationSource() { _token._state = std::make_shared<CancellationToken::State>(); }

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
  CancellationSource source;
  for (const CancellationToken& token : tokens) {
    // A weak pointer, since the linked state owns this registration through `Links`; once it is
    // gone, `Cancel` gets null and does nothing.
    source._token._state->Links +=
        token.Register([state = std::weak_ptr(source._token._state)] { Cancel(state.lock()); });
  }
  return source;
}

void CancellationSource::Cancel() { Cancel(_token._state); }

CancellationToken CancellationSource::Renew() {
  CancellationSource previous = std::exchange(*this, {});
  const CancellationToken fresh = Token();
  // Comes after the exchange, so a callback that asks this source for a token gets the fresh one.
  previous.Cancel();
  return fresh;
}

void CancellationSource::Cancel(std::shared_ptr<CancellationToken::State> state) {
  // The flag is set before the callbacks run, so cancelling again from inside one does nothing.
  if (state && !std::exchange(state->Canceled, true)) state->Callbacks.OnNext();
}

}  // namespace Kelvane
