/*
 * Judges the level on the field in two steps and turns a refusal into one popup. The first step
 * counts the animals straight from the views of `PropCreator`; the second has `LevelInfoWriter`
 * write the field, reads the resulting JSON back and runs the game's own validation on it. The
 * second step runs only once the first has passed: `ValidateLevel` just logs its refusal, while
 * `ValidatePlayableLevel` blocks on it. Because of that write, a check that gets so far also
 * updates the writer's current level.
 */
#include "tools/level_editor/level_validator.hpp"

#include "core/panels/panel_interface.hpp"
#include "core/system_view/info_panel.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/json.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "game/data/levels/level_validation.hpp"
#include "tools/level_editor/level_editor_prop_view.hpp"
#include "tools/level_editor/level_info_writer.hpp"
#include "tools/level_editor/prop_creator.hpp"
#include "tools/level_editor/props_selector.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

LevelValidator::LevelValidator(PropCreator& props, LevelInfoWriter& writer, PropsSetupProvider& propsSetup,
                               Core::IPanelOf<Core::InfoPanel>& infoPopup)
    : _props(props), _writer(writer), _propsSetup(propsSetup), _infoPopup(infoPopup) {}

bool LevelValidator::ValidateLevel() {
  if (!Passes(ValidateAllAnimalsHasPair())) return false;
  if (const std::string refusal = GameCheck(); !refusal.empty())
    Log::Warning(fmt::format("The game would not play this level yet: {}", refusal));
  return true;
}

bool LevelValidator::ValidatePlayableLevel() {
  std::vector<std::string> errors = ValidateAllAnimalsHasPair();
  if (errors.empty()) {
    if (std::string refusal = GameCheck(); !refusal.empty()) errors.push_back(std::move(refusal));
  }
  return Passes(errors);
}

std::string LevelValidator::GameCheck() const {
  // The round trip through JSON makes the check meet the level as a file would hold it. An `Error`
  // on the way becomes the returned text, and an empty text means a pass.
  try {
    const auto level = FromJson<LevelInfo>(_writer.GetLevelJson(_props.Props()), JsonMode::Level);
    Zovavod::ValidateLevel(level, [this](const Prop& prop) { return _propsSetup.Setup->Has(prop); });
    return {};
  } catch (const Error& error) {
    return error.what();
  }
}

bool LevelValidator::Passes(const std::vector<std::string>& errors) {
  if (errors.empty()) return true;
  std::string message = errors.front();
  for (size_t i = 1; i < errors.size(); ++i) message += "\n" + errors[i];
  // The answer is returned without waiting for the popup, so the coroutine gets the message by
  // value: it may run on after this call has ended.
  DisplayErrorPopupAsync(std::move(message)).Forget();
  return false;
}

std::vector<std::string> LevelValidator::ValidateAllAnimalsHasPair() const {
  struct Count {
    int VariantType;
    Zovavod::SkinName SkinName;
    int Count;
  };
  std::vector<Count> counts;
  for (const auto& view : _props.PropViews()) {
    const Prop& prop = view->Prop();
    if (prop.PropType != PropType::Animal) continue;
    // Searching a vector keeps the groups in order of first appearance. Two hens of one skin and
    // one of another give the counts 2 and 1, so just the second group yields a line.
    const auto found = std::ranges::find_if(counts, [&](const Count& count) {
      return count.VariantType == prop.VariantType && count.SkinName == prop.SkinName;
    });
    if (found == counts.end()) {
      counts.push_back({prop.VariantType, prop.SkinName, 1});
    } else {
      ++found->Count;
    }
  }
  std::vector<std::string> errors;
  for (const Count& count : counts) {
    if (count.Count % 2 == 0) continue;
    const PropInfo& info = _propsSetup.Setup->GetPropInfo(PropType::Animal, count.VariantType);
    errors.push_back(fmt::format("{} {} has odd count: {}", PropLabel(info), NameOf(count.SkinName), count.Count));
  }
  return errors;
}

Task<> LevelValidator::DisplayErrorPopupAsync(std::string errorMessage) {
  const Ref<Core::InfoPanel> popup = co_await _infoPopup.LoadPanel();
  co_await popup->ShowAndWaitForResult(
      {.TitleKey = "Level Error", .MessageKey = std::move(errorMessage), .ButtonTextKey = "Close"}, true, true);
}

}  // namespace Kelvane::Tools
