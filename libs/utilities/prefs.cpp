/*
 * Reads and writes preferences through one cache per stored type, each keyed by the short key,
 * while the store sees the key with its prefix. Booleans and vectors are built from the int and
 * float accessors under suffixed keys, so they share those caches. Once a key is cached, changes
 * made to the store by other means are not seen here until DeleteKey drops the entry.
 */
#include "libs/utilities/prefs.hpp"

#include <fmt/format.h>

#include "engine/host/host.hpp"

namespace Kelvane::Utilities {
namespace {

std::string Join(std::string_view first, std::string_view second) { return fmt::format("{}.{}", first, second); }

PreferenceStore& Store() { return Host::Current().Preferences(); }

}  // namespace

// The parent is only read here and need not outlive this object. Prefix "shop" under a parent
// "player" stores the boolean "seen" as "player.shop.seen.b".
Prefs::Prefs(std::string_view prefix, const Prefs* parent) : _prefix(parent ? Join(parent->_prefix, prefix) : prefix) {}

template <class T>
T Prefs::Get(std::string_view key, const T& defaultValue, Cache<T>& cache, auto read) const {
  // A hit ignores `defaultValue`, even if it differs from the one given at the first read.
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  return cache[std::string(key)] = std::invoke(read, Store(), Join(_prefix, key), defaultValue);
}

template <class T>
void Prefs::Set(std::string_view key, const T& value, Cache<T>& cache, auto write) const {
  // When the cache holds an equal value, the store is not touched.
  if (const auto found = cache.find(key); found != cache.end() && found->second == value) return;
  cache[std::string(key)] = value;
  std::invoke(write, Store(), Join(_prefix, key), value);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
  return Get(key, defaultValue, _intValues, &PreferenceStore::GetInt);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  return Get(key, defaultValue, _floatValues, &PreferenceStore::GetFloat);
}

std::string Prefs::GetString(std::string_view key, const std::string& defaultValue) {
  return Get(key, defaultValue, _stringValues, &PreferenceStore::GetString);
}

// Stored as an int, of which only 1 reads as true.
bool Prefs::GetBool(std::string_view key, bool defaultValue) { return GetInt(Join(key, "b"), defaultValue) == 1; }

Vec2 Prefs::GetVector2(std::string_view key, Vec2 defaultValue) {
  // Each component is a preference of its own, so a missing one takes its default alone.
  return {GetFloat(Join(key, "x"), defaultValue.x), GetFloat(Join(key, "y"), defaultValue.y)};
}

Vec3 Prefs::GetVector3(std::string_view key, Vec3 defaultValue) {
  // Shares x and y with a Vec2 under the same key.
  return {GetVector2(key, defaultValue), GetFloat(Join(key, "z"), defaultValue.z)};
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value, _intValues, &PreferenceStore::SetInt); }

void Prefs::SetFloat(std::string_view key, float value) { Set(key, value, _floatValues, &PreferenceStore::SetFloat); }

void Prefs::SetString(std::string_view key, const std::string& value) {
  Set(key, value, _stringValues, &PreferenceStore::SetString);
}

void Prefs::SetBool(std::string_view key, bool value) { SetInt(Join(key, "b"), value); }

void Prefs::SetVector2(std::string_view key, Vec2 value) {
  SetFloat(Join(key, "x"), value.x);
  SetFloat(Join(key, "y"), value.y);
}

void Prefs::SetVector3(std::string_view key, Vec3 value) {
  SetVector2(key, value);
  SetFloat(Join(key, "z"), value.z);
}

bool Prefs::HasKey(std::string_view key) const { return Store().HasKey(Join(_prefix, key)); }

void Prefs::DeleteKey(std::string_view key) {
  Store().DeleteKey(Join(_prefix, key));
  // The key does not tell its type, so all three caches drop it, and the next read asks the store
  // again.
  const std::string shortKey(key);
  _intValues.erase(shortKey);
  _floatValues.erase(shortKey);
  _stringValues.erase(shortKey);
}

}  // namespace Kelvane::Utilities
