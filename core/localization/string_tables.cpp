#include "core/localization/string_tables.hpp"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

StringTables::StringTables() {
  const auto& locales = AvailableLocales();
  const auto own = std::ranges::find(locales, Host::Current().Device().Language, &Locale::Code);
  SelectedLocale.Set(own != locales.end() ? *own : locales.front());
}

const std::vector<Locale>& StringTables::AvailableLocales() {
  static const std::vector<Locale> locales{{"en", "English"}, {"de", "Deutsch"}};
  return locales;
}

const StringTables::Table& StringTables::TableOf(const Locale& locale) {
  const auto [entry, isNew] = _tables.try_emplace(locale.Code);
  if (isNew) {
    Assets& assets = Assets::Current();
    for (const std::string& address : assets.List("texts/" + locale.Code)) {
      const auto document = assets.Load<Table>(address);
      entry->second.insert(document->begin(), document->end());
    }
  }
  return entry->second;
}

const std::string* StringTables::Find(const std::string& key) {
  for (const Locale* locale : {&SelectedLocale.Value(), &AvailableLocales().front()}) {
    const Table& table = TableOf(*locale);
    if (const auto text = table.find(key); text != table.end()) return &text->second;
  }
  return nullptr;
}

}  // namespace Kelvane::Core
