#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/disposable.hpp"
#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Core {

enum class BuildType { Development, Release };
enum class Environment { Staging, Production };
enum class Distributor { Firebase, GooglePlay, AppleStore };
void DescribeEnum(Enum<BuildType>& values);
void DescribeEnum(Enum<Environment>& values);
void DescribeEnum(Enum<Distributor>& values);

bool IsStore(Distributor distributor);

/// The kind of build this binary was compiled as; no file can change it.
inline constexpr BuildType CompiledBuildType = ZOVAVOD_DEVELOPMENT ? BuildType::Development : BuildType::Release;

/// The record that the build writes into "BuildInfo.json".
struct BuildInfo {
  static void Describe(Kelvane::Type<BuildInfo>& type);

  /// The app's own, read once.
  static const BuildInfo& Info();
  static bool IsDevelopment() { return Info().Type == BuildType::Development; }
  /// A missing or malformed record gives an invalid one. Either way the type is the compiled one.
  static BuildInfo Parse(const std::optional<std::string>& text);
  /// Makes `Info` answer another record for as long as the result is kept.
  static Disposable Override(BuildInfo info);
  /// The version that the package reports.
  static std::string PlatformVersion();

  std::vector<std::string> Submodules() const;

  bool IsValid = false;
  std::string Version;
  int Number = 0;
  BuildType Type = CompiledBuildType;
  Core::Environment Environment = Environment::Staging;
  Core::Distributor Distributor = Distributor::Firebase;
  std::string Branch;
  std::string Commit;
  std::string Notes;
  uint64_t RunId = 0;
  std::string Actor;
  std::string RawSubmodules;
};

}  // namespace Kelvane::Core
