/*
 * Gives vectors, rotations, colours, dates and durations their JSON forms. The overloads at the
 * end are thin: vectors and rotations go through `ReadVector` and `WriteVector`, which hand each
 * component back to the reader or writer, while the types kept as text are read through `ReadText`
 * with a parser of their own. A value of the wrong shape ends in `JsonReader::Fail`, which throws.
 */
#include "engine/describe/custom_values.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/color_text.hpp"
#include "engine/describe/json.hpp"

namespace Kelvane {
namespace {

template <class Vector>
void ReadVector(Vector& value, const Json& json, JsonReader& reader) {
  constexpr size_t Size = Vector::length();
  // The length must match exactly: a `Vec3` takes 2 as (2, 2, 2) and [1, 2, 3] as it stands, but
  // refuses [1, 2].
  if (!json.is_number() && !(json.is_array() && json.size() == Size)) {
    reader.Fail(fmt::format("expected a number or an array of {}", Size));
  }
  // Components go straight into the target, so those read before a failure stay changed.
  for (size_t index = 0; index < Size; ++index) reader.Read(value[index], json.is_array() ? json[index] : json);
}

template <class Vector>
void WriteVector(const Vector& value, Json& json, JsonWriter& writer) {
  // Drops whatever the target held; `emplace_back` would throw on an object or a string.
  json = Json::array();
  for (int index = 0; index < Vector::length(); ++index) writer.Write(value[index], json.emplace_back());
}

// `parse` reports bad text by an empty optional, and `expected` completes the error message. The
// target is assigned only after parsing succeeds.
template <class T>
void ReadText(T& value, const Json& json, JsonReader& reader, std::optional<T> (*parse)(std::string_view),
              std::string_view expected) {
  const std::optional<T> parsed = json.is_string() ? parse(json.get_ref<const std::string&>()) : std::nullopt;
  // `Fail` never returns, so the optional is known to be filled below.
  if (!parsed) reader.Fail(fmt::format("expected {}", expected));
  value = *parsed;
}

}  // namespace

void ReadValue(Vec2& value, const Json& json, JsonReader& reader) { ReadVector(value, json, reader); }
void WriteValue(const Vec2& value, Json& json, JsonWriter& writer) { WriteVector(value, json, writer); }
void ReadValue(Vec3& value, const Json& json, JsonReader& reader) { ReadVector(value, json, reader); }
void WriteValue(const Vec3& value, Json& json, JsonWriter& writer) { WriteVector(value, json, writer); }
void ReadValue(Vec4& value, const Json& json, JsonReader& reader) { ReadVector(value, json, reader); }
void WriteValue(const Vec4& value, Json& json, JsonWriter& writer) { WriteVector(value, json, writer); }
void ReadValue(IVec2& value, const Json& json, JsonReader& reader) { ReadVector(value, json, reader); }
void WriteValue(const IVec2& value, Json& json, JsonWriter& writer) { WriteVector(value, json, writer); }

void ReadValue(Quat& value, const Json& json, JsonReader& reader) {
  // Checked ahead of `ReadVector`, which would otherwise accept a single number for all three
  // angles.
  if (!json.is_array()) reader.Fail("expected three angles");
  Vec3 angles;
  // Read into a local first, since the angles make a rotation only together.
  ReadVector(angles, json, reader);
  value = FromEuler(angles);
}
void WriteValue(const Quat& value, Json& json, JsonWriter& writer) { WriteVector(ToEuler(value), json, writer); }

void ReadValue(Color& value, const Json& json, JsonReader& reader) {
  ReadText(value, json, reader, &ParseColor, "a colour such as \"#7AC947\"");
}
void WriteValue(const Color& value, Json& json, JsonWriter&) { json = FormatColor(value); }

void ReadValue(DateTime& value, const Json& json, JsonReader& reader) {
  ReadText(value, json, reader, &DateTime::ParseIso8601, "a date");
}
void WriteValue(const DateTime& value, Json& json, JsonWriter&) { json = value.ToIso8601(); }

void ReadValue(TimeSpan& value, const Json& json, JsonReader& reader) {
  ReadText(value, json, reader, &ParseTimeSpan, "a duration such as \"1.02:30:00\"");
}
void WriteValue(const TimeSpan& value, Json& json, JsonWriter&) { json = FormatTimeSpan(value); }

}  // namespace Kelvane
