/*
 * Registers the values of the wallet's enumerations with their names, and for some an explicit
 * second name in lower case.
 */
#include "core/wallet/wallet_enumerations.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<NonConsumableType>& values) { values.Add(NonConsumableType::NoAds, "NoAds", {}, "noads"); }

void DescribeEnum(Enum<CollectionElementsType>& values) {
  // Static, so the generated strings outlive the call.
  static std::array<std::pair<std::string, std::string>, 30> names;
  for (size_t bit = 0; bit < names.size(); ++bit) {
    names[bit] = {fmt::format("Element{}", bit + 1), fmt::format("element_{}", bit + 1)};
    // Each element is one bit of a mask: bit 0 gives value 1 and "element_1", bit 29 gives
    // 536870912 and "element_30".
    values.Add(CollectionElementsType{1u << bit}, names[bit].first, {}, names[bit].second);
  }
}

void DescribeEnum(Enum<CollectionQualityType>& values) {
  values.Add(CollectionQualityType::Common, "Common");
  values.Add(CollectionQualityType::Uncommon, "Uncommon");
  values.Add(CollectionQualityType::Rare, "Rare");
  values.Add(CollectionQualityType::Epic, "Epic");
  values.Add(CollectionQualityType::Legendary, "Legendary");
}

}  // namespace Kelvane::Core
