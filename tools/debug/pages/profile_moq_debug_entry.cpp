#include "tools/debug/pages/profile_moq_debug_entry.hpp"

#include "core/saves/profile_service.hpp"
#include "engine/host/host.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;

constexpr int VisibleRows = 5;

}  // namespace

ProfileMoqDebugEntry::ProfileMoqDebugEntry(Core::ProfileService& profiles)
    : _profiles(profiles),
      _repository(Host::Current().DataFolder() / "core_profiles_moq", Core::ProfileService::ProfilesDirectory()) {}

DebugEntryResult ProfileMoqDebugEntry::Draw(Utilities::Prefs&) {
  DrawTextField("Search", _searchInput, ShortLabelSize);
  const bool loaded = DrawList();

  const bool save = Button("Save", ShortLabelSize);
  SameRow();
  DrawTextField("", _saveName);
  if (save) {
    _profiles.SaveAll(true);
    _repository.CreateFromProfile(std::exchange(_saveName, {}));
  }
  return loaded ? DebugEntryResult::Quit : DebugEntryResult::Nothing;
}

bool ProfileMoqDebugEntry::DrawList() {
  const Disposable list = BeginList("Snapshots", VisibleRows);
  for (const std::string& name : _repository.SearchMoq(_searchInput)) {
    const Disposable id = BeginId(name);
    if (Button("x", EditButtonSize)) _repository.Delete(name);
    SameRow();
    if (Button(name, ShareOfRow(1))) {
      _repository.LoadToProfile(name);
      // The sections in memory must not overwrite the snapshot on the way out.
      _profiles.IsSaveAllowed = false;
      return true;
    }
  }
  return false;
}

}  // namespace Kelvane::Tools
