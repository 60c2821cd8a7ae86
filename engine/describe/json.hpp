#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/errors.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane {

/// A document that does not parse or does not fit its type. The message gives the place, never the text.
class JsonError : public Error {
 public:
  using Error::Error;
};

/// How documents map to described types. In every mode a missing key leaves its member as it is, a list is emptied
/// before it is filled, an enumeration reads from a number or a name, and a reactive value is `{"Value": …}`.
struct JsonMode {
  /// A record or map in the document replaces the member instead of being read into it.
  bool Replace = false;
  /// Subclasses are named by "$type".
  bool TypeNames = false;
  /// Keys must match exactly, and an unknown one is an error. Otherwise case is ignored, and so are unknown keys.
  bool Strict = false;
  bool IgnoreNulls = false;
  /// Members that are false, zero or null, and records that have only such members, are not written.
  bool OmitZeros = false;
  bool Indent = false;
  /// For outside input: a value that does not read, or lies outside its field's range, keeps what the member held and
  /// is noted in `JsonReader::Skipped`, and the rest reads on. A list or map drops such an item.
  bool Lenient = false;
  /// Only a list or map drops an item that does not read, or lies outside its range, and reads on. A record's own field
  /// that does not fails the record.
  bool LenientEntries = false;

  /// Saves and remote values.
  static const JsonMode Save;
  /// What the game reads back from its save sections.
  static const JsonMode SaveReading;
  static const JsonMode Config;
  /// The build record and authored assets.
  static const JsonMode Exact;
  static const JsonMode Level;
};

inline constexpr JsonMode JsonMode::Save{};
inline constexpr JsonMode JsonMode::SaveReading{.Lenient = true};
inline constexpr JsonMode JsonMode::Config{.Replace = true, .TypeNames = true, .Indent = true};
inline constexpr JsonMode JsonMode::Exact{.TypeNames = true, .Strict = true};
inline constexpr JsonMode JsonMode::Level{.IgnoreNulls = true, .OmitZeros = true};

/// Turns references between scene objects into JSON and back; the scene graph defines it.
class IReferenceTable;

class JsonReader {
 public:
  explicit JsonReader(JsonMode mode, IReferenceTable* references = nullptr) : Mode(mode), References(references) {}

  /// Whatever was read before a failure stays in the value.
  void Read(const ValueType& type, void* value, const Json& json);
  template <class T>
  void Read(T& value, const Json& json) {
    Read(ValueTypeOf<T>(), &value, json);
  }
  /// Throws a `JsonError` that names the place being read.
  [[noreturn]] void Fail(std::string_view problem) const;

  const JsonMode Mode;
  IReferenceTable* const References;
  /// In a lenient mode, each value that was passed over: where it is and why.
  std::vector<std::string> Skipped;

 private:
  /// Runs `read`; in a lenient mode a failure is noted instead, and gives false. An entry is an item of a list or map.
  bool Tolerate(FunctionRef<void()> read, bool entry);
  void ReadAt(std::string step, const ValueType& type, void* value, const Json& json);
  Scalar ReadScalar(const ScalarType& type, const Json& json) const;
  int64_t ReadInteger(const ScalarType& type, const Json& json) const;
  void ReadRecord(ObjectRef record, const Json& json);
  void ReadList(const ListType& type, void* list, const Json& json);
  void ReadMap(const MapType& type, void* map, const Json& json);
  void ReadNullable(const HolderType& type, void* holder, const Json& json);
  void CreateSubclass(const HolderType& type, void* holder, const Json& name) const;

  std::vector<std::string> _path;
  /// The range of the field being read, which applies to the numbers in it.
  const FieldInfo::RangeMark* _range = nullptr;
};

class JsonWriter {
 public:
  explicit JsonWriter(JsonMode mode, IReferenceTable* references = nullptr) : Mode(mode), References(references) {}

  void Write(const ValueType& type, const void* value, Json& json);
  template <class T>
  void Write(const T& value, Json& json) {
    Write(ValueTypeOf<T>(), &value, json);
  }

  const JsonMode Mode;
  IReferenceTable* const References;

 private:
  void WriteScalar(const ScalarType& type, const void* value, Json& json) const;
  void WriteRecord(const TypeInfo& declared, const void* value, Json& json);
  void WriteMap(const MapType& type, const void* map, Json& json);

  /// The field being written, whose marks apply to the scalars in it.
  const FieldInfo* _field = nullptr;
  bool _atRoot = true;
};

/// Comments are allowed.
Json ParseJson(std::string_view text);

/// Gives what a lenient mode passed over.
std::vector<std::string> ReadJson(const ValueType& type, void* value, std::string_view text, JsonMode mode);
std::string WriteJson(const ValueType& type, const void* value, JsonMode mode);

/// Reads into an existing value, so that subscriptions to it see what is loaded.
template <class T>
std::vector<std::string> ReadJson(T& value, std::string_view text, JsonMode mode = JsonMode::Save) {
  return ReadJson(ValueTypeOf<T>(), &value, text, mode);
}

template <class T>
T FromJson(std::string_view text, JsonMode mode = JsonMode::Save) {
  T value{};
  ReadJson(value, text, mode);
  return value;
}

template <class T>
std::string WriteJson(const T& value, JsonMode mode = JsonMode::Save) {
  return WriteJson(ValueTypeOf<T>(), &value, mode);
}

}  // namespace Kelvane
