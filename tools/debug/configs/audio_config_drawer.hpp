#pragma once

#include "core/audio/audio_config.hpp"
#include "libs/utilities/prefs.hpp"
#include "tools/debug/configs/config_section_drawer.hpp"

namespace Kelvane::Tools {

/// Before it first shows the section, it makes the categories and their sounds those of the code's sound tables.
class AudioConfigDrawer final : public ConfigSectionDrawer<Core::AudioConfig> {
 public:
  explicit AudioConfigDrawer(Core::SoundTables* tables) : _tables(tables) {}

  /// One category for each table and one sound for each of its names, in their order, keeping the settings of those
  /// that the configuration has. The others are dropped.
  static void MatchTables(Core::AudioConfig& config, const Core::SoundTables& tables);

 private:
  bool Draw(Utilities::Prefs& prefs, Core::AudioConfig& config) override;
  bool DrawCategory(Core::CategorySettings& category);

  Core::SoundTables* _tables;
  bool _matched = false;
  /// The open categories and sounds.
  Utilities::Prefs _folds{"SoundConfig"};
};

}  // namespace Kelvane::Tools
