#pragma once

#include "engine/base/disposable.hpp"

namespace Kelvane::Tools {

class ImmediateGui;
class LevelEditorInput;
class PropCreator;

/// Where the game runs as in the engine's editor (`--editor`), a green wire box round each prop of the field, as
/// large as its prop measures itself. Nothing on a device.
class LevelEditorDebugVisualizer {
 public:
  LevelEditorDebugVisualizer(PropCreator& props, LevelEditorInput& input, ImmediateGui& gui);

 private:
  void Draw() const;

  PropCreator& _props;
  LevelEditorInput& _input;
  Disposable _drawing;
};

}  // namespace Kelvane::Tools
