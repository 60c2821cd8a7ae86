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
  RunAndLogFailure([&] { justCreated ? SectionCreated() : UpdateVersion(); });
  Version = GetBuildVersion();
  RunAndLogFailure([this] { SectionLoaded(); });
  RunAndLogFailure([this] { _sectionReady.Set(true); });
  _sectionLoader.TrySetResult();
}

void ProfileSection::UpdateVersion() {
  const VersionNumber stored(Version.value_or("0.0"));
  if (stored >= VersionNumber(GetBuildVersion())) return;

  std::vector<Migration> migrations = Reflect(*this).Type.MarksOf<Migration>();
  std::ranges::stable_sort(migrations, {}, &Migration::Target);
  // One migration that fails does not keep the later ones from bringing the rest of the file up to date.
  for (const Migration& migration : migrations) {
    if (migration.Target > stored) RunAndLogFailure([&] { migration.Run(*this); });
  }
}

}  // namespace Kelvane::Core
