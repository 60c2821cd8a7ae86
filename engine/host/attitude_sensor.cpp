#include "engine/host/attitude_sensor.hpp"

#include "engine/host/accelerometer.hpp"

namespace Kelvane {
namespace {

/// Below this share of gravity the reading is noise, or there is no sensor.
constexpr float LeastPull = 0.1f;

}  // namespace

AccelerometerAttitude::AccelerometerAttitude() = default;
AccelerometerAttitude::~AccelerometerAttitude() = default;

void AccelerometerAttitude::SetEnabled(bool enabled) {
  if (enabled && !_accelerometer) _accelerometer = std::make_unique<Accelerometer>();
  if (!enabled) _accelerometer.reset();
}

std::optional<Quat> AccelerometerAttitude::Read() const {
  if (!_accelerometer) return std::nullopt;
  const Vec3 pull = _accelerometer->Read();
  if (glm::length(pull) < LeastPull) return std::nullopt;
  // Lying face up, gravity pulls along the screen's back.
  return Quat(Vec3(0, 0, -1), glm::normalize(pull));
}

}  // namespace Kelvane
