#pragma once

#include "engine/base/disposable.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane::Zovavod {

/// An effect on loan from its pool. It goes back, and vanishes, when this is dropped or replaced.
template <class T>
class Borrowed {
 public:
  Borrowed() = default;
  Borrowed(T& effect, Disposable loan) : _effect(effect), _loan(std::move(loan)) {}

  explicit operator bool() const { return _loan && _effect; }
  T* operator->() const { return &*_effect; }

 private:
  Ref<T> _effect;
  Disposable _loan;
};

}  // namespace Kelvane::Zovavod
