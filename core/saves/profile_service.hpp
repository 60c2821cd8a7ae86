#pragma once

#include <deque>
#include <filesystem>
#include <vector>

#include "core/profile/profile_section.hpp"
#include "core/services/service.hpp"
#include "engine/base/date_time.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane::Core {

class CommonProfile;
class ErrorPanel;
class IModuleHistory;
template <class TPanel>
class IPanelOf;

/// Loads every save section at start-up and writes them back: on request, and all of them when the app loses focus or
/// quits and when a module unloads.
class ProfileService final : public Service, public ITickable, public ILateTickable {
 public:
  ProfileService(std::vector<ProfileSection*> sections, CommonProfile& common, IModuleHistory& modules,
                 IPanelOf<ErrorPanel>* errorPanel)
      : _sections(std::move(sections)), _common(common), _modules(modules), _errorPanel(errorPanel) {}
  static void Describe(Type<ProfileService>& type);
  std::string LogTag() const override { return "Profile"; }

  static std::filesystem::path ProfilesDirectory();

  void Save(ProfileSection& section, bool immediately);
  void SaveAll(bool immediately);
  /// Writes the section at once; whether it is on disk now.
  [[nodiscard]] bool SaveNow(ProfileSection& section);

  /// The last chance for a feature to write its live state into its section.
  Observable<> OnFocusLostBeforeSectionsSave() const { return _focusLostBeforeSectionsSave; }
  Observable<ProfileSection*> OnSectionWillSave() const { return _sectionWillSave; }
  Observable<ProfileSection*> OnSectionDidSave() const { return _sectionDidSave; }

  const std::vector<ProfileSection*>& Sections() const { return _sections; }
  /// The latest saves of each section, in development builds.
  const OrderedMap<const ProfileSection*, std::deque<DateTime>>& SaveTimeHistory() const { return _saveTimeHistory; }

  void Tick() override;
  void LateTick() override;

  /// False turns every write off.
  bool IsSaveAllowed = true;

 private:
  Task<> InitializeAsync() override;
  bool TryRead(ProfileSection& section);
  void MarkFocusLostAndSave();
  /// Whether the section is on disk now.
  bool SaveSectionToDisk(ProfileSection& section);
  void RecordSaveTime(const ProfileSection& section);
  /// Once a run: the player learns that progress is not being kept.
  Task<> TellSavesFail();

  std::vector<ProfileSection*> _sections;
  CommonProfile& _common;
  IModuleHistory& _modules;
  IPanelOf<ErrorPanel>* _errorPanel;
  bool _toldSavesFail = false;
  std::vector<ProfileSection*> _dirty;
  Subject<> _focusLostBeforeSectionsSave;
  Subject<ProfileSection*> _sectionWillSave;
  Subject<ProfileSection*> _sectionDidSave;
  int64_t _focusLostFrame = -1;
  OrderedMap<const ProfileSection*, std::deque<DateTime>> _saveTimeHistory;
};

}  // namespace Kelvane::Core
