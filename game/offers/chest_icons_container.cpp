/*
 * Finds a chest's icon by colour and returns a copy of it, so a missing colour needs no error.
 */
#include "game/offers/chest_icons_container.hpp"

#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

void ChestIconsContainer::Describe(Type<ChestIconsContainer>& type) {
  type.Field("Icons", &ChestIconsContainer::Icons);
}

std::string ChestIconsContainer::GetIcon(ChestColor color) const {
  const auto found = Icons.find(color);
  return found == Icons.end() ? std::string() : found->second;
}

}  // namespace Kelvane::Zovavod
