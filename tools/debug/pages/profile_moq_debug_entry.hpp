#pragma once

#include "tools/debug/debug_entry.hpp"
#include "tools/debug/profile_moq_repository.hpp"

namespace Kelvane::Core {
class ProfileService;
}

namespace Kelvane::Tools {

/// Saves the profile under a name, and brings such a snapshot back for the next start.
class ProfileMoqDebugEntry final : public IDebugEntry {
 public:
  explicit ProfileMoqDebugEntry(Core::ProfileService& profiles);

  std::string Name() const override { return "Profile Moq"; }
  float SortingWeight() const override { return 10; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  /// True when a snapshot was loaded.
  bool DrawList();

  Core::ProfileService& _profiles;
  ProfileMoqRepository _repository;
  std::string _searchInput;
  std::string _saveName;
  /// The names listed, as the search last found them.
  std::vector<std::string> _currentSearchResult;
  bool _shouldAutoFocusOnSearch = true;
};

}  // namespace Kelvane::Tools
