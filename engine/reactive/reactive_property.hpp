#pragma once

#include <concepts>

#include "engine/reactive/subject.hpp"

namespace Kelvane {

/// A view of a `ReactiveProperty`, cheap to copy. It emits the current value inside `Subscribe`, then every change.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
 public:
  const T& Value() const { return GetState().Current; }

  /// The changes alone, without the current value.
  Observable<T> Changes() const { return this->Skip(1); }

 protected:
  struct State final : Detail::Broadcast<T> {
    explicit State(T value) : Current(std::move(value)) {}

    Disposable Subscribe(Handler<T> handler) override {
      const auto held = std::make_shared<Handler<T>>(std::move(handler));
      Disposable subscription = this->Add(held);
      (*held)(T(Current));
      return subscription;
    }

    T Current;
  };

  explicit ReadOnlyReactiveProperty(T value) : Observable<T>(std::make_shared<State>(std::move(value))) {}
  State& GetState() const { return static_cast<State&>(*this->_source); }
};

/// A value that tells its subscribers, synchronously, when it changes. A copy has the value but no subscribers.
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T value) : ReadOnlyReactiveProperty<T>(std::move(value)) {}
  ReactiveProperty(const ReactiveProperty& other) : ReactiveProperty(other.Value()) {}
  ReactiveProperty& operator=(const ReactiveProperty& other) {
    Set(other.Value());
    return *this;
  }

  void Set(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (value == this->Value()) return;
    }
    SetAndForceNotify(std::move(value));
  }

  void SetAndForceNotify(T value) {
    this->GetState().Current = value;
    this->GetState().Emit(value);
  }
};

}  // namespace Kelvane
