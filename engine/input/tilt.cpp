#include "engine/input/tilt.hpp"

#include <algorithm>
#include <cmath>

#include "engine/host/host.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/input.hpp"

namespace Kelvane::Tilt {
namespace {

struct State {
  bool Enabled = false;
  Quat Smoothed = NoRotation;
  std::optional<Quat> Overridden;
};

State state;

/// The pointer's place on the screen from -1 to 1 each way turns the screen by up to `PointerDegrees` about its axes,
/// so that a layer that leans with the tilt leans towards the pointer.
Quat FromPointer() {
  if (!Input::HasPointer()) return NoRotation;
  const Vec2 share = glm::clamp(Input::PointerPosition() / Vec2(Screen::Size()) * 2.f - 1.f, -1.f, 1.f);
  const float most = glm::radians(PointerDegrees);
  return glm::angleAxis(-share.x * most, Axis::Up) * glm::angleAxis(share.y * most, Axis::Right);
}

Quat Source() {
  if (!state.Enabled) return NoRotation;
  if (state.Overridden) return *state.Overridden;
  if (const auto sensed = Host::Current().AttitudeSensor().Read()) return *sensed;
  return FromPointer();
}

}  // namespace

bool IsEnabled() { return state.Enabled; }

void SetEnabled(bool enabled) {
  if (enabled == state.Enabled) return;
  state.Enabled = enabled;
  Host::Current().AttitudeSensor().SetEnabled(enabled);
}

Quat Attitude() { return state.Smoothed; }

void Override(std::optional<Quat> attitude) { state.Overridden = attitude; }

void Update(float seconds) {
  const float share = 1 - std::exp(-FollowRate * std::max(seconds, 0.f));
  state.Smoothed = glm::normalize(glm::slerp(state.Smoothed, Source(), share));
}

void Reset() {
  if (state.Enabled && Host::Exists()) Host::Current().AttitudeSensor().SetEnabled(false);
  state = {};
}

}  // namespace Kelvane::Tilt
