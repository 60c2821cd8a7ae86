#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/math.hpp"

namespace Kelvane::Utilities {

/// A cached view of the host's preference store under a key prefix. An absent key keeps the default of its first read.
class Prefs {
 public:
  explicit Prefs(std::string_view prefix, const Prefs* parent = nullptr);

  int GetInt(std::string_view key, int defaultValue = 0);
  float GetFloat(std::string_view key, float defaultValue = 0);
  std::string GetString(std::string_view key, const std::string& defaultValue = {});
  bool GetBool(std::string_view key, bool defaultValue = false);
  Vec2 GetVector2(std::string_view key, Vec2 defaultValue = {});
  Vec3 GetVector3(std::string_view key, Vec3 defaultValue = {});

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, const std::string& value);
  void SetBool(std::string_view key, bool value);
  void SetVector2(std::string_view key, Vec2 value);
  void SetVector3(std::string_view key, Vec3 value);

  /// These take the key as it is stored: a boolean's ends in ".b", a vector's in ".x", ".y" and ".z".
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

 private:
  /// By short key.
  template <class T>
  using Cache = std::map<std::string, T, std::less<>>;

  template <class T>
  T Get(std::string_view key, const T& defaultValue, Cache<T>& cache, auto read) const;
  template <class T>
  void Set(std::string_view key, const T& value, Cache<T>& cache, auto write) const;

  std::string _prefix;
  Cache<int> _intValues;
  Cache<float> _floatValues;
  Cache<std::string> _stringValues;
};

}  // namespace Kelvane::Utilities
