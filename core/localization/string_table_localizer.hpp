#pragma once

#include "core/localization/localizer.hpp"
#include "core/localization/string_tables.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class StringTableLocalizer final : public Service, public ILocalizer {
 public:
  explicit StringTableLocalizer(StringTables& tables) : _tables(tables) {}
  static void Describe(Type<StringTableLocalizer>& type);

  bool HasTranslate(const std::string& key) const override { return _tables.Find(key) != nullptr; }
  std::string TranslateWith(const std::string& key, std::span<const FormatArgument> arguments) const override;
  std::string TranslateTime(TimeSpan time, bool isShort) const override;
  Observable<> OnLocaleChanged() const override { return _tables.SelectedLocale.Changes().AsUnit(); }
  std::string LanguageCode() const override { return _tables.SelectedLocale.Value().Code; }

 private:
  StringTables& _tables;
};

}  // namespace Kelvane::Core
