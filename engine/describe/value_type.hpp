#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/function_ref.hpp"
#include "engine/base/type_id.hpp"

namespace Kelvane {

using Json = nlohmann::ordered_json;

class EnumInfo;
class JsonReader;
class JsonWriter;

enum class ValueKind { Bool, Integer, Real, Text, Enum, Custom, Record, List, Map, Nullable, Reactive };

/// How to look into and change values of one C++ type, with the type erased. Serialisers and editors walk values
/// through this; each kind has its subclass. `ValueTypeOf<T>()` gives the one instance for a type.
class ValueType {
 public:
  using Visitor = FunctionRef<void(const void* value)>;
  using Editor = FunctionRef<void(void* value)>;

  ValueType(ValueKind kind, TypeId id) : Kind(kind), Id(id) {}
  virtual ~ValueType() = default;

  /// The subclass that goes with `Kind`.
  template <class Subclass>
  const Subclass& As() const {
    return static_cast<const Subclass&>(*this);
  }

  const ValueKind Kind;
  const TypeId Id;
};

/// Integers and enumerations are `int64_t` (a `uint64_t` keeps its bits), reals `double`.
using Scalar = std::variant<bool, int64_t, double, std::string>;

/// Kinds `Bool`, `Integer`, `Real`, `Text` and `Enum`.
class ScalarType : public ValueType {
 public:
  using ValueType::ValueType;

  virtual Scalar Get(const void* value) const = 0;
  /// Takes the alternative that `Get` gives. An integer is cut to the low bits that fit.
  virtual void Set(void* value, const Scalar& scalar) const = 0;
  /// Whether an integer fits the type without being cut.
  bool Holds(int64_t number) const {
    if (IsUnsigned && number < 0) return false;
    if (Bytes >= sizeof(int64_t)) return true;
    const int64_t limit = int64_t{1} << (Bytes * 8 - (IsUnsigned ? 0 : 1));
    return number >= -limit && number < limit;
  }

  size_t Bytes = 0;
  bool IsUnsigned = false;
  /// Kind `Enum`: its members, none when it has no `DescribeEnum`.
  const EnumInfo* Members = nullptr;
};

/// A type with a JSON form of its own, given by the overloads `ReadValue` and `WriteValue`.
class CustomType : public ValueType {
 public:
  explicit CustomType(TypeId id) : ValueType(ValueKind::Custom, id) {}

  virtual void Read(void* value, const Json& json, JsonReader& reader) const = 0;
  virtual void Write(const void* value, Json& json, JsonWriter& writer) const = 0;
};

/// Lists, sets and reactive collections.
class ListType : public ValueType {
 public:
  explicit ListType(TypeId id) : ValueType(ValueKind::List, id) {}

  virtual const ValueType& Element() const = 0;
  virtual void ForEach(const void* list, Visitor visit) const = 0;
  virtual void Clear(void* list) const = 0;
  /// Adds a default element after `fill` has changed it.
  virtual void Append(void* list, Editor fill) const = 0;
};

class MapType : public ValueType {
 public:
  explicit MapType(TypeId id) : ValueType(ValueKind::Map, id) {}

  virtual const ValueType& Key() const = 0;
  virtual const ValueType& Element() const = 0;
  virtual void ForEach(const void* map, FunctionRef<void(const void* key, const void* value)> visit) const = 0;
  virtual void Clear(void* map) const = 0;
  /// Edits the entry of the key that `fillKey` makes, which is added if absent.
  virtual void Put(void* map, Editor fillKey, Editor edit) const = 0;
};

/// Kinds `Nullable` (optionals and owning pointers) and `Reactive`: a holder of at most one value.
class HolderType : public ValueType {
 public:
  using ValueType::ValueType;

  virtual const ValueType& Element() const = 0;
  /// Null when empty.
  virtual const void* Get(const void* holder) const = 0;
  /// Edits the value, a default one if there was none. A reactive value notifies afterwards.
  virtual void Edit(void* holder, Editor edit) const = 0;
  virtual void Reset(void* holder) const = 0;
  /// Makes a `shared_ptr` own `element`; false for holders that cannot hold a subclass.
  virtual bool Adopt(void* /*holder*/, std::shared_ptr<void> /*element*/) const { return false; }
};

}  // namespace Kelvane
