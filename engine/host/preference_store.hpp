#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Kelvane {

/// Small typed values by key, kept between runs. Reading a key as another type than it holds gives the default.
class PreferenceStore {
 public:
  /// Starts empty when the file is missing or damaged.
  explicit PreferenceStore(std::filesystem::path file);
  PreferenceStore(const PreferenceStore&) = delete;
  ~PreferenceStore();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string defaultValue = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes what has changed; a failure is logged. The host does this when the app leaves the foreground or ends.
  void Save();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, Value value);

  std::filesystem::path _file;
  std::map<std::string, Value, std::less<>> _values;
  bool _changed = false;
};

}  // namespace Kelvane
