/*
 * Looks up what is shown of a booster in three separate maps. A header and an icon are required,
 * so their getters share one lookup that throws, while a missing offset is an ordinary case told
 * by the result.
 */
#include "game/offers/boosters_setup.hpp"

#include <fmt/format.h>

#include "engine/base/errors.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

namespace {

// Returns a reference into the map, valid for as long as that entry stays.
const std::string& Required(const std::map<BonusType, std::string>& entries, BonusType type, std::string_view what) {
  const auto found = entries.find(type);
  if (found == entries.end())
    throw ArgumentError(fmt::format("The boosters setup has no {} for {}", what, WireNameOf(type)));
  return found->second;
}

}  // namespace

void BoostersSetup::Describe(Type<BoostersSetup>& type) {
  type.Field("_headers", &BoostersSetup::_headers);
  type.Field("_headersOffsets", &BoostersSetup::_headersOffsets);
  type.Field("_images", &BoostersSetup::_images);
}

const std::string& BoostersSetup::GetAnimation(BonusType bonusType) const {
  return Required(_headers, bonusType, "header");
}

bool BoostersSetup::GetAnimationOffset(BonusType bonusType, Vec2& offset) const {
  const auto found = _headersOffsets.find(bonusType);
  // Written in both cases, so no earlier value of the caller's is left in it.
  offset = found == _headersOffsets.end() ? Vec2{0} : found->second;
  return found != _headersOffsets.end();
}

const std::string& BoostersSetup::GetIcon(BonusType bonusType) const { return Required(_images, bonusType, "icon"); }

}  // namespace Kelvane::Zovavod
