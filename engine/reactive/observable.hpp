#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/disposable.hpp"

namespace Kelvane {

/// The payload of an event that carries nothing.
struct Unit {
  friend bool operator==(Unit, Unit) = default;
};

template <class T>
using Handler = std::function<void(const T&)>;

namespace Detail {

template <class T>
class Source {
 public:
  virtual ~Source() = default;
  virtual Disposable Subscribe(Handler<T> handler) = 0;
};

}  // namespace Detail

/// A stream of values, cheap to copy. A default-constructed one never emits.
template <class T = Unit>
class Observable {
 public:
  Observable() = default;

  /// A stream that runs `subscribe(handler) -> Disposable` for each subscriber.
  template <class F>
  static Observable Create(F subscribe) {
    struct FunctionSource final : Detail::Source<T> {
      explicit FunctionSource(F function) : Function(std::move(function)) {}
      Disposable Subscribe(Handler<T> handler) override { return Function(std::move(handler)); }
      F Function;
    };
    return Observable(std::make_shared<FunctionSource>(std::move(subscribe)));
  }

  /// The handler takes the value, or nothing. It is called for as long as the result is kept.
  template <class F>
  Disposable Subscribe(F handler) const {
    if (!_source) return {};
    const auto source = _source;
    if constexpr (std::is_invocable_v<F&, const T&>) {
      return source->Subscribe(std::move(handler));
    } else {
      return source->Subscribe([handler = std::move(handler)](const T&) mutable { handler(); });
    }
  }

  /// The values that pass the test. Each subscriber gets its own copy of the test, so it may keep state.
  template <class Predicate>
  Observable Where(Predicate test) const {
    return Create([source = *this, test](Handler<T> next) {
      return source.Subscribe([test, next = std::move(next)](const T& value) mutable {
        if (test(value)) next(value);
      });
    });
  }

  template <class F>
  auto Select(F convert) const {
    using Result = std::decay_t<std::invoke_result_t<F&, const T&>>;
    return Observable<Result>::Create([source = *this, convert](Handler<Result> next) {
      return source.Subscribe([convert, next = std::move(next)](const T& value) { next(std::invoke(convert, value)); });
    });
  }

  Observable<> AsUnit() const {
    return Select([](const T&) { return Unit{}; });
  }

  Observable Skip(int count) const {
    return Where([count](const T&) mutable { return count == 0 || (--count, false); });
  }

  Observable Take(int count) const {
    return Where([count](const T&) mutable { return count > 0 && (--count, true); });
  }

  Observable DistinctUntilChanged() const {
    return Where([last = std::optional<T>()](const T& value) mutable { return std::exchange(last, value) != value; });
  }

  /// Falls silent for good when `stop` emits.
  template <class U>
  Observable TakeUntil(Observable<U> stop) const {
    return Create([source = *this, stop](Handler<T> next) {
      const auto open = std::make_shared<bool>(true);
      Disposable stopping = stop.Subscribe([open] { *open = false; });
      return Combine(std::move(stopping), source.Where([open](const T&) { return *open; }).Subscribe(std::move(next)));
    });
  }

  Observable Merge(Observable other) const {
    return Create([source = *this, other](Handler<T> next) {
      const auto forward = [shared = std::make_shared<Handler<T>>(std::move(next))](const T& value) {
        (*shared)(value);
      };
      Disposable first = source.Subscribe(forward);
      return Combine(std::move(first), other.Subscribe(forward));
    });
  }

 protected:
  explicit Observable(std::shared_ptr<Detail::Source<T>> source) : _source(std::move(source)) {}

  std::shared_ptr<Detail::Source<T>> _source;
};

}  // namespace Kelvane
