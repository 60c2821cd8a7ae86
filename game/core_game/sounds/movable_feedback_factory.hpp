#pragma once

#include <memory>

#include "engine/base/disposable.hpp"

namespace Kelvane {
class Container;
}

namespace Kelvane::Zovavod {

class MovableFeedback;
struct Movable;

/// Gives each spawned movable the sounds and haptics of its kind.
class MovableFeedbackFactory {
 public:
  explicit MovableFeedbackFactory(Container& container) : _container(container) {}

  /// They follow the movable's state and the level's pause for as long as the result is kept.
  Disposable Attach(const std::shared_ptr<Movable>& movable);

 private:
  Disposable Drive(const std::shared_ptr<MovableFeedback>& feedback, const Movable& movable);

  Container& _container;
};

}  // namespace Kelvane::Zovavod
