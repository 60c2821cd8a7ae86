/*
 * Keeps each profile section in a JSON file of its own. Start-up reads the sections, finishes
 * their loading and only then listens to their save requests. A request either writes at once or
 * puts the section in `_dirty`, which `LateTick` empties at the end of the frame; both ways meet
 * in `SaveSectionToDisk`. Leaving the app first lets features update their sections and then
 * writes them all.
 */
#include "core/saves/profile_service.hpp"

#include "core/common/build_info.hpp"
#include "core/config/config_service.hpp"
#include "core/modules/module_history.hpp"
#include "core/panels/error_panel.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Core {

class SystemView;

namespace {

namespace fs = std::filesystem;

constexpr size_t KeptSaveTimes = 50;
/// A section that grows beyond this is damaged.
constexpr size_t MostSectionBytes = size_t{8} << 20;

// The section's name is its file name, so a renamed section finds no file and starts as a newly
// created one.
fs::path FileOf(const ProfileSection& section) {
  return ProfileService::ProfilesDirectory() / (section.Name() + ".json");
}

}  // namespace

void ProfileService::Describe(Type<ProfileService>& type) {
  type.Bases<Service, ITickable, ILateTickable>();
  RequireService<ConfigService, SystemView>(type);
}

fs::path ProfileService::ProfilesDirectory() { return Host::Current().DataFolder() / "profiles"; }

// Requests are taken while the service still initialises; only `Disabled` and `Failed` refuse
// them. A section asked for ten times in a frame is queued once.
void ProfileService::Save(ProfileSection& section, bool immediately) {
  if (IsDisabled(State())) {
    LogError(fmt::format("Can't save {} because State is {}", section.Name(), NameOf(State())));
  } else if (immediately) {
    SaveSectionToDisk(section);
  } else if (!Utilities::Contains(_dirty, &section)) {
    _dirty.push_back(&section);
  }
}

void ProfileService::SaveAll(bool immediately) {
  // Checked here as well, so that a refusal logs one line and not one for each section.
  if (IsDisabled(State())) return LogError(fmt::format("Can't save profile because State is {}", NameOf(State())));
  for (ProfileSection* section : _sections) Save(*section, immediately);
}

bool ProfileService::SaveNow(ProfileSection& section) {
  if (IsDisabled(State())) {
    LogError(fmt::format("Can't save {} because State is {}", section.Name(), NameOf(State())));
    return false;
  }
  return SaveSectionToDisk(section);
}

void ProfileService::Tick() {
  if (IsReady(State())) _common.TotalPlayTime.Set(_common.TotalPlayTime.Value() + Time::UnscaledDelta());
}

void ProfileService::LateTick() {
  // Loops over a copy, because each save erases its section from `_dirty`.
  for (ProfileSection* section : std::vector(_dirty)) SaveSectionToDisk(*section);
}

Task<> ProfileService::InitializeAsync() {
  std::vector<bool> created;
  // Every file is read before the first `FinishLoading`, so a section that looks at another there
  // finds its saved values.
  for (ProfileSection* section : _sections) created.push_back(!TryRead(*section));
  if (_common.FirstOpen == DateTime()) _common.FirstOpen = Time::UtcNow();

  for (size_t index = 0; index < _sections.size(); ++index) {
    ProfileSection& section = *_sections[index];
    section.FinishLoading(created[index]);
    AddDisposer(
        section._sectionSaveRequest.Subscribe([this, &section](bool immediately) { Save(section, immediately); }));
    section._writeNow = [this, &section] { return SaveNow(section); };
  }

  Host& host = Host::Current();
  const auto saveOnLeaving = [this] { MarkFocusLostAndSave(); };
  AddDisposer(_modules.OnModuleUnloaded().Subscribe([this] { SaveAll(true); }));
  // Passes on only the loss of focus, as the next line passes on only the start of a pause.
  AddDisposer(host.OnFocusChanged().Where(std::logical_not()).Subscribe(saveOnLeaving));
  AddDisposer(host.OnPauseChanged().Where(std::identity()).Subscribe(saveOnLeaving));
  AddDisposer(host.OnQuitting().Subscribe(saveOnLeaving));
  return {};
}

// False means that the section counts as created, whether its file is missing or could not be
// read. A file that fails is set aside, so that the next save does not write over it.
bool ProfileService::TryRead(ProfileSection& section) {
  const fs::path file = FileOf(section);
  if (std::error_code ignored; !fs::exists(file, ignored)) return false;
  try {
    const std::optional<std::string> text = Files::ReadText(file, MostSectionBytes);
    if (!text) throw IoError("The file cannot be read");
    for (const std::string& skipped : ReadJson(section, *text, JsonMode::SaveReading)) {
      Log::Warning(fmt::format("{} keeps a default value: {}", file.string(), skipped));
    }
    return true;
  } catch (...) {
    LogError(fmt::format("Failed to load {} from file {}", section.Name(), file.string()));
    LogException(std::current_exception());
    RunAndLogFailure([&file] { Files::SetAside(file); });
    return false;
  }
}

void ProfileService::MarkFocusLostAndSave() {
  // Losing focus and pausing can come in the same frame. If both come in frame 900, the second
  // finds 900 already stored and returns.
  if (std::exchange(_focusLostFrame, Time::FrameCount()) == Time::FrameCount()) return;
  _common.Pause(Time::UtcNow());
  // A failing handler is logged here, so it does not keep the sections from being saved.
  RunAndLogFailure([this] { _focusLostBeforeSectionsSave.OnNext(); });
  SaveAll(true);
}

bool ProfileService::SaveSectionToDisk(ProfileSection& section) {
  // A failed write is not tried again until the section's next request.
  std::erase(_dirty, &section);
  // Comes after the erase, so a section does not stay queued while writing is turned off.
  if (!IsSaveAllowed) return false;
  try {
    // What an interrupted write left is never read; it goes at the next save, whether the section changed or not.
    const fs::path file = FileOf(section);
    const fs::path leftover = file.parent_path() / ("temp_" + file.filename().string());
    if (std::error_code ignored; fs::is_regular_file(leftover, ignored)) fs::remove(leftover);
    if (BuildInfo::IsDevelopment()) RecordSaveTime(section);
    // Handlers run before the JSON is made, so what they change in the section is still written.
    _sectionWillSave.OnNext(&section);
    section._sectionWillSave.OnNext();
    // Most sections have not changed, and each write waits for the disk.
    const std::string document = WriteJson(section);
    // A file that does not exist yet gives no text, which differs from any document, so it is
    // written too.
    if (Files::ReadText(file) != document) Files::WriteAtomically(file, document);
    // Requests made by the handlers above are already in this document; without this they would
    // cost another save in the next `LateTick`.
    std::erase(_dirty, &section);
    _sectionDidSave.OnNext(&section);
    section._sectionDidSave.OnNext();
    return true;
  } catch (const std::exception& cause) {
    LogError(fmt::format("Can't save section {}. See details below", section.Name()));
    const Error wrapped(fmt::format("Failed to save section {}: {}", section.Name(), cause.what()));
    LogException(std::make_exception_ptr(wrapped), /*sendCrash=*/true, "SaveSectionToDisk");
    // The flag is set only when there is a panel to show. The save does not wait for the player to
    // close it.
    if (_errorPanel && !std::exchange(_toldSavesFail, true)) TellSavesFail().Forget();
    return false;
  }
}

Task<> ProfileService::TellSavesFail() {
  const Ref<ErrorPanel> panel = co_await _errorPanel->LoadPanel();
  co_await panel->ShowAndWaitForHideAsync({
      .Type = ErrorPanel::ErrorType::Failed,
      .TitleKey = "popup.saves.failed.title",
      .DescriptionKey = "popup.saves.failed.text",
  });
}

void ProfileService::RecordSaveTime(const ProfileSection& section) {
  std::deque<DateTime>& times = _saveTimeHistory[&section];
  // The 51st time pushes out the oldest, so a section's history stays at 50.
  times.push_back(Time::UtcNow());
  if (times.size() > KeptSaveTimes) times.pop_front();
}

}  // namespace Kelvane::Core
