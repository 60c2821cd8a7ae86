/*
 * Looks up an enumeration's members by number or name with linear searches. The pointers returned
 * lead into `Members`, so adding members can invalidate them.
 */
#include "engine/describe/enum_info.hpp"

#include "engine/base/strings.hpp"

namespace Kelvane {

const EnumMember* EnumInfo::Find(int64_t number) const {
  const auto member = std::ranges::find(Members, number, &EnumMember::Number);
  return member == Members.end() ? nullptr : &*member;
}

const EnumMember* EnumInfo::Find(std::string_view name) const {
  const EnumMember* alike = nullptr;
  for (const EnumMember& member : Members) {
    if (member.Name == name || member.WireName == name) return &member;
    // The search goes on after a loose match, as an exact one may follow; among several loose
    // matches the last wins.
    if (Strings::EqualsIgnoringCase(member.Name, name) || Strings::EqualsIgnoringCase(member.WireName, name))
      alike = &member;
  }
  return alike;
}

// `text` selects which field to give; a number without a member, say 7, comes out as "7".
std::string EnumInfo::Text(int64_t number, std::string_view EnumMember::* text) const {
  const EnumMember* member = Find(number);
  return member ? std::string(member->*text) : std::to_string(number);
}

}  // namespace Kelvane
