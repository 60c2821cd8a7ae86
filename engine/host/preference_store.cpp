/*
 * Holds typed values in a map that is read from a JSON file at construction and written back by
 * Save. Setters and deletions touch just the map and raise _changed when something differs; Save
 * does nothing without that flag, and the destructor calls it for a last write. The type of a
 * number in the file decides its type in the map, so a stored int does not answer GetFloat.
 */
#include "engine/host/preference_store.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/host/files.hpp"

namespace Kelvane {

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
  // A missing file reads as an empty object, while text that cannot be parsed gives a discarded
  // value instead of an exception and fails the check below.
  const auto document = nlohmann::ordered_json::parse(Files::ReadText(_file).value_or("{}"), nullptr, false);
  if (!document.is_object()) {
    Log::Warning("The preferences in " + _file.string() + " are damaged and start afresh");
    return;
  }
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      _values[key] = value.get<std::string>();
    } else if (value.is_number_integer() && value.is_number_unsigned()
                   ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                   : value.is_number_integer() && std::in_range<int>(value.get<int64_t>())) {
      // The range is checked first: 2147483647 is kept, 2147483648 falls through to the warning.
      _values[key] = value.get<int>();
    } else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
      _values[key] = value.get<float>();
    } else {
      // The entry stays out of the map, so the next write drops it from the file.
      Log::Warning(
          fmt::format("The preference \"{}\" in {} cannot be read and keeps its default", key, _file.string()));
    }
  }
}

PreferenceStore::~PreferenceStore() { Save(); }

template <class T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
  const auto found = _values.find(key);
  const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

void PreferenceStore::Set(std::string_view key, Value value) {
  const auto [entry, added] = _values.try_emplace(std::string(key), value);
  // Comparing variants also compares their types: going from int 1 to float 1 counts as a change.
  _changed |= added || entry->second != value;
  entry->second = std::move(value);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }
std::string PreferenceStore::GetString(std::string_view key, std::string defaultValue) const {
  return Get(key, std::move(defaultValue));
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void PreferenceStore::DeleteKey(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }

void PreferenceStore::DeleteAll() {
  _changed |= !_values.empty();
  _values.clear();
}

void PreferenceStore::Save() {
  if (!_changed) return;
  auto document = nlohmann::ordered_json::object();
  for (const auto& [key, value] : _values) std::visit([&](const auto& held) { document[key] = held; }, value);
  try {
    Files::WriteAtomically(_file, document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    // Cleared after a successful write, so that a failed one is tried again at the next Save.
    _changed = false;
  } catch (const IoError& error) {
    Log::Error(error.what());
  }
}

}  // namespace Kelvane
