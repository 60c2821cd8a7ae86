#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.hpp"

namespace Kelvane {

class Accelerometer;

/// How the phone is held, from its motion sensors.
class IAttitudeSensor {
 public:
  virtual ~IAttitudeSensor() = default;

  /// While off it reads nothing, and keeps no sensor open.
  virtual void SetEnabled(bool enabled) = 0;
  /// The turn from lying level and face up to how it is held now. Nothing while off, or where no sensor reads.
  virtual std::optional<Quat> Read() const = 0;
};

/// From the accelerometer, which gives the tilt but not the heading. A desktop seldom has one, and then this reads
/// nothing.
class AccelerometerAttitude final : public IAttitudeSensor {
 public:
  AccelerometerAttitude();
  ~AccelerometerAttitude() override;

  void SetEnabled(bool enabled) override;
  std::optional<Quat> Read() const override;

 private:
  std::unique_ptr<Accelerometer> _accelerometer;
};

}  // namespace Kelvane
