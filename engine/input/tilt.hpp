#pragma once

#include <optional>

#include "engine/base/math.hpp"

/// How the player tilts the phone, for what leans with it, such as the layers of a card: the host's attitude sensor
/// where it reads, and otherwise the pointer's place on the screen, as if the mouse tipped the screen towards itself.
/// It follows its source smoothly. Main thread only.
namespace Kelvane::Tilt {

/// How far the pointer at an edge of the screen tips it.
inline constexpr float PointerDegrees = 20;
/// How fast the attitude closes on its source: the share of the distance left, as a rate a second.
inline constexpr float FollowRate = 8;

bool IsEnabled();
/// The sensor reads only while it is on. While it is off the attitude rests at no rotation.
void SetEnabled(bool enabled);
/// The turn from how the phone was held at rest to how it is held now, smoothed.
Quat Attitude();

/// Taken in place of the sensor and the pointer, until it is given nothing again. For the driver and tests.
void Override(std::optional<Quat> attitude);
/// For whoever hosts the game: follows the source for a frame of so many seconds.
void Update(float seconds);
/// Off, at rest, and without an override.
void Reset();

}  // namespace Kelvane::Tilt
