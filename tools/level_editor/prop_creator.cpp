/*
 * Keeps the views of the props in `_views` and makes its edits by walking that list. `CreateProp`
 * adds to it and `DeleteProps` takes from it, and both announce the prop, so shuffling, which
 * swaps views for copies, is announced prop by prop too. Moving, mirroring and turning change the
 * views in place and announce nothing here. The level's bounds come from the writer's current
 * level, which must be up to date before a prop is placed at a cell, checked or mirrored.
 */
#include "tools/level_editor/prop_creator.hpp"

#include <algorithm>
#include <map>

#include "engine/base/random.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "tools/level_editor/level_editor_prop_view.hpp"
#include "tools/level_editor/level_info_writer.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

PropCreator::PropCreator(PropsSetupProvider& propsSetup, LevelInfoWriter& writer, Named<Node, EditorPropsId> parent)
    : _propsSetup(propsSetup), _writer(writer), _parent(parent) {}

LevelEditorPropView& PropCreator::CreateProp(const Prop& prop) {
  Node& node = _parent.CreateChild(fmt::format("{} {}", NameOf(prop.PropType), _views.size()));
  auto& view = node.AddComponent<LevelEditorPropView>();
  // The view joins `_views` only after it is initialized, so a failure leaves neither a list entry
  // nor a stray node behind.
  try {
    view.Initialize(prop, *_propsSetup.Setup);
  } catch (...) {
    node.Destroy();
    throw;
  }
  _views.emplace_back(view);
  _created.OnNext(view.Prop());
  return view;
}

LevelEditorPropView* PropCreator::TryCreatePropAt(const Prop& prop, Vector2i cell) {
  // Just this one cell is tested, so a larger prop may still reach over the edge; `IsValid` looks
  // at all its cells. Creation is announced before the move, with the prop as it was copied.
  if (!_writer.CurrentInfo().Bounds().Contains(cell)) return nullptr;
  LevelEditorPropView& view = CreateProp(prop);
  view.MoveToCell(cell);
  return &view;
}

void PropCreator::DeleteProps(std::vector<LevelEditorPropView*> views) {
  for (LevelEditorPropView* view : views) {
    const auto found = std::ranges::find(_views, view, [](const Ref<LevelEditorPropView>& ref) { return ref.Get(); });
    if (found == _views.end()) continue;
    // Announced while the view still exists, then dropped from the list before its node is
    // destroyed. A pointer given twice is not found the second time and is skipped.
    _deleted.OnNext(view->Prop());
    _views.erase(found);
    view->GetNode().Destroy();
  }
}

void PropCreator::DeleteAll() {
  std::vector<LevelEditorPropView*> all;
  // Collected first, since `DeleteProps` erases from `_views` as it goes.
  for (const auto& view : _views) all.push_back(view.Get());
  DeleteProps(std::move(all));
}

void PropCreator::SelectViews(std::span<LevelEditorPropView* const> views) {
  bool changed = false;
  for (const auto& view : _views) {
    const bool selected = std::ranges::find(views, view.Get()) != views.end();
    if (selected == view->IsSelected()) continue;
    changed = true;
    selected ? view->Select() : view->Deselect();
  }
  if (changed) _selectionChanged.OnNext({});
}

// Unlike `SelectViews` with an empty span, this raises no selection event.
void PropCreator::DeselectViews() {
  for (const auto& view : _views) view->Deselect();
}

std::vector<LevelEditorPropView*> PropCreator::SelectedViews() const {
  std::vector<LevelEditorPropView*> selected;
  for (const auto& view : _views) {
    if (view->IsSelected()) selected.push_back(view.Get());
  }
  return selected;
}

LevelEditorPropView* PropCreator::ViewAt(Vector2i cell) const {
  for (const auto& view : _views | std::views::reverse) {
    if (view->Cells().Contains(cell)) return view.Get();
  }
  return nullptr;
}

bool PropCreator::IsColliding(const LevelEditorPropView& view) const {
  return std::ranges::any_of(_views, [&](const Ref<LevelEditorPropView>& other) {
    return other.Get() != &view && other->Cells().Overlaps(view.Cells());
  });
}

bool PropCreator::IsValid(const LevelEditorPropView& view) const {
  return !IsColliding(view) && IsValidPlacement(view.Prop(), GetPlacement(view.Cells(), _writer.CurrentInfo()));
}

void PropCreator::OffsetProps(Direction direction) {
  for (const auto& view : _views) view->MoveToCell(view->Cell() + Grid::Step(direction));
}

void PropCreator::MirrorProps(Direction direction) {
  const CellBounds level = _writer.CurrentInfo().Bounds();
  const bool acrossY = !IsVertical(direction);
  for (const auto& view : _views) {
    CellBounds cells = view->Cells();
    if (acrossY) {
      // Min is worked out from the old Max and the other way round, so that Min stays the lower:
      // in a level from 0 to 9, cells 2 to 4 land on 9 - 4 = 5 to 9 - 2 = 7.
      cells = {{cells.Min.X, level.Min.Y + level.Max.Y - cells.Max.Y},
               {cells.Max.X, level.Min.Y + level.Max.Y - cells.Min.Y}};
    } else {
      cells = {{level.Min.X + level.Max.X - cells.Max.X, cells.Min.Y},
               {level.Min.X + level.Max.X - cells.Min.X, cells.Max.Y}};
    }
    const Direction facing = view->Prop().Direction;
    const bool turns = view->PropType() == PropType::Animal && IsParallel(facing, direction);
    view->Place(turns ? GetOpposite(facing) : facing, cells);
  }
}

void PropCreator::RotatePropsOnField(Direction direction, const CellBounds& from, const CellBounds& to) {
  const bool right = direction == Direction::Right;
  for (const auto& view : _views) {
    const CellBounds turned = Grid::TurnCells(view->Cells(), from, to, right);
    const Prop& prop = view->Prop();
    const IVec2 size = ToCells(prop.SizeInt);
    const bool keeps = prop.PropType == PropType::Barrier && size.x == size.y;
    // Three steps on round the four directions are one step back, without a negative number for
    // `%`: from 0 a left turn gives 3. A square barrier keeps its direction.
    const Direction facing =
        keeps ? prop.Direction : static_cast<Direction>((static_cast<int>(prop.Direction) + (right ? 1 : 3)) % 4);
    view->Place(facing, turned);
  }
}

void PropCreator::ShuffleProps() {
  std::map<int, std::map<SkinName, SkinName>> skinMaps;
  const auto& animals = _propsSetup.Setup->AnimalSetup;
  for (const AnimalInfo& info : animals) {
    std::vector<SkinName> skins;
    for (const Skin& skin : info.AnimalSkins) skins.push_back(skin.SkinName);
    std::vector<SkinName> shuffled = skins;
    Random::Game().Shuffle(shuffled);
    // With each skin listed once, no two skins map to the same one, which keeps the count of every
    // group and so the pairs. A shuffle can also leave a skin as it was.
    for (size_t i = 0; i < skins.size(); ++i) skinMaps[info.Id][skins[i]] = shuffled[i];
  }
  std::vector<int> variants;
  for (const auto& view : _views) {
    if (view->PropType() == PropType::Animal && std::ranges::find(variants, view->Prop().VariantType) == variants.end())
      variants.push_back(view->Prop().VariantType);
  }
  for (const int variant : variants) {
    // The group is gathered before the first copy is made, because `CreateProp` appends to
    // `_views` and would invalidate a loop over it.
    std::vector<LevelEditorPropView*> group;
    for (const auto& view : _views) {
      if (view->PropType() == PropType::Animal && view->Prop().VariantType == variant) group.push_back(view.Get());
    }
    for (LevelEditorPropView* view : group) {
      Prop prop = view->Prop();
      prop.SkinName = skinMaps.at(variant).at(prop.SkinName);
      CreateProp(prop);
    }
    // The copies stand at the end of `_views`, so the animals end up behind the other props,
    // grouped by variant.
    DeleteProps(group);
  }
}

std::vector<Prop> PropCreator::Props() const {
  std::vector<Prop> props;
  for (const auto& view : _views) props.push_back(view->Prop());
  return props;
}

}  // namespace Kelvane::Tools
