/*
 * Edits the collections section in place: its plain fields, the list of sets, the duplicates and
 * the opening level. The open flags of the sets live in a vector beside the list and are matched
 * to it by index alone, so each erase, swap or append on one is repeated on the other. Numbers go
 * through DrawIntField, which other drawers can call too.
 */
#include "tools/debug/configs/collections_config_drawer.hpp"

#include <charconv>

#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {

using namespace GUITools;

namespace {

/// Of an unfolded set's fields under its row.
constexpr float SetIndent = 22;

}  // namespace

bool DrawIntField(std::string_view label, int& value, float size) {
  std::string text = std::to_string(value);
  // With an empty label the field goes by "##value" with a label width of 0, and size is not used.
  if (label.empty() ? !DrawTextField("##value", text, 0) : !DrawTextField(label, text, size)) return false;
  int parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text has to be a number that fits an int. "12a" stops at the a, an empty text gives
  // an error and 99999999999 is out of range; each returns false before value is touched.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

bool CollectionsConfigDrawer::Draw(Utilities::Prefs&, Collections::CollectionsConfig& config) {
  bool edited = DrawSimpleFields(Reflect(config), {"Collections", "Duplicates", "ShowCollectionsLevel"});
  edited |= DrawCollections(config);
  {
    const Disposable section = BeginSection("Duplicates");
    for (size_t index = 0; index < config.Duplicates.size(); ++index) {
      const Disposable id = BeginId(std::to_string(index));
      const Disposable box = BeginSection();
      edited |= DrawTextField("Quality", config.Duplicates[index].Id, ShortLabelSize);
      edited |= DrawIntField("Amount", config.Duplicates[index].Count, ShortLabelSize);
    }
    // The button comes after the loop, so a new entry is first drawn in the next pass.
    if (Button("+", EditButtonSize)) {
      config.Duplicates.emplace_back();
      edited = true;
    }
  }
  const Disposable box = BeginSection();
  edited |= DrawIntField("Available from level:", config.ShowCollectionsLevel, LabelSize);
  return edited;
}

bool CollectionsConfigDrawer::DrawCollections(Collections::CollectionsConfig& config) {
  auto& sets = config.Collections;
  if (!std::exchange(_created, true)) _collectionsFoldouts.assign(sets.size(), false);
  // The number of sets can change between passes by other means than these buttons. Without this
  // the loop could read a flag past the end of the vector.
  _collectionsFoldouts.resize(sets.size(), false);
  bool edited = false;
  const Disposable section = BeginSection("Collections:");
  for (size_t index = 0; index < sets.size(); ++index) {
    const Disposable id = BeginId(std::to_string(index));
    if (Button("-", EditButtonSize)) {
      sets.erase(sets.begin() + std::ptrdiff_t(index));
      _collectionsFoldouts.erase(_collectionsFoldouts.begin() + std::ptrdiff_t(index));
      // The next set has moved into this place and must be drawn under the same index. At index 0
      // the unsigned value wraps round, and the loop's ++ brings it back to 0.
      --index;
      edited = true;
      continue;
    }
    SameRow();
    // The index > 0 condition matters to the swap below, since the first set has no neighbour at
    // index - 1; the down arrow has the same need at the last set.
    if (ArrowButton("▲", /*up=*/true, index > 0, EditButtonSize)) {
      std::swap(sets[index], sets[index - 1]);
      // Elements of a vector<bool> are proxies and not real references, so they need the vector's
      // own static swap.
      std::vector<bool>::swap(_collectionsFoldouts[index], _collectionsFoldouts[index - 1]);
      edited = true;
    }
    SameRow();
    if (ArrowButton("▼", /*up=*/false, index + 1 < sets.size(), EditButtonSize)) {
      std::swap(sets[index], sets[index + 1]);
      std::vector<bool>::swap(_collectionsFoldouts[index], _collectionsFoldouts[index + 1]);
      edited = true;
    }
    SameRow();
    _collectionsFoldouts[index] = DrawFoldout(sets[index].Id, _collectionsFoldouts[index]);
    if (!_collectionsFoldouts[index]) continue;
    const Disposable indent = Indent(SetIndent);
    edited |= DrawCollection(sets[index]);
  }
  if (Button("+", EditButtonSize)) {
    sets.emplace_back();
    _collectionsFoldouts.push_back(false);
    edited = true;
  }
  return edited;
}

bool CollectionsConfigDrawer::DrawCollection(Collections::CollectionConfigData& collection) {
  const Disposable box = BeginSection();
  bool edited = DrawSimpleFields(Reflect(collection), {"collection_rewards"});
  const Disposable rewards = BeginSection("Rewards");
  // Rewards are edited or appended here but not removed, so the index needs no correction.
  for (size_t index = 0; index < collection.Rewards.size(); ++index) {
    const Disposable id = BeginId(std::to_string(index));
    edited |= DrawTextField("Type", collection.Rewards[index].Type, LabelSize);
    edited |= DrawIntField("Amount", collection.Rewards[index].Amount, LabelSize);
  }
  if (Button("+", EditButtonSize)) {
    collection.Rewards.emplace_back();
    edited = true;
  }
  return edited;
}

}  // namespace Kelvane::Tools
