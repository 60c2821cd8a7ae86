/*
 * Keeps the screen's size, insets and target frame rate in variables shared by the functions
 * below, which set them or derive values from them.
 */
#include "engine/host/screen.hpp"

#include <fmt/format.h>

#include "engine/base/errors.hpp"
#include "engine/base/strings.hpp"

namespace Kelvane::Screen {
namespace {

constexpr float PhoneWidthInches = 2.7f;
constexpr int LongestSide = 8192;

IVec2 currentSize = DefaultSize;
int targetFrameRate = 60;
float topInset = 0;
float bottomInset = 0;

}  // namespace

IVec2 Size() { return currentSize; }

float Aspect() { return static_cast<float>(currentSize.x) / static_cast<float>(currentSize.y); }

// At 540 by 1170 with insets of 100 above and 40 below, the corners are {0, 40} and {540, 1070}.
Rect SafeArea() { return {{0, bottomInset}, Vec2(currentSize) - Vec2{0, topInset}}; }

float Dpi() { return static_cast<float>(currentSize.x) / PhoneWidthInches; }

int TargetFrameRate() { return targetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

IVec2 ParseSize(std::string_view text) {
  const auto sides = Strings::Split(text, 'x');
  const IVec2 size{Strings::Parse<int>(sides.front()).value_or(0), Strings::Parse<int>(sides.back()).value_or(0)};
  // One part alone is both front and back, so the count is checked too; an unreadable side is 0
  // and fails the clamp.
  if (sides.size() != 2 || size != glm::clamp(size, 1, LongestSide)) {
    throw ArgumentError(fmt::format("\"{}\" is not a size such as 540x1170", text));
  }
  return size;
}

// At least 1, or Aspect could divide by zero.
void Resize(IVec2 size) { currentSize = glm::max(size, 1); }

void SetSafeInsets(float top, float bottom) {
  topInset = top;
  bottomInset = bottom;
}

}  // namespace Kelvane::Screen
