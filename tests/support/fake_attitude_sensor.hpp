#pragma once

#include <optional>

#include "engine/host/attitude_sensor.hpp"

namespace Kelvane {

/// Reads what it is told while it is on.
class FakeAttitudeSensor final : public IAttitudeSensor {
 public:
  void SetEnabled(bool enabled) override { Enabled = enabled; }
  std::optional<Quat> Read() const override { return Enabled ? Reading : std::nullopt; }

  bool Enabled = false;
  std::optional<Quat> Reading;
};

}  // namespace Kelvane
