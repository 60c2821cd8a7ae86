/*
 * Reads key lists from JSON into curves and writes number curves back. Both kinds of curve share
 * one reader for the list and differ only in how a key's value is read. A list that is read
 * replaces the keys that the curve had.
 */
#include "engine/animation/curve.hpp"

#include <nlohmann/json.hpp>

#include "engine/describe/json.hpp"

namespace Kelvane {
namespace {

void ReadKeyValue(float& value, const Json& json, JsonReader& reader) { reader.Read(value, json); }

void ReadKeyValue(Vec4& value, const Json& json, JsonReader& reader) {
  if (json.is_boolean()) {
    value = Vec4(json.get<bool>());
  } else if (json.is_string()) {
    Color color;
    reader.Read(color, json);
    value = color.ToVec4();
  } else if (json.is_array() && json.size() < 4) {
    // Starts from NaN so that an absent component differs from a zero: [1, 2] becomes (1, 2, NaN,
    // NaN). The size check above keeps `axis` inside the vector.
    value = Vec4(std::numeric_limits<float>::quiet_NaN());
    for (int axis = 0; const Json& component : json) reader.Read(value[axis++], component);
  } else {
    reader.Read(value, json);
  }
}

template <class T>
void ReadKeys(Keyframes<T>& curve, const Json& json, JsonReader& reader) {
  if (!json.is_array()) reader.Fail("expected a list of keys");
  curve.Keys.clear();
  for (const Json& entry : json) {
    if (!entry.is_array() || entry.size() < 2 || entry.size() > 3)
      reader.Fail("a key is [time, value] or [time, value, ease]");
    typename Keyframes<T>::Key key{};
    reader.Read(key.Time, entry[0]);
    ReadKeyValue(key.Value, entry[1], reader);
    // A boolean jumps at its key's time instead of blending towards it. An ease given as the third
    // entry is read after this and wins.
    if (entry[1].is_boolean()) key.Approach = Ease::Step;
    if (entry.size() == 3) reader.Read(key.Approach, entry[2]);
    // Evaluation searches the keys by time, so they must be sorted. Equal times are allowed and
    // make a jump, the later key winning at that moment.
    if (!curve.Keys.empty() && key.Time < curve.EndTime()) reader.Fail("keys must be in order of time");
    curve.Keys.push_back(key);
  }
}

}  // namespace

void ReadValue(Curve& curve, const Json& json, JsonReader& reader) { ReadKeys(curve, json, reader); }
void ReadValue(Keyframes<Vec4>& curve, const Json& json, JsonReader& reader) { ReadKeys(curve, json, reader); }

void WriteValue(const Curve& curve, Json& json, JsonWriter&) {
  json = Json::array();
  for (const auto& key : curve.Keys) json.push_back({key.Time, key.Value, NameOf(key.Approach)});
}

}  // namespace Kelvane
