/*
 * Offers the localizer interface over string tables that it borrows, so they must outlive it. The
 * selected locale lives in the tables, and the texts, language code and change signal follow it.
 */
#pragma once

#include <set>

#include "core/localization/localizer.hpp"
#include "core/localization/string_tables.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class StringTableLocalizer final : public Service, public ILocalizer {
 public:
  explicit StringTableLocalizer(StringTables& tables) : _tables(tables) {}
  static void Describe(Type<StringTableLocalizer>& type);

  // Also true when only the fallback locale has the key.
  bool HasTranslate(const std::string& key) const override { return _tables.Find(key) != nullptr; }
  std::string TranslateWith(const std::string& key, std::span<const FormatArgument> arguments) const override;
  std::string TranslateTime(TimeSpan time, bool isShort) const override;
  Observable<> OnLocaleChanged() const override { return _tables.SelectedLocale.Changes().AsUnit(); }
  std::string LanguageCode() const override { return _tables.SelectedLocale.Value().Code; }

 private:
  /// The form of a plural text that its arguments ask for, in the language of the locale.
  const std::string& FormOf(const std::string& key, const PluralText& plural, const Locale& locale,
                            std::span<const FormatArgument> arguments) const;
  void ReportOnce(std::string problem) const;

  StringTables& _tables;
  // Keys and messages already logged; mutable because the const lookups add to it.
  mutable std::set<std::string, std::less<>> _reported;
};

}  // namespace Kelvane::Core
