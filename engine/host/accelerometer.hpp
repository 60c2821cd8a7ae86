#pragma once

#include <memory>

#include "engine/base/math.hpp"

namespace Kelvane {

/// The device's accelerometer, for as long as this lives.
class Accelerometer {
 public:
  Accelerometer();

  /// In units of gravity; zero on a device that has none.
  Vec3 Read() const;

 private:
  std::shared_ptr<void> _sensor;
};

}  // namespace Kelvane
