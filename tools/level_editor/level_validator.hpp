#pragma once

#include <string>
#include <vector>

#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "game/data/levels/element_types.hpp"

namespace Kelvane::Core {
class InfoPanel;
template <class TPanel>
class IPanelOf;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {
class PropsSetupProvider;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

class LevelInfoWriter;
class PropCreator;

/// Animals leave the stack in pairs of one kind and skin, so a level with an odd number of any is refused before it is
/// tried out or saved, and the designer is told which. That is the editor's check: a draft that the game could not
/// play yet, say one with no paddock, is saved with a warning, but not tried out.
class LevelValidator final : public Object {
 public:
  LevelValidator(PropCreator& props, LevelInfoWriter& writer, Zovavod::PropsSetupProvider& propsSetup,
                 Core::IPanelOf<Core::InfoPanel>& infoPopup);

  /// When it fails, the popup is on its way. Whatever else the game would refuse is logged as a warning.
  bool ValidateLevel();
  /// As `ValidateLevel`, and what the game would refuse is refused too, for the level is to be played.
  bool ValidatePlayableLevel();
  /// A line for each kind and skin of animal that there is an odd number of, in the order in which they come.
  std::vector<std::string> ValidateAllAnimalsHasPair() const;

 private:
  /// Why the game would not play the level, if it would not.
  std::string GameCheck() const;
  /// Shows the errors, if any, and says whether there were none.
  bool Passes(const std::vector<std::string>& errors);
  Task<> DisplayErrorPopupAsync(std::string errorMessage);

  PropCreator& _props;
  LevelInfoWriter& _writer;
  Zovavod::PropsSetupProvider& _propsSetup;
  Core::IPanelOf<Core::InfoPanel>& _infoPopup;
};

}  // namespace Kelvane::Tools
