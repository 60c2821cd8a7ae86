#pragma once

/// How every scrolling control of the interface moves once the finger lets go. Rates are shares per second.
namespace Kelvane::ScrollFeel {

/// How fast a coast slows down.
inline constexpr float CoastFriction = 2.5f;
/// How fast content beyond an end springs back.
inline constexpr float SpringRate = 14;
/// The share of a drag that content beyond an end follows.
inline constexpr float OverdragShare = 0.35f;

}  // namespace Kelvane::ScrollFeel
