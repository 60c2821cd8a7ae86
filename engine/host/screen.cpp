#include "engine/host/screen.hpp"

namespace Kelvane::Screen {
namespace {

constexpr float PhoneWidthInches = 2.7f;

IVec2 currentSize = DefaultSize;
float topInset = 0;
float bottomInset = 0;

}  // namespace

IVec2 Size() { return currentSize; }

float Aspect() { return static_cast<float>(currentSize.x) / static_cast<float>(currentSize.y); }

Rect SafeArea() { return {{0, bottomInset}, Vec2(currentSize) - Vec2{0, topInset}}; }

float Dpi() { return static_cast<float>(currentSize.x) / PhoneWidthInches; }

void Resize(IVec2 size) { currentSize = glm::max(size, 1); }

void SetSafeInsets(float top, float bottom) {
  topInset = top;
  bottomInset = bottom;
}

}  // namespace Kelvane::Screen
