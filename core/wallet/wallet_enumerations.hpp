#pragma once

#include <cstdint>

#include "engine/base/type_id.hpp"
#include "engine/describe/enum_info.hpp"

namespace Kelvane::Core {

enum class NonConsumableType { NoAds };
/// The items of a collection that names no enumeration of its own: "element_1" to "element_30", one bit each.
enum class CollectionElementsType : uint32_t {};
enum class CollectionQualityType { Common, Uncommon, Rare, Epic, Legendary };

void DescribeEnum(Enum<NonConsumableType>& values);
void DescribeEnum(Enum<CollectionElementsType>& values);
void DescribeEnum(Enum<CollectionQualityType>& values);

/// Says that the wire names of an enumeration are wallet ids. Installers bind one for each such enumeration.
struct WalletEnumeration {
  enum class Kind { Currencies, NonConsumables, Collections };

  template <DescribedEnum E>
  static WalletEnumeration OfCurrencies() {
    return {Kind::Currencies, &EnumOf<E>(), nullptr, nullptr, TypeIdOf<E>()};
  }
  template <DescribedEnum E>
  static WalletEnumeration OfNonConsumables() {
    return {Kind::NonConsumables, &EnumOf<E>(), nullptr, nullptr, TypeIdOf<E>()};
  }
  template <DescribedEnum E, DescribedEnum Elements = CollectionElementsType,
            DescribedEnum Quality = CollectionQualityType>
  static WalletEnumeration OfCollections() {
    return {Kind::Collections, &EnumOf<E>(), &EnumOf<Elements>(), &EnumOf<Quality>(), TypeIdOf<E>()};
  }

  Kind Holds;
  const EnumInfo* Ids;
  /// Collections only: each item's mask, and the qualities of items.
  const EnumInfo* ElementsType = nullptr;
  const EnumInfo* QualityType = nullptr;
  /// The enumeration, for its name.
  TypeId IdsType = nullptr;
};

}  // namespace Kelvane::Core
