#pragma once

#include "engine/base/disposable.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane {
class Font;
}

namespace Kelvane::Core {
class ILocalizer;
class LocalizationPanel;
class StringTables;
template <class TPanel>
class IPanelOf;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

class ImmediateGui;

/// Steps through the languages, tells the marketing SDK the player's language, and opens the testers' language panel
/// and the symbols checker: a window of its own over the game, which steps through the languages too, shows what a key
/// translates to and lists the characters of its texts that the fonts cannot draw.
class LocalizationEntry final : public IDebugEntry {
 public:
  LocalizationEntry(Core::StringTables& tables, Core::ILocalizer& localizer, ImmediateGui& gui,
                    Core::IPanelOf<Core::LocalizationPanel>* localizationPanel)
      : _tables(tables), _localizer(localizer), _gui(gui), _localizationPanel(localizationPanel) {}

  std::string Name() const override { return "Localization"; }
  float SortingWeight() const override { return 0.4f; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

  bool IsCheckerOpen() const { return static_cast<bool>(_checker); }
  /// What the checker shows for its key, as it was when last checked.
  const std::string& Translation() const { return _translation; }
  const std::string& MissingSymbols() const { return _missingSymbols; }
  /// Adds to the list each character of the text that the font cannot draw and that the list lacks, right after the
  /// label, which is added at the end if the list lacks it: the newest stands first.
  static std::string CheckAsset(std::string_view translate, std::string currentList, std::string_view assetKey,
                                const Font& asset);
  /// The code of the language that the page shows and passes on, such as "en".
  const std::string& CurrentLocale() const { return _currentLocale; }

 private:
  void StepLocale(int step);
  void DrawChecker();
  void Translate();
  /// Of the key's text in every language, for every font, under the font's name; the list goes on from what the field
  /// holds.
  void DisplayMissingSymbols();

  Core::StringTables& _tables;
  Core::ILocalizer& _localizer;
  ImmediateGui& _gui;
  Core::IPanelOf<Core::LocalizationPanel>* _localizationPanel;
  std::string _currentLocale;
  Disposable _checker;
  std::string _key;
  std::string _translation;
  std::string _missingSymbols;
};

}  // namespace Kelvane::Tools
