/*
 * Gives each mode its names and derives from them the pack, and so the track, that the editor
 * works on.
 */
#include "tools/level_editor/modes_config.hpp"

#include "core/levels/track_load.hpp"
#include "core/profile/levels_info.hpp"

namespace Kelvane::Tools {

void DescribeEnum(Enum<ModeTypes>& values) {
  using enum ModeTypes;
  values.Add(Default, "Default", "default").Add(Space, "Space", "space").Add(Wildwest, "Wildwest", "wildwest");
  values.Add(Cars, "Cars", "cars").Add(Zoo, "Zoo", "zoo").Add(BackToSchool, "BackToSchool", "back_to_school");
  values.Add(Halloween, "Halloween", "halloween").Add(Thanksgiving, "Thanksgiving", "thanksgiving");
  values.Add(Christmas, "Christmas", "christmas").Add(Valentine, "Valentine", "valentine");
}

std::string PackName(ModeTypes mode) {
  if (mode == ModeTypes::Default) return Core::DefaultLevelsName::Common;
  if (mode == ModeTypes::Space) return Core::DefaultLevelsName::Repeat;
  // An event's description doubles as its pack name, so changing such a string above points the
  // mode at another pack.
  return DescriptionOf(mode);
}

bool HasTrack(ModeTypes mode) { return Core::TrackLoad::IsShipped(PackName(mode)); }

}  // namespace Kelvane::Tools
