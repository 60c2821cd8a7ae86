/*
 * Calls a matching callable through two plain pointers, without allocating or owning it: the
 * constructor records its address and a function that restores its type, so the callable must
 * outlive the calls.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Kelvane {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters that are only called before the function returns.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  // Leaves out FunctionRef itself, so that copying one copies its pointers instead of pointing at
  // the other reference.
  template <class F>
    requires(std::is_invocable_r_v<Result, F&, Args...> && !std::is_same_v<std::remove_cvref_t<F>, FunctionRef>)
  FunctionRef(F&& callable)
      : _callable(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
        _invoke([](void* target, Args... args) {
          return static_cast<Result>((*static_cast<std::remove_reference_t<F>*>(target))(std::forward<Args>(args)...));
        }) {}

  Result operator()(Args... args) const { return _invoke(_callable, std::forward<Args>(args)...); }

 private:
  void* _callable;
  Result (*_invoke)(void*, Args...);
};

}  // namespace Kelvane
