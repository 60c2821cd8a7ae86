/*
 * Shows the audio section as folds of categories and, inside them, of sounds, after fitting its
 * lists to the sound tables once. Draw does the fitting on its first pass, draws the default
 * fields and hands each open category to DrawCategory. The results of the field editors are
 * gathered with |=, so an edit in one place never keeps the rest from being drawn. The fitting
 * itself is not reported as an edit. The folds are kept in the drawer's own preferences, not in
 * those passed to Draw.
 */
#include "tools/debug/configs/audio_config_drawer.hpp"

#include "core/audio/sound_table.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;
using Core::AudioPropertyContainer;
using Core::CategorySettings;

/// How far the folds of the categories and of their sounds, and what each shows, lie to the right.
constexpr float CategoryIndent = 15;
constexpr float SoundIndent = 45;
constexpr float FieldsIndent = 10;

bool DrawFold(Utilities::Prefs& folds, const std::string& key, const std::string& title, float indent) {
  // The shift lasts until the return, so it moves the fold's row and not what the caller draws
  // under it.
  const Disposable shift = Indent(indent);
  const bool open = DrawFoldout(title, folds.GetBool(key));
  folds.SetBool(key, open);
  return open;
}

}  // namespace

void AudioConfigDrawer::MatchTables(Core::AudioConfig& config, const Core::SoundTables& tables) {
  // Taking the old list out leaves the configuration's own list empty, to be refilled in table
  // order. With tables A and B and old categories B and X, the result is a new A, then the old B,
  // and X is left behind.
  std::vector<CategorySettings> before = std::exchange(config.CategorySettings, {});
  for (const Core::SoundTable& table : tables.All) {
    const auto known = std::ranges::find(before, table.Name, &CategorySettings::Category);
    CategorySettings category = known != before.end()
                                    ? std::move(*known)
                                    : CategorySettings{std::string(table.Name), table.SoundType, table.SingleMode};
    // A category carried over starts again from stopping on a lost focus, as a copy of it does.
    category.StopOnFocusLost = true;
    std::vector<AudioPropertyContainer> sounds = std::exchange(category.SoundPropertyContainers, {});
    for (const std::string& name : table.Sounds()) {
      const auto sound = std::ranges::find(sounds, name, &AudioPropertyContainer::Name);
      category.SoundPropertyContainers.push_back(sound != sounds.end() ? std::move(*sound)
                                                                       : AudioPropertyContainer{name});
    }
    config.CategorySettings.push_back(std::move(category));
  }
}

bool AudioConfigDrawer::Draw(Utilities::Prefs&, Core::AudioConfig& config) {
  // Without tables the test stops before _matched is set, and the section is shown as it is
  // stored.
  if (_tables && !std::exchange(_matched, true)) MatchTables(config, *_tables);
  bool edited = false;
  {
    const Disposable section = BeginSection("Default sound properties");
    edited |= DrawSimpleFields(Reflect(config), {"CategorySettings"});
  }
  const Disposable section = BeginSection("Categories configs");
  for (CategorySettings& category : config.CategorySettings) {
    const Disposable id = BeginId(category.Category);
    if (!DrawFold(_folds, category.Category, category.Category, CategoryIndent)) continue;
    const Disposable fields = Indent(CategoryIndent + FieldsIndent);
    edited |= DrawCategory(category);
  }
  return edited;
}

bool AudioConfigDrawer::DrawCategory(CategorySettings& category) {
  // StopOnFocusLost is kept out of the fields of a music category, while the other types can edit
  // it here.
  bool edited = category.SoundType == Core::AudioType::Music
                    ? DrawSimpleFields(Reflect(category),
                                       {"Category", "DefaultProvider", "SoundPropertyContainers", "StopOnFocusLost"})
                    : DrawSimpleFields(Reflect(category), {"Category", "DefaultProvider", "SoundPropertyContainers"});
  edited |= DrawSimpleFields(Reflect(category.DefaultProvider));
  const Disposable section = BeginSection("Sounds collection");
  for (AudioPropertyContainer& sound : category.SoundPropertyContainers) {
    const Disposable id = BeginId(sound.Name);
    const std::string key = Core::SoundKey(category.Category, sound.Name).Text;
    // Indents add up: the category's fields already lie at 15 + 10 = 25, so a further 45 - 15 - 10
    // = 20 puts this fold at 45. The sound's fields take 45 - 15 = 30 instead and lie at 55, which
    // is 10 to the right of their fold.
    if (!DrawFold(_folds, key, sound.Name, SoundIndent - CategoryIndent - FieldsIndent)) continue;
    const Disposable fields = Indent(SoundIndent - CategoryIndent);
    edited |= DrawSimpleFields(Reflect(sound), {"Name", "Provider"});
    edited |= DrawSimpleFields(Reflect(sound.Provider));
  }
  return edited;
}

}  // namespace Kelvane::Tools
