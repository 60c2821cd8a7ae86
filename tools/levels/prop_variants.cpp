/*
 * Tables the footprints that the variants of each kind may have and checks level elements against
 * them. VariantExists goes through VariantFootprints, so a row added to a table is accepted
 * without another change.
 */
#include "tools/levels/prop_variants.hpp"

namespace Kelvane::Tools {

std::span<const Zovavod::ElementSize> VariantFootprints(Zovavod::PropType type) {
  using enum Zovavod::ElementSize;
  using Zovavod::PropType;
  static constexpr std::array Animals{TwoOnTwo, TwoOnTwo, ThreeOnTwo, ThreeOnTwo, FourOnTwo, FourOnTwo};
  static constexpr std::array Carts{FourOnTwo, ThreeOnTwo};
  static constexpr std::array Barriers{OneOnOne, TwoOnOne, TwoOnTwo, TwoOnTwo};
  static constexpr std::array Farmers{TwoOnTwo};
  static constexpr std::array Wolves{ThreeOnTwo};
  switch (type) {
    case PropType::Animal:
      return Animals;
    case PropType::Cart:
      return Carts;
    case PropType::Barrier:
      return Barriers;
    case PropType::AI:
      return Farmers;
    case PropType::Bloodsucker:
      return Wolves;
    default:
      return {};
  }
}

bool VariantExists(const Zovavod::Prop& element) {
  const auto footprints = VariantFootprints(element.PropType);
  const int skin = static_cast<int>(element.SkinName);
  // The range test must come before the subscript, since a span does no bounds check. A kind
  // without a table gets an empty span, so its elements fail here.
  return element.VariantType >= 0 && element.VariantType < std::ssize(footprints) &&
         footprints[element.VariantType] == element.SizeInt &&
         (IsAnimal(element) ? skin >= 1 && skin <= AnimalSkinCount : skin == 0);
}

}  // namespace Kelvane::Tools
