/*
 * Reads the build record from the app's assets on first use and keeps it in one static object.
 * Info and Override share that object, so an override also shows through references that Info
 * handed out earlier. The names in Describe are the keys of the JSON record and have to match what
 * the build writes.
 */
#include "core/common/build_info.hpp"

#include "engine/base/strings.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {
namespace {

BuildInfo& Record() {
  static BuildInfo record = BuildInfo::Parse(Files::ReadText(Host::Current().AssetFolder() / "BuildInfo.json"));
  return record;
}

}  // namespace

void DescribeEnum(Enum<BuildType>& values) {
  values.Add(BuildType::Development, "Development").Add(BuildType::Release, "Release");
}

void DescribeEnum(Enum<Environment>& values) {
  values.Add(Environment::Staging, "Staging").Add(Environment::Production, "Production");
}

void DescribeEnum(Enum<Distributor>& values) {
  using enum Distributor;
  values.Add(Firebase, "Firebase").Add(GooglePlay, "GooglePlay").Add(AppleStore, "AppleStore");
}

// Every known distributor but Firebase counts as a store, so a new one will too once DescribeEnum
// lists it; a value outside the enum throws.
bool IsStore(Distributor distributor) {
  if (!EnumOf<Distributor>().Find(static_cast<int64_t>(distributor))) throw ArgumentError("distributor");
  return distributor != Distributor::Firebase;
}

void BuildInfo::Describe(Kelvane::Type<BuildInfo>& type) {
  type.Field("VERSION", &BuildInfo::Version);
  type.Field("NUMBER", &BuildInfo::Number);
  type.Field("BUILD_TYPE", &BuildInfo::Type);
  type.Field("ENVIRONMENT", &BuildInfo::Environment);
  type.Field("DISTRIBUTOR", &BuildInfo::Distributor);
  type.Field("BRANCH", &BuildInfo::Branch);
  type.Field("COMMIT", &BuildInfo::Commit);
  type.Field("NOTES", &BuildInfo::Notes);
  type.Field("RUN_ID", &BuildInfo::RunId);
  type.Field("ACTOR", &BuildInfo::Actor);
  type.Field("SUBMODULES", &BuildInfo::RawSubmodules);
}

const BuildInfo& BuildInfo::Info() { return Record(); }

BuildInfo BuildInfo::Parse(const std::optional<std::string>& text) try {
  auto info = FromJson<BuildInfo>(text.value_or(""), JsonMode::Exact);
  info.IsValid = true;
  // Set after parsing, because BUILD_TYPE is a described field and the record's value would
  // otherwise win.
  info.Type = CompiledBuildType;
  return info;
} catch (const JsonError&) {
  // A fresh record, so no half-read field gets out: IsValid stays false and only the version is
  // filled in.
  return {.Version = PlatformVersion()};
}

// The guard puts back the record it replaced, so nested overrides have to be released newest
// first.
Disposable BuildInfo::Override(BuildInfo info) {
  return Disposable([previous = std::exchange(Record(), std::move(info))] { Record() = previous; });
}

std::string BuildInfo::PlatformVersion() { return ZOVAVOD_VERSION; }

std::vector<std::string> BuildInfo::Submodules() const {
  if (RawSubmodules.empty()) return {};
  // The raw text a\nb|c, with the backslash and the n as two characters, gives two entries: a and
  // b on separate lines, then c.
  return Strings::Split(Strings::Replace(RawSubmodules, "\\n", "\n"), '|');
}

}  // namespace Kelvane::Core
