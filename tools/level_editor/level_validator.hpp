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
/// tried out or saved, and the designer is told which; so is one that the game could not play.
class LevelValidator final : public Object {
 public:
  LevelValidator(PropCreator& props, LevelInfoWriter& writer, Zovavod::PropsSetupProvider& propsSetup,
                 Core::IPanelOf<Core::InfoPanel>& infoPopup);

  /// When it fails, the popup is on its way.
  bool ValidateLevel();
  /// A line for each kind and skin of animal that there is an odd number of, in the order in which they come.
  std::vector<std::string> ValidateAllAnimalsHasPair() const;

 private:
  Task<> DisplayErrorPopupAsync(std::string errorMessage);

  PropCreator& _props;
  LevelInfoWriter& _writer;
  Zovavod::PropsSetupProvider& _propsSetup;
  Core::IPanelOf<Core::InfoPanel>& _infoPopup;
};

}  // namespace Kelvane::Tools
