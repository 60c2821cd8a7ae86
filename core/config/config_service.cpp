/*
 * Loads each section's JSON into the live section object and writes the same fields back as device
 * copies. Start-up takes two passes over the sections: all are populated first, and only then is
 * any told that loading is done, so a section's hook can rely on the values of the others. Loading
 * and saving both derive the file name from the section's name through one function, which is how
 * a saved copy is found again.
 */
#include "core/config/config_service.hpp"

#include "core/common/build_info.hpp"
#include "core/config/secret_mask.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

class SystemView;

namespace {

std::string FileNameOf(const ConfigSection& section) { return ConfigService::FixName(section.Name()) + ".json"; }

void Populate(ConfigSection& section, std::string_view text) {
  const ObjectRef object = Reflect(section);
  ReadJson(object.Type, object.Address, text, JsonMode::Config);
}

// False for a copy that is absent or does not parse, which sends InitializeAsync on to the shipped
// document, read into this same object.
bool TryPopulateFromDevice(ConfigSection& section) try {
  const std::optional<std::string> text = Files::ReadText(ConfigService::DeviceCopyOf(section));
  if (text) Populate(section, *text);
  return text.has_value();
} catch (const JsonError&) {
  return false;
}

void PopulateFromAssets(ConfigSection& section) {
  const std::string fileName = FileNameOf(section);
  // Declared outside the try so that the JSON handler can still show what was read.
  std::string text;
  try {
    text = Assets::Current().ReadFile("Configs/" + fileName);
    Populate(section, text);
  } catch (const AssetError&) {
    Log::Warning(fmt::format("Can't load {}: loading it from the asset system failed", fileName));
  } catch (const JsonError& error) {
    const std::optional<std::string> shown = WithoutSecrets(text);
    Log::Error(shown ? fmt::format("Can't load config {}: wrong json, {}\n{}", fileName, error.what(), *shown)
                     : fmt::format("Can't load config {}: wrong json, {}; its text is left out, for it cannot be told "
                                   "where a secret in it ends",
                                   fileName, error.what()));
  }
}

}  // namespace

void ConfigService::Describe(Type<ConfigService>& type) {
  type.Bases<Service>();
  RequireService<SystemView>(type);
}

std::string ConfigService::FixName(std::string name) {
  // "My Shop/A" becomes "MyShopA", so names that differ only in these characters share one file.
  std::erase_if(name, [](char character) { return character == ' ' || character == '/' || character == '\0'; });
  return name;
}

std::filesystem::path ConfigService::PathInPersistentData() {
  return Host::Current().DataFolder() / "Configs" / BuildInfo::PlatformVersion();
}

std::filesystem::path ConfigService::DeviceCopyOf(const ConfigSection& section) {
  return PathInPersistentData() / FileNameOf(section);
}

void ConfigService::SaveCurrentConfigOnDevice() const {
  for (const ConfigSection* section : _configs) {
    // The try sits inside the loop: a failed write is logged and the remaining sections are still
    // saved.
    try {
      Files::WriteAtomically(DeviceCopyOf(*section), WriteJson(*section, JsonMode::Config));
    } catch (const IoError&) {
      Kelvane::Log::Error(fmt::format("Can't save config {} to {}", section->Name(), DeviceCopyOf(*section).string()));
    }
  }
}

void ConfigService::DeleteConfigsFromPersistentData() const { std::filesystem::remove_all(PathInPersistentData()); }

Task<> ConfigService::InitializeAsync() {
  for (ConfigSection* section : _configs) {
    // Outside development the first test settles it, and the device is not read at all.
    if (!BuildInfo::IsDevelopment() || !TryPopulateFromDevice(*section)) PopulateFromAssets(*section);
  }
  for (ConfigSection* section : _configs) section->OnConfigLoaded();
  return {};
}

}  // namespace Kelvane::Core
