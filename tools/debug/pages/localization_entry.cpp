/*
 * Draws two views that share one state: the page in the debug menu and the checker, a separate
 * window that goes on being drawn after the menu has closed. The Disposable in _checker is the
 * window's registration, so holding it keeps the checker open and resetting it takes it away. Both
 * views change the language through StepLocale, which writes the string tables' selected locale
 * and then refreshes the cached code and translation.
 */
#include "tools/debug/pages/localization_entry.hpp"

#include "core/localization/localizer.hpp"
#include "core/localization/string_tables.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/system_view/localization_panel.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/strings.hpp"
#include "engine/ui/text/font.hpp"
#include "libs/utilities/collections.hpp"
#include "libs/utilities/text.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"

namespace Kelvane::Tools {

using namespace GUITools;

namespace {

Task<> ShowPanel(Core::IPanelOf<Core::LocalizationPanel>* loader) {
  const Ref<Core::LocalizationPanel> panel = co_await loader->LoadPanel();
  panel->Show();
}

}  // namespace

DebugEntryResult LocalizationEntry::Draw(Utilities::Prefs&) {
  DebugEntryResult result = DebugEntryResult::Nothing;
  const Disposable section = BeginSection("Localization");
  // Filled on the first draw rather than in the constructor; from then on StepLocale keeps it up
  // to date.
  if (_currentLocale.empty()) _currentLocale = _tables.SelectedLocale.Value().Code;
  if (Button("Open Localization Checker")) {
    // Without a panel to load, the press only closes the menu.
    if (_localizationPanel) ShowPanel(_localizationPanel).Forget();
    result = DebugEntryResult::Close;
  }
  if (Button("Open Symbols Checker")) {
    // A second press while the checker is open adds no second window. The callback captures this,
    // so the entry must outlive the registration.
    if (!_checker) _checker = _gui.Add([this] { DrawChecker(); });
    result = DebugEntryResult::Close;
  }
  Label("Current Locale: " + _currentLocale);
  const int pressed = ButtonRow({"Previous Locale", "Next Locale"});
  if (pressed >= 0) StepLocale(pressed == 0 ? -1 : 1);
  if (Button("Tweak User Locale")) {
    Tovrik::TovrikManager::TweakUserLocale(_currentLocale);
    Tovrik::TovrikManager::ResetAndForceUpdate();
    result = DebugEntryResult::Close;
  }
  return result;
}

void LocalizationEntry::DrawChecker() {
  const Rect screen = ImmediateGui::SafeArea();
  // Inset by 10 at the sides, with top and bottom both measured from the safe area's top: an area
  // from (0, 0) to (400, 800) gives a window from (10, 60) to (390, 420).
  const Disposable window =
      BeginWindow("Localization Checker", {screen.Min + Vec2(10, 60), Vec2(screen.Max.x - 10, screen.Min.y + 420)});
  const Disposable id = BeginId("Checker");
  Label(_tables.SelectedLocale.Value().DisplayName, {1, 0.81f, 0.27f});
  const int stepped = ButtonRow({"Previous Language", "Next Language"});
  if (stepped >= 0) StepLocale(stepped == 0 ? -1 : 1);
  DrawTextField("Key", _key, ShortLabelSize);
  const int pressed = ButtonRow({"Check", "Missing Symbols"});
  if (pressed == 0) Translate();
  if (pressed == 1) DisplayMissingSymbols();
  Label(Strings::ToUpper(_translation));
  Label(Strings::ToLower(_translation));
  DrawTextField("Missing", _missingSymbols, ShortLabelSize);
  // Drawn last: the checker is gone from this pass on.
  if (Button("Close")) _checker = {};
}

void LocalizationEntry::Translate() { _translation = _key.empty() ? "" : _localizer.Translate(_key); }

// Takes the list by value and returns the extended copy. With the label "Main: " and an empty
// list, a missing "ñ" gives "Main: ñ ", and a missing "ж" after it gives "Main: ж ñ ".
std::string LocalizationEntry::CheckAsset(std::string_view translate, std::string currentList,
                                          std::string_view assetKey, const Font& asset) {
  for (std::size_t offset = 0; offset < translate.size();) {
    const std::string character = Utilities::Truncate(translate.substr(offset), 1);
    // Moves on by the character's bytes, as one may take several in UTF-8, and by at least one, so
    // that the loop ends even if nothing was cut off.
    offset += std::max<std::size_t>(character.size(), 1);
    const auto glyphs = asset.Shape(character);
    const bool drawn = std::ranges::none_of(glyphs, [](const ShapedGlyph& glyph) { return glyph.Index == 0; });
    if (drawn || currentList.find(character) != std::string::npos) continue;
    if (currentList.find(assetKey) == std::string::npos) currentList += assetKey;
    currentList.insert(currentList.find(assetKey) + assetKey.size(), character + " ");
  }
  return currentList;
}

void LocalizationEntry::DisplayMissingSymbols() {
  for (const std::string& font : Assets::Current().List("fonts")) {
    const auto asset = Assets::Current().Load<Font>(font);
    // Keeps what follows the last slash: "fonts/Main.ttf" gives "Main.ttf: ". Without a slash,
    // npos + 1 wraps to 0 and the whole name is kept.
    const std::string label = fmt::format("{}: ", font.substr(font.rfind('/') + 1));
    for (const Core::Locale& locale : Core::StringTables::AvailableLocales()) {
      _missingSymbols =
          CheckAsset(Utilities::SafeGetValue(_tables.TableOf(locale), _key), _missingSymbols, label, *asset);
    }
  }
}

void LocalizationEntry::StepLocale(int step) {
  const auto& locales = Core::StringTables::AvailableLocales();
  if (locales.empty()) return;
  const auto found = std::ranges::find(locales, _tables.SelectedLocale.Value()) - locales.begin();
  // A language that is not in the list steps as if it stood before the first.
  const std::ptrdiff_t index = found < std::ssize(locales) ? found : (step < 0 ? 0 : -1);
  // Adding the size keeps the remainder from going negative. With three languages, a step back
  // from 0 gives (0 - 1 + 3) % 3 = 2, and a step on from 2 gives 0.
  _tables.SelectedLocale.Set(locales[(index + step + std::ssize(locales)) % std::ssize(locales)]);
  _currentLocale = _tables.SelectedLocale.Value().Code;
  if (_checker) Translate();
}

}  // namespace Kelvane::Tools
