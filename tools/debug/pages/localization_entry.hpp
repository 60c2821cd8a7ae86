#pragma once

#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class ILocalizer;
class StringTables;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

/// Steps through the languages, and checks what a key translates to.
class LocalizationEntry final : public IDebugEntry {
 public:
  LocalizationEntry(Core::StringTables& tables, Core::ILocalizer& localizer) : _tables(tables), _localizer(localizer) {}

  std::string Name() const override { return "Localization"; }
  float SortingWeight() const override { return 0.4f; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  void StepLocale(int step);
  void DrawChecker();
  /// Of the key's text in every language.
  void DisplayMissingSymbols();

  Core::StringTables& _tables;
  Core::ILocalizer& _localizer;
  bool _checkerIsOpen = false;
  std::string _key;
  std::string _missingSymbols;
};

}  // namespace Kelvane::Tools
