/*
 * Declares a menu entry that holds no state, cannot be folded and reads the build record whenever
 * it is drawn.
 */
#pragma once

#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Tools {

/// The build record.
class BuildInfoDrawer final : public IDebugEntry {
 public:
  std::string Name() const override { return "Build Info"; }
  bool Foldable() const override { return false; }
  float SortingWeight() const override { return 0.9f; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;
};

}  // namespace Kelvane::Tools
