#pragma once

#include <string_view>

#include "engine/base/math.hpp"

/// The phone's screen, which on the desktop is the part of the window between the letterbox bars. Screen
/// coordinates are pixels from its bottom left corner.
namespace Kelvane::Screen {

inline constexpr IVec2 DefaultSize{540, 1170};

IVec2 Size();
/// Width over height.
float Aspect();
/// The part that no notch or system bar covers.
Rect SafeArea();
/// That of a phone with this many pixels across, so that lengths in inches keep their share of the screen.
float Dpi();

/// Reads a size such as "540x1170", or throws.
IVec2 ParseSize(std::string_view text);

/// Frames a second that the window aims at; 0 or less leaves the choice to the platform, which takes 60.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// For whoever hosts the game.
void Resize(IVec2 size);
void SetSafeInsets(float top, float bottom);

}  // namespace Kelvane::Screen
