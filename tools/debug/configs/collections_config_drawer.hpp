#pragma once

#include <vector>

#include "core/collections/collections_config.hpp"
#include "tools/debug/configs/config_section_drawer.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

/// The sets in album order, which can be moved, added and removed, with their fields and rewards; the tokens of a
/// duplicate by quality; and the level from which collections open.
class CollectionsConfigDrawer final : public ConfigSectionDrawer<Collections::CollectionsConfig> {
 private:
  bool Draw(Utilities::Prefs& prefs, Collections::CollectionsConfig& config) override;
  bool DrawCollections(Collections::CollectionsConfig& config);
  bool DrawCollection(Collections::CollectionConfigData& collection);

  /// One a set, each folded at first.
  std::vector<bool> _collectionsFoldouts;
  bool _created = false;
};

/// An integer as text: what does not read as a number leaves the value as it was.
bool DrawIntField(std::string_view label, int& value, float size = GUITools::LabelSize);

}  // namespace Kelvane::Tools
