#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/describe/injection.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/ref.hpp"
#include "game/data/levels/level_info.hpp"

namespace Kelvane {
class Container;
class Node;
}  // namespace Kelvane

namespace Kelvane::Zovavod {
class PropsSetupProvider;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

inline constexpr FixedText EditorPropsId = "EditorProps";

class LevelEditorPropView;
class LevelInfoWriter;

/// Owns the props on the editor's field, in the order in which they were made, which is the order the document gets.
class PropCreator {
 public:
  PropCreator(Zovavod::PropsSetupProvider& propsSetup, LevelInfoWriter& writer, Named<Node, EditorPropsId> parent);

  /// A copy of the prop, on its own cells.
  LevelEditorPropView& CreateProp(const Zovavod::Prop& prop);
  /// A copy of the prop with its middle cell at `cell`; nothing outside the level.
  LevelEditorPropView* TryCreatePropAt(const Zovavod::Prop& prop, Zovavod::Vector2i cell);
  void DeleteProps(std::vector<LevelEditorPropView*> views);
  void DeleteAll();

  /// Exactly these are selected afterwards; announced when that changed anything.
  void SelectViews(std::span<LevelEditorPropView* const> views);
  void DeselectViews();
  std::vector<LevelEditorPropView*> SelectedViews() const;
  /// The prop that covers the cell, the last made first.
  LevelEditorPropView* ViewAt(Zovavod::Vector2i cell) const;

  /// Whether another prop covers a cell of this one.
  bool IsColliding(const LevelEditorPropView& view) const;
  /// Free of others and in its place: inside the paddock, or for the wolf on the road.
  bool IsValid(const LevelEditorPropView& view) const;

  /// Every prop moved one cell that way.
  void OffsetProps(Zovavod::Direction direction);
  /// Mirrors every prop across the level's middle: Left or Right from side to side, Up or Down from top to bottom.
  /// Animals that face along the mirror turn round.
  void MirrorProps(Zovavod::Direction direction);
  /// A quarter turn of every prop about the middle of the level's cells `from`, clockwise for Right, onto `to`, the
  /// cells of the level with its size swapped.
  void RotatePropsOnField(Zovavod::Direction direction, const Zovavod::CellBounds& from, const Zovavod::CellBounds& to);
  /// Gives each skin of a variant another of the same variant; pairs stay pairs.
  void ShuffleProps();

  std::vector<Zovavod::Prop> Props() const;
  const std::vector<Ref<LevelEditorPropView>>& PropViews() const { return _views; }
  Observable<Zovavod::Prop> OnCreated() const { return _created; }
  Observable<Zovavod::Prop> OnDeleted() const { return _deleted; }
  Observable<> OnPropViewsSelectionChanged() const { return _selectionChanged; }

 private:
  Zovavod::PropsSetupProvider& _propsSetup;
  LevelInfoWriter& _writer;
  Node& _parent;
  std::vector<Ref<LevelEditorPropView>> _views;
  Subject<Zovavod::Prop> _created;
  Subject<Zovavod::Prop> _deleted;
  Subject<> _selectionChanged;
};

}  // namespace Kelvane::Tools
