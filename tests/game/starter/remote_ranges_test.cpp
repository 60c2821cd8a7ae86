/*
 * Goes through the described type of each config section and collects the path of every number
 * that a remote value could set without a declared range. Walk starts from the remote fields and
 * descends through containers into records, and the test expects its list to be empty at the end.
 */
#include <set>

#include "core/config/config_service.hpp"
#include "engine/describe/type.hpp"
#include "engine/describe/type_info.hpp"
#include "engine/describe/value_types.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Walks what a remote value fills: the numbers of records reached through lists, maps and optionals.
class Walk {
 public:
  void Field(const std::string& path, const FieldInfo& field) {
    Value(path, field.GetType(), field.Limits.has_value());
  }

  std::vector<std::string> Unranged;

 private:
  // The range is declared on the field, so it is handed down through lists, maps and holders to
  // the number inside. A path grows on the way, as in "Section.Items[].Level".
  void Value(const std::string& path, const ValueType& type, bool ranged) {
    switch (type.Kind) {
      case ValueKind::Integer:
      case ValueKind::Real:
        if (!ranged) Unranged.push_back(path);
        return;
      case ValueKind::List:
        return Value(path + "[]", type.As<ListType>().Element(), ranged);
      case ValueKind::Map:
        return Value(path + "{}", type.As<MapType>().Element(), ranged);
      case ValueKind::Nullable:
      case ValueKind::Reactive:
        return Value(path, type.As<HolderType>().Element(), ranged);
      case ValueKind::Record: {
        const auto& record = type.As<TypeInfo>();
        // Marked before its fields are visited, so a record that contains itself ends the descent.
        // Skipping a repeat loses no finding, since the fields of a record are judged by their own
        // limits and not by the way they were reached.
        if (!_seen.insert(&record).second) return;
        for (const FieldInfo& field : record.Fields) Field(path + "." + field.Key, field);
        return;
      }
      default:
        return;
    }
  }

  std::set<const TypeInfo*> _seen;
};

class RemoteRanges : public GameTest {};

TEST_F(RemoteRanges, EveryNumberThatARemoteValueCanSetHasARange) {
  Drive("restart --level 3\nuntil Play");
  Walk walk;
  for (const Core::ConfigSection* section : Resolve<Core::ConfigService>().Sections()) {
    const TypeInfo& type = Reflect(*section).Type;
    for (const FieldInfo& field : type.Fields)
      if (field.RemoteProperty) walk.Field(std::string(type.Name()) + "." + field.Key, field);
  }
  EXPECT_THAT(walk.Unranged, testing::IsEmpty());
}

}  // namespace
}  // namespace Kelvane::Zovavod
