#pragma once

#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Tools {

/// The buttons of the designers' components in the scenes that are loaded: each bounds changer's "Normalize Scale" and
/// each trajectory follower's "Continue Move".
class SceneEntry final : public IDebugEntry {
 public:
  std::string Name() const override { return "Scene"; }
  float SortingWeight() const override { return 0.9f; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;
};

}  // namespace Kelvane::Tools
