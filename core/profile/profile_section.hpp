#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/profile/version.hpp"
#include "engine/async/task.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Core {

/// The most that a save may hold in a count, which keeps the sums of counts far from overflowing. Give a counting
/// field `.Range(0, MostSavedCount)`; a save that holds more keeps the default.
inline constexpr double MostSavedCount = 1'000'000'000;
/// The last second of the year 9999, the latest moment that a save may hold in Unix seconds. Give a time field
/// `.Range(0, LatestSavedTime)`.
inline constexpr double LatestSavedTime = 253'402'300'799;

/// Base of a part of the player's save, kept in "profiles/<Name>.json". Its described fields are what is saved.
class ProfileSection : public Object {
 public:
  struct Migration {
    VersionNumber Target;
    std::string Text;
    std::function<void(ProfileSection&)> Run;
  };

  static void Describe(Type<ProfileSection>& type);
  virtual std::string Name() const;

  /// At once, or once at the end of the frame. It does nothing before the section is ready.
  void Save(bool immediately = false) { _sectionSaveRequest.OnNext(immediately); }
  /// Writes the section at once, and says whether it is on disk now: false when the write failed, saves are turned
  /// off or the section is not ready. What pays the player finishes its record only after this says true.
  [[nodiscard]] bool SaveNow() { return _writeNow && _writeNow(); }

  /// Ends when the section has been loaded or created, and migrated.
  Task<> WaitForSection() const { return _sectionLoader.GetTask(); }
  ReadOnlyReactiveProperty<bool> OnSectionReady() const { return _sectionReady; }
  Observable<> OnSectionWillSave() const { return _sectionWillSave; }
  Observable<> OnSectionDidSave() const { return _sectionDidSave; }

  /// Of the build that last loaded it.
  std::optional<std::string> Version;

 protected:
  /// For a section that had no readable file.
  virtual void SectionCreated() {}
  /// Once, after creation or migration.
  virtual void SectionLoaded() {}

  /// Saves the section whenever the reactive property, collection or map changes from now on.
  template <class Reactive>
  void SubscribeOn(const Reactive& value, bool immediately = false) {
    const auto save = [this, immediately] { Save(immediately); };
    if constexpr (requires { value.Changes(); }) {
      _disposers += value.Changes().Subscribe(save);
    } else {
      _disposers += value.OnChanged().Subscribe(save);
    }
  }

 private:
  friend class ProfileService;

  /// A hook or a migration that fails is logged, and the section becomes ready all the same.
  void FinishLoading(bool justCreated);
  /// The version that the section stays at when a migration fails.
  std::optional<std::string> UpdateVersion();

  CompletionSource<> _sectionLoader;
  ReactiveProperty<bool> _sectionReady;
  Subject<> _sectionWillSave;
  Subject<> _sectionDidSave;
  Subject<bool> _sectionSaveRequest;
  std::function<bool()> _writeNow;
  DisposableSet _disposers;
};

/// For a section's `Describe`: `migrate` runs when a file older than `version` is loaded.
template <class Section>
void BumpToVersion(Type<Section>& type, std::string_view version, void (Section::*migrate)()) {
  type.Mark(ProfileSection::Migration{VersionNumber(version), std::string(version), [migrate](ProfileSection& section) {
                                        (static_cast<Section&>(section).*migrate)();
                                      }});
}

}  // namespace Kelvane::Core
