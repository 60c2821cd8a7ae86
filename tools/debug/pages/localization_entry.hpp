#pragma once

#include "engine/base/disposable.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class ILocalizer;
class StringTables;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

class ImmediateGui;

/// Steps through the languages, tells the marketing SDK the player's language, and opens the checker: a window of its
/// own over the game, which steps through the languages too and shows what a key translates to.
class LocalizationEntry final : public IDebugEntry {
 public:
  LocalizationEntry(Core::StringTables& tables, Core::ILocalizer& localizer, ImmediateGui& gui)
      : _tables(tables), _localizer(localizer), _gui(gui) {}

  std::string Name() const override { return "Localization"; }
  float SortingWeight() const override { return 0.4f; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

  bool IsCheckerOpen() const { return static_cast<bool>(_checker); }
  /// The code of the language that the page shows and passes on, such as "en".
  const std::string& CurrentLocale() const { return _currentLocale; }

 private:
  void StepLocale(int step);
  void DrawChecker();
  /// Of the key's text in every language.
  void DisplayMissingSymbols();

  Core::StringTables& _tables;
  Core::ILocalizer& _localizer;
  ImmediateGui& _gui;
  std::string _currentLocale;
  Disposable _checker;
  std::string _key;
  std::string _missingSymbols;
};

}  // namespace Kelvane::Tools
