#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reactive/reactive_property.hpp"

namespace Kelvane::Core {

struct Locale {
  std::string Code;
  /// In its own language.
  std::string DisplayName;

  friend bool operator==(const Locale&, const Locale&) = default;
};

/// The game's texts in every language. A locale's table is all the documents under "texts/<code>/".
class StringTables {
 public:
  using Table = std::unordered_map<std::string, std::string>;

  /// Selects the device's language if there is a table for it.
  StringTables();

  /// The first is the one that the others fall back on.
  static const std::vector<Locale>& AvailableLocales();
  const Table& TableOf(const Locale& locale);
  /// In the selected locale, or else in the fallback. Null when neither has the key.
  const std::string* Find(const std::string& key);

  ReactiveProperty<Locale> SelectedLocale;

 private:
  std::map<std::string, Table> _tables;
};

}  // namespace Kelvane::Core
