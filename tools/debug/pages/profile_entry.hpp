#pragma once

#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class ProfileService;
}

namespace Kelvane::Tools {

/// How often each section is saved, and a way to start afresh.
class ProfileEntry final : public IDebugEntry {
 public:
  explicit ProfileEntry(Core::ProfileService& profiles) : _profiles(profiles) {}

  std::string Name() const override { return "Profile"; }
  float SortingWeight() const override { return 10; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  Core::ProfileService& _profiles;
};

}  // namespace Kelvane::Tools
