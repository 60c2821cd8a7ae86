/*
 * Keeps one value for each name in a list searched from the front.
 */
#include "engine/render/property_block.hpp"

#include <algorithm>
#include <cmath>

namespace Kelvane {

void PropertyBlock::SetFloat(std::string_view name, float value) {
  const auto found = std::ranges::find(_floats, name, &std::pair<std::string, float>::first);
  if (found != _floats.end()) {
    found->second = value;
  } else {
    _floats.emplace_back(name, value);
  }
}

std::optional<float> PropertyBlock::GetFloat(std::string_view name) const {
  const auto found = std::ranges::find(_floats, name, &std::pair<std::string, float>::first);
  return found == _floats.end() ? std::nullopt : std::optional(found->second);
}

int PropertyBlock::SkinOf(int skin, int skinCount) const {
  const std::optional<float> slice = GetFloat(Slice);
  // Infinities and NaN must go before the rounding, which has no defined result for them.
  if (!slice || !std::isfinite(*slice)) return skin;
  // A slice of 1.6 rounds to 2 and names skin 3; a slice of -1 gives 0, so `skin` stays.
  const long named = std::lround(*slice) + 1;
  return named >= 1 && named <= skinCount ? static_cast<int>(named) : skin;
}

}  // namespace Kelvane
