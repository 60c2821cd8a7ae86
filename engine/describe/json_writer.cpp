/*
 * Builds a Json document from a value by following its type's description, then prints it. Write
 * picks a method by kind, and containers come back to it for their parts. Two members carry state
 * between these calls: _field is the record field being written, whose marks decide how the
 * scalars below it look, and _atRoot keeps the type name off the outermost record.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"
#include "engine/describe/json.hpp"
#include "engine/describe/write_condition.hpp"

namespace Kelvane {
namespace {

/// The double that prints as the float does, so that 0.1f is written "0.1".
double Widen(float value) { return Strings::Parse<double>(fmt::format("{}", value)).value_or(value); }

// Judges the written form, not the value: a real of 0.001 rounded to two places has become 0 and
// counts as zero, while an enumeration written by name does not. A record is zero when nothing in
// it was written. Empty texts, lists and maps do not count.
bool IsZero(const ValueType& type, const Json& json) {
  if (type.Kind == ValueKind::Nullable) return json.is_null();
  if (type.Kind == ValueKind::Record) return json.empty();
  return json == 0 || json == false;
}

}  // namespace

std::string WriteJson(const ValueType& type, const void* value, JsonMode mode) {
  Json json;
  JsonWriter(mode).Write(type, value, json);
  return json.dump(mode.Indent ? 2 : -1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

void JsonWriter::Write(const ValueType& type, const void* value, Json& json) {
  switch (type.Kind) {
    case ValueKind::Custom:
      return type.As<CustomType>().Write(value, json, *this);
    case ValueKind::Record:
      return WriteRecord(type.As<TypeInfo>(), value, json);
    case ValueKind::List: {
      const auto& list = type.As<ListType>();
      json = Json::array();
      _atRoot = false;
      return list.ForEach(value, [&](const void* item) { Write(list.Element(), item, json.emplace_back()); });
    }
    case ValueKind::Map:
      return WriteMap(type.As<MapType>(), value, json);
    case ValueKind::Nullable:
    case ValueKind::Reactive: {
      const auto& holder = type.As<HolderType>();
      // An empty holder stays null. For a reactive value, indexing the null with "Value" turns it
      // into an object.
      json = nullptr;
      _atRoot = false;
      if (const void* held = holder.Get(value)) {
        Write(holder.Element(), held, type.Kind == ValueKind::Reactive ? json["Value"] : json);
      }
      return;
    }
    default:
      return WriteScalar(type.As<ScalarType>(), value, json);
  }
}

void JsonWriter::WriteScalar(const ScalarType& type, const void* value, Json& json) const {
  const Scalar scalar = type.Get(value);
  if (const auto* integer = std::get_if<int64_t>(&scalar)) {
    if (type.Members && _field && _field->IsByName) {
      json = type.Members->Text(*integer, &EnumMember::WireName);
    } else {
      json = type.IsUnsigned ? Json(static_cast<uint64_t>(*integer)) : Json(*integer);
    }
  } else if (const auto* real = std::get_if<double>(&scalar)) {
    if (!std::isfinite(*real)) {
      json = std::isnan(*real) ? "NaN" : *real > 0 ? "Infinity" : "-Infinity";
    } else if (_field && _field->Decimals) {
      // With two places, 2.375 becomes 237.5, rounds to 238 and is written as 2.38.
      const double scale = std::pow(10, *_field->Decimals);
      json = std::round(*real * scale) / scale;
    } else {
      json = type.Bytes == sizeof(float) ? Widen(static_cast<float>(*real)) : *real;
    }
  } else {
    std::visit([&json](const auto& plain) { json = plain; }, scalar);
  }
}

void JsonWriter::WriteRecord(const TypeInfo& declared, const void* value, Json& json) {
  const ObjectRef record = declared.Identify(value);
  json = Json::object();
  // The exchange stands first so that the flag is cleared even when no type name is written;
  // nested records then see it as false.
  if (!std::exchange(_atRoot, false) && Mode.TypeNames && &record.Type != &declared) json["$type"] = record.Type.Name();

  const FieldInfo* outerField = _field;
  for (const FieldInfo& field : record.Type.Fields) {
    if (field.IsObsolete) continue;
    if (const auto* condition = field.FindMark<WriteCondition>(); condition && !condition->Holds(record.Address))
      continue;
    _field = &field;
    Json member;
    field.Visit(record.Address, [&](const void* held) { Write(field.GetType(), held, member); });
    if (!Mode.OmitZeros || !IsZero(field.GetType(), member)) json[field.Key] = std::move(member);
  }
  _field = outerField;
}

void JsonWriter::WriteMap(const MapType& type, const void* map, Json& json) {
  const EnumInfo* keyNames = type.Key().Kind == ValueKind::Enum ? type.Key().As<ScalarType>().Members : nullptr;
  json = Json::object();
  _atRoot = false;
  type.ForEach(map, [&](const void* key, const void* value) {
    Json name;
    Write(type.Key(), key, name);
    // JSON keys are texts. Enumeration keys use wire names even without the ByName mark; with it,
    // the key is a text already. An integer key 5 becomes "5", and a text key skips dump, which
    // would add quotes.
    if (keyNames && name.is_number()) name = keyNames->Text(name.get<int64_t>(), &EnumMember::WireName);
    Write(type.Element(), value, json[name.is_string() ? name.get<std::string>() : name.dump()]);
  });
}

}  // namespace Kelvane
