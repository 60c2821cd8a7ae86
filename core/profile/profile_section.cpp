#include "core/profile/profile_section.hpp"

#include "core/common/build_info.hpp"
#include "engine/base/errors.hpp"

namespace Kelvane::Core {
namespace {

/// On Android the version ends in two characters that saves do not keep.
std::string GetBuildVersion() {
  const std::string& version = BuildInfo::Info().Version;
  return version.substr(0, version.size() - 2);
}

}  // namespace

void ProfileSection::Describe(Type<ProfileSection>& type) { type.Field("Version", &ProfileSection::Version); }

std::string ProfileSection::Name() const { return std::string(Reflect(*this).Type.Name()); }

void ProfileSection::FinishLoading(bool justCreated) {
  std::optional<std::string> heldBack;
  RunAndLogFailure([&] {
    if (justCreated)
      SectionCreated();
    else
      heldBack = UpdateVersion();
  });
  Version = heldBack.value_or(GetBuildVersion());
  RunAndLogFailure([this] { SectionLoaded(); });
  RunAndLogFailure([this] { _sectionReady.Set(true); });
  _sectionLoader.TrySetResult();
}

std::optional<std::string> ProfileSection::UpdateVersion() {
  const std::string storedText = Version.value_or("0.0");
  const VersionNumber stored(storedText);
  if (stored >= VersionNumber(GetBuildVersion())) return std::nullopt;

  std::vector<Migration> migrations = Reflect(*this).Type.MarksOf<Migration>();
  std::ranges::stable_sort(migrations, {}, &Migration::Target);
  // A migration that fails ends the run of them. The section keeps the version of the last one that ran, so that the
  // next start runs the failed one and those after it again, and the run's progress is still saved meanwhile.
  std::string reached = storedText;
  for (const Migration& migration : migrations) {
    if (migration.Target <= stored) continue;
    if (!RunAndLogFailure([&] { migration.Run(*this); })) return reached;
    reached = migration.Text;
  }
  return std::nullopt;
}

}  // namespace Kelvane::Core
