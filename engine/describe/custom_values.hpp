#pragma once

#include "engine/base/date_time.hpp"
#include "engine/base/math.hpp"
#include "engine/describe/value_type.hpp"

namespace Kelvane {

// A type gets a JSON form of its own from a pair of overloads like these, declared in its namespace.

/// Vectors are arrays; one number stands for all components.
void ReadValue(Vec2& value, const Json& json, JsonReader& reader);
void WriteValue(const Vec2& value, Json& json, JsonWriter& writer);
void ReadValue(Vec3& value, const Json& json, JsonReader& reader);
void WriteValue(const Vec3& value, Json& json, JsonWriter& writer);
void ReadValue(Vec4& value, const Json& json, JsonReader& reader);
void WriteValue(const Vec4& value, Json& json, JsonWriter& writer);
void ReadValue(IVec2& value, const Json& json, JsonReader& reader);
void WriteValue(const IVec2& value, Json& json, JsonWriter& writer);

/// Euler angles in degrees.
void ReadValue(Quat& value, const Json& json, JsonReader& reader);
void WriteValue(const Quat& value, Json& json, JsonWriter& writer);

void ReadValue(Color& value, const Json& json, JsonReader& reader);
void WriteValue(const Color& value, Json& json, JsonWriter& writer);

/// ISO 8601.
void ReadValue(DateTime& value, const Json& json, JsonReader& reader);
void WriteValue(const DateTime& value, Json& json, JsonWriter& writer);
void ReadValue(TimeSpan& value, const Json& json, JsonReader& reader);
void WriteValue(const TimeSpan& value, Json& json, JsonWriter& writer);

/// A member of type `Json` takes whatever the document holds.
template <std::same_as<Json> T>
void ReadValue(T& value, const T& json, JsonReader&) {
  value = json;
}
template <std::same_as<Json> T>
void WriteValue(const T& value, T& json, JsonWriter&) {
  json = value;
}

}  // namespace Kelvane
