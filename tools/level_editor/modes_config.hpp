#pragma once

#include <string>

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Tools {

/// What the editor edits: levels of the regular game, of the space league, or of an event, whose description is the
/// event's id.
enum class ModeTypes {
  Default = 0,
  Space = 1,
  Wildwest = 2,
  Cars = 3,
  Zoo = 4,
  BackToSchool = 5,
  Halloween = 6,
  Thanksgiving = 7,
  Christmas = 8,
  Valentine = 9
};
void DescribeEnum(Enum<ModeTypes>& values);

inline bool IsEventMode(ModeTypes mode) { return mode >= ModeTypes::Wildwest; }
/// The track whose levels the mode edits, and so the name of their packs: "common", "repeat" or the event's id.
std::string PackName(ModeTypes mode);
/// The game ships the mode's levels, so that the editor has a track to edit and a look to show.
bool HasTrack(ModeTypes mode);

/// The editor's mode, which lasts while the app runs, across the editor's starts. The look, the props and the brushes
/// of a mode are those that the game loads for it.
struct ModesConfig {
  ModeTypes CurrentModeType = ModeTypes::Default;
};

}  // namespace Kelvane::Tools
