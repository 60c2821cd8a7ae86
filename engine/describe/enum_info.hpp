#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kelvane {

struct EnumMember {
  int64_t Number;
  std::string_view Name;
  /// The name in analytics.
  std::string_view Description;
  /// The name in configuration, saves and wallet ids.
  std::string_view WireName;
};

class EnumInfo {
 public:
  const EnumMember* Find(int64_t number) const;
  /// By name or wire name; an exact match wins over one that ignores case.
  const EnumMember* Find(std::string_view name) const;
  /// One text of a member, or the number for a value that is no member.
  std::string Text(int64_t number, std::string_view EnumMember::* text) const;

  std::vector<EnumMember> Members;
};

/// What an enumeration's description fills in, declared beside it as `void DescribeEnum(Enum<Fruit>& values);`.
template <class E>
class Enum : public EnumInfo {
 public:
  /// The description and the wire name default to the name.
  Enum& Add(E value, std::string_view name, std::string_view description = {}, std::string_view wireName = {}) {
    Members.push_back({static_cast<int64_t>(value), name, description.empty() ? name : description,
                       wireName.empty() ? name : wireName});
    return *this;
  }
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(Enum<E>& values) { DescribeEnum(values); };

template <DescribedEnum E>
const EnumInfo& EnumOf() {
  static const Enum<E> info = [] {
    Enum<E> values;
    DescribeEnum(values);
    return values;
  }();
  return info;
}

template <DescribedEnum E>
std::string NameOf(E value) {
  return EnumOf<E>().Text(static_cast<int64_t>(value), &EnumMember::Name);
}

template <DescribedEnum E>
std::string DescriptionOf(E value) {
  return EnumOf<E>().Text(static_cast<int64_t>(value), &EnumMember::Description);
}

template <DescribedEnum E>
std::string WireNameOf(E value) {
  return EnumOf<E>().Text(static_cast<int64_t>(value), &EnumMember::WireName);
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const EnumMember* member = EnumOf<E>().Find(name);
  return member ? std::optional(static_cast<E>(member->Number)) : std::nullopt;
}

template <DescribedEnum E>
std::vector<E> ValuesOf() {
  std::vector<E> values;
  for (const EnumMember& member : EnumOf<E>().Members) values.push_back(static_cast<E>(member.Number));
  return values;
}

}  // namespace Kelvane
