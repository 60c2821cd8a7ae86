/*
 * Lists the snapshots that match the search, and loads, deletes or creates them through the
 * repository. Loading ends in Quit, since the files then differ from the sections in memory.
 */
#include "tools/debug/pages/profile_moq_debug_entry.hpp"

#include <imgui.h>

#include "core/saves/profile_service.hpp"
#include "engine/host/host.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;

constexpr int VisibleRows = 5;
constexpr float SearchLabelWidth = 100;
constexpr float SaveButtonWidth = 100;

}  // namespace

ProfileMoqDebugEntry::ProfileMoqDebugEntry(Core::ProfileService& profiles)
    : _profiles(profiles),
      _repository(Host::Current().DataFolder() / "core_profiles_moq", Core::ProfileService::ProfilesDirectory()) {}

DebugEntryResult ProfileMoqDebugEntry::Draw(Utilities::Prefs&) {
  DrawTextField("Search", _searchInput, SearchLabelWidth);
  // The page opens ready for a search.
  if (std::exchange(_shouldAutoFocusOnSearch, false)) FocusLastControl();
  const bool loaded = DrawList();

  const bool save = Button("Save", SaveButtonWidth);
  SameRow();
  DrawTextField("", _saveName);
  if (save) {
    _profiles.SaveAll(true);
    // Comes after SaveAll because the repository knows only the profiles' directory, not the
    // service. The exchange also empties the name field.
    _repository.CreateFromProfile(std::exchange(_saveName, {}));
  }
  return loaded ? DebugEntryResult::Quit : DebugEntryResult::Nothing;
}

bool ProfileMoqDebugEntry::DrawList() {
  std::vector<std::string> names = _repository.SearchMoq(_searchInput);
  // The search runs on every draw, but the list is replaced, and its scroll position reset, only
  // when the names differ.
  const bool newResult = names != _currentSearchResult;
  if (newResult) _currentSearchResult = std::move(names);

  const Disposable list = BeginList("Snapshots", VisibleRows);
  // Another result is read from its top.
  if (newResult) ScrollToTop();
  for (const std::string& name : _currentSearchResult) {
    const Disposable id = BeginId(name);
    // Leaves room for the delete button and the gap before it: a row of 300 with a button of 20
    // and spacing of 8 gives 272.
    const bool load = LeftAlignedButton(name, ShareOfRow(1) - EditButtonSize - ImGui::GetStyle().ItemSpacing.x);
    SameRow();
    if (Button("x", EditButtonSize)) {
      // The loop walks the cached names, so deleting from the repository does not disturb it.
      _repository.Delete(name);
    } else if (load) {
      _repository.LoadToProfile(name);
      // The sections in memory must not overwrite the snapshot on the way out.
      _profiles.IsSaveAllowed = false;
      return true;
    }
  }
  return false;
}

}  // namespace Kelvane::Tools
